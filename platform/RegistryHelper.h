#pragma once
// Stand-in for the Windows registry: text values under backslash key paths, kept in a JSON
// settings store file in the user's config folder. Key paths and value names compare ignoring
// case, as the registry does. A second, read-only store answers the machine roots
// (HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE); it is absent on most machines, which reads as empty.
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <memory>

class RegistryHelper {
public:
    static constexpr qint64 HKEY_CLASSES_ROOT = 0x80000000LL;
    static constexpr qint64 HKEY_CURRENT_USER = 0x80000001LL;
    static constexpr qint64 HKEY_LOCAL_MACHINE = 0x80000002LL;

    RegistryHelper(const QString& userStorePath, const QString& machineStorePath);

    QString GetValue(const QString& key, const QString& valueName, const QString& defaultValue);
    QString GetRootValue(qint64 root, const QString& key, const QString& valueName, const QString& defaultValue);
    void SaveValue(const QString& key, const QString& valueName, const QString& value);
    // Removes a value; nothing happens when it is not stored.
    void DeleteValue(const QString& key, const QString& valueName);

    const QString& UserStorePath() const { return mUser.path; }

    // $QUENBROOK_REGISTRY, else $XDG_CONFIG_HOME (or ~/.config)/Quenbrook/registry.json.
    static QString DefaultUserStorePath();
    // $QUENBROOK_MACHINE_REGISTRY, else machine-registry.json beside the user store.
    static QString DefaultMachineStorePath();

private:
    struct Store {
        QString path;
        QJsonObject root;
        QDateTime stamp;
        qint64 size = -1;
    };
    static void Refresh(Store& store);
    void WriteUserStore();
    static QString Lookup(const QJsonObject& keys, const QString& key, const QString& valueName, const QString& defaultValue);

    Store mUser;
    Store mMachine;
};

// The shared instance, created on first use from the default store paths.
RegistryHelper& gRegistry();
// Points the shared instance at other stores (tests, the demo).
void ResetRegistry(const QString& userStorePath, const QString& machineStorePath = QString());
