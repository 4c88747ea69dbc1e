#include "core/clsJetImport.h"

#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modSQLite.h"
#include "platform/QbError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>

namespace {

using modSQLite::Exec;
using modSQLite::Quoted;
using modSQLite::Statement;

// Foreign keys are checked again once the import is over, whether it went through or not.
class ForeignKeysOff {
public:
    explicit ForeignKeysOff(sqlite3* db) : mDb(db) { Exec(mDb, QStringLiteral("PRAGMA foreign_keys = OFF")); }
    ~ForeignKeysOff()
    {
        if (mOff)
            sqlite3_exec(mDb, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    }
    ForeignKeysOff(const ForeignKeysOff&) = delete;
    ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;
    void Restore()
    {
        Exec(mDb, QStringLiteral("PRAGMA foreign_keys = ON"));
        mOff = false;
    }

private:
    sqlite3* mDb;
    bool mOff = true;
};

// One table: the old rows go in by their key, replacing a shipped row with the same key.
void ImportTable(clsDB& source, const QString& sourceTable, sqlite3* db, const QString& table, clsJetImport::Result& result)
{
    const modSQLite::TableShape shape = modSQLite::Shape(db, QStringLiteral("main"), table);
    QHash<QString, QString> byName;
    for (const QString& column : shape.columns)
        byName.insert(column.toLower(), column);

    Recordset rows = source.Execute(QStringLiteral("SELECT * FROM [%1]").arg(sourceTable));
    const QStringList fields = rows.FieldNames();
    QList<int> known;
    QStringList names;
    for (int f = 0; f < fields.size(); ++f) {
        const QString column = byName.value(fields[f].toLower());
        if (column.isEmpty()) {
            result.unknownColumns.append(table + QLatin1Char('.') + fields[f]);
            continue;
        }
        known.append(f);
        names.append(column);
    }
    if (known.isEmpty())
        return;

    QStringList keys;
    QStringList updates;
    for (const QString& key : shape.keys)
        if (names.contains(key))
            keys.append(Quoted(key));
    for (const QString& name : names) {
        if (!keys.contains(Quoted(name)))
            updates.append(Quoted(name) + QStringLiteral(" = excluded.") + Quoted(name));
    }
    QString sql = modSQLite::InsertSql(Quoted(table), names);
    if (!shape.keys.isEmpty() && keys.size() == shape.keys.size()) {
        sql += QStringLiteral(" ON CONFLICT (%1) DO ").arg(keys.join(QStringLiteral(", ")));
        sql += updates.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + updates.join(QStringLiteral(", "));
    }
    Statement insert(db, sql);

    int imported = 0;
    int refused = 0;
    QString reason;
    for (; !rows.AtEnd(); rows.MoveNext()) {
        for (int i = 0; i < known.size(); ++i) {
            if (rows.IsNull(known[i])) {
                sqlite3_bind_null(insert.Handle(), i + 1);
            } else {
                const QByteArray value = rows.Text(known[i]).toUtf8();
                sqlite3_bind_text(insert.Handle(), i + 1, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(insert.Handle()) == SQLITE_DONE) {
            ++imported;
        } else {
            ++refused;
            if (reason.isEmpty())
                reason = QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_reset(insert.Handle());
        sqlite3_clear_bindings(insert.Handle());
    }
    result.tables.append({table, imported});
    if (refused > 0)
        result.refusedRows.append(QStringLiteral("%1: %2 (%3)").arg(table).arg(refused).arg(reason));
}

} // namespace

clsJetImport::Result clsJetImport::Import(clsDB& source, clsDB& target)
{
    Result result;
    source.OpenConnection(true);
    target.OpenConnection(true);
    QHash<QString, QString> sourceTables;
    for (Recordset rs = source.Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")); !rs.AtEnd(); rs.MoveNext())
        sourceTables.insert(rs.Text(0).toLower(), rs.Text(0));

    sqlite3* db = target.Connection();
    QStringList tables;
    {
        Statement list(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        while (list.Step())
            tables.append(list.Text(0));
    }
    // The old database was whole under its own rules; checked row by row, a design would be
    // refused for a font style that only a later table brings.
    ForeignKeysOff foreignKeys(db);
    {
        DbTransaction transaction(target);
        for (const QString& table : tables) {
            const auto found = sourceTables.constFind(table.toLower());
            if (found != sourceTables.constEnd())
                ImportTable(source, found.value(), db, table, result);
        }
        transaction.Commit();
    }
    foreignKeys.Restore();
    return result;
}

clsJetImport::Result clsJetImport::ImportFile(const QString& oldDatabase, const QString& newDatabase)
{
    Result result;
    {
        clsDB source;
        source.Database = oldDatabase;
        source.ReadOnly = true;
        clsDB target;
        target.Database = newDatabase;
        result = Import(source, target);
    }
    QString kept = oldDatabase + kKeptSuffix;
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = oldDatabase + kKeptSuffix + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(oldDatabase, kept))
        throw DbError(QStringLiteral("Could not rename '%1' to '%2'.").arg(oldDatabase, kept));
    result.keptAs = kept;
    return result;
}

std::optional<clsJetImport::Result> clsJetImport::ImportInPlace(const QString& path, const QString& seed,
                                                               const QStringList& ownTables)
{
    if (!clsJetFile::IsJetFile(path))
        return std::nullopt;
    {
        // The sibling planner's file, or any other, is not the Windows version's program
        // database: it must not be renamed and replaced under its own name.
        clsDB old;
        old.Database = path;
        old.ReadOnly = true;
        const clsDB::Opening opening = old.OpenWithTables(ownTables);
        if (opening.result == clsDB::Opening::Result::Failed)
            throw DbError(opening.error, opening.failure);
        if (opening.result != clsDB::Opening::Result::Opened)
            throw ForeignFile(QStringLiteral("'%1' lacks the tables of the program's database.").arg(path));
    }
    const QString fresh = path + QStringLiteral(".new");
    QFile::remove(fresh);
    Result result;
    try {
        // The new database starts as the shipped one, so it carries this version's schema, rows
        // and version marks for later updates.
        if (!QFile::copy(seed, fresh))
            throw DbError(QStringLiteral("Could not find file '%1'.").arg(seed));
        QFile::setPermissions(fresh, QFile::permissions(fresh) | QFile::WriteOwner | QFile::ReadOwner);
        result = ImportFile(path, fresh);
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
    if (!QFile::rename(fresh, path))
        throw DbError(QStringLiteral("Could not rename '%1' to '%2'.").arg(fresh, path));
    return result;
}

QString clsJetImport::Summary(const QString& oldDatabase, const Result& result)
{
    const QString paragraph = QStringLiteral("\r\n\r\n");
    QStringList lines;
    for (const TableRows& table : result.tables) {
        if (table.rows == 1)
            lines.append(gLangText().GetText(219).arg(table.table));
        else if (table.rows > 1)
            lines.append(gLangText().GetText(220).arg(table.table, QString::number(table.rows)));
    }
    QString text = lines.isEmpty() ? gLangText().GetText(218).arg(oldDatabase)
                                   : gLangText().GetText(217).arg(oldDatabase) + paragraph + lines.join(QStringLiteral("\r\n"));
    if (!result.unknownColumns.isEmpty())
        text += paragraph + gLangText().GetText(221).arg(result.unknownColumns.join(QStringLiteral(", ")));
    if (!result.refusedRows.isEmpty())
        text += paragraph + gLangText().GetText(222).arg(result.refusedRows.join(QStringLiteral("; ")));
    if (!result.keptAs.isEmpty())
        text += paragraph + gLangText().GetText(223).arg(result.keptAs);
    return text;
}
