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

    // Opens the file and reads its catalogue. A damaged or truncated file (a catalogue that cannot
    // be read whole among them), or one that libmdb cannot read, raises DbError with the
    // database's "Unrecognized database format" text.
    explicit clsJetFile(const QString& path);
    ~clsJetFile();
    clsJetFile(const clsJetFile&) = delete;
    clsJetFile& operator=(const clsJetFile&) = delete;

    // Creates each user table (system and linked tables left out) in db under its own name and
    // copies every row into it. A table that cannot be read whole raises DbError as a damaged
    // file does.
    void CopyInto(sqlite3* db);

private:
    struct Handle;
    void CopyTable(int tableIndex, sqlite3* db);
    bool CatalogueWhole() const;
    [[noreturn]] void Damaged() const;

    QString mPath;
    std::unique_ptr<Handle> mHandle;
};
