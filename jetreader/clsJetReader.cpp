// libmdb's header includes glib inside extern "C", where glib's C++ parts cannot stand: glib
// comes first.
#include <glib.h>
#include <mdbtools.h>

#include "jetreader/clsJetReader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Texts and memos arrive through buffers of this size: a planner's notes stay far below it.
constexpr size_t kBindSize = 256 * 1024;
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

// A table or column name as SQLite reads it whatever it holds: in double quotes, inner ones doubled.
std::string Quoted(const char* name)
{
    std::string quoted = "\"";
    for (const char* at = name; *at; ++at) {
        if (*at == '"')
            quoted += '"';
        quoted += *at;
    }
    return quoted + '"';
}

// Jet files keep their numbers little-endian, as this machine does.
template <typename T>
T LittleEndian(const unsigned char* bytes)
{
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

double DoubleAt(const unsigned char* bytes)
{
    return LittleEndian<double>(bytes);
}

// A single-precision number as the decimal it was typed as (0.05, not 0.0500000007450581).
double SingleAt(const unsigned char* bytes)
{
    const float value = LittleEndian<float>(bytes);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

// Writes a number of the given digits, zeros first, and moves past it.
char* Digits(char* at, unsigned value, int digits)
{
    for (int d = digits - 1; d >= 0; --d, value /= 10)
        at[d] = static_cast<char>('0' + value % 10);
    return at + digits;
}

// Jet keeps a date as days since 30 December 1899, the fraction being the time of day; before
// that day the whole part counts back and the fraction still counts forwards. A planner's table
// holds thousands of dates: they are written digit by digit, not through printf.
std::string DateText(double value)
{
    using namespace std::chrono;
    if (!std::isfinite(value) || std::fabs(value) > 3e6)
        return std::string();
    const double whole = std::trunc(value);
    const sys_seconds at = sys_days(year(1899) / December / 30) + days(static_cast<long long>(whole))
                           + seconds(std::llround(std::fabs(value - whole) * 86400.0));
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss time(at - day);
    // Years run from 6313 BC to AD 10113 within the bound above: a sign and up to five digits.
    char text[32];
    char* end = text;
    const int year = static_cast<int>(date.year());
    if (year < 0)
        *end++ = '-';
    const unsigned years = static_cast<unsigned>(year < 0 ? -year : year);
    end = Digits(end, years, years > 9999 ? 5 : 4);
    *end++ = '-';
    end = Digits(end, static_cast<unsigned>(date.month()), 2);
    *end++ = '-';
    end = Digits(end, static_cast<unsigned>(date.day()), 2);
    if (time.to_duration() != seconds(0)) {
        *end++ = ' ';
        end = Digits(end, static_cast<unsigned>(time.hours().count()), 2);
        *end++ = ':';
        end = Digits(end, static_cast<unsigned>(time.minutes().count()), 2);
        *end++ = ':';
        end = Digits(end, static_cast<unsigned>(time.seconds().count()), 2);
    }
    return std::string(text, end);
}

// One prepared statement, finalized when it goes.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

struct TableGuard {
    MdbTableDef* table;
    ~TableGuard() { mdb_free_tabledef(table); }
};

} // namespace

struct clsJetReader::Handle {
    MdbHandle* mdb = nullptr;
    long long fileSize = 0;
    long long pageSize = 0;
    std::vector<MdbCatalogEntry*> tables;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

clsJetReader::clsJetReader(const std::string& path)
    : mHandle(std::make_unique<Handle>())
{
    // A file that is missing, or that may not be read, is told as the system tells it.
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || ::access(path.c_str(), R_OK) != 0)
        throw Unreadable(std::strerror(errno));
    mHandle->fileSize = file.st_size;
    mHandle->mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mHandle->mdb)
        Damaged();
    mdb_set_boolean_fmt_numbers(mHandle->mdb);
    mHandle->pageSize = mHandle->mdb->fmt->pg_size;
    // libmdb keeps every property of the catalogue's entries in a block of the bind size, which
    // it leaves at its own small one until the tables are read: at the texts' size a planner's
    // catalogue alone would take tens of megabytes.
    if (!mdb_read_catalog(mHandle->mdb, MDB_TABLE) || !CatalogueWhole())
        Damaged();
    mdb_set_bind_size(mHandle->mdb, kBindSize);
    for (unsigned int i = 0; i < mHandle->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mHandle->mdb->catalog, i));
        if (mdb_is_user_table(entry))
            mHandle->tables.push_back(entry);
    }
}

clsJetReader::~clsJetReader() = default;

// The catalogue is a table too: from a file cut short libmdb lists only the tables whose entries
// it could still read, and the others would go missing without a word. Its definition counts its
// rows, as every table's does.
bool clsJetReader::CatalogueWhole() const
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

const unsigned char* clsJetReader::ValueOnPage(int start, int length, int least) const
{
    if (start < 0 || length < least || static_cast<long long>(start) + length > mHandle->pageSize)
        Damaged();
    return mHandle->mdb->pg_buf + start;
}

void clsJetReader::Damaged()
{
    throw Unreadable("Unrecognized database format");
}

void clsJetReader::Exec(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Unreadable(sqlite3_errmsg(db));
}

void clsJetReader::CopyInto(const std::string& path, sqlite3* db)
{
    clsJetReader(path).CopyTables(db);
}

void clsJetReader::CopyTables(sqlite3* db)
{
    Exec(db, "BEGIN");
    try {
        for (size_t i = 0; i < mHandle->tables.size(); ++i)
            CopyTable(static_cast<int>(i), db);
        Exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void clsJetReader::CopyTable(int tableIndex, sqlite3* db)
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
    const std::string name = Quoted(table->name);
    std::string create = "CREATE TABLE " + name + " (";
    std::string insertSql = "INSERT INTO " + name + " VALUES (";
    for (int c = 0; c < count; ++c) {
        const size_t at = static_cast<size_t>(c);
        columns[at] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        kinds[at] = KindOf(columns[at]->col_type);
        create += (c > 0 ? ", " : "") + Quoted(columns[at]->name) + ' ' + SqlType(kinds[at]);
        insertSql += c > 0 ? ", ?" : "?";
        if (IsBound(kinds[at])) {
            // Left unfilled: only the pages a value touches are ever mapped.
            buffers[at] = std::make_unique_for_overwrite<char[]>(kBindSize);
            mdb_bind_column(table, c + 1, buffers[at].get(), &lengths[at]);
        }
    }

    Exec(db, create + ')');
    Statement insert;
    if (sqlite3_prepare_v2(db, (insertSql + ')').c_str(), -1, &insert.handle, nullptr) != SQLITE_OK)
        throw Unreadable(sqlite3_errmsg(db));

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
            const bool empty = column->cur_value_len == 0;
            // The value's bytes, at least as many as are read, where the row says they are.
            const auto value = [&](int least) { return ValueOnPage(column->cur_value_start, column->cur_value_len, least); };
            switch (kinds[at]) {
            case Kind::Boolean:
                sqlite3_bind_int(insert.handle, place, buffers[at][0] == '1' ? -1 : 0);
                break;
            case Kind::Text:
            case Kind::Numeric:
            case Kind::Other:
                if (lengths[at] == 0 && (kinds[at] != Kind::Text || nulls[at]))
                    sqlite3_bind_null(insert.handle, place);
                else
                    // The buffer keeps the value until the row is stepped: SQLite need not copy it.
                    sqlite3_bind_text(insert.handle, place, buffers[at].get(), lengths[at], SQLITE_STATIC);
                break;
            case Kind::Byte:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_int(insert.handle, place, *value(1));
                break;
            case Kind::Integer:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_int(insert.handle, place, LittleEndian<std::int16_t>(value(2)));
                break;
            case Kind::Long:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_int(insert.handle, place, LittleEndian<std::int32_t>(value(4)));
                break;
            case Kind::Currency:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_double(insert.handle, place, static_cast<double>(LittleEndian<std::int64_t>(value(8))) / 10000.0);
                break;
            case Kind::Single:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_double(insert.handle, place, SingleAt(value(4)));
                break;
            case Kind::Double:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_double(insert.handle, place, DoubleAt(value(8)));
                break;
            case Kind::Date: {
                const std::string text = empty ? std::string() : DateText(DoubleAt(value(8)));
                if (text.empty())
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_text(insert.handle, place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case Kind::Binary:
                if (empty)
                    sqlite3_bind_null(insert.handle, place);
                else
                    sqlite3_bind_blob(insert.handle, place, value(column->cur_value_len), column->cur_value_len, SQLITE_TRANSIENT);
                break;
            case Kind::Ole: {
                if (empty) {
                    sqlite3_bind_null(insert.handle, place);
                    break;
                }
                // The bound buffer holds the value's header; the data follows page by page. A
                // damaged file can chain pages in a circle: no value is larger than the file.
                char header[MDB_MEMO_OVERHEAD];
                std::memcpy(header, buffers[at].get(), sizeof header);
                auto* ole = const_cast<MdbColumn*>(column);
                std::vector<char> data;
                size_t length = mdb_ole_read(mdb, ole, header, kBindSize);
                while (length > 0) {
                    data.insert(data.end(), buffers[at].get(), buffers[at].get() + length);
                    if (static_cast<long long>(data.size()) > mHandle->fileSize)
                        Damaged();
                    length = mdb_ole_read_next(mdb, ole, header);
                }
                sqlite3_bind_blob(insert.handle, place, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // Every column was bound afresh above: no binding of the last row is left to clear.
        const int stepped = sqlite3_step(insert.handle);
        sqlite3_reset(insert.handle);
        if (stepped != SQLITE_DONE)
            throw Unreadable(sqlite3_errmsg(db));
    }
    // The table's definition counts its rows: fewer found means pages are missing or broken.
    if (rows < table->num_rows)
        Damaged();
}
