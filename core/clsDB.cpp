#include "core/clsDB.h"

#include "core/clsJetFile.h"
#include "core/modCSV.h"
#include "core/modGeneral.h"
#include "core/modJetSQL.h"
#include "core/modSQLite.h"
#include "platform/FileHelper.h"
#include "platform/QbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

const QString kDuplicate = QStringLiteral(
    "The changes you requested to the table were not successful because they would create duplicate values in the "
    "index, primary key, or relationship. Change the data in the field or fields that contain duplicate data, remove "
    "the index, or redefine the index to permit duplicate entries and try again.");

using modSQLite::Quoted;

// A connection is used by one thread at a time (a thread that reads on its own opens its own), so
// SQLite need not lock it around each of the millions of calls a long list makes.
constexpr int kOneThreadAtATime = SQLITE_OPEN_NOMUTEX;

QString Unbracketed(const QString& name)
{
    if (name.size() >= 2 && ((name.front() == QLatin1Char('[') && name.back() == QLatin1Char(']'))
                             || (name.front() == QLatin1Char('"') && name.back() == QLatin1Char('"'))))
        return name.mid(1, name.size() - 2);
    return name;
}

QString ErrorText(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Runs a statement of the database layer's own and returns its rows; its failures are the
// layer's to report.
Recordset Query(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK || !statement) {
        const QString message = ErrorText(db);
        sqlite3_finalize(statement);
        throw DbError(message);
    }
    try {
        Recordset rs = Recordset::FromStatement(statement);
        sqlite3_finalize(statement);
        return rs;
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
}

// Column names from the header row: blanks at the ends are no part of a name; an empty name
// becomes F and the column's number, and a repeated one takes the number after an underscore.
QStringList HeaderNames(const QStringList& header)
{
    QStringList names;
    QSet<QString> seen;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString number = QString::number(i + 1);
        QString name = header[i].trimmed();
        if (name.isEmpty())
            name = QStringLiteral("F") + number;
        if (seen.contains(name.toLower()))
            name += QLatin1Char('_') + number;
        seen.insert(name.toLower());
        names.append(name);
    }
    if (names.isEmpty())
        names.append(QStringLiteral("F1"));
    return names;
}

bool IsCsvFile(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("txt") || suffix == QLatin1String("tab")
           || suffix == QLatin1String("asc");
}

} // namespace

clsDB::~clsDB()
{
    CloseConnection();
}

bool clsDB::OpenConnection(bool UseAccess)
{
    if (IsOpen())
        return true;
    if (UseAccess)
        OpenFile();
    else
        OpenFolder();
    return IsOpen();
}

bool clsDB::InTransaction() const
{
    return mDb && !sqlite3_get_autocommit(mDb);
}

void clsDB::CloseConnection()
{
    if (mDb)
        sqlite3_close_v2(mDb);
    mDb = nullptr;
    mText = false;
    mLoaded.clear();
}

void clsDB::OpenFile()
{
    const QFileInfo info(Database);
    if (Database.isEmpty() || !info.isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(Database), DbError::Failure::Missing);
    const QString unrecognised = QStringLiteral("Unrecognized database format '%1'.").arg(Database);
    // SQLite takes an empty file for an empty database; the program never made one.
    if (info.size() == 0)
        throw DbError(unrecognised, DbError::Failure::Damaged);
    if (clsJetFile::IsJetFile(Database)) {
        OpenJetFile();
        return;
    }
    sqlite3* db = nullptr;
    // Never SQLITE_OPEN_CREATE: a mistyped path must fail, not leave an empty database behind.
    const int flags = (ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | kOneThreadAtATime;
    if (sqlite3_open_v2(QFile::encodeName(Database).constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = db ? ErrorText(db) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        throw DbError(message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 3000);
    // Any file "opens"; the first read tells whether it is a database.
    const int probe = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master; PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) {
        const int primary = probe & 0xFF;
        const QString message = primary == SQLITE_NOTADB ? unrecognised : ErrorText(db);
        sqlite3_close_v2(db);
        // A write cut short (a program killed while it saved) is undone by the next writer. A
        // writer whose undoing failed (its folder cannot be written, so the journal cannot be
        // removed) fails with whatever step failed, and leaves the change still to undo.
        if (probe == SQLITE_READONLY_ROLLBACK || (!ReadOnly && CutShort(Database))) {
            // A writer that may write the file and its folder fails only where the journal, which
            // another user or a copy may have left read-only, cannot be written: that is the file
            // to name.
            const QFileInfo journal(JournalPath(Database));
            if (!ReadOnly && info.isWritable() && QFileInfo(info.absolutePath()).isWritable() && journal.exists()
                && !journal.isWritable())
                throw DbError(QStringLiteral("A change to the file was cut short and has to be undone before it can be read, "
                                             "which takes writing the file '%1'; that file cannot be written.")
                                  .arg(journal.filePath()),
                              DbError::Failure::JournalNotWritable);
            throw DbError(QStringLiteral("A change to the file was cut short and has to be undone before it can be read, "
                                         "which takes a file and folder that can be written."),
                          DbError::Failure::CutShort);
        }
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw DbError(message, DbError::Failure::Locked);
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
            throw DbError(message, DbError::Failure::Damaged);
        throw DbError(message);
    }
    modJetSQL::RegisterFunctions(db);
    mDb = db;
    mText = false;
}

QString clsDB::JournalPath(const QString& path)
{
    return path + QStringLiteral("-journal");
}

bool clsDB::CutShort(const QString& path)
{
    // A reader meets the change still to undo at its first read, and leaves it as it is.
    sqlite3* db = nullptr;
    bool cutShort = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        cutShort = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_READONLY_ROLLBACK;
    }
    sqlite3_close_v2(db);
    return cutShort;
}

// A Jet file is read whole into memory once: a planner's file of a few megabytes takes a few
// hundredths of a second, and every statement then runs on SQLite as usual. The copy refuses
// writes, so nothing the program means to keep can vanish with it.
void clsDB::OpenJetFile()
{
    sqlite3* db = nullptr;
    try {
        db = clsJetFile::Open(Database);
    } catch (const DbError& e) {
        // A Jet file that cannot be read through is a damaged one, whatever step found it, unless
        // its reader told why it was not read.
        throw DbError(e.Description(), e.Kind() == DbError::Failure::Other ? DbError::Failure::Damaged : e.Kind());
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_exec(db, "PRAGMA query_only = ON;", nullptr, nullptr, nullptr);
    modJetSQL::RegisterFunctions(db);
    mDb = db;
    mText = false;
}

void clsDB::OpenFolder()
{
    if (Database.isEmpty() || !QFileInfo(Database).isDir())
        throw DbError(QStringLiteral("'%1' is not a valid path.").arg(Database));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThreadAtATime, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("out of memory"));
    }
    sqlite3_extended_result_codes(db, 1);
    modJetSQL::RegisterFunctions(db);
    mDb = db;
    mText = true;
    mLoaded.clear();
}

QStringList clsDB::MissingTables(const QStringList& tables)
{
    QStringList missing;
    for (const QString& table : tables) {
        const Recordset found = Execute(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND name = %1 COLLATE NOCASE")
                .arg(modGeneral::SQLQuote(table, QStringLiteral("''"))));
        if (found.AtEnd() || found.Text(0).toLongLong() == 0)
            missing.append(table);
    }
    return missing;
}

clsDB::Opening clsDB::OpenWithTables(const QStringList& tables)
{
    Opening opening;
    try {
        if (!OpenConnection(true))
            opening.result = Opening::Result::NotOpened;
        else if (!MissingTables(tables).isEmpty())
            opening.result = Opening::Result::LacksTables;
    } catch (const DbError& e) {
        opening = {Opening::Result::Failed, e.Kind(), e.Description()};
    } catch (const std::exception& e) {
        opening = {Opening::Result::Failed, DbError::Failure::Other, ErrorDescription(e)};
    }
    if (opening.result != Opening::Result::Opened)
        CloseConnection();
    return opening;
}

// A folder may hold many large files: only those a statement names are read, once.
void clsDB::LoadCsvTables(const QString& sql)
{
    const QStringList files = QDir(Database).entryList(QDir::Files);
    for (const QString& file : files) {
        if (!mLoaded.contains(file) && IsCsvFile(file) && sql.contains(file, Qt::CaseInsensitive))
            LoadCsvTable(file);
    }
}

void clsDB::LoadCsvTable(const QString& fileName)
{
    QFile file(QDir(Database).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Could not read file '%1'.").arg(file.fileName()));
    std::vector<QStringList> records;
    try {
        records = modCSV::Records(FileHelper::DecodeText(file.readAll()));
    } catch (const QbError& e) {
        throw DbError(QStringLiteral("Could not read file '%1': %2").arg(file.fileName(), e.Description()));
    }
    const QStringList names = HeaderNames(records.empty() ? QStringList() : records.front());
    QStringList columns;
    for (const QString& name : names)
        columns.append(Quoted(name) + QStringLiteral(" TEXT"));
    // The table is made and filled in one transaction: a row that cannot be stored fails the whole
    // read, so that no name goes missing from a list without a word.
    Query(mDb, QStringLiteral("BEGIN"));
    try {
        Query(mDb, QStringLiteral("CREATE TABLE %1 (%2)").arg(Quoted(fileName), columns.join(QStringLiteral(", "))));
        modSQLite::Statement insert(mDb, modSQLite::InsertSql(Quoted(fileName), names.size()));
        sqlite3_stmt* statement = insert.Handle();
        for (size_t r = 1; r < records.size(); ++r) {
            const auto& record = records[r];
            bool stored = true;
            for (int c = 0; c < names.size() && stored; ++c) {
                if (c < record.size() && !record[c].isNull()) {
                    const QByteArray value = record[c].toUtf8();
                    stored = sqlite3_bind_text(statement, c + 1, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT) == SQLITE_OK;
                } else {
                    stored = sqlite3_bind_null(statement, c + 1) == SQLITE_OK;
                }
            }
            if (!stored || sqlite3_step(statement) != SQLITE_DONE)
                throw DbError(QStringLiteral("Could not read record %1 of file '%2': %3").arg(r).arg(file.fileName(), ErrorText(mDb)));
            sqlite3_reset(statement);
        }
        Query(mDb, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    mLoaded.insert(fileName);
}

sqlite3_stmt* clsDB::Prepare(const QString& sql, QString& lite)
{
    if (!OpenConnection(true))
        return nullptr;
    if (mText)
        LoadCsvTables(sql);
    lite = modJetSQL::ToSQLite(sql, mText ? QStringList(mLoaded.begin(), mLoaded.end()) : QStringList());
    const QByteArray utf8 = lite.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int prepared = sqlite3_prepare_v2(mDb, utf8.constData(), -1, &statement, &tail);
    if (prepared != SQLITE_OK)
        Fail(prepared, lite);
    if (!statement)
        throw DbError(QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."));
    // One statement per call: a second one riding on a value would run unseen.
    if (!QString::fromUtf8(tail).remove(QLatin1Char(';')).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        throw DbError(QStringLiteral("Characters found after end of SQL statement."));
    }
    return statement;
}

Recordset clsDB::Execute(const QString& sql)
{
    QString lite;
    sqlite3_stmt* statement = Prepare(sql, lite);
    if (!statement)
        return Recordset();
    const bool writes = !sqlite3_stmt_readonly(statement);
    try {
        Recordset rs = Recordset::FromStatement(statement);
        sqlite3_finalize(statement);
        mChanges = writes ? sqlite3_changes(mDb) : 0;
        return rs;
    } catch (const DbError&) {
        const int code = sqlite3_extended_errcode(mDb);
        sqlite3_finalize(statement);
        Fail(code, lite);
    }
}

void clsDB::ExecuteEach(const QString& sql, const std::function<void(const Recordset&)>& reader)
{
    QString lite;
    sqlite3_stmt* statement = Prepare(sql, lite);
    if (!statement)
        return;
    const bool writes = !sqlite3_stmt_readonly(statement);
    int rc = SQLITE_DONE;
    try {
        rc = Recordset::EachRow(statement, reader);
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(mDb);
        sqlite3_finalize(statement);
        Fail(code, lite);
    }
    sqlite3_finalize(statement);
    mChanges = writes ? sqlite3_changes(mDb) : 0;
}

// The database's refusals in the words the program's message box knows.
void clsDB::Fail(int code, const QString& sql)
{
    const QString message = ErrorText(mDb);
    const bool deletes = sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
    const bool updates = sql.trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive);
    switch (code) {
    case SQLITE_CONSTRAINT_FOREIGNKEY: {
        const QString related = deletes || updates ? RelatedRecordsTable(sql) : QString();
        if (!related.isEmpty())
            throw DbError(QStringLiteral("The record cannot be deleted or changed because table '%1' includes related records.").arg(related));
        const QString required = deletes ? QString() : RequiredRecordTable(sql);
        if (!required.isEmpty())
            throw DbError(QStringLiteral("You cannot add or change a record because a related record is required in table '%1'.").arg(required));
        throw DbError(message);
    }
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        throw DbError(kDuplicate);
    case SQLITE_CONSTRAINT_NOTNULL: {
        const QString field = message.section(QStringLiteral(": "), 1);
        throw DbError(QStringLiteral("The field '%1' cannot contain a Null value because the Required property for this field is set to True.  Enter a value in this field.").arg(field));
    }
    default:
        break;
    }
    switch (code & 0xFF) {
    case SQLITE_READONLY: throw DbError(QStringLiteral("Cannot update.  Database or object is read-only."));
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw DbError(QStringLiteral("Could not use '%1'; file already in use.").arg(Database), DbError::Failure::Locked);
    case SQLITE_NOTADB: throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(Database));
    default: throw DbError(message);
    }
}

// SQLite refuses the delete without naming who holds on to the row: the table is the one whose
// foreign key points at the rows the statement meant, and that has rows pointing there.
QString clsDB::RelatedRecordsTable(const QString& sql)
{
    static const QRegularExpression deleteForm(QStringLiteral("^\\s*DELETE\\s+FROM\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[\\w.]+)\\s*(?:WHERE\\s+(.*?))?[\\s;]*$"),
                                               QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression updateForm(QStringLiteral("^\\s*UPDATE\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[\\w.]+)\\s+SET\\s"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString target;
    QString where;
    if (const auto m = deleteForm.match(sql); m.hasMatch()) {
        target = Unbracketed(m.captured(1));
        where = m.captured(2);
    } else if (const auto u = updateForm.match(sql); u.hasMatch()) {
        target = Unbracketed(u.captured(1));
        const qsizetype at = sql.lastIndexOf(QLatin1String(" WHERE "), -1, Qt::CaseInsensitive);
        if (at > 0)
            where = sql.mid(at + 7);
    }
    if (target.isEmpty())
        return QString();
    try {
        QString firstReferrer;
        Recordset tables = Query(mDb, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        for (; !tables.AtEnd(); tables.MoveNext()) {
            const QString child = tables.Text(0);
            Recordset keys = Query(mDb, QStringLiteral("PRAGMA foreign_key_list(%1)").arg(Quoted(child)));
            for (; !keys.AtEnd(); keys.MoveNext()) {
                if (keys.Text(QStringLiteral("table")).compare(target, Qt::CaseInsensitive) != 0)
                    continue;
                if (firstReferrer.isEmpty())
                    firstReferrer = child;
                QString parentColumn = keys.Text(QStringLiteral("to"));
                if (parentColumn.isEmpty()) {
                    Recordset info = Query(mDb, QStringLiteral("SELECT name FROM pragma_table_info(%1) WHERE pk = 1")
                                                    .arg(modGeneral::SQLQuote(target, QStringLiteral("''"))));
                    parentColumn = info.AtEnd() ? QStringLiteral("rowid") : info.Text(0);
                }
                const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (SELECT %3 FROM %4%5)")
                                          .arg(Quoted(child), Quoted(keys.Text(QStringLiteral("from"))), Quoted(parentColumn),
                                               Quoted(target), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
                Recordset found = Query(mDb, count);
                if (!found.AtEnd() && found.Text(0).toLongLong() > 0)
                    return child;
            }
        }
        // A delete that the database refused has a referrer even where the count missed it.
        return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive) ? firstReferrer : QString();
    } catch (const DbError&) {
        return QString();
    }
}

// The table whose row an insert or update of a referring row needs.
QString clsDB::RequiredRecordTable(const QString& sql)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(?:INSERT\\s+INTO|UPDATE)\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[\\w.]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(sql);
    if (!m.hasMatch())
        return QString();
    try {
        Recordset keys = Query(mDb, QStringLiteral("PRAGMA foreign_key_list(%1)").arg(Quoted(Unbracketed(m.captured(1)))));
        return keys.AtEnd() ? QString() : keys.Text(QStringLiteral("table"));
    } catch (const DbError&) {
        return QString();
    }
}

clsDB& gDB()
{
    static clsDB db;
    return db;
}

// IMMEDIATE takes the write lock at once, waiting the busy time for another copy of the program
// to finish: a transaction that read first and asked for the lock later could not wait for it
// (SQLite refuses at once rather than risk two copies waiting on each other).
DbTransaction::DbTransaction(clsDB& db) : mDb(db)
{
    if (mDb.OpenConnection(true) && mDb.InTransaction()) {
        mOpen = false;
        return;
    }
    mDb.Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

DbTransaction::~DbTransaction()
{
    if (!mOpen)
        return;
    try {
        mDb.Execute(QStringLiteral("ROLLBACK"));
    } catch (const std::exception&) {
        // A failed statement may have ended the transaction already; nothing is left to undo.
    }
}

void DbTransaction::Commit()
{
    if (!mOpen)
        return;
    mDb.Execute(QStringLiteral("COMMIT"));
    mOpen = false;
}
