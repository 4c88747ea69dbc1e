// The reader of Jet files: reads the Jet file its argument names through libmdb and writes the
// file's tables, as the bytes of an SQLite database, to its standard output; it ends with 0 when
// the whole file was read, with 1 when the file cannot be read. The program starts it afresh for
// every Jet file it opens, under limits of work and memory (clsJetFile::ReadInto), so that a
// damaged file that sends libmdb round without end, or crashes it, ends only this process.
#include "jetreader/clsJetReader.h"

#include <cerrno>
#include <csignal>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const unsigned char* data, sqlite3_int64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // A reader left behind by a program that ended has no one to read for.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 2)
        return 2;
    // The database is made in one block of memory that is written out as it stands, without a
    // copy: a large file's tables are held once. Such a block stops at a gigabyte unless told
    // otherwise; the program bounds the reader's memory.
    sqlite3* db = nullptr;
    sqlite3_int64 most = sqlite3_int64(1) << 40;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || sqlite3_deserialize(db, "main", nullptr, 0, 0, SQLITE_DESERIALIZE_RESIZEABLE | SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK
        || sqlite3_file_control(db, "main", SQLITE_FCNTL_SIZE_LIMIT, &most) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return 1;
    }
    int code = 1;
    try {
        clsJetReader::CopyInto(argv[1], db);
        sqlite3_int64 size = 0;
        const unsigned char* bytes = sqlite3_serialize(db, "main", &size, SQLITE_SERIALIZE_NOCOPY);
        code = bytes && WriteAll(STDOUT_FILENO, bytes, size) ? 0 : 1;
    } catch (...) {
        code = 1;
    }
    sqlite3_close_v2(db);
    return code;
}
