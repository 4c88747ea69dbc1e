#pragma once
// Stand-in for the Windows registry: text values under backslash key paths, kept in an INI
// settings store in the user's config folder, each key path a group and each value name a key
// ("@" for a key's unnamed value). Key paths and value names compare ignoring case, as the
// registry does. Every save is written at once under the store's lock, merged with what other
// processes saved meanwhile, and replaces the file atomically once the new file is on the disk.
// The lock is one the system lets go when its program ends, however it ends, and a save clears
// what a save that was ended midway left behind. A store kept behind a symbolic link is written
// through it: the file the link leads to is replaced, and the link stays. A second, read-only
// store answers the machine roots (HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE); it is absent on most
// machines, which reads as empty.
//
// A store that cannot be read is never written over: it is moved aside (".damaged-" and the time)
// and the program goes on with no settings. A store that cannot be written, or whose lock cannot
// be had, keeps the program's values in memory for this run. The user is told once of either. A
// store that another tool wrote partly in Latin-1 is rewritten in UTF-8 before it is read. The
// JSON store of the earlier version, beside the store with the same base name, is carried over
// while no store exists.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSettings;

class RegistryHelper {
public:
    static constexpr qint64 HKEY_CLASSES_ROOT = 0x80000000LL;
    static constexpr qint64 HKEY_CURRENT_USER = 0x80000001LL;
    static constexpr qint64 HKEY_LOCAL_MACHINE = 0x80000002LL;

    // A user store path ending in ".json" names the earlier version's store: the INI store is then
    // the file beside it with the same base name.
    RegistryHelper(const QString& userStorePath, const QString& machineStorePath);
    ~RegistryHelper();

    QString GetValue(const QString& key, const QString& valueName, const QString& defaultValue);
    QString GetRootValue(qint64 root, const QString& key, const QString& valueName, const QString& defaultValue);
    void SaveValue(const QString& key, const QString& valueName, const QString& value);
    // Removes a value; nothing happens when it is not stored.
    void DeleteValue(const QString& key, const QString& valueName);

    const QString& UserStorePath() const { return mUser.path; }

    // What the user is told of a store that cannot be used as it should, and the paths it names.
    enum class Notice {
        NotKept,        // the store: values are kept for this run only
        MovedAside,     // the store and where it went: unreadable, moved aside
        UnreadableKept, // the store: unreadable and not movable, values kept for this run only
        Unreadable,     // the earlier version's store: unreadable, not carried over
    };
    using Teller = std::function<void(Notice notice, const QStringList& paths)>;
    // How notices reach the user. Without a teller each is shown at once in its English words:
    // the interface texts live in the program database, which the program opens after its store.
    void SetTeller(Teller teller);
    static QString EnglishNotice(Notice notice, const QStringList& paths);

    // $QUENBROOK_REGISTRY, else $XDG_CONFIG_HOME (or ~/.config)/Quenbrook/registry.ini.
    static QString DefaultUserStorePath();
    // $QUENBROOK_MACHINE_REGISTRY, else machine-registry.ini beside the user store.
    static QString DefaultMachineStorePath();

    // The steps of a save at which tests stop it, to end the program there as a kill or a power
    // cut would: another program holds the lock (told once a save), the lock is had, the new copy
    // is on the disk beside the store, the copy has replaced the store.
    enum class SaveStep { Waiting, Locked, Copied, Replaced };
    static void SetSaveStepHook(std::function<void(SaveStep step)> hook);

private:
    struct Store {
        QString path;
        std::unique_ptr<QSettings> settings;
        QDateTime stamp;
        qint64 size = -1;
        // The program's own store, which it may rewrite; the machine store is only read.
        bool writable = false;
    };
    void OpenUserStore();
    void CarryOverJsonStore();
    bool MoveAside(const QString& path);
    // Under the store's lock, makes the change to what the store holds at that moment (whatever
    // was read of it before) and puts the result in its place. False when the lock cannot be had
    // or the store cannot be written; the store is then as it was.
    bool Rewrite(const std::function<void(QSettings&)>& change);
    // The store cannot be written from now on: values live in memory, and the user is told.
    void NotWritable();
    void KeepInMemory(const QString& key, const QString& valueName, const QString& value);
    void Tell(Notice notice, const QStringList& paths);
    static void Refresh(Store& store);
    static QString Lookup(QSettings& settings, const QString& key, const QString& valueName, const QString& defaultValue);

    Store mUser;
    Store mMachine;
    QString mJsonPath;
    bool mOpened = false;
    // Set once the store has refused a write or cannot be used at all: values live in mMemory.
    bool mMemoryOnly = false;
    // Values kept for this run only, by their key path and value name in lower case.
    QHash<QString, QString> mMemory;
    Teller mTeller;
};

// The shared instance, created on first use from the default store paths.
RegistryHelper& gRegistry();
// Points the shared instance at other stores (tests, the demo).
void ResetRegistry(const QString& userStorePath, const QString& machineStorePath = QString());
