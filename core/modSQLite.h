#pragma once
// The SQLite plumbing that the database layer's own statements share: names quoted, statements
// prepared, run and finalized, and a table's columns and keys read. Every failure raises DbError
// with the database's own text.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace modSQLite {

// A table or column name as SQLite reads it whatever it holds: in double quotes, inner ones doubled.
QString Quoted(const QString& name);

// Runs one or more statements that return no rows.
void Exec(sqlite3* db, const QString& sql);

// "INSERT INTO table (columns) VALUES (?, ...)" with a mark for each column; table stands as
// written (quoted, with its schema if any), the columns are quoted here.
QString InsertSql(const QString& table, const QStringList& columns);
// "INSERT INTO table VALUES (?, ...)": one mark for each of the table's count columns.
QString InsertSql(const QString& table, qsizetype count);

// One prepared statement, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // For callers that bind, step and read rows their own way, counting failures instead of
    // stopping at the first.
    sqlite3_stmt* Handle() const { return mStatement; }

    // Null, whole numbers, doubles and byte arrays bind as such; anything else as text.
    void Bind(int index, const QVariant& value);
    // Steps once: true while there is a row to read.
    bool Step();
    int Columns() const;
    QVariant Value(int column) const;
    QString Text(int column) const { return Value(column).toString(); }

private:
    [[noreturn]] void Fail() const;

    sqlite3* mDb;
    sqlite3_stmt* mStatement = nullptr;
};

struct ForeignKey {
    QString column;
    QString parent;
    QString parentColumn;
};

struct TableShape {
    QStringList columns;
    QStringList keys; // primary-key columns in key order
    QList<ForeignKey> foreignKeys;
};

// The columns, key and references of a table in the schema named ("main", "seed" ...).
TableShape Shape(sqlite3* db, const QString& schema, const QString& table);

} // namespace modSQLite
