#include "sources/clsMY_LIST_ITEM.h"

const RecordLayout<clsMY_LIST_ITEM>& clsMY_LIST_ITEM::Layout() const
{
    static const RecordLayout<clsMY_LIST_ITEM> layout{
        "MY_LIST_ITEM",
        {Column("MY_LIST_ITEM_ID", &clsMY_LIST_ITEM::MY_LIST_ITEM_ID),
         Column("MY_LIST_ITEM_LINE1", &clsMY_LIST_ITEM::MY_LIST_ITEM_LINE1),
         Column("MY_LIST_ITEM_LINE2", &clsMY_LIST_ITEM::MY_LIST_ITEM_LINE2),
         Column("MY_LIST_ID", &clsMY_LIST_ITEM::MY_LIST_ID),
         Joined("MY_LIST_TX", &clsMY_LIST_ITEM::MY_LIST_TX)},
        "SELECT MY_LIST_ITEM.*, MY_LIST_DICT.MY_LIST_TX FROM MY_LIST_DICT INNER JOIN MY_LIST_ITEM "
        "ON MY_LIST_DICT.MY_LIST_ID = MY_LIST_ITEM.MY_LIST_ID",
        "ORDER BY MY_LIST_ITEM_LINE1, MY_LIST_ITEM_LINE2"};
    return layout;
}

QString clsMY_LIST_ITEM::OneLine(const QString& text)
{
    return modGeneral::OneLine(text);
}

QString clsMY_LIST_ITEM::MY_LIST_ITEM_LINE1_NOCRLF() const
{
    return OneLine(MY_LIST_ITEM_LINE1);
}

QString clsMY_LIST_ITEM::MY_LIST_ITEM_LINE2_NOCRLF() const
{
    return OneLine(MY_LIST_ITEM_LINE2);
}

Collection<clsMY_LIST_ITEM> clsMY_LIST_ITEM::OpenRecords(const QString& rsMY_LIST_ID) const
{
    return RecordsFrom(SelectStatement() + QStringLiteral(" WHERE MY_LIST_ITEM.MY_LIST_ID = ") + rsMY_LIST_ID
                       + QLatin1Char(' ') + Layout().orderBy);
}

int clsMY_LIST_ITEM::Total(const QString& rsMY_LIST_ID) const
{
    return CountFrom(QStringLiteral("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ID = ") + rsMY_LIST_ID);
}

namespace {
constexpr qsizetype kRowsPerStatement = 200;
} // namespace

void clsMY_LIST_ITEM::AddEntries(const QString& rsMY_LIST_ID, const std::vector<Lines>& entries)
{
    clsMY_LIST_ITEM item;
    clsDB& db = item.DB();
    DbTransaction transaction(db);
    item.MY_LIST_ID = rsMY_LIST_ID;
    item.NextID();
    qlonglong id = item.MY_LIST_ITEM_ID.toLongLong();
    // Several rows per statement: a long import spends its time on statements, not on rows.
    const QString head = item.InsertHead();
    QString statement;
    qsizetype rowsInStatement = 0;
    for (const Lines& entry : entries) {
        item.MY_LIST_ITEM_ID = QString::number(id++);
        item.MY_LIST_ITEM_LINE1 = entry.line1;
        item.MY_LIST_ITEM_LINE2 = entry.line2;
        statement += rowsInStatement == 0 ? head : QStringLiteral(", ");
        statement += item.InsertValues();
        if (++rowsInStatement == kRowsPerStatement) {
            db.Execute(statement);
            statement.clear();
            rowsInStatement = 0;
        }
    }
    if (rowsInStatement > 0)
        db.Execute(statement);
    transaction.Commit();
}
