#pragma once
// An SQLite database kept in a file that has no name in the file system (one made with
// memfd_create, gone with the last process that holds it open), opened by the descriptor this
// process holds it open with. SQLite opens its own files only by a name that is no link, and
// /proc/self/fd/N is one. Built on SQLite and the system alone, for the small programs that write
// such files too.
struct sqlite3;

class DescriptorDatabase {
public:
    // Opens the database in the file open as fd, read-write (its journal kept in memory, or off
    // where the caller sets so: a journal mode that keeps a file beside it fails, as no file can be
    // made there), or read-only on a file that nothing changes any more (SQLite then
    // takes no locks and looks for no journal). Returns SQLite's result code; db is set as
    // sqlite3_open_v2 sets it, and the caller closes it. The file may be closed here once the
    // database is open: SQLite holds it open itself.
    static int Open(int fd, bool readOnly, sqlite3** db);
};
