#pragma once
// One database connection: an SQLite database file (the program database read-write, the
// sibling product's databases read-only), a Jet file from Windows (read into memory, never
// written) or a folder of CSV files read as tables; runs the program's Jet-dialect SQL on it and
// hands back the rows.
#include "core/Recordset.h"
#include "platform/QbError.h"

#include <QSet>
#include <QString>

struct sqlite3;

class clsDB {
public:
    // Kept for the program's callers; SQLite files carry no user name or password.
    QString UserName;
    QString Password;
    // The database file (database form) or the folder of the CSV files (text form).
    QString Database;
    // Database form only: open the file read-only, so that every write is refused.
    bool ReadOnly = false;

    clsDB() = default;
    ~clsDB();
    clsDB(const clsDB&) = delete;
    clsDB& operator=(const clsDB&) = delete;

    // Opens the connection unless one is open: UseAccess true opens the database file of
    // Database (never creating it; a missing file or one that is not a database raises DbError;
    // a file whose header says Jet is read through clsJetFile and refuses writes),
    // false opens the folder of CSV files (each file a table named by its file name with its
    // extension, header row as column names, every value text as written). Returns whether a
    // connection is open afterwards. An open connection stays as it is, whatever UseAccess says.
    bool OpenConnection(bool UseAccess = true);
    // Closes the connection when it is open.
    void CloseConnection();
    // Whether the database file holds a change that was cut short (a program ended while it wrote
    // it) and has yet to be undone. Only a writer undoes it, as it first reads the file, and only
    // where it may write the file, its folder and the journal beside it that holds the change;
    // until then the file cannot be read, and opening it raises DbError of the kind CutShort, or
    // JournalNotWritable where the journal alone cannot be written.
    static bool CutShort(const QString& path);
    // The journal SQLite keeps beside the database file at path while it changes it.
    static QString JournalPath(const QString& path);
    bool IsOpen() const { return mDb != nullptr; }
    // True while a transaction is open on the connection.
    bool InTransaction() const;
    // True while the open connection reads a folder of CSV files.
    bool IsText() const { return mText; }
    // The SQLite handle of the open connection, or nullptr.
    sqlite3* Connection() const { return mDb; }

    // Runs one Jet-dialect statement (opening the database form first when nothing is open) and
    // returns its rows; statements that return none give an empty recordset. Every failure,
    // including a related record that blocks a delete and a duplicate key, raises DbError with
    // the database's text.
    Recordset Execute(const QString& sql);
    // Runs a reading statement as Execute does, handing its rows to the reader one at a time
    // (each as a record set of that one row) instead of holding them all.
    void ExecuteEach(const QString& sql, const std::function<void(const Recordset&)>& reader);
    // Those of the tables named that the database lacks: a file without its program's tables is
    // some other program's database.
    QStringList MissingTables(const QStringList& tables);

    // How OpenWithTables went: Opened; NotOpened when no connection came of it; LacksTables for
    // a file without the tables, some other program's database; Failed when opening or reading
    // raised an error, whose kind and text come with it (the kind stays Other otherwise).
    struct Opening {
        enum class Result { Opened, NotOpened, LacksTables, Failed };
        Result result = Result::Opened;
        DbError::Failure failure = DbError::Failure::Other;
        QString error;
    };
    // Opens the database file of Database, as OpenConnection(true) does, and checks that it has
    // the tables named; whatever went wrong, nothing is left open. Callers tell the user in their
    // own words.
    Opening OpenWithTables(const QStringList& tables);
    // The rows that the last INSERT, UPDATE or DELETE run by Execute changed.
    int RowsAffected() const { return mChanges; }

private:
    void OpenFile();
    void OpenJetFile();
    void OpenFolder();
    void LoadCsvTables(const QString& sql);
    void LoadCsvTable(const QString& fileName);
    [[noreturn]] void Fail(int code, const QString& sql);
    // Prepares one statement, refusing a second riding on it; the SQLite text for Fail.
    sqlite3_stmt* Prepare(const QString& sql, QString& lite);
    QString RelatedRecordsTable(const QString& sql);
    QString RequiredRecordTable(const QString& sql);

    sqlite3* mDb = nullptr;
    bool mText = false;
    // Text form: the files of the folder already read into tables.
    QSet<QString> mLoaded;
    int mChanges = 0;
};

// One write transaction on a connection: begun when made (waiting the busy time for another
// connection's write to end), rolled back when it goes unless committed, so a run of statements
// changes all or nothing. Made inside another transaction on the same connection, it is part of
// that one: the outer transaction commits or rolls back for both.
class DbTransaction {
public:
    explicit DbTransaction(clsDB& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;
    void Commit();

private:
    clsDB& mDb;
    bool mOpen = true;
};

// The program database.
clsDB& gDB();
