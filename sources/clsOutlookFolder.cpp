#include "sources/clsOutlookFolder.h"

#include "platform/QbError.h"
#include "sources/clsContactStore.h"

Collection<clsOutlookFolder> clsOutlookFolder::Folders(const clsContactStore& store)
{
    mFolders.clear();
    for (const QString& id : store.EntryIds()) {
        clsOutlookFolder folder;
        folder.BookName = store.BookName(id);
        folder.CardCount = store.Total(id);
        folder.FOLDER_NM = folder.BookName + QStringLiteral(" (") + QString::number(folder.CardCount) + QLatin1Char(')');
        folder.ENTRY_ID = id;
        mFolders.push_back(folder);
    }
    Collection<clsOutlookFolder> folders;
    for (const clsOutlookFolder& folder : mFolders)
        folders.Add(folder);
    return folders;
}

QString clsOutlookFolder::GetEntryID(int index) const
{
    if (index < 1 || index > static_cast<int>(mFolders.size()))
        throw QbError(QStringLiteral("Subscript out of range"));
    return mFolders[static_cast<size_t>(index - 1)].ENTRY_ID;
}
