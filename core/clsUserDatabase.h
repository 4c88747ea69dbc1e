#pragma once
// Makes the user's program database ready before the program opens it: the first start copies the
// shipped seed into the user's folder, and a database of an older version is copied aside and
// brought up to date in place, keeping every row the user has.
#include <QString>

class clsUserDatabase {
public:
    struct Result {
        // The database is to be opened read-only (a newer version's file, or one that could not
        // be brought up to date).
        bool readOnly = false;
        // What the user is told, once; empty when all went as usual.
        QString message;
    };

    // The user's database of gApp, from its shipped seed. Never throws: whatever goes wrong that
    // is not said here shows when the database is opened.
    static Result PrepareProgramDatabase();
    // The database at userPath from the seed at seedPath; the seed is copied only when mayCopySeed
    // (the path is the user folder's own, not one a redirect names).
    static Result Prepare(const QString& userPath, const QString& seedPath, bool mayCopySeed);

    // The version a database file carries (PRAGMA user_version), or -1 when it is no database.
    static int Version(const QString& path);
    // Where an update keeps the user's database of the given version: the same folder, the
    // version in the name.
    static QString BackupPath(const QString& path, int version);
    // BackupPath, or when a file has that name, the first free one of quenbrook.v1-2.orudata,
    // quenbrook.v1-3.orudata ...
    static QString FreeBackupPath(const QString& path, int version);
    // Brings the database at userPath (of version userVersion) up to the seed's version in one
    // transaction; returns the reason of a failure, empty on success (the file is then unchanged).
    // With backup, a copy of the file as it was is first kept under FreeBackupPath, whose path
    // is set there; it stays empty when there was nothing to do (another copy of the program did
    // it) or the update failed.
    static QString Migrate(const QString& userPath, const QString& seedPath, int userVersion, QString* backup = nullptr);
};
