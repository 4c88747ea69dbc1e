/*
 * Finds the address books under a root folder and reads their cards. Callers take entry ids from
 * EntryIds and hand them back to BookName, Total or OpenRecords, where FolderOf turns the id into
 * a folder or an empty text. The object keeps just the root path: folders and files are read again
 * on each call, so the answers follow changes on disk.
 */
#include "sources/clsContactStore.h"

#include "core/Globals.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// No sub-folder can share this id, since SubFolders leaves out the dot entries.
const QString kRootEntryId = QStringLiteral(".");

std::vector<modVCard::VCard> CardsOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return modVCard::ParseCards(file.readAll(), clsOutlookContact::CardProperties());
}

} // namespace

clsContactStore::clsContactStore() : mRoot(ConfiguredRoot()) {}

clsContactStore::clsContactStore(const QString& root) : mRoot(root) {}

QString clsContactStore::ConfiguredRoot()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString fallback = data + QStringLiteral("/contacts");
    const QString stored = gRegistry().GetValue(kSettingsKey, QStringLiteral("ContactStore"), fallback).trimmed();
    return stored.isEmpty() ? fallback : stored;
}

QStringList clsContactStore::CardFiles(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    // Name filters ignore case unless QDir is told otherwise, so CARDS.VCF is found as well.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        files.append(info.filePath());
    return files;
}

QStringList clsContactStore::SubFolders(const QString& root)
{
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool clsContactStore::HasCards() const
{
    if (!QFileInfo(mRoot).isDir())
        return false;
    // Only file names are looked at, so a store whose cards are all broken still answers true
    // while Total gives 0.
    if (!CardFiles(mRoot).isEmpty())
        return true;
    for (const QString& name : SubFolders(mRoot)) {
        if (!CardFiles(QDir(mRoot).filePath(name)).isEmpty())
            return true;
    }
    return false;
}

QStringList clsContactStore::EntryIds() const
{
    const QFileInfo root(mRoot);
    if (!root.isDir() || !root.isReadable())
        throw QbError(gLangText().GetText(211).arg(QDir::toNativeSeparators(mRoot)));
    QStringList ids{kRootEntryId};
    for (const QString& name : SubFolders(mRoot))
        ids.append(EntryIdOf(name));
    return ids;
}

QString clsContactStore::EntryIdOf(const QString& folderName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(folderName));
}

QString clsContactStore::FolderOf(const QString& entryId) const
{
    if (entryId == kRootEntryId)
        return mRoot;
    // The decoded name must encode back to the same id, so each book has one spelling: "My%20Book"
    // is accepted, "My Book" is refused.
    const QString name = QUrl::fromPercentEncoding(entryId.toLatin1());
    // Only a direct sub-folder is a book: an id is never a path.
    if (entryId.isEmpty() || EntryIdOf(name) != entryId || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return QString();
    const QString folder = QDir(mRoot).filePath(name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString clsContactStore::BookName(const QString& entryId) const
{
    const QString folder = FolderOf(entryId);
    if (folder.isEmpty())
        return QString();
    // cleanPath drops a closing slash, which would otherwise make fileName empty; for the root "/"
    // the name stays empty and the path itself is returned.
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    return name.isEmpty() ? QDir::cleanPath(folder) : name;
}

int clsContactStore::Total(const QString& entryId) const
{
    const QString folder = FolderOf(entryId);
    if (folder.isEmpty())
        return 0;
    int total = 0;
    // Each file is parsed in full, as in OpenRecords, so the total equals the number of cardRead
    // calls as long as the files do not change.
    for (const QString& path : CardFiles(folder))
        total += static_cast<int>(CardsOfFile(path).size());
    return total;
}

Collection<clsOutlookContact> clsContactStore::OpenRecords(const QString& entryId, const std::function<void()>& cardRead) const
{
    Collection<clsOutlookContact> contacts;
    const QString folder = FolderOf(entryId);
    if (folder.isEmpty())
        return contacts;
    for (const QString& path : CardFiles(folder)) {
        // The place restarts at 1 in each file and counts the cards the parser returned.
        int position = 0;
        for (const modVCard::VCard& card : CardsOfFile(path)) {
            contacts.Add(clsOutlookContact::FromCard(card, path, ++position));
            if (cardRead)
                cardRead();
        }
    }
    return contacts;
}
