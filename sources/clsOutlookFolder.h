#pragma once
// The contact folders offered under the contacts root of the source tree: the contact store's
// default address book first, then each of its direct sub-folders. An entry is both the list and
// one of its folders.
#include "core/Collection.h"

#include <QString>
#include <vector>

class clsContactStore;

class clsOutlookFolder {
public:
    // The folder's name, a blank and its number of cards in parentheses: "Family (12)".
    QString FOLDER_NM;
    // The folder's id in the store; it never holds a blank.
    QString ENTRY_ID;
    // The two parts of FOLDER_NM: the name and the number of cards.
    QString BookName;
    int CardCount = 0;

    // A new list of the store's folders, kept by this object for GetEntryID. Raises when the
    // store cannot be read; the folders listed before that stay in the list.
    Collection<clsOutlookFolder> Folders(const clsContactStore& store);
    // The ENTRY_ID of the folder at the position, from 1; raises outside the list.
    QString GetEntryID(int index) const;

private:
    std::vector<clsOutlookFolder> mFolders;
};
