#pragma once
// The move from the Windows version: the rows of its program database (a Jet file) brought into a
// new program database of this version, made from the schema and the shipped rows. The old file
// is kept untouched beside the new one, renamed, so that the move runs once.
#include "platform/QbError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class clsDB;

class clsJetImport {
public:
    // What the old file is renamed to: its own name with this added.
    static inline const QString kKeptSuffix = QStringLiteral(".jet-imported");

    struct TableRows {
        QString table;
        int rows = 0;
    };
    struct Result {
        // The tables that both databases hold, with the rows brought over, in the new
        // database's order.
        QList<TableRows> tables;
        // Columns of the old database that the new one has no place for, as TABLE.COLUMN.
        QStringList unknownColumns;
        // Rows the new database refused (a value it does not allow), as TABLE: the reason.
        QStringList refusedRows;
        // The old file's path after the import (empty until it is renamed).
        QString keptAs;
    };

    // Copies every table that both databases hold, row by row, into target in one transaction:
    // an old row replaces the target's row with the same key (the user's rows win over shipped
    // ones), other target rows stay, columns the target lacks are left out and listed. The source
    // is any connection (a Jet file, or an SQLite file standing in for one); an error of either
    // database before the copy ends raises DbError and leaves target as it was.
    static Result Import(clsDB& source, clsDB& target);

    // Imports the old database file into the new one (an SQLite program database of this version), then renames the old file with kKeptSuffix. Nothing is renamed when the import
    // fails; a name already taken gets a number after the suffix.
    static Result ImportFile(const QString& oldDatabase, const QString& newDatabase);

    // Raised for a Jet file that lacks the program's tables: some other program's database.
    class ForeignFile : public DbError {
    public:
        using DbError::DbError;
    };

    // At a start: when the file at path is a Jet database that holds ownTables (the Windows
    // version's program database under the same name), makes a new program database beside it
    // from the shipped one (seed), imports the old rows, keeps the old file renamed and puts the
    // new one at path. Returns what was imported, or nothing when the file is not a Jet
    // database. A Jet file without those tables raises ForeignFile, and a failed import DbError;
    // either leaves the old file where it was, untouched.
    static std::optional<Result> ImportInPlace(const QString& path, const QString& seed, const QStringList& ownTables);

    // The one message that tells the user what was imported and what was left out, in the
    // interface language: the import runs before the texts are loaded, the message after.
    static QString Summary(const QString& oldDatabase, const Result& result);
};
