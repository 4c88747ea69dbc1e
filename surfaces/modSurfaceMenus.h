#pragma once
// What the label sheet's and the envelope's menus share: the Add to My List branch with its New
// entry and one entry per list, the new-list dialog behind New, the saving of a name into a list,
// and the split of an envelope's address into a list entry's two texts.
#include <QString>

class PopupMenu;
class QWidget;

namespace modSurfaceMenus {

// Adds "Add to My List (1)", enabled or not, then under it "[New My List]" and the user's lists
// by name, each with its id as item data. Returns the index of the New entry; the lists follow it.
int AddMyListItems(PopupMenu& menu, bool enabled);
// Opens the new-list dialog over the owner; the new list's id, or "" when the user cancelled.
QString NewMyList(QWidget* owner);
// Saves a name as a new entry of the list; a failure has shown its own message.
bool SaveMyListEntry(const QString& listId, const QString& line1, const QString& line2);

// Writes one column of a design record (an alignment code or a style id) and saves just that
// change; after a failed save (its message shown) the column holds its stored value again, so
// the record, the surface and the database agree. True when saved.
template <class D, class Column>
bool SaveDesignColumn(D& design, Column column, const QString& value)
{
    QString& field = design.*column;
    const QString stored = field;
    field = value;
    if (design.Save(false))
        return true;
    field = stored;
    return false;
}

// An address's lines (joined by CR LF) as a list entry: Line 1 is the first line that is not
// blank, trimmed of blanks; Lines 2+ are the lines after it, unchanged, joined by CR LF.
void SplitAddress(const QString& address, QString& line1, QString& line2);

} // namespace modSurfaceMenus
