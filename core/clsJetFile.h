#pragma once
// A Jet database file (Jet 3 or Jet 4, as the sibling planner and the program's Windows releases
// wrote them) read through libmdb and copied, table by table, into an SQLite database, where the
// program's SQL runs on it as on its own files. Nothing here ever writes the Jet file.
//
// Column types arrive so that the program's statements mean what they meant on Jet: whole numbers
// and Yes/No (-1 and 0, as Jet keeps them) as INTEGER, text and memo as TEXT that compares
// ignoring case, dates as ISO text ("2024-06-15", with " 14:30:00" when there is a time),
// currency and other numbers as REAL, binary and OLE data as BLOB. Names keep their case,
// blanks and accents.
#include <QString>
#include <memory>

struct sqlite3;

class clsJetFile {
public:
    // True when the file's header says Jet 3 or Jet 4; false for any other file and for one that
    // cannot be read.
    static bool IsJetFile(const QString& path);

    // Creates each user table of the file (system and linked tables left out) in db, an empty
    // database, under its own name and copies every row into it. libmdb reads the file in a child
    // process under a limit of time and of memory, so that a damaged file that makes it hang,
    // crash or take all the memory cannot take the program with it: such a file, one cut short,
    // one whose catalogue or tables cannot be read whole, or one that libmdb cannot read raises
    // DbError with the database's "Unrecognized database format" text, and db stays empty.
    static void ReadInto(const QString& path, sqlite3* db);

private:
    // Opens the file and reads its catalogue (in the child); a file that cannot be read raises
    // DbError as ReadInto does.
    explicit clsJetFile(const QString& path);
    ~clsJetFile();
    clsJetFile(const clsJetFile&) = delete;
    clsJetFile& operator=(const clsJetFile&) = delete;

    struct Handle;
    void CopyInto(sqlite3* db);
    void CopyTable(int tableIndex, sqlite3* db);
    bool CatalogueWhole() const;
    [[noreturn]] void Damaged() const;

    QString mPath;
    std::unique_ptr<Handle> mHandle;
};
