#pragma once
// Procedures on report-style lists (a QTreeWidget without children): row keys, checked and
// selected counts, check/select all, sorting by a column (numerically where asked) and fitting
// the last visible column to the list's width. Row k is top-level item k - 1; column 1 is the
// row text, sub-item k is column k + 1.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace modListView {

// The key a row is known by, kept in the row's own data.
QString ListItemKey(const QTreeWidgetItem* item);
// The item data role (of column 0) that holds a row's key, for an item that serves its own data.
int ListItemKeyRole();
// Sets the row's key to the id followed by " ID"; a key another row of the list holds is refused.
void ListItemSetKey(QTreeWidgetItem* item, const QString& id);
// Sets the key exactly as given, without looking for it in the list: the source tree's node keys,
// and rows whose keys the caller has already made unique (a long list is not searched per row).
void ListItemSetKeyText(QTreeWidgetItem* item, const QString& key);
// The row with that key, or null.
QTreeWidgetItem* ListViewFindKey(const QTreeWidget* list, const QString& key);
bool ListViewKeyExists(const QTreeWidget* list, const QString& key);
long ListViewCheckedCount(const QTreeWidget* list);
long ListViewSelectedCount(const QTreeWidget* list);
void ListViewCheckAll(QTreeWidget* list);
void ListViewUncheckAll(QTreeWidget* list);
void ListViewSelectAll(QTreeWidget* list);
// Sorts by a column (1 = the row text). Sorting again by the same column reverses the order
// unless ascending is forced. Numeric columns hold whole numbers as numbers, so they keep their
// numeric order in every later sort of the list, shown without leading zeros.
void ListViewSortByColumn(QTreeWidget* list, int column, bool forceAscending, bool numeric);
// Widens the last visible column (hidden ones at the end are not counted) to fill the list, less
// a scroll bar, when the list is more than 80 pixels wider than the other columns.
void ListViewFitColumn(QTreeWidget* list, int hiddenColumns);
// Shares the list's width, less a scroll bar, among the visible columns from firstColumn on
// (hidden ones at the end are not counted), the columns before keeping theirs: each gets the
// width of its widest text or caption, in order, as far as the room allows while the last keeps
// a quarter of it (or less, when its texts need less); the last takes what is left.
void ListViewFitColumns(QTreeWidget* list, int firstColumn, int hiddenColumns);

} // namespace modListView
