// The reader of Jet files: reads the Jet file its argument names through libmdb and writes the
// file's tables as an SQLite database into its standard output, which must be a file it may seek
// in (the program gives it one in memory); it ends with 0 when the whole file was read, with 1 when
// the file cannot be read, and with 2, saying why on its error output, when it was not started as
// the program starts it and reads nothing. The program starts it afresh for every Jet file it
// opens, under limits of work and memory (clsJetFile), so that a damaged file that sends libmdb
// round without end, or crashes it, ends only this process.
#include "jetreader/clsJetReader.h"
#include "platform/ChildBounds.h"
#include "platform/DescriptorDatabase.h"

#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Refuses to read, saying why to whoever runs it by hand (the program's own start sends its error
// output nowhere).
int Refuse(const char* why)
{
    std::fprintf(stderr, "quenbrook-jetreader: nothing was read: %s.\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Bounded before it touches the file, and never left behind by a program that ended: a
    // reader that has no one to read for, or no limits, reads nothing.
    const char* why = nullptr;
    if (!ChildBounds::Take(&why))
        return Refuse(why);
    if (argc != 2)
        return Refuse("it reads the one Jet file its argument names");
    // The pages go straight into the output as they are made: the tables are never held whole
    // here, nor copied again. Nothing is kept of a file that cannot be read, so there is nothing
    // to roll back or to lock out.
    // One thread reads and writes: SQLite need not lock against others.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3* db = nullptr;
    int code = 1;
    if (DescriptorDatabase::Open(STDOUT_FILENO, false, &db) == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;",
                        nullptr, nullptr, nullptr) == SQLITE_OK) {
        try {
            clsJetReader::CopyInto(argv[1], db);
            code = 0;
        } catch (...) {
            code = 1;
        }
    }
    // Closing writes out the pages still held.
    if (sqlite3_close(db) != SQLITE_OK)
        code = 1;
    return code;
}
