#pragma once
// The settings object: named settings in the registry store, the program's and the user's folders
// and the version. Nothing is cached: every read goes to the store, every write straight to it.
#include <QString>

class clsApp {
public:
    // The user's database in the user folder's Database folder, or the file that a
    // quenbrook.connect beside it names.
    QString DatabasePath() const;
    // The user's own database file, and the file that may name another one instead.
    QString OwnDatabasePath() const;
    QString ConnectFilePath() const;
    QString Delimiter() const;
    void SetDelimiter(const QString& value);
    QString Lang() const;
    void SetLang(const QString& value);
    QString MajorMinor() const;
    QString MajorMinorRevision() const;
    float NudgeTopLabel() const;
    float NudgeLeftLabel() const;
    float NudgeTopEnvelope() const;
    float NudgeLeftEnvelope() const;
    float NudgeTopTentcard() const;
    float NudgeLeftTentcard() const;
    QString OCCASION_ID() const;
    QString Release() const;
    // The documents folder: Quenbrook in the user's documents, or Reports under QUENBROOK_DATA.
    QString ReportPath() const;
    QString ReturnAddressTop() const;
    void SetReturnAddressTop(const QString& value);
    QString ReturnAddressBottom() const;
    void SetReturnAddressBottom(const QString& value);
    bool ShownFeatureTour() const;
    void SetShownFeatureTour(bool value);
    bool ShownForums() const;
    void SetShownForums(bool value);
    // The shipped pictures, ending in a separator.
    QString SupportPath() const;

    // The password that the database connection passes on (kept as a setting, never in code).
    QString DatabasePassword() const;

    // The folder that holds the executable, without a closing separator.
    QString ProgramFolder() const;
    // Tests and tools run the program on another folder.
    static void SetProgramFolder(const QString& folder);
    // What the program ships (the seed database, Support): share/quenbrook of the install prefix
    // when the executable sits in its bin folder, otherwise the executable's own folder (a build).
    QString ShippedFolder() const;
    // The database a user's first start begins with; never opened for writing.
    QString SeedDatabasePath() const;
    // The user's own data (the Database folder): the folder named by QUENBROOK_DATA, otherwise the
    // user's data folder. No build, update or install writes there.
    QString UserFolder() const;

    static constexpr int kMajor = 6;
    static constexpr int kMinor = 0;
    static constexpr int kRevision = 0;

private:
    QString Setting(const QString& name, const QString& defaultValue) const;
    void SaveSetting(const QString& name, const QString& value);
    float Nudge(const QString& name) const;
    bool Flag(const QString& key, const QString& name) const;
};

clsApp& gApp();

// Reads a stored flag: "0" is false, any other number true, "True"/"False" accepted; anything
// else gives the default.
bool FlagFromText(const QString& text, bool defaultValue);
