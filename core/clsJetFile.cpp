// libmdb's header includes glib inside extern "C", where glib's C++ parts cannot stand: glib
// comes first. Both come before Qt, whose keyword macros clash with glib's names.
#include <glib.h>
#include <mdbtools.h>

#include "core/clsJetFile.h"

#include "core/modSQLite.h"
#include "platform/ChildProcess.h"
#include "platform/QbError.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

// The header of every Jet file: a page-0 marker, then the engine's name.
constexpr char kMagic[] = "\x00\x01\x00\x00Standard Jet DB";
constexpr int kMagicSize = sizeof(kMagic) - 1;
constexpr int kVersionOffset = 0x14;
// Texts and memos arrive through buffers of this size: a planner's notes stay far below it.
constexpr size_t kBindSize = 256 * 1024;
// Reading a file may take this long, and a second more for every 5 MB of it, and this much memory
// beyond four times its size: a sound file takes a small part of either, and a file that sends
// libmdb round without end is stopped within seconds, before it takes the machine's memory.
constexpr int kReadSeconds = 3;
constexpr qint64 kReadMemory = 64LL * 1024 * 1024;
// Row offsets on a data page carry flags in their top bits.
constexpr int kRowOffsetMask = 0x1FFF;

enum class Kind { Boolean, Byte, Integer, Long, Currency, Single, Double, Date, Numeric, Text, Binary, Ole, Other };

Kind KindOf(int columnType)
{
    switch (columnType) {
    case MDB_BOOL: return Kind::Boolean;
    case MDB_BYTE: return Kind::Byte;
    case MDB_INT: return Kind::Integer;
    case MDB_LONGINT: return Kind::Long;
    case MDB_MONEY: return Kind::Currency;
    case MDB_FLOAT: return Kind::Single;
    case MDB_DOUBLE: return Kind::Double;
    case MDB_DATETIME: return Kind::Date;
    case MDB_NUMERIC: return Kind::Numeric;
    case MDB_TEXT:
    case MDB_MEMO: return Kind::Text;
    case MDB_BINARY: return Kind::Binary;
    case MDB_OLE: return Kind::Ole;
    default: return Kind::Other;
    }
}

const char* SqlType(Kind kind)
{
    switch (kind) {
    case Kind::Boolean:
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long: return "INTEGER";
    case Kind::Currency:
    case Kind::Single:
    case Kind::Double: return "REAL";
    case Kind::Numeric: return "NUMERIC";
    case Kind::Text: return "TEXT COLLATE NOCASE";
    case Kind::Binary:
    case Kind::Ole: return "BLOB";
    case Kind::Date:
    case Kind::Other: return "TEXT";
    }
    return "TEXT";
}

// libmdb hands texts over in the bound buffer; everything else is read from the row's own bytes,
// which keeps numbers exact and free of the user's locale.
bool IsBound(Kind kind)
{
    return kind == Kind::Boolean || kind == Kind::Numeric || kind == Kind::Text || kind == Kind::Ole || kind == Kind::Other;
}

using modSQLite::Quoted;

template <typename T>
T LittleEndian(const unsigned char* bytes)
{
    return qFromLittleEndian<T>(bytes);
}

double DoubleAt(const unsigned char* bytes)
{
    const quint64 bits = qFromLittleEndian<quint64>(bytes);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A single-precision number as the decimal it was typed as (0.05, not 0.0500000007450581).
double SingleAt(const unsigned char* bytes)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

// Jet keeps a date as days since 30 December 1899, the fraction being the time of day; before
// that day the whole part counts back and the fraction still counts forwards.
QString DateText(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 3e6)
        return QString();
    const double whole = std::trunc(value);
    const qint64 seconds = std::llround(std::fabs(value - whole) * 86400.0);
    const QDateTime at = QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(whole)), QTime(0, 0), Qt::UTC).addSecs(seconds);
    return at.toString(at.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

struct TableGuard {
    MdbTableDef* table;
    ~TableGuard() { mdb_free_tabledef(table); }
};

} // namespace

struct clsJetFile::Handle {
    MdbHandle* mdb = nullptr;
    qint64 fileSize = 0;
    std::vector<MdbCatalogEntry*> tables;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

namespace {

// The engine version the header names (MDB_VER_JET3 or MDB_VER_JET4), or -1 for any other file.
int JetVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(kVersionOffset + 1);
    if (head.size() <= kVersionOffset || std::memcmp(head.constData(), kMagic, kMagicSize) != 0)
        return -1;
    const int version = head.at(kVersionOffset);
    return version == MDB_VER_JET3 || version == MDB_VER_JET4 ? version : -1;
}

} // namespace

bool clsJetFile::IsJetFile(const QString& path)
{
    return JetVersion(path) >= 0;
}

clsJetFile::clsJetFile(const QString& path)
    : mPath(path), mHandle(std::make_unique<Handle>())
{
    mHandle->fileSize = QFileInfo(path).size();
    mHandle->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mHandle->mdb)
        Damaged();
    mdb_set_bind_size(mHandle->mdb, kBindSize);
    mdb_set_boolean_fmt_numbers(mHandle->mdb);
    if (!mdb_read_catalog(mHandle->mdb, MDB_TABLE) || !CatalogueWhole())
        Damaged();
    for (unsigned int i = 0; i < mHandle->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mHandle->mdb->catalog, i));
        if (mdb_is_user_table(entry))
            mHandle->tables.push_back(entry);
    }
}

void clsJetFile::ReadInto(const QString& path, sqlite3* db)
{
    const DbError damaged(QStringLiteral("Unrecognized database format '%1'.").arg(path));
    const int version = JetVersion(path);
    if (version < 0)
        throw damaged;
    // A file cut short is no longer whole pages, and libmdb can spin on the missing tail.
    const qint64 pageSize = version == MDB_VER_JET3 ? 2048 : 4096;
    const qint64 fileSize = QFileInfo(path).size();
    if (fileSize % pageSize != 0 || fileSize < 3 * pageSize)
        throw damaged;

    // The tables come back as the bytes of an SQLite database of their own.
    ChildProcess::Limits limits;
    limits.milliseconds = (kReadSeconds + static_cast<int>(fileSize / (5 * 1024 * 1024))) * 1000;
    limits.bytes = kReadMemory + 4 * fileSize;
    const std::optional<QByteArray> image = ChildProcess::Run(
        [&path] {
            sqlite3* copy = nullptr;
            if (sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
                throw DbError(QStringLiteral("out of memory"));
            const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> closer(copy, &sqlite3_close_v2);
            clsJetFile(path).CopyInto(copy);
            sqlite3_int64 size = 0;
            unsigned char* bytes = sqlite3_serialize(copy, "main", &size, 0);
            if (!bytes)
                throw DbError(QStringLiteral("out of memory"));
            QByteArray result(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
            sqlite3_free(bytes);
            return result;
        },
        limits);
    if (!image || image->isEmpty())
        throw damaged;
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(image->size())));
    if (!buffer)
        throw DbError(QStringLiteral("out of memory"));
    std::memcpy(buffer, image->constData(), static_cast<size_t>(image->size()));
    // On failure SQLite frees the buffer itself.
    if (sqlite3_deserialize(db, "main", buffer, image->size(), image->size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK
        || sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw damaged;
}

clsJetFile::~clsJetFile() = default;

// The catalogue is a table too: from a file cut short libmdb lists only the tables whose entries
// it could still read, and the others would go missing without a word. Its definition counts its
// rows, as every table's does.
bool clsJetFile::CatalogueWhole() const
{
    MdbCatalogEntry entry{};
    entry.mdb = mHandle->mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = 2;
    std::strncpy(entry.object_name, "MSysObjects", sizeof entry.object_name - 1);
    MdbTableDef* table = mdb_read_table(&entry);
    if (!table)
        return false;
    const TableGuard tableGuard{table};
    if (!mdb_read_columns(table))
        return false;
    mdb_rewind_table(table);
    unsigned int rows = 0;
    while (mdb_fetch_row(table))
        ++rows;
    return rows >= table->num_rows;
}

void clsJetFile::Damaged() const
{
    throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(mPath));
}

void clsJetFile::CopyInto(sqlite3* db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    try {
        for (size_t i = 0; i < mHandle->tables.size(); ++i)
            CopyTable(static_cast<int>(i), db);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void clsJetFile::CopyTable(int tableIndex, sqlite3* db)
{
    MdbHandle* mdb = mHandle->mdb;
    MdbTableDef* table = mdb_read_table(mHandle->tables[static_cast<size_t>(tableIndex)]);
    if (!table)
        Damaged();
    const TableGuard tableGuard{table};
    if (!mdb_read_columns(table))
        Damaged();
    mdb_rewind_table(table);

    const int count = static_cast<int>(table->num_cols);
    std::vector<MdbColumn*> columns(static_cast<size_t>(count));
    std::vector<Kind> kinds(static_cast<size_t>(count));
    std::vector<std::unique_ptr<char[]>> buffers(static_cast<size_t>(count));
    std::vector<int> lengths(static_cast<size_t>(count), 0);
    QStringList definitions;
    for (int c = 0; c < count; ++c) {
        const size_t at = static_cast<size_t>(c);
        columns[at] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        kinds[at] = KindOf(columns[at]->col_type);
        definitions.append(Quoted(QString::fromUtf8(columns[at]->name)) + QLatin1Char(' ') + QLatin1String(SqlType(kinds[at])));
        if (IsBound(kinds[at])) {
            // Left unfilled: only the pages a value touches are ever mapped.
            buffers[at] = std::make_unique_for_overwrite<char[]>(kBindSize);
            mdb_bind_column(table, c + 1, buffers[at].get(), &lengths[at]);
        }
    }

    const QString name = Quoted(QString::fromUtf8(table->name));
    modSQLite::Exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(name, definitions.join(QStringLiteral(", "))));
    modSQLite::Statement insert(db, modSQLite::InsertSql(name, count));

    std::vector<unsigned char> nulls(static_cast<size_t>(count), 0);
    MdbField fields[MDB_MAX_COLS];
    unsigned int rows = 0;
    while (mdb_fetch_row(table)) {
        ++rows;
        // An empty bound text is either Null or a zero-length text: the row itself tells which.
        bool cracked = false;
        for (int c = 0; c < count && !cracked; ++c) {
            const size_t at = static_cast<size_t>(c);
            if (kinds[at] == Kind::Text && lengths[at] == 0) {
                std::fill(nulls.begin(), nulls.end(), 1);
                int start = 0;
                size_t size = 0;
                if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) == 0) {
                    const int found = mdb_crack_row(table, start & kRowOffsetMask, size, fields);
                    for (int f = 0; f < found && f < count; ++f)
                        if (fields[f].colnum >= 0 && fields[f].colnum < count)
                            nulls[static_cast<size_t>(fields[f].colnum)] = fields[f].is_null;
                }
                cracked = true;
            }
        }
        for (int c = 0; c < count; ++c) {
            const size_t at = static_cast<size_t>(c);
            const MdbColumn* column = columns[at];
            const int place = c + 1;
            const unsigned char* bytes = mdb->pg_buf + column->cur_value_start;
            const bool empty = column->cur_value_len == 0;
            switch (kinds[at]) {
            case Kind::Boolean:
                sqlite3_bind_int(insert.Handle(), place, buffers[at][0] == '1' ? -1 : 0);
                break;
            case Kind::Text:
            case Kind::Numeric:
            case Kind::Other:
                if (lengths[at] == 0 && (kinds[at] != Kind::Text || nulls[at]))
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_text(insert.Handle(), place, buffers[at].get(), lengths[at], SQLITE_TRANSIENT);
                break;
            case Kind::Byte:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_int(insert.Handle(), place, bytes[0]);
                break;
            case Kind::Integer:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_int(insert.Handle(), place, LittleEndian<qint16>(bytes));
                break;
            case Kind::Long:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_int(insert.Handle(), place, LittleEndian<qint32>(bytes));
                break;
            case Kind::Currency:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_double(insert.Handle(), place, static_cast<double>(LittleEndian<qint64>(bytes)) / 10000.0);
                break;
            case Kind::Single:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_double(insert.Handle(), place, SingleAt(bytes));
                break;
            case Kind::Double:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_double(insert.Handle(), place, DoubleAt(bytes));
                break;
            case Kind::Date: {
                const QByteArray text = empty ? QByteArray() : DateText(DoubleAt(bytes)).toUtf8();
                if (text.isEmpty())
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_text(insert.Handle(), place, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case Kind::Binary:
                if (empty)
                    sqlite3_bind_null(insert.Handle(), place);
                else
                    sqlite3_bind_blob(insert.Handle(), place, bytes, column->cur_value_len, SQLITE_TRANSIENT);
                break;
            case Kind::Ole: {
                if (empty) {
                    sqlite3_bind_null(insert.Handle(), place);
                    break;
                }
                // The bound buffer holds the value's header; the data follows page by page. A
                // damaged file can chain pages in a circle: no value is larger than the file.
                char header[MDB_MEMO_OVERHEAD];
                std::memcpy(header, buffers[at].get(), sizeof header);
                auto* ole = const_cast<MdbColumn*>(column);
                QByteArray data;
                size_t length = mdb_ole_read(mdb, ole, header, kBindSize);
                while (length > 0) {
                    data.append(buffers[at].get(), static_cast<qsizetype>(length));
                    if (data.size() > mHandle->fileSize)
                        Damaged();
                    length = mdb_ole_read_next(mdb, ole, header);
                }
                sqlite3_bind_blob(insert.Handle(), place, data.constData(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        const int stepped = sqlite3_step(insert.Handle());
        sqlite3_reset(insert.Handle());
        sqlite3_clear_bindings(insert.Handle());
        if (stepped != SQLITE_DONE)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    // The table's definition counts its rows: fewer found means pages are missing or broken.
    if (rows < table->num_rows)
        Damaged();
}
