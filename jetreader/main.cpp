// The reader of Jet files: reads the Jet file its argument names through libmdb and writes the
// file's tables as an SQLite database into its standard output, which must be a file it may read,
// write and seek in (the program gives it one in memory); it ends with 0 when the whole file was
// read, with 1 when the file cannot be read, and with 2 when it was not started as the program
// starts it and reads nothing, saying why on its error output in both. The program starts it
// afresh for every Jet file it opens, under limits of work and memory (clsJetFile), so that a
// damaged file that sends libmdb round without end, or crashes it, ends only this process.
#include "jetreader/clsJetReader.h"
#include "platform/ChildBounds.h"
#include "platform/DescriptorDatabase.h"

#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

// Refuses to read, saying why to whoever runs it by hand (the program's own start sends its error
// output nowhere).
int Refuse(const char* why)
{
    std::fprintf(stderr, "quenbrook-jetreader: nothing was read: %s.\n", why);
    return 2;
}

// Whether the output is a file SQLite can keep a database in: it reads back what it wrote, and
// writes where it chooses. A shell's "> file" opens one for writing only; a pipe cannot seek.
bool IsDatabaseOutput(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) == O_RDWR && ::lseek(fd, 0, SEEK_CUR) >= 0;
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
    if (!IsDatabaseOutput(STDOUT_FILENO))
        return Refuse("its output must be a file it may read, write and seek in, as the program gives it, not one opened "
                      "for writing only, a pipe or a terminal (from a shell: 1<>tables.db)");
    // The pages go straight into the output as they are made: the tables are never held whole
    // here, nor copied again. Nothing is kept of a file that cannot be read, so there is nothing
    // to roll back or to lock out.
    // One thread reads and writes: SQLite need not lock against others.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3* db = nullptr;
    std::string failure;
    if (DescriptorDatabase::Open(STDOUT_FILENO, false, &db) != SQLITE_OK
        || sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;",
                        nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = std::string("its output cannot hold a database: ") + sqlite3_errmsg(db);
    } else {
        try {
            clsJetReader::CopyInto(argv[1], db);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    // Closing writes out the pages still held.
    if (sqlite3_close(db) != SQLITE_OK && failure.empty())
        failure = sqlite3_errmsg(db);
    if (failure.empty())
        return 0;
    std::fprintf(stderr, "quenbrook-jetreader: %s was not read: %s.\n", argv[1], failure.c_str());
    return 1;
}
