#include "core/clsDICT.h"

#include <iterator>

namespace {

struct DictTable {
    const char* table;
    const char* id;
    const char* text;
};

constexpr DictTable kTables[] = {
    {"LABEL_DESIGN_CATEGORY_DICT", "LABEL_DESIGN_CATEGORY_ID", "LABEL_DESIGN_CATEGORY_TX"},
    {"ENVELOPE_DESIGN_CATEGORY_DICT", "ENVELOPE_DESIGN_CATEGORY_ID", "ENVELOPE_DESIGN_CATEGORY_TX"},
    {"LANG_DICT", "LANG_ID", "LANG_NM"},
    {"MY_LIST_DICT", "MY_LIST_ID", "MY_LIST_TX"},
    {"TENT_CARD_DESIGN_CATEGORY_DICT", "TENT_CARD_DESIGN_CATEGORY_ID", "TENT_CARD_DESIGN_CATEGORY_TX"},
};
constexpr int kKinds = static_cast<int>(std::size(kTables));

const DictTable* TableOf(int kind)
{
    return kind >= 0 && kind < kKinds ? &kTables[kind] : nullptr;
}

} // namespace

QString clsDICT::DICT_NAME_ByEnum(int reDICT)
{
    const DictTable* t = TableOf(reDICT);
    return t ? QLatin1String(t->table) : QString();
}

QString clsDICT::DICT_NAME() const
{
    return DICT_NAME_ByEnum(DICT);
}

QString clsDICT::DICT_ID() const
{
    const DictTable* t = TableOf(DICT);
    return t ? QLatin1String(t->id) : QString();
}

QString clsDICT::DICT_TX() const
{
    const DictTable* t = TableOf(DICT);
    return t ? QLatin1String(t->text) : QString();
}

const RecordLayout<clsDICT>& clsDICT::Layout() const
{
    // One layout per kind, and one with empty names for any other kind.
    static const std::vector<RecordLayout<clsDICT>> layouts = [] {
        std::vector<RecordLayout<clsDICT>> all;
        for (int kind = 0; kind <= kKinds; ++kind) {
            const DictTable* t = TableOf(kind);
            const QString table = t ? QLatin1String(t->table) : QString();
            all.push_back({table,
                           {Column(t ? QLatin1String(t->id) : QString(), &clsDICT::ID),
                            Column(t ? QLatin1String(t->text) : QString(), &clsDICT::TX)},
                           QString(),
                           QString()});
        }
        return all;
    }();
    return layouts[static_cast<size_t>(TableOf(DICT) ? DICT : kKinds)];
}

bool clsDICT::OpenRecord(int reDICT, const QString& rsID)
{
    DICT = reDICT;
    return OpenRecordFrom(QStringLiteral("SELECT * FROM ") + DICT_NAME() + QStringLiteral(" WHERE ") + DICT_ID()
                          + QStringLiteral(" = ") + rsID);
}

Collection<clsDICT> clsDICT::OpenRecords(int reDICT, const QString& rsORDER_BY)
{
    DICT = reDICT;
    Collection<clsDICT> entries;
    try {
        // Every dictionary holds its id first and its text second; further columns are not read.
        Recordset rs = DB().Execute(QStringLiteral("SELECT * FROM ") + DICT_NAME() + QStringLiteral(" ORDER BY ")
                                    + rsORDER_BY);
        for (; !rs.AtEnd(); rs.MoveNext()) {
            clsDICT entry;
            entry.DICT = reDICT;
            entry.ID = rs.Text(0);
            entry.TX = rs.Text(1);
            entries.Add(std::move(entry));
        }
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
    }
    return entries;
}

bool clsDICT::Delete(int reDICT, const QString& rsID)
{
    DICT = reDICT;
    ID = rsID;
    // The program database deletes a My List's entries with the list: left behind, they would
    // turn up in the next new list, which takes the same id.
    return clsRecord::Delete(rsID);
}

QString clsDICT::Total(int reDICT)
{
    DICT = reDICT;
    try {
        Recordset rs = DB().Execute(QStringLiteral("SELECT COUNT(*) FROM ") + DICT_NAME());
        return rs.AtEnd() ? QString() : rs.Text(0);
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return QString();
    }
}

clsDICT& gDict()
{
    static clsDICT instance;
    return instance;
}
