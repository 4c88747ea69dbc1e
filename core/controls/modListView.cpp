#include "core/controls/modListView.h"

#include "platform/QbError.h"

#include <QHeaderView>
#include <algorithm>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace modListView {

namespace {
constexpr int RoleKey = Qt::UserRole + 100;
} // namespace

int ListItemKeyRole()
{
    return RoleKey;
}

QString ListItemKey(const QTreeWidgetItem* item)
{
    return item->data(0, RoleKey).toString();
}

QTreeWidgetItem* ListViewFindKey(const QTreeWidget* list, const QString& key)
{
    if (!list || key.isEmpty())
        return nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (ListItemKey(item) == key)
            return item;
    }
    return nullptr;
}

void ListItemSetKey(QTreeWidgetItem* item, const QString& id)
{
    const QString key = id + QStringLiteral(" ID");
    QTreeWidgetItem* holder = ListViewFindKey(item->treeWidget(), key);
    if (holder && holder != item)
        throw QbError(QStringLiteral("Key is not unique in collection"));
    item->setData(0, RoleKey, key);
}

void ListItemSetKeyText(QTreeWidgetItem* item, const QString& key)
{
    item->setData(0, RoleKey, key);
}

bool ListViewKeyExists(const QTreeWidget* list, const QString& key)
{
    return ListViewFindKey(list, key) != nullptr;
}

long ListViewCheckedCount(const QTreeWidget* list)
{
    long count = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++count;
    }
    return count;
}

long ListViewSelectedCount(const QTreeWidget* list)
{
    return static_cast<long>(list->selectionModel()->selectedRows().size());
}

namespace {
void SetAllChecked(QTreeWidget* list, Qt::CheckState state)
{
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i)
        list->topLevelItem(i)->setCheckState(0, state);
}
} // namespace

void ListViewCheckAll(QTreeWidget* list)
{
    SetAllChecked(list, Qt::Checked);
}

void ListViewUncheckAll(QTreeWidget* list)
{
    SetAllChecked(list, Qt::Unchecked);
}

void ListViewSelectAll(QTreeWidget* list)
{
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i)
        list->topLevelItem(i)->setSelected(true);
}

void ListViewSortByColumn(QTreeWidget* list, int column, bool forceAscending, bool numeric)
{
    const int key = column - 1;
    if (numeric && key >= 1) {
        // Whole numbers become numbers, which the list compares as numbers; other texts stay.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            bool ok = false;
            const qlonglong value = item->text(key).trimmed().toLongLong(&ok);
            if (ok) {
                // Cleared first: the item takes "10" and 10 for the same value and would keep the text.
                item->setData(key, Qt::DisplayRole, QVariant());
                item->setData(key, Qt::DisplayRole, value);
            }
        }
    }
    QHeaderView* header = list->header();
    Qt::SortOrder order = Qt::AscendingOrder;
    if (list->isSortingEnabled() && header->sortIndicatorSection() == key && !forceAscending)
        order = header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    header->setSortIndicator(key, order);
    list->setSortingEnabled(true);
    list->sortItems(key, order);
}

void ListViewFitColumn(QTreeWidget* list, int hiddenColumns)
{
    const int target = list->columnCount() - hiddenColumns;
    if (target < 1)
        return;
    int others = 0;
    for (int c = 0; c < target - 1; ++c)
        others += list->isColumnHidden(c) ? 0 : list->columnWidth(c);
    if (list->width() > others + 80) {
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        list->setColumnWidth(target - 1, list->width() - others - scrollBar);
    }
}

void ListViewFitColumns(QTreeWidget* list, int firstColumn, int hiddenColumns)
{
    const int end = list->columnCount() - hiddenColumns;
    QList<int> columns;
    int room = list->width() - 2 * list->frameWidth() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    for (int c = 0; c < end; ++c) {
        if (list->isColumnHidden(c))
            continue;
        if (c < firstColumn)
            room -= list->columnWidth(c);
        else
            columns.append(c);
    }
    if (columns.isEmpty() || room <= 0)
        return;
    QList<int> wanted;
    for (int c : columns) {
        const int width = std::max({static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(c), list->header()->sectionSizeHint(c), 20});
        wanted.append(width);
    }
    // The first columns come first; the last keeps at least a quarter of the room when cut.
    const int lastLeast = std::min(wanted.last(), room / 4);
    int used = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        int width;
        if (i + 1 == columns.size())
            width = std::max(20, room - used);
        else
            width = std::max(20, std::min(wanted[i], room - used - lastLeast));
        list->setColumnWidth(columns[i], width);
        used += width;
    }
}

} // namespace modListView
