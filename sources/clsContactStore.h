#pragma once
// The user's vCard address books, the contact source of this platform: a root folder (setting
// "ContactStore", else the user's data folder's "contacts") whose own .vcf files are the default
// address book and whose direct sub-folders are address books of their own. A book is named by
// its entry id: "." for the root, the sub-folder's name percent-encoded for the others, so that
// an id never holds a blank.
#include "core/Collection.h"
#include "sources/clsOutlookContact.h"

#include <QString>
#include <QStringList>
#include <functional>

class clsContactStore {
public:
    // The store at the folder the settings name.
    clsContactStore();
    explicit clsContactStore(const QString& root);

    // The folder of the setting "ContactStore" under the program's settings key; without it,
    // $XDG_DATA_HOME/contacts, else ~/.local/share/contacts.
    static QString ConfiguredRoot();

    const QString& Root() const { return mRoot; }
    // True when the root holds a .vcf file, in itself or in a direct sub-folder.
    bool HasCards() const;

    // The default book's id, then each sub-folder's in name order; deeper folders are not
    // books. Raises when the root cannot be read.
    QStringList EntryIds() const;
    // The book's folder name; empty for an id that names no book.
    QString BookName(const QString& entryId) const;
    // The cards of the book (a broken card is not counted); 0 for an id that names no book.
    int Total(const QString& entryId) const;
    // The contacts of the book, file by file in name order and card by card in file order; a
    // file that cannot be read is passed over. cardRead runs once per contact as it is read.
    Collection<clsOutlookContact> OpenRecords(const QString& entryId,
                                              const std::function<void()>& cardRead = {}) const;

    // The entry id of a sub-folder's name.
    static QString EntryIdOf(const QString& folderName);

private:
    // The folder of a book; empty for an id that names none (also one that would lead outside
    // the root).
    QString FolderOf(const QString& entryId) const;
    static QStringList CardFiles(const QString& folder);
    static QStringList SubFolders(const QString& root);

    QString mRoot;
};
