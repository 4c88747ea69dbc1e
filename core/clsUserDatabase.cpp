#include "core/clsUserDatabase.h"

#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modSQLite.h"
#include "platform/QbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtEndian>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using modSQLite::Exec;
using modSQLite::ForeignKey;
using modSQLite::Quoted;
using modSQLite::Shape;
using modSQLite::Statement;
using modSQLite::TableShape;

QStringList Column(sqlite3* db, const QString& sql)
{
    QStringList values;
    Statement statement(db, sql);
    while (statement.Step())
        values.append(statement.Text(0));
    return values;
}

// The definition of a seed column as ALTER TABLE ADD COLUMN takes it.
QString ColumnDefinition(sqlite3* db, const QString& table, const QString& column, const TableShape& shape)
{
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0;
    int primaryKey = 0;
    int autoIncrement = 0;
    if (sqlite3_table_column_metadata(db, "seed", table.toUtf8().constData(), column.toUtf8().constData(), &type,
                                      &collation, &notNull, &primaryKey, &autoIncrement)
        != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    QString definition = Quoted(column);
    if (type && *type)
        definition += QLatin1Char(' ') + QString::fromUtf8(type);
    if (notNull)
        definition += QStringLiteral(" NOT NULL");
    Statement info(db, QStringLiteral("PRAGMA seed.table_info(%1)").arg(Quoted(table)));
    while (info.Step()) {
        if (info.Text(1) == column && !info.Value(4).isNull())
            definition += QStringLiteral(" DEFAULT ") + info.Text(4);
    }
    if (collation && QString::fromUtf8(collation).compare(QStringLiteral("BINARY"), Qt::CaseInsensitive) != 0)
        definition += QStringLiteral(" COLLATE ") + QString::fromUtf8(collation);
    for (const ForeignKey& fk : shape.foreignKeys) {
        if (fk.column == column)
            definition += QStringLiteral(" REFERENCES %1 (%2)").arg(Quoted(fk.parent), Quoted(fk.parentColumn));
    }
    return definition;
}

QStringList SeedTables(sqlite3* db)
{
    return Column(db, QStringLiteral("SELECT name FROM seed.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                     "AND name <> 'SEED_ROW' ORDER BY name"));
}

// New tables, columns, indexes and triggers of the seed, added as the seed defines them.
void AddSchema(sqlite3* db)
{
    const QStringList tables = SeedTables(db);
    const QSet<QString> existing = [&] {
        const QStringList names = Column(db, QStringLiteral("SELECT name FROM main.sqlite_master"));
        return QSet<QString>(names.begin(), names.end());
    }();
    for (const QString& table : tables) {
        if (!existing.contains(table)) {
            Statement sql(db, QStringLiteral("SELECT sql FROM seed.sqlite_master WHERE name = ?"));
            sql.Bind(1, table);
            if (sql.Step())
                Exec(db, sql.Text(0));
            continue;
        }
        const TableShape seed = Shape(db, QStringLiteral("seed"), table);
        const QStringList have = Shape(db, QStringLiteral("main"), table).columns;
        for (const QString& column : seed.columns) {
            if (!have.contains(column))
                Exec(db, QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2").arg(Quoted(table), ColumnDefinition(db, table, column, seed)));
        }
    }
    Statement others(db, QStringLiteral("SELECT name, sql FROM seed.sqlite_master WHERE type IN ('index', 'trigger') "
                                        "AND sql IS NOT NULL AND tbl_name <> 'SEED_ROW'"));
    while (others.Step()) {
        if (!existing.contains(others.Text(0)))
            Exec(db, others.Text(1));
    }
}

// Parents before children, so that a new row's references can follow the ids its parents got.
QStringList ParentsFirst(const QStringList& tables, const QHash<QString, TableShape>& shapes)
{
    QStringList ordered;
    QStringList left = tables;
    while (!left.isEmpty()) {
        const qsizetype before = left.size();
        for (auto it = left.begin(); it != left.end();) {
            bool ready = true;
            for (const ForeignKey& fk : shapes[*it].foreignKeys) {
                if (fk.parent != *it && left.contains(fk.parent))
                    ready = false;
            }
            if (ready) {
                ordered.append(*it);
                it = left.erase(it);
            } else {
                ++it;
            }
        }
        if (left.size() == before) { // a cycle: keep the rest as they come
            ordered.append(left);
            break;
        }
    }
    return ordered;
}

bool RowExists(sqlite3* db, const QString& table, const QStringList& columns, const QVariantList& values)
{
    QStringList where;
    for (const QString& column : columns)
        where.append(Quoted(column) + QStringLiteral(" = ?"));
    Statement find(db, QStringLiteral("SELECT 1 FROM main.%1 WHERE %2").arg(Quoted(table), where.join(QStringLiteral(" AND "))));
    for (qsizetype i = 0; i < values.size(); ++i)
        find.Bind(int(i + 1), values[i]);
    return find.Step();
}

// The seed rows of versions newer than the user's. Texts and languages keep their ids (only the
// program makes them); a design, style or category whose id the user's own rows already use gets
// the next free id, and the rows that name it follow. A row already there is never changed, and
// one whose parent the user deleted is left out.
void AddRows(sqlite3* db, int userVersion)
{
    const QStringList tables = SeedTables(db);
    QHash<QString, TableShape> shapes;
    for (const QString& table : tables)
        shapes.insert(table, Shape(db, QStringLiteral("seed"), table));
    QHash<QString, QHash<qlonglong, qlonglong>> newIds;

    for (const QString& table : ParentsFirst(tables, shapes)) {
        const TableShape& shape = shapes[table];
        const bool keepsIds = table.startsWith(QStringLiteral("LANG_"));
        const bool ownKey = shape.keys.size() == 1 && !keepsIds;
        QStringList columns;
        for (const QString& column : shape.columns)
            columns.append(Quoted(column));
        Statement rows(db, QStringLiteral("SELECT %1 FROM seed.%2 WHERE rowid IN (SELECT ROW_ID FROM seed.SEED_ROW "
                                          "WHERE TABLE_NM = ? AND VERSION_NB > ?) ORDER BY rowid")
                               .arg(columns.join(QStringLiteral(", ")), Quoted(table)));
        rows.Bind(1, table);
        rows.Bind(2, qlonglong(userVersion));
        const QString insert = modSQLite::InsertSql(QStringLiteral("main.") + Quoted(table), shape.columns);
        while (rows.Step()) {
            QHash<QString, QVariant> row;
            for (int i = 0; i < rows.Columns(); ++i)
                row.insert(shape.columns[i], rows.Value(i));

            bool parentsThere = true;
            for (const ForeignKey& fk : shape.foreignKeys) {
                QVariant& value = row[fk.column];
                if (value.isNull())
                    continue;
                const QHash<qlonglong, qlonglong>& moved = newIds[fk.parent];
                if (const auto to = moved.constFind(value.toLongLong()); to != moved.constEnd())
                    value = *to;
                if (!RowExists(db, fk.parent, {fk.parentColumn}, {value}))
                    parentsThere = false;
            }
            if (!parentsThere)
                continue;

            QVariantList key;
            for (const QString& column : shape.keys)
                key.append(row[column]);
            if (!key.isEmpty() && RowExists(db, table, shape.keys, key)) {
                if (!ownKey)
                    continue;
                const QString column = shape.keys.first();
                Statement next(db, QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM main.%2").arg(Quoted(column), Quoted(table)));
                next.Step();
                const qlonglong id = next.Value(0).toLongLong();
                newIds[table].insert(row[column].toLongLong(), id);
                row[column] = id;
            }
            Statement add(db, insert);
            for (qsizetype i = 0; i < shape.columns.size(); ++i)
                add.Bind(int(i + 1), row[shape.columns[i]]);
            add.Step();
        }
    }
}

// Whether the database lacks the program's tables: another program's. Read-only, so that such a
// file stays as it is; one that cannot be read now (another program writing it) is not judged here.
bool IsForeign(const QString& path)
{
    clsDB probe;
    probe.ReadOnly = true;
    probe.Database = path;
    return probe.OpenWithTables(clsUserDatabase::ProgramTables()).result == clsDB::Opening::Result::LacksTables;
}

// Undoes a write cut short, as the first read of a writer does; false when the file or its folder
// cannot be written, and the opening then says why.
bool UndoCutShort(const QString& path)
{
    sqlite3* db = nullptr;
    bool undone = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_db_readonly(db, "main") == 0) {
        sqlite3_busy_timeout(db, 3000);
        undone = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close_v2(db);
    return undone;
}

quint32 BigEndian32(const QByteArray& bytes, qsizetype at)
{
    return at + 4 <= bytes.size() ? qFromBigEndian<quint32>(bytes.constData() + at) : 0;
}

// The pages of a database file that hold nothing: the leaves of its free list. A write that reuses
// them does not keep their old bytes, so undoing it leaves them as it wrote them.
QSet<quint32> FreeLeaves(const QByteArray& file, qsizetype pageSize)
{
    QSet<quint32> leaves;
    const quint32 pages = quint32(file.size() / pageSize);
    quint32 trunk = BigEndian32(file, 32);
    // A damaged list ends the walk: its pages then simply count.
    for (quint32 seen = 0; trunk > 1 && trunk <= pages && seen < pages; ++seen) {
        const qsizetype at = qsizetype(trunk - 1) * pageSize;
        const quint32 count = BigEndian32(file, at + 4);
        for (quint32 i = 0; i < count && 8 + 4 * qsizetype(i) + 4 <= pageSize; ++i)
            leaves.insert(BigEndian32(file, at + 8 + 4 * qsizetype(i)));
        trunk = BigEndian32(file, at);
    }
    return leaves;
}

// Whether the copy at copyPath holds the database at path as it is, in a file of its own (a link to
// the file itself would change with it): the same bytes, but for the pages that hold nothing.
bool SameDatabase(const QString& path, const QString& copyPath)
{
    struct stat own {};
    struct stat copy {};
    if (::lstat(QFile::encodeName(copyPath).constData(), &copy) != 0 || !S_ISREG(copy.st_mode)
        || ::stat(QFile::encodeName(path).constData(), &own) != 0 || (own.st_dev == copy.st_dev && own.st_ino == copy.st_ino)
        || own.st_size != copy.st_size)
        return false;
    QFile a(path);
    QFile b(copyPath);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    const QByteArray file = a.readAll();
    const QByteArray kept = b.readAll();
    if (file.size() != kept.size() || file.size() < 100)
        return false;
    const quint16 size = qFromBigEndian<quint16>(file.constData() + 16);
    const qsizetype pageSize = size == 1 ? 65536 : size;
    if (pageSize < 512 || file.size() % pageSize != 0)
        return file == kept;
    const QSet<quint32> leaves = FreeLeaves(file, pageSize);
    for (qsizetype at = 0; at < file.size(); at += pageSize) {
        if (!leaves.contains(quint32(at / pageSize + 1))
            && QByteArrayView(file).sliced(at, pageSize) != QByteArrayView(kept).sliced(at, pageSize))
            return false;
    }
    return true;
}

// Copies within the folder and renames, so that no half-written database is ever found.
bool CopyInto(const QString& from, const QString& to)
{
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(from, part))
        return false;
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(part, to)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

QString clsUserDatabase::Result::Message() const
{
    switch (notice) {
    case Notice::None: break;
    case Notice::NewerVersion:
        return gLangText().GetText(212).arg(QString::number(version), QString::number(known), path);
    case Notice::NotUpdated: {
        const QString why = fileReadOnly          ? gLangText().GetText(214)
                            : !uncopied.isEmpty() ? gLangText().GetText(215).arg(uncopied)
                                                  : reason;
        return gLangText().GetText(213).arg(why, path);
    }
    case Notice::UpdatedCopyElsewhere: return gLangText().GetText(216).arg(backup, usual, path);
    }
    return QString();
}

const QStringList& clsUserDatabase::ProgramTables()
{
    static const QStringList tables = {
        QStringLiteral("LANG_DICT"), QStringLiteral("LANG_TEXT"), QStringLiteral("LANG_TEXT_TO_LANG"),
        QStringLiteral("LABEL_DESIGN_CATEGORY_DICT"), QStringLiteral("ENVELOPE_DESIGN_CATEGORY_DICT"),
        QStringLiteral("TENT_CARD_DESIGN_CATEGORY_DICT"), QStringLiteral("MY_LIST_DICT"), QStringLiteral("MY_LIST_ITEM"),
        QStringLiteral("FONT_STYLE"), QStringLiteral("LABEL_DESIGN"), QStringLiteral("TENT_CARD_DESIGN"),
        QStringLiteral("ENVELOPE_DESIGN")};
    return tables;
}

clsUserDatabase::Result clsUserDatabase::PrepareProgramDatabase()
{
    try {
        const QString path = gApp().DatabasePath();
        return Prepare(path, gApp().SeedDatabasePath(), path == gApp().OwnDatabasePath());
    } catch (const std::exception&) {
        return {};
    }
}

clsUserDatabase::Result clsUserDatabase::Prepare(const QString& userPath, const QString& seedPath, bool mayCopySeed)
{
    if (!QFileInfo::exists(userPath)) {
        if (mayCopySeed && QFileInfo::exists(seedPath) && QDir().mkpath(QFileInfo(userPath).absolutePath()))
            CopyInto(seedPath, userPath);
        return {};
    }
    const int known = Version(seedPath);
    int version = Version(userPath);
    // An update (or any write) cut short is undone first, as opening the file would undo it, so
    // that the update is done again now rather than skipped.
    if (version < 0 && clsDB::CutShort(userPath)) {
        if (!UndoCutShort(userPath))
            return {};
        version = Version(userPath);
    }
    if (known <= 0 || version < 0 || QFileInfo(userPath).canonicalFilePath() == QFileInfo(seedPath).canonicalFilePath())
        return {};
    // Another program's file (a mistaken copy, a redirect to the wrong file) carries no version the
    // program gave it, and version 0 would read as the first one: it is known by its tables, and
    // left as it is for the opening to refuse.
    if (IsForeign(userPath))
        return {};
    // Databases made before versions were kept hold the tables and rows of the first version.
    if (version == 0)
        version = 1;
    if (version == known)
        return {};
    Result result;
    result.path = userPath;
    if (version > known) {
        result.readOnly = true;
        result.notice = Result::Notice::NewerVersion;
        result.version = version;
        result.known = known;
        return result;
    }

    // A file the user made read-only stays as it is, whoever runs the program.
    if (!(QFile::permissions(userPath) & QFile::WriteOwner))
        result.fileReadOnly = true;
    QString backup;
    if (!result.fileReadOnly)
        result.reason = Migrate(userPath, seedPath, version, &backup, &result.uncopied);
    if (result.fileReadOnly || !result.reason.isEmpty() || !result.uncopied.isEmpty()) {
        result.readOnly = true;
        result.notice = Result::Notice::NotUpdated;
        return result;
    }
    // The usual name was taken by a file that is not this copy: the user must know where it is.
    if (!backup.isEmpty() && backup != BackupPath(userPath, version)) {
        result.notice = Result::Notice::UpdatedCopyElsewhere;
        result.backup = backup;
        result.usual = BackupPath(userPath, version);
    }
    return result;
}

int clsUserDatabase::Version(const QString& path)
{
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return -1;
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        try {
            Column(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            version = Column(db, QStringLiteral("PRAGMA user_version")).value(0).toInt();
        } catch (const DbError&) {
            version = -1;
        }
    }
    sqlite3_close_v2(db);
    return version;
}

QString clsUserDatabase::BackupPath(const QString& path, int version)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".v%1.").arg(version) + info.suffix();
}

QString clsUserDatabase::KeptCopyPath(const QString& path, int version)
{
    const QFileInfo info(path);
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? BackupPath(path, version)
                                    : info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                                          + QStringLiteral(".v%1-%2.").arg(version).arg(n) + info.suffix();
        if ((!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) || SameDatabase(path, name))
            return name;
    }
}

QString clsUserDatabase::Migrate(const QString& userPath, const QString& seedPath, int userVersion, QString* backup,
                                 QString* uncopied)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(userPath).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        return reason;
    }
    sqlite3_busy_timeout(db, 3000);
    QString reason;
    try {
        Exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        Statement attach(db, QStringLiteral("ATTACH DATABASE ? AS seed"));
        attach.Bind(1, QUrl::fromLocalFile(seedPath).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        attach.Step();
        const int target = Column(db, QStringLiteral("PRAGMA seed.user_version")).value(0).toInt();
        Exec(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // A second copy of the program that started at the same time may have done it already.
            if (Column(db, QStringLiteral("PRAGMA main.user_version")).value(0).toInt() >= target) {
                Exec(db, QStringLiteral("ROLLBACK"));
                sqlite3_close_v2(db);
                return QString();
            }
            // The copy is made under the write lock, once it is certain that this copy of the
            // program brings the file up to date: no other writer can change it meanwhile, and
            // nothing of this transaction has reached the file yet.
            if (backup) {
                *backup = KeptCopyPath(userPath, userVersion);
                if (!QFileInfo::exists(*backup) && !CopyInto(userPath, *backup)) {
                    if (uncopied)
                        *uncopied = *backup;
                    backup->clear();
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                    sqlite3_close_v2(db);
                    return QString();
                }
            }
            AddSchema(db);
            AddRows(db, userVersion);
            Exec(db, QStringLiteral("PRAGMA main.user_version = %1").arg(target));
            Exec(db, QStringLiteral("COMMIT"));
        } catch (const DbError&) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const DbError& error) {
        reason = error.Description();
        // The file is as it was: a copy of it kept beside would only mislead.
        if (backup && !backup->isEmpty()) {
            QFile::remove(*backup);
            backup->clear();
        }
    }
    sqlite3_close_v2(db);
    return reason;
}
