#include "platform/RegistryHelper.h"

#include "platform/QbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace {

// The machine store groups its keys by root name; the user store is the current user's root.
QString RootName(qint64 root)
{
    switch (root) {
    case RegistryHelper::HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryHelper::HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    default: return QString();
    }
}

// The stored spelling of a name, compared ignoring case; nothing when absent. The empty name
// is the key's unnamed default value.
std::optional<QString> FindName(const QJsonObject& object, const QString& name)
{
    if (object.contains(name))
        return name;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return std::nullopt;
}

QString NormalKey(const QString& key)
{
    QString k = key;
    while (k.startsWith('\\'))
        k.remove(0, 1);
    while (k.endsWith('\\'))
        k.chop(1);
    return k;
}

} // namespace

RegistryHelper::RegistryHelper(const QString& userStorePath, const QString& machineStorePath)
{
    mUser.path = userStorePath;
    mMachine.path = machineStorePath;
}

QString RegistryHelper::DefaultUserStorePath()
{
    const QString env = qEnvironmentVariable("QUENBROOK_REGISTRY");
    if (!env.isEmpty())
        return env;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quenbrook/registry.json");
}

QString RegistryHelper::DefaultMachineStorePath()
{
    const QString env = qEnvironmentVariable("QUENBROOK_MACHINE_REGISTRY");
    if (!env.isEmpty())
        return env;
    return QFileInfo(DefaultUserStorePath()).absolutePath() + QStringLiteral("/machine-registry.json");
}

void RegistryHelper::Refresh(Store& store)
{
    // A value changed outside the program is seen at the next read: reload when the file changed.
    const QFileInfo info(store.path);
    if (!info.exists()) {
        store.root = QJsonObject();
        store.stamp = QDateTime();
        store.size = -1;
        return;
    }
    if (info.lastModified() == store.stamp && info.size() == store.size)
        return;
    QFile file(store.path);
    if (!file.open(QIODevice::ReadOnly))
        throw QbError(QStringLiteral("Unable to read the settings store %1: %2").arg(store.path, file.errorString()));
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    store.root = doc.object();
    store.stamp = info.lastModified();
    store.size = info.size();
}

QString RegistryHelper::Lookup(const QJsonObject& keys, const QString& key, const QString& valueName, const QString& defaultValue)
{
    const auto k = FindName(keys, NormalKey(key));
    if (!k)
        return defaultValue;
    const QJsonObject values = keys.value(*k).toObject();
    const auto v = FindName(values, valueName);
    if (!v)
        return defaultValue;
    const QJsonValue value = values.value(*v);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return defaultValue;
}

QString RegistryHelper::GetValue(const QString& key, const QString& valueName, const QString& defaultValue)
{
    Refresh(mUser);
    return Lookup(mUser.root, key, valueName, defaultValue);
}

QString RegistryHelper::GetRootValue(qint64 root, const QString& key, const QString& valueName, const QString& defaultValue)
{
    if (root == HKEY_CURRENT_USER)
        return GetValue(key, valueName, defaultValue);
    const QString name = RootName(root);
    if (name.isEmpty() || mMachine.path.isEmpty())
        return defaultValue;
    Refresh(mMachine);
    return Lookup(mMachine.root.value(name).toObject(), key, valueName, defaultValue);
}

void RegistryHelper::SaveValue(const QString& key, const QString& valueName, const QString& value)
{
    Refresh(mUser);
    const QString k = FindName(mUser.root, NormalKey(key)).value_or(NormalKey(key));
    QJsonObject values = mUser.root.value(k).toObject();
    const QString v = FindName(values, valueName).value_or(valueName);
    values.insert(v, value);
    mUser.root.insert(k, values);

    WriteUserStore();
}

void RegistryHelper::DeleteValue(const QString& key, const QString& valueName)
{
    Refresh(mUser);
    const auto k = FindName(mUser.root, NormalKey(key));
    if (!k)
        return;
    QJsonObject values = mUser.root.value(*k).toObject();
    const auto v = FindName(values, valueName);
    if (!v)
        return;
    values.remove(*v);
    mUser.root.insert(*k, values);
    WriteUserStore();
}

void RegistryHelper::WriteUserStore()
{
    QDir().mkpath(QFileInfo(mUser.path).absolutePath());
    QSaveFile file(mUser.path);
    if (!file.open(QIODevice::WriteOnly))
        throw QbError(QStringLiteral("Unable to write the settings store %1: %2").arg(mUser.path, file.errorString()));
    file.write(QJsonDocument(mUser.root).toJson(QJsonDocument::Indented));
    if (!file.commit())
        throw QbError(QStringLiteral("Unable to write the settings store %1: %2").arg(mUser.path, file.errorString()));
    const QFileInfo info(mUser.path);
    mUser.stamp = info.lastModified();
    mUser.size = info.size();
}

namespace {
std::unique_ptr<RegistryHelper>& RegistryInstance()
{
    static std::unique_ptr<RegistryHelper> instance;
    return instance;
}
} // namespace

RegistryHelper& gRegistry()
{
    auto& instance = RegistryInstance();
    if (!instance)
        instance = std::make_unique<RegistryHelper>(RegistryHelper::DefaultUserStorePath(), RegistryHelper::DefaultMachineStorePath());
    return *instance;
}

void ResetRegistry(const QString& userStorePath, const QString& machineStorePath)
{
    RegistryInstance() = std::make_unique<RegistryHelper>(userStorePath, machineStorePath);
}
