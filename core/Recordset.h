#pragma once
// The rows a statement returned, read forwards from the first: every value is held as the text the
// program reads (Null as the empty text), and a field is found by its name ignoring case.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct sqlite3_stmt;

class Recordset {
public:
    // Reads every row of a prepared statement, running it to its end.
    static Recordset FromStatement(sqlite3_stmt* statement);
    // Steps a prepared statement to its end, handing each row in turn to the reader as the
    // record set's only row, so that a long read keeps one row in memory rather than all. Gives
    // SQLite's result: SQLITE_DONE at the end, else the failing step's code.
    static int EachRow(sqlite3_stmt* statement, const std::function<void(const Recordset&)>& reader);

    // True after the last row (and at once when there is none).
    bool AtEnd() const { return mRow >= mRows.size(); }
    void MoveNext();
    int RecordCount() const { return static_cast<int>(mRows.size()); }

    int FieldCount() const { return static_cast<int>(mNames.size()); }
    // The field names as the program reads them (see Recordset.cpp on "CONTACT_ID:1").
    QStringList FieldNames() const { return mNames; }

    // The current row's value as text: Null reads as "". An unknown or ambiguous name, or
    // reading past the last row, raises DbError: a misspelt column never reads as empty.
    QString Text(const QString& name) const;
    QString Text(int index) const;
    bool IsNull(const QString& name) const;
    bool IsNull(int index) const;
    // A field the program keeps as a whole number: Null and non-numbers raise an error.
    int WholeNumber(const QString& name) const;
    int WholeNumber(int index) const;
    // The index of the field of that name, ignoring case, for a reader that takes every row's
    // fields by index; unknown and ambiguous names raise DbError as Text does.
    int FieldIndex(const QString& name) const { return IndexOf(name); }

private:
    struct Value {
        QString text;
        bool isNull = true;
    };
    const Value& At(int index) const;
    int IndexOf(const QString& name) const;
    void NameFields(const QStringList& rawNames);
    // A record set named after the statement's columns, without rows.
    static Recordset Named(sqlite3_stmt* statement);
    // The statement's current row into the values, one a column.
    static void ReadRow(sqlite3_stmt* statement, std::vector<Value>& row);

    QStringList mNames;
    // Lower-case name to index; -1 marks a name that two fields share.
    QHash<QString, int> mIndex;
    // The names as callers spelt them, so that a name is lowered once per record set, not once
    // for every field read.
    mutable QHash<QString, int> mSpelt;
    std::vector<std::vector<Value>> mRows;
    size_t mRow = 0;
};
