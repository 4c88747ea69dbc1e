#pragma once
// Plain SQLite access to a built program database for the tests that check it as data, without
// the program's own database layer in between.
#include <QString>
#include <QStringList>
#include <QVector>
#include <sqlite3.h>

class ProgramDatabaseFile {
public:
    // Read-only opens never create a file; a writable open is meant for a throw-away copy and
    // switches foreign keys on, as the program does on every connection.
    explicit ProgramDatabaseFile(const QString& path, bool writable = false)
    {
        const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(path.toUtf8().constData(), &mDb, flags, nullptr) != SQLITE_OK) {
            mOpenError = QString::fromUtf8(sqlite3_errmsg(mDb));
            sqlite3_close(mDb);
            mDb = nullptr;
            return;
        }
        if (writable)
            Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    ~ProgramDatabaseFile() { sqlite3_close(mDb); }
    ProgramDatabaseFile(const ProgramDatabaseFile&) = delete;
    ProgramDatabaseFile& operator=(const ProgramDatabaseFile&) = delete;

    bool IsOpen() const { return mDb != nullptr; }
    QString OpenError() const { return mOpenError; }

    // Runs one statement; the database's error text, or empty when it ran.
    QString Execute(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(mDb, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK)
            return QString();
        const QString text = QString::fromUtf8(error ? error : "error");
        sqlite3_free(error);
        return text;
    }

    // Every row of a query, each value as text (NULL as the empty text); a failing query gives
    // one row holding the error text behind "ERROR: ", so that a comparison shows it.
    QVector<QStringList> Rows(const QString& sql) const
    {
        QVector<QStringList> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(mDb, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            rows.append({QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(mDb))});
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.append(text ? QString::fromUtf8(text) : QString());
            }
            rows.append(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // The first column of the first row, or the empty text when there is no row.
    QString Value(const QString& sql) const
    {
        const auto rows = Rows(sql);
        return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
    }

    // The first column of every row.
    QStringList Column(const QString& sql) const
    {
        QStringList values;
        for (const auto& row : Rows(sql))
            values.append(row.value(0));
        return values;
    }

private:
    sqlite3* mDb = nullptr;
    QString mOpenError;
};
