// Builds one SQLite database file by running SQL scripts in order; fails loudly on the first error.
//
// With --seed-rows (the program database) every script starts with PRAGMA user_version = N, the
// version in which its rows came; each row a script adds is listed in SEED_ROW with that version,
// so that an update brings a user's database only the rows that are new to it. The file's own
// version is the highest one a script names.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives true on success; on an error it prints the message under the name passed in what and gives
// false. sqlite3_exec stops at the first statement that fails, so the later ones of a script do
// not run.
bool Run(sqlite3* db, const std::string& sql, const char* what)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", what, error ? error : "error");
    // SQLite allocates the message, so it must be freed with SQLite's own function.
    sqlite3_free(error);
    return false;
}

// Returns the first column of each row as text. A query that cannot be prepared gives an empty
// list, just like one that finds no rows.
std::vector<std::string> Column(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return values;
}

int UserVersion(sqlite3* db)
{
    const std::vector<std::string> value = Column(db, "PRAGMA user_version");
    return value.empty() ? 0 : std::stoi(value.front());
}

// SEED_ROW is left out so that the bookkeeping never lists itself. The list is read afresh on both
// sides of a script, since the script may create tables.
std::vector<std::string> Tables(sqlite3* db)
{
    return Column(db, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                      "AND name <> 'SEED_ROW' ORDER BY name");
}

std::string Quoted(const std::string& name)
{
    return '"' + name + '"';
}

// Remembers the rows each table holds before a script runs.
bool Snapshot(sqlite3* db)
{
    // The snapshot lives in the temp schema, outside the database file, and is rebuilt for each
    // script. The tables must have a rowid: selecting it from a WITHOUT ROWID table fails and ends
    // the build.
    std::string sql = "DROP TABLE IF EXISTS temp.seed_before; "
                      "CREATE TEMP TABLE seed_before (TABLE_NM TEXT, ROW_ID INTEGER, PRIMARY KEY (TABLE_NM, ROW_ID));";
    for (const std::string& table : Tables(db))
        sql += "INSERT INTO temp.seed_before SELECT '" + table + "', rowid FROM main." + Quoted(table) + ";";
    return Run(db, sql, "seed rows");
}

// Needs the Snapshot taken just before the script. If a table held rowids 1 to 3 and now holds 1
// to 5, rows 4 and 5 are recorded; a table the script created has no snapshot rows, so all its
// rows are. Changes to existing rows are not recorded.
bool RecordNewRows(sqlite3* db, int version)
{
    std::string sql;
    for (const std::string& table : Tables(db))
        sql += "INSERT INTO main.SEED_ROW (TABLE_NM, ROW_ID, VERSION_NB) SELECT '" + table + "', rowid, "
            + std::to_string(version) + " FROM main." + Quoted(table) + " WHERE rowid NOT IN "
            + "(SELECT ROW_ID FROM temp.seed_before WHERE TABLE_NM = '" + table + "');";
    return Run(db, sql, "seed rows");
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    const bool seedRows = argc > 1 && std::string(argv[1]) == "--seed-rows";
    if (seedRows)
        ++first;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: qb_builddb [--seed-rows] OUTPUT SCRIPT...\n");
        return 2;
    }
    const std::filesystem::path output = argv[first];
    std::filesystem::create_directories(output.parent_path());
    // The work goes into a file beside the output and is renamed at the end, so a failing script
    // leaves an earlier output untouched. A leftover from a broken run is removed first, or its
    // tables would still be there.
    const std::filesystem::path temp = output.string() + ".tmp";
    std::filesystem::remove(temp);
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot create %s\n", temp.c_str());
        return 1;
    }
    const auto fail = [&] {
        sqlite3_close(db);
        std::filesystem::remove(temp);
        return 1;
    };
    // SQLite keeps this setting per connection, so it is made before the first script runs.
    Run(db, "PRAGMA foreign_keys = ON;", "foreign keys");
    if (seedRows && !Run(db, "CREATE TABLE SEED_ROW (TABLE_NM TEXT NOT NULL, ROW_ID INTEGER NOT NULL, "
                             "VERSION_NB INTEGER NOT NULL, PRIMARY KEY (TABLE_NM, ROW_ID));", "seed rows"))
        return fail();
    int highest = 0;
    for (int i = first + 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return fail();
        }
        std::stringstream text;
        text << in.rdbuf();
        if (seedRows) {
            if (!Snapshot(db))
                return fail();
            // Cleared so that a script without a version cannot pass with the number of the script
            // before it.
            Run(db, "PRAGMA user_version = 0;", "version");
        }
        if (!Run(db, text.str(), argv[i]))
            return fail();
        if (seedRows) {
            const int version = UserVersion(db);
            if (version <= 0) {
                std::fprintf(stderr, "%s: names no version (PRAGMA user_version = N)\n", argv[i]);
                return fail();
            }
            if (!RecordNewRows(db, version))
                return fail();
            // Scripts naming 3, 5 and 4 in turn leave 5, whatever their order.
            highest = std::max(highest, version);
        }
    }
    if (seedRows && !Run(db, "DROP TABLE temp.seed_before; PRAGMA user_version = " + std::to_string(highest) + ";", "version"))
        return fail();
    // The database is closed before the rename, so the file is complete when it takes its final
    // name.
    sqlite3_close(db);
    std::filesystem::rename(temp, output);
    return 0;
}
