#pragma once
// The one pattern of every record class: one object per row, one text field per column, SQL built
// from the class's table and columns, every written value through modGeneral::SQLQuote, and every
// error shown in the message box by the operation that met it.
//
// How to write a record class: derive from clsRecord<yourself>, declare the fields, and describe
// them in a public Layout(). The base then gives OpenRecord(id), OpenRecords(), Save(AddRecord),
// Delete(id) and Total(); write your own where your statements differ, built on the protected
// helpers (OpenRecordFrom, RecordsFrom, EachRecordFrom, CountFrom, Run).
//
//   class clsMY_LIST_ITEM : public clsRecord<clsMY_LIST_ITEM> {
//   public:
//       QString MY_LIST_ITEM_ID;
//       QString MY_LIST_ITEM_LINE1;
//       QString MY_LIST_ITEM_LINE2;
//       QString MY_LIST_ID;
//       QString MY_LIST_TX; // joined: read, never written
//
//       const RecordLayout<clsMY_LIST_ITEM>& Layout() const
//       {
//           static const RecordLayout<clsMY_LIST_ITEM> layout{
//               "MY_LIST_ITEM",
//               {Column("MY_LIST_ITEM_ID", &clsMY_LIST_ITEM::MY_LIST_ITEM_ID),
//                Column("MY_LIST_ITEM_LINE1", &clsMY_LIST_ITEM::MY_LIST_ITEM_LINE1),
//                Column("MY_LIST_ITEM_LINE2", &clsMY_LIST_ITEM::MY_LIST_ITEM_LINE2),
//                Column("MY_LIST_ID", &clsMY_LIST_ITEM::MY_LIST_ID /*, insert default: "1" */),
//                Joined("MY_LIST_TX", &clsMY_LIST_ITEM::MY_LIST_TX)},
//               "SELECT MY_LIST_ITEM.*, MY_LIST_DICT.MY_LIST_TX FROM MY_LIST_DICT INNER JOIN MY_LIST_ITEM "
//               "ON MY_LIST_DICT.MY_LIST_ID = MY_LIST_ITEM.MY_LIST_ID",
//               "ORDER BY MY_LIST_ITEM_LINE1, MY_LIST_ITEM_LINE2"};
//           return layout;
//       }
//       // A filtered list hides the base's OpenRecords() (add `using clsRecord::OpenRecords;` to keep it).
//       Collection<clsMY_LIST_ITEM> OpenRecords(const QString& rsMY_LIST_ID) const
//       {
//           return RecordsFrom(SelectStatement() + " WHERE MY_LIST_ITEM.MY_LIST_ID = " + rsMY_LIST_ID + " "
//                              + Layout().orderBy);
//       }
//   };
//
// A class that reads another database (the sibling product's) adds a public
// `clsDB& DB() const { return gDBAvuHRT(); }`. A field the class keeps as a whole number is an
// `int` member described with Column(name, &cls::FIELD): a Null there makes the read fail.
// OpenRecord(id) runs SelectStatement() + " WHERE <table>.<key> = " + id; the key is appended
// unquoted, as every id in a WHERE clause is.
#include "core/Collection.h"
#include "core/clsDB.h"
#include "core/modGeneral.h"
#include "platform/QbError.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <variant>
#include <vector>

// One field of a record class and the column it holds.
template <class T>
struct RecordField {
    QString column;
    std::variant<QString T::*, int T::*> member;
    // False for a text joined from another table: read, never written.
    bool stored = true;
    // Given by Save(true) to a field that holds the empty text.
    QString insertDefault;
};

// What a record class states about its table; everything else is the pattern's.
template <class T>
struct RecordLayout {
    QString table;
    // The stored columns in table order, key first; joined texts after the id they explain.
    std::vector<RecordField<T>> fields;
    // The reading statement without WHERE and ORDER BY; empty: "SELECT * FROM " + table.
    QString select;
    // The order of OpenRecords, e.g. "ORDER BY LABEL_DESIGN_DESC"; may be empty.
    QString orderBy;
    // The number of leading columns that make the key. A one-column key is numbered by NextID;
    // a key of more columns is given by the caller.
    int keyCount = 1;
    // Total returns 0 on an error; true also shows the error.
    bool totalShowsErrors = false;
};

template <class T>
class clsRecord {
public:
    // Fills the fields from the row with this key; returns whether a row was read. Without a
    // row nothing changes.
    bool OpenRecord(const QString& id)
    {
        return OpenRecordFrom(SelectStatement() + QStringLiteral(" WHERE ") + L().table + QLatin1Char('.') + KeyColumn()
                              + QStringLiteral(" = ") + id);
    }

    // A new collection of new objects, one per row, in the layout's order.
    Collection<T> OpenRecords() const
    {
        return RecordsFrom(SelectStatement() + (L().orderBy.isEmpty() ? QString() : QLatin1Char(' ') + L().orderBy));
    }

    // Inserts a new row (numbering it first and giving empty fields their defaults) or updates
    // the row with the object's key. An object that read or wrote that row updates only the
    // columns it changed since, so that one kept for long (a surface's design) does not put back
    // what was changed elsewhere meanwhile; any other object writes every non-key column. False
    // after an error was shown, also when an update found no row with the key: the user's changes
    // were not stored.
    bool Save(bool AddRecord)
    {
        try {
            if (AddRecord) {
                // The next id is taken inside the write, so that another copy of the program
                // adding at the same moment waits for this one instead of taking the same id.
                DbTransaction transaction(Self().DB());
                if (L().keyCount == 1)
                    NextID();
                for (const RecordField<T>& f : L().fields) {
                    if (f.stored && !f.insertDefault.isEmpty() && FieldText(f).isEmpty())
                        SetText(f, f.insertDefault);
                }
                Self().DB().Execute(InsertStatement());
                transaction.Commit();
                mStoredTexts = StoredTexts();
                return true;
            }
            const QString update = UpdateStatement();
            if (update.isEmpty())
                return true;
            Self().DB().Execute(update);
            if (Self().DB().RowsAffected() == 0)
                throw QbError(modGeneral::NoLongerExistsPrompt());
            mStoredTexts = StoredTexts();
            return true;
        } catch (const std::exception& e) {
            modGeneral::ShowError(e);
            return false;
        }
    }

    // Deletes the row with this key; true when the statement ran, a key without a row included.
    bool Delete(const QString& id)
    {
        return Run(QStringLiteral("DELETE * FROM ") + L().table + QStringLiteral(" WHERE ") + KeyColumn()
                   + QStringLiteral(" = ") + id);
    }

    // The number of rows of the table.
    int Total() const { return CountFrom(QStringLiteral("SELECT COUNT(*) FROM ") + L().table); }

    // The flag fields' Boolean view: only "Y" is true; true is stored as "Y", false as "N".
    static bool FlagIsSet(const QString& flag) { return flag == QLatin1String("Y"); }
    static QString FlagText(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }

    // The connection of the class; a class on another database hides this with its own.
    clsDB& DB() const { return gDB(); }

protected:
    static RecordField<T> Column(const QString& column, QString T::*member, const QString& insertDefault = QString())
    {
        return {column, member, true, insertDefault};
    }
    static RecordField<T> Column(const QString& column, int T::*member) { return {column, member, true, QString()}; }
    static RecordField<T> Joined(const QString& column, QString T::*member) { return {column, member, false, QString()}; }

    QString SelectStatement() const
    {
        return L().select.isEmpty() ? QStringLiteral("SELECT * FROM ") + L().table : L().select;
    }
    QString KeyColumn() const { return L().fields.front().column; }

    // The largest key plus 1 ("1" in an empty table) becomes the key. Errors reach the caller.
    void NextID()
    {
        Recordset rs = Self().DB().Execute(QStringLiteral("SELECT Max(") + KeyColumn() + QStringLiteral(") + 1 FROM ") + L().table);
        const QString next = rs.AtEnd() ? QString() : rs.Text(0);
        SetText(L().fields.front(), next.isEmpty() ? QStringLiteral("1") : next);
    }

    // Fills the fields from the first row of the statement; returns whether there was one.
    bool OpenRecordFrom(const QString& sql)
    {
        try {
            Recordset rs = Self().DB().Execute(sql);
            if (rs.AtEnd())
                return false;
            ReadRow(rs);
            return true;
        } catch (const std::exception& e) {
            modGeneral::ShowError(e);
            return false;
        }
    }

    // One new object per row; after an error the objects read so far, and *failed (when given)
    // tells the caller that wants no list at all after an error.
    Collection<T> RecordsFrom(const QString& sql, bool* failed = nullptr) const
    {
        Collection<T> records;
        if (failed)
            *failed = false;
        try {
            // The rows are read as they are stepped, each straight into its record: a long list
            // is not held twice. The columns are found by name once for all rows.
            std::vector<int> columns;
            Self().DB().ExecuteEach(sql, [&](const Recordset& rs) {
                if (columns.empty())
                    columns = Columns(rs);
                T record;
                static_cast<clsRecord<T>&>(record).ReadRow(rs, columns);
                records.Add(std::move(record));
            });
        } catch (const std::exception& e) {
            modGeneral::ShowError(e);
            if (failed)
                *failed = true;
        }
        return records;
    }

    // Hands the rows to the reader one at a time, in one object filled afresh from each row, so
    // that a long list that is only looked through is never held whole. The object keeps no copy
    // of what it read: saved, it writes every column. False after an error was shown; the rows
    // before it were handed over.
    bool EachRecordFrom(const QString& sql, const std::function<void(T&)>& reader) const
    {
        try {
            std::vector<int> columns;
            T record;
            Self().DB().ExecuteEach(sql, [&](const Recordset& rs) {
                if (columns.empty())
                    columns = Columns(rs);
                static_cast<clsRecord<T>&>(record).ReadFields(rs, columns);
                reader(record);
            });
            return true;
        } catch (const std::exception& e) {
            modGeneral::ShowError(e);
            return false;
        }
    }

    // The whole number in the first column of the first row; 0 after an error.
    int CountFrom(const QString& sql) const
    {
        try {
            Recordset rs = Self().DB().Execute(sql);
            return rs.AtEnd() ? 0 : rs.Text(0).toInt();
        } catch (const std::exception& e) {
            if (L().totalShowsErrors)
                modGeneral::ShowError(e);
            return 0;
        }
    }

    // Runs a statement; false after its error was shown.
    bool Run(const QString& sql)
    {
        try {
            Self().DB().Execute(sql);
            return true;
        } catch (const std::exception& e) {
            modGeneral::ShowError(e);
            return false;
        }
    }

    // Every field from the column of its name, in field order.
    void ReadRow(const Recordset& rs) { ReadRow(rs, Columns(rs)); }

    // The record set's column of each field, in field order.
    std::vector<int> Columns(const Recordset& rs) const
    {
        std::vector<int> columns;
        columns.reserve(L().fields.size());
        for (const RecordField<T>& f : L().fields)
            columns.push_back(rs.FieldIndex(f.column));
        return columns;
    }

    void ReadRow(const Recordset& rs, const std::vector<int>& columns)
    {
        ReadFields(rs, columns);
        mStoredTexts = StoredTexts();
    }

    // The fields alone, without noting what was read.
    void ReadFields(const Recordset& rs, const std::vector<int>& columns)
    {
        size_t i = 0;
        for (const RecordField<T>& f : L().fields) {
            const int column = columns[i++];
            if (auto text = std::get_if<QString T::*>(&f.member))
                Self().*(*text) = rs.Text(column);
            else
                Self().*std::get<int T::*>(f.member) = rs.WholeNumber(column);
        }
    }

    QString InsertStatement() const { return InsertHead() + InsertValues(); }

    // "INSERT INTO <table> (<stored columns>) VALUES ", to be followed by one or more rows of values.
    QString InsertHead() const
    {
        QStringList columns;
        for (const RecordField<T>& f : L().fields) {
            if (f.stored)
                columns.append(f.column);
        }
        return QStringLiteral("INSERT INTO ") + L().table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
               + QStringLiteral(") VALUES ");
    }

    // The object's stored fields as one row of values: "(<value>, ...)".
    QString InsertValues() const
    {
        QStringList values;
        for (const RecordField<T>& f : L().fields) {
            if (f.stored)
                values.append(modGeneral::SQLQuote(FieldText(f), QStringLiteral("NULL")));
        }
        return QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // Empty when there is no column to write: the table has none besides its key, or the object
    // changed none since it read or wrote its row.
    QString UpdateStatement() const
    {
        const QStringList texts = StoredTexts();
        // An object that never found its row has no key to name: the row no longer exists.
        for (int k = 0; k < L().keyCount; ++k) {
            if (texts[k].isEmpty())
                throw QbError(modGeneral::NoLongerExistsPrompt());
        }
        const bool sameRow = !mStoredTexts.isEmpty() && mStoredTexts.mid(0, L().keyCount) == texts.mid(0, L().keyCount);
        QStringList sets;
        QStringList keys;
        int index = 0;
        for (const RecordField<T>& f : L().fields) {
            if (!f.stored)
                continue;
            const QString& text = texts[index];
            if (index < L().keyCount)
                keys.append(f.column + QStringLiteral(" = ") + text);
            else if (!sameRow || text != mStoredTexts[index])
                sets.append(f.column + QStringLiteral(" = ") + modGeneral::SQLQuote(text, QStringLiteral("NULL")));
            ++index;
        }
        if (sets.isEmpty())
            return QString();
        return QStringLiteral("UPDATE ") + L().table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
               + QStringLiteral(" WHERE ") + keys.join(QStringLiteral(" AND "));
    }

private:
    // The stored columns' texts in table order, key first.
    QStringList StoredTexts() const
    {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(L().fields.size()));
        for (const RecordField<T>& f : L().fields) {
            if (f.stored)
                texts.append(FieldText(f));
        }
        return texts;
    }

    T& Self() { return static_cast<T&>(*this); }
    const T& Self() const { return static_cast<const T&>(*this); }
    const RecordLayout<T>& L() const { return Self().Layout(); }

    QString FieldText(const RecordField<T>& f) const
    {
        if (auto text = std::get_if<QString T::*>(&f.member))
            return Self().*(*text);
        return QString::number(Self().*std::get<int T::*>(f.member));
    }
    void SetText(const RecordField<T>& f, const QString& value)
    {
        if (auto text = std::get_if<QString T::*>(&f.member))
            Self().*(*text) = value;
        else
            Self().*std::get<int T::*>(f.member) = value.toInt();
    }

    // The stored columns as the object last read or wrote them; empty until it meets its row.
    QStringList mStoredTexts;
};
