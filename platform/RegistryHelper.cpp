#include "platform/RegistryHelper.h"

#include "platform/FileHelper.h"
#include "platform/UiRunner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

QStringList KeyParts(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// An INI key cannot be empty: the key's unnamed value is "@", as registry export files write it.
QString ValueKey(const QString& valueName)
{
    return valueName.isEmpty() ? QStringLiteral("@") : valueName;
}

// The stored spelling of a name, compared ignoring case; the name itself when none is stored.
QString Spelling(const QStringList& stored, const QString& name)
{
    if (stored.contains(name))
        return name;
    for (const QString& s : stored) {
        if (s.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    }
    return name;
}

// The settings key of a value as the store spells it, so that "QUENBROOK" finds "Quenbrook".
QString StoredKey(QSettings& settings, const QString& key, const QString& valueName)
{
    QStringList path;
    for (const QString& part : KeyParts(key)) {
        path.append(Spelling(settings.childGroups(), part));
        settings.beginGroup(path.back());
    }
    const QString name = Spelling(settings.childKeys(), ValueKey(valueName));
    for (qsizetype i = 0; i < path.size(); ++i)
        settings.endGroup();
    path.append(name);
    return path.join(QLatin1Char('/'));
}

QString MemoryKey(const QString& key, const QString& valueName)
{
    return (KeyParts(key).join(QLatin1Char('\\')) + QLatin1Char('\\') + valueName).toLower();
}

QString JsonText(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

std::function<void(RegistryHelper::SaveStep)>& SaveStepHook()
{
    static std::function<void(RegistryHelper::SaveStep)> hook;
    return hook;
}

void Reached(RegistryHelper::SaveStep step)
{
    if (SaveStepHook())
        SaveStepHook()(step);
}

// Another program holds the store's lock only while it writes the file, a matter of milliseconds;
// it is asked for again at short steps, so that a program saving often cannot starve the other.
// A program that ended holds nothing: the system lets go of its lock.
constexpr int kLockWaitMs = 10000;
constexpr int kLockStepMs = 5;
// As many links as the system itself follows before it calls them a loop.
constexpr int kMaxLinks = 40;
// The name a save's new copy has beside the store until it takes the store's place.
const QString kCopyName = QStringLiteral(".saving-");

// The folder of a path as the system finds it: "..", "." and links in it are left for the system
// to follow, since a ".." after a linked folder leads out of the folder the link points to.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The file a store path stands for. A store kept behind a symbolic link (in a dotfiles or a synced
// folder) is the file the link leads to, through a chain of links, each relative one read from
// the folder its link is in; the file need not exist yet. Empty for a loop of links.
QString StoreFile(const QString& path)
{
    QString file = path;
    for (int links = 0;; ++links) {
        char target[PATH_MAX];
        const ssize_t size = ::readlink(QFile::encodeName(file).constData(), target, sizeof target);
        if (size < 0)
            break;
        if (links == kMaxLinks || size == ssize_t(sizeof target))
            return QString();
        const QString to = QFile::decodeName(QByteArray(target, int(size)));
        file = to.startsWith(QLatin1Char('/')) ? to : FolderOf(file) + QLatin1Char('/') + to;
    }
    if (file == path)
        return path;
    const QString folder = QFileInfo(FolderOf(file)).canonicalFilePath();
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
}

// The store's lock: the system's lock on a file beside the store, which the system lets go when
// its program ends, however it ends. The holder removes the file before it lets go, so a lock file
// a program left behind is only a file, which the next save locks and removes in turn. Something
// else where the lock file goes (a folder), or a folder where none can be made, gives no lock:
// such a store is one that cannot be written.
class StoreLock {
public:
    explicit StoreLock(const QString& file) : mPath(QFile::encodeName(file + QStringLiteral(".lock")))
    {
        const QDeadlineTimer deadline(kLockWaitMs);
        bool toldWaiting = false;
        for (;;) {
            const int fd = ::open(mPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
            if (fd < 0)
                return;
            struct stat opened {};
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ::close(fd);
                return;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                // The file the lock was had on may be one its last holder removed meanwhile: it
                // locks nothing, and the one now at its name is asked for instead.
                struct stat named {};
                if (::stat(mPath.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
                    mFd = fd;
                    return;
                }
                ::close(fd);
            } else {
                const int error = errno;
                ::close(fd);
                if (error != EWOULDBLOCK)
                    return;
                if (!toldWaiting)
                    Reached(RegistryHelper::SaveStep::Waiting);
                toldWaiting = true;
                QThread::msleep(kLockStepMs);
            }
            if (deadline.hasExpired())
                return;
        }
    }
    ~StoreLock()
    {
        if (mFd < 0)
            return;
        ::unlink(mPath.constData());
        ::close(mFd);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool Held() const { return mFd >= 0; }

private:
    QByteArray mPath;
    int mFd = -1;
};

// Whether what was written to a file or a folder is on the disk; a file system that keeps nothing
// to write (EINVAL) has it there already.
bool SyncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// Under the store's lock: the copies of saves that were ended before theirs took the store's place.
void ClearLeftovers(const QString& file)
{
    const QFileInfo info(file);
    QDir folder = info.dir();
    const QString prefix = info.fileName() + kCopyName;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(prefix))
            folder.remove(name);
    }
}

// Under the store's lock: puts a new copy, which write makes beside the store, in the store's
// place. The copy is on the disk before it replaces the store, and the replacement before the save
// ends, so that a power cut leaves the old store or the new one, never an empty file. A store made
// read-only is left as it is, though its folder would let it be replaced.
bool Replace(const QString& file, const std::function<bool(const QString& copy)>& write)
{
    const QFileInfo current(file);
    if (current.exists() && !current.isWritable())
        return false;
    ClearLeftovers(file);
    QTemporaryFile copy(file + kCopyName + QStringLiteral("XXXXXX"));
    if (!copy.open())
        return false;
    copy.close();
    if (!write(copy.fileName()) || !SyncToDisk(copy.fileName()))
        return false;
    if (current.exists())
        QFile::setPermissions(copy.fileName(), current.permissions());
    Reached(RegistryHelper::SaveStep::Copied);
    // rename() puts the new file in place in one step: a reader finds the old file or the new one.
    if (::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return false;
    SyncToDisk(FolderOf(file));
    Reached(RegistryHelper::SaveStep::Replaced);
    return true;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Qt reads the store as UTF-8 and turns a byte of another tool's Latin-1 value into U+FFFD,
// which the next save would write back for good. Such a store is first rewritten in UTF-8, each
// line that is not UTF-8 read as Windows-1252 (which Latin-1 letters are part of). A store that
// cannot be rewritten is read as it is.
void MendEncoding(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || IsUtf8(file.readAll()))
        return;
    file.close();
    const QString store = StoreFile(path);
    if (store.isEmpty())
        return;
    const StoreLock lock(store);
    QFile current(store);
    if (!lock.Held() || !current.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = current.readAll();
    current.close();
    if (IsUtf8(bytes))
        return;
    Replace(store, [&](const QString& copy) { return WriteBytes(copy, FileHelper::DecodeText(bytes).toUtf8()); });
}

} // namespace

RegistryHelper::RegistryHelper(const QString& userStorePath, const QString& machineStorePath)
{
    const QFileInfo info(userStorePath);
    const QString base = info.dir().filePath(info.completeBaseName());
    if (info.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0) {
        mUser.path = base + QStringLiteral(".ini");
        mJsonPath = userStorePath;
    } else {
        mUser.path = userStorePath;
        mJsonPath = base + QStringLiteral(".json");
    }
    mUser.writable = true;
    mMachine.path = machineStorePath;
}

RegistryHelper::~RegistryHelper() = default;

QString RegistryHelper::DefaultUserStorePath()
{
    const QString env = qEnvironmentVariable("QUENBROOK_REGISTRY");
    if (!env.isEmpty())
        return env;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quenbrook/registry.ini");
}

QString RegistryHelper::DefaultMachineStorePath()
{
    const QString env = qEnvironmentVariable("QUENBROOK_MACHINE_REGISTRY");
    if (!env.isEmpty())
        return env;
    return QFileInfo(DefaultUserStorePath()).absolutePath() + QStringLiteral("/machine-registry.ini");
}

void RegistryHelper::SetTeller(Teller teller)
{
    mTeller = std::move(teller);
}

QString RegistryHelper::EnglishNotice(Notice notice, const QStringList& paths)
{
    const QString path = paths.value(0);
    switch (notice) {
    case Notice::NotKept:
        return QStringLiteral("The settings cannot be saved to %1.\r\n\r\nChanges made now are kept until the program ends.").arg(path);
    case Notice::MovedAside:
        return QStringLiteral("The settings could not be read from %1.\r\n\r\nThat file was moved to %2, and the program starts "
                              "with its default settings.")
            .arg(path, paths.value(1));
    case Notice::UnreadableKept:
        return QStringLiteral("The settings could not be read from %1, and that file cannot be moved aside.\r\n\r\nThe "
                              "program starts with its default settings; changes made now are kept until the program ends.")
            .arg(path);
    case Notice::Unreadable:
        return QStringLiteral("The settings could not be read from %1.\r\n\r\nThe program starts with its default settings.").arg(path);
    }
    return QString();
}

void RegistryHelper::Tell(Notice notice, const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown.append(QDir::toNativeSeparators(path));
    if (mTeller)
        mTeller(notice, shown);
    else
        gUi().MessageBox(EnglishNotice(notice, shown), vb::OKOnly | vb::Exclamation, QStringLiteral("Quenbrook"));
}

bool RegistryHelper::MoveAside(const QString& path)
{
    // Behind a link, the file itself is moved, and the link stays for the next save to write through.
    const QString file = StoreFile(path);
    const QString aside = file + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    if (file.isEmpty() || QFileInfo::exists(aside) || !QFile::rename(file, aside))
        return false;
    Tell(Notice::MovedAside, {path, aside});
    return true;
}

void RegistryHelper::OpenUserStore()
{
    if (mOpened)
        return;
    mOpened = true;
    const QFileInfo info(mUser.path);
    if (info.exists() && !info.isFile()) {
        // Something else stands where the store belongs: it is not ours to move.
        mMemoryOnly = true;
        Tell(Notice::NotKept, {mUser.path});
        return;
    }
    if (info.exists()) {
        QFile probe(mUser.path);
        bool readable = probe.open(QIODevice::ReadOnly);
        probe.close();
        if (readable) {
            QSettings settings(mUser.path, QSettings::IniFormat);
            settings.allKeys();
            readable = settings.status() == QSettings::NoError;
        }
        if (readable) {
            MendEncoding(mUser.path);
        } else if (!MoveAside(mUser.path)) {
            mMemoryOnly = true;
            Tell(Notice::UnreadableKept, {mUser.path});
            return;
        }
    }
    mUser.settings = std::make_unique<QSettings>(mUser.path, QSettings::IniFormat);
    mUser.settings->allKeys();
    if (!QFileInfo::exists(mUser.path))
        CarryOverJsonStore();
    Refresh(mUser);
}

void RegistryHelper::CarryOverJsonStore()
{
    if (!QFileInfo(mJsonPath).isFile())
        return;
    QFile file(mJsonPath);
    QJsonParseError error{};
    const QJsonDocument doc = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    file.close();
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        if (!MoveAside(mJsonPath))
            Tell(Notice::Unreadable, {mJsonPath});
        return;
    }
    const QJsonObject root = doc.object();
    QDir().mkpath(QFileInfo(mUser.path).absolutePath());
    // Another copy of the program may have carried the values over first: what it stored since wins.
    const bool stored = Rewrite([&root](QSettings& settings) {
        for (auto key = root.begin(); key != root.end(); ++key) {
            const QJsonObject values = key.value().toObject();
            for (auto value = values.begin(); value != values.end(); ++value) {
                const QString name = StoredKey(settings, key.key(), value.key());
                if (!settings.contains(name))
                    settings.setValue(name, JsonText(value.value()));
            }
        }
    });
    if (stored)
        return;
    for (auto key = root.begin(); key != root.end(); ++key) {
        const QJsonObject values = key.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value)
            mMemory.insert(MemoryKey(key.key(), value.key()), JsonText(value.value()));
    }
    NotWritable();
}

void RegistryHelper::Refresh(Store& store)
{
    // A value changed outside the program is seen at the next read: reload when the file changed.
    if (!store.settings)
        return;
    const QFileInfo info(store.path);
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (stamp == store.stamp && size == store.size)
        return;
    if (store.writable)
        MendEncoding(store.path);
    store.settings->sync();
    store.stamp = stamp;
    store.size = size;
}

QString RegistryHelper::Lookup(QSettings& settings, const QString& key, const QString& valueName, const QString& defaultValue)
{
    const QVariant value = settings.value(StoredKey(settings, key, valueName));
    if (!value.isValid())
        return defaultValue;
    // A hand-written value with commas and no quotes reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QString RegistryHelper::GetValue(const QString& key, const QString& valueName, const QString& defaultValue)
{
    OpenUserStore();
    if (mMemoryOnly) {
        const auto kept = mMemory.constFind(MemoryKey(key, valueName));
        if (kept != mMemory.constEnd())
            return *kept;
    } else {
        Refresh(mUser);
    }
    if (!mUser.settings)
        return defaultValue;
    return Lookup(*mUser.settings, key, valueName, defaultValue);
}

QString RegistryHelper::GetRootValue(qint64 root, const QString& key, const QString& valueName, const QString& defaultValue)
{
    if (root == HKEY_CURRENT_USER)
        return GetValue(key, valueName, defaultValue);
    const QString name = RootName(root);
    if (name.isEmpty() || mMachine.path.isEmpty() || !QFileInfo(mMachine.path).isFile())
        return defaultValue;
    if (!mMachine.settings)
        mMachine.settings = std::make_unique<QSettings>(mMachine.path, QSettings::IniFormat);
    Refresh(mMachine);
    return Lookup(*mMachine.settings, name + QLatin1Char('\\') + key, valueName, defaultValue);
}

void RegistryHelper::NotWritable()
{
    mMemoryOnly = true;
    Tell(Notice::NotKept, {mUser.path});
}

bool RegistryHelper::Rewrite(const std::function<void(QSettings&)>& change)
{
    const QString file = StoreFile(mUser.path);
    if (file.isEmpty())
        return false;
    const StoreLock lock(file);
    if (!lock.Held())
        return false;
    Reached(SaveStep::Locked);
    QByteArray bytes;
    QFile current(file);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return false;
        bytes = current.readAll();
        if (current.error() != QFileDevice::NoError)
            return false;
    }
    // The change is made on the copy, under a name of its own: QSettings remembers what it read of
    // a file by the file's name, size and time, and would merge into that memory rather than into
    // what another program saved since, with the same size in the same millisecond.
    return Replace(file, [&](const QString& copy) {
        if (!WriteBytes(copy, bytes))
            return false;
        QSettings settings(copy, QSettings::IniFormat);
        change(settings);
        settings.sync();
        return settings.status() == QSettings::NoError;
    });
}

void RegistryHelper::SetSaveStepHook(std::function<void(SaveStep step)> hook)
{
    SaveStepHook() = std::move(hook);
}

void RegistryHelper::KeepInMemory(const QString& key, const QString& valueName, const QString& value)
{
    mMemory.insert(MemoryKey(key, valueName), value);
}

void RegistryHelper::SaveValue(const QString& key, const QString& valueName, const QString& value)
{
    OpenUserStore();
    if (mMemoryOnly) {
        KeepInMemory(key, valueName, value);
        return;
    }
    QDir().mkpath(QFileInfo(mUser.path).absolutePath());
    if (!Rewrite([&](QSettings& settings) { settings.setValue(StoredKey(settings, key, valueName), value); })) {
        KeepInMemory(key, valueName, value);
        NotWritable();
        return;
    }
    Refresh(mUser);
}

void RegistryHelper::DeleteValue(const QString& key, const QString& valueName)
{
    OpenUserStore();
    mMemory.remove(MemoryKey(key, valueName));
    if (mMemoryOnly || !mUser.settings || !QFileInfo::exists(mUser.path))
        return;
    if (!Rewrite([&](QSettings& settings) { settings.remove(StoredKey(settings, key, valueName)); })) {
        NotWritable();
        return;
    }
    Refresh(mUser);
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
