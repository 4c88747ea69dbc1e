/*
 * Drives a flat QTreeWidget as a grid that counts rows and columns from 1, with group rows kept as
 * top-level items marked by a data role. Item and Col turn a row number or a column into the
 * tree's own terms and throw on a bad one. Sort orders the data rows with CompareRows and hands
 * them to Rebuild, which makes fresh group rows, so row numbers held from before may no longer
 * fit. Column widths live in both mColumns and the header, and mSettingWidths marks those being
 * set by code. Tree events enter through eventFilter and leave as the grid's signals.
 */
#include "core/controls/vbalGrid.h"
#include "core/controls/clsCutTextTips.h"

#include "core/Globals.h"
#include "core/controls/ImageList.h"
#include "core/controls/VbKeys.h"
#include "core/modColor.h"
#include "core/modNumber.h"
#include "platform/QbError.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace {

// The first four roles describe a whole row and are stored in column 0; the two cell roles are
// stored in the cell's own column. A data row never gets RoleIsGroup, and the missing value reads
// as false.
constexpr int RoleItemData = Qt::UserRole;
constexpr int RoleKey = Qt::UserRole + 1;
constexpr int RoleIsGroup = Qt::UserRole + 2;
constexpr int RoleGroupState = Qt::UserRole + 3;
constexpr int RoleCellIcon = Qt::UserRole + 4;
constexpr int RoleCellItemData = Qt::UserRole + 5;

[[noreturn]] void InvalidRow()
{
    throw QbError(QStringLiteral("Invalid row"));
}

[[noreturn]] void InvalidColumn()
{
    throw QbError(QStringLiteral("Invalid column"));
}

// Grid lines in the light 3-D edge colour under and right of every cell; a cut text shows whole
// in its tooltip.
class GridLineDelegate : public clsCutTextTips {
public:
    using clsCutTextTips::clsCutTextTips;
    // Read at each paint and size request, so a change shows only after a repaint; SetGridLines
    // asks for one.
    bool lines = true;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell goes first: its background would otherwise cover the lines.
        QStyledItemDelegate::paint(painter, option, index);
        if (!lines)
            return;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight).darker(110));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

    // The grid line takes the row's bottom pixel: without room of its own it covers the
    // underscores and the tails of g, j and p.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Two pixels beyond the font height leave space for the line: a font 13 pixels high gives
        // rows of at least 15. A taller size from the base class, for an icon for instance, is
        // kept.
        if (lines)
            size.setHeight(std::max(size.height(), option.fontMetrics.height() + 2));
        return size;
    }
};

// The expand mark of a group row: a box with a minus when expanded, a plus when collapsed.
QIcon GroupMark(bool expanded)
{
    QPixmap picture(9, 9);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QColor(128, 128, 128));
    // An outline drawn with a one-pixel pen reaches one pixel past the given size, so 8 by 8 fills
    // the 9 by 9 picture to its edge. Row 4 and column 4 are then the exact middle for the
    // strokes.
    p.drawRect(0, 0, 8, 8);
    p.setPen(Qt::black);
    p.drawLine(2, 4, 6, 4);
    if (!expanded)
        p.drawLine(4, 2, 4, 6);
    return QIcon(picture);
}

} // namespace

// ---- sort object ----

int vbalGridSortObject::IndexOf(int column) const
{
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].column == column)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// The setters use this version, which can grow the list by one: with two entries, position 3
// appends and position 4 throws. A new entry starts with column 0, which CompareRows skips until a
// real column is set.
vbalGridSortObject::Entry& vbalGridSortObject::At(int position)
{
    if (position == Count() + 1)
        mEntries.emplace_back();
    if (position < 1 || position > Count())
        throw QbError(QStringLiteral("Invalid sort position"));
    return mEntries[static_cast<size_t>(position - 1)];
}

// The getters use this version, so reading at Count() + 1 throws instead of appending.
const vbalGridSortObject::Entry& vbalGridSortObject::At(int position) const
{
    if (position < 1 || position > Count())
        throw QbError(QStringLiteral("Invalid sort position"));
    return mEntries[static_cast<size_t>(position - 1)];
}

int vbalGridSortObject::SortColumn(int position) const { return At(position).column; }
void vbalGridSortObject::SetSortColumn(int position, int column) { At(position).column = column; }
int vbalGridSortObject::SortType(int position) const { return At(position).type; }
void vbalGridSortObject::SetSortType(int position, int type) { At(position).type = type; }
int vbalGridSortObject::SortOrder(int position) const { return At(position).order; }
void vbalGridSortObject::SetSortOrder(int position, int order) { At(position).order = order; }

// ---- grid ----

vbalGrid::vbalGrid(QWidget* parent)
    : QWidget(parent), mView(new QTreeWidget(this)), mGroupRowBackColor(modColor::RgbColor(193, 210, 249))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);
    setFocusProxy(mView);

    mView->setRootIsDecorated(false);
    mView->setIndentation(0);
    // The tree may then measure one row and use its height for the others, which keeps long lists
    // quick; a row can't be taller than the rest.
    mView->setUniformRowHeights(true);
    mView->setAllColumnsShowFocus(true);
    mView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    mView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mView->setFrameShape(QFrame::NoFrame);
    // The view does not take ownership of a delegate, so mView is made its parent. SetGridLines
    // casts the delegate back to this type, so another kind must not be installed here.
    mView->setItemDelegate(new GridLineDelegate(mView));
    mView->setColumnCount(0);
    mView->header()->setSectionsMovable(false);
    // The last column is stretched here, not by the header: a visible header that stretches
    // its own last section hands a column that was last before more were added its earlier
    // size back at its next layout, over the width the program set.
    mView->header()->setStretchLastSection(false);
    mView->header()->setSectionsClickable(true);
    mView->header()->setSortIndicatorShown(false);
    // Both filters are needed: key presses arrive at the view itself, mouse and resize events at
    // its viewport.
    mView->installEventFilter(this);
    mView->viewport()->installEventFilter(this);

    connect(mView, &QTreeWidget::itemSelectionChanged, this, &vbalGrid::SelectionChange);
    connect(mView->header(), &QHeaderView::sectionClicked, this, [this](int section) { emit ColumnHeaderClick(section + 1); });
    // The header also reports widths set through setColumnWidth. With mSettingWidths on they are
    // dropped here, so a width that was merely stretched is not stored as the column's own, and no
    // ColumnWidthChanged goes out for it.
    connect(mView->header(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (mSettingWidths || section >= Columns())
            return;
        mColumns[static_cast<size_t>(section)].width = width;
        emit ColumnWidthChanged(section + 1, width);
        FitLastColumn();
    });
}

vbalGrid::~vbalGrid() = default;

void vbalGrid::SetImageList(const ImageList* images)
{
    // Only the pointer is kept, so the list must live as long as the grid uses it. Cells remember
    // their icon index, which lets a list set after the rows were filled still supply their
    // pictures.
    mImages = images;
    for (int row = 1; row <= Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column)
            ApplyIcon(Item(row), column);
    }
}

void vbalGrid::SetMultiSelect(bool multiSelect)
{
    mView->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool vbalGrid::MultiSelect() const
{
    return mView->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void vbalGrid::SetGridLines(bool on)
{
    static_cast<GridLineDelegate*>(mView->itemDelegate())->lines = on;
    mView->viewport()->update();
}

void vbalGrid::SetStretchLastColumn(bool on)
{
    mStretchLast = on;
    FitLastColumn();
}

// Gives the last visible column what the others leave, but never less than its stored width. In a
// viewport of 236 pixels with 150 taken and a stored width of 64 it gets 86; with 200 taken it
// keeps 64 and the columns run past the edge.
void vbalGrid::FitLastColumn()
{
    if (!mStretchLast)
        return;
    int last = -1;
    for (int i = 0; i < Columns(); ++i) {
        if (!mView->isColumnHidden(i))
            last = i;
    }
    if (last < 0)
        return;
    int others = 0;
    for (int i = 0; i < last; ++i) {
        if (!mView->isColumnHidden(i))
            others += mView->columnWidth(i);
    }
    // The earlier flag is put back rather than cleared, so a caller that is itself setting widths
    // stays protected. The stored width is left alone, which lets the column shrink again when
    // space gets tight.
    const bool setting = mSettingWidths;
    mSettingWidths = true;
    mView->setColumnWidth(last, std::max(mColumns[static_cast<size_t>(last)].width, mView->viewport()->width() - others));
    mSettingWidths = setting;
}

void vbalGrid::SetHeaderButtons(bool clickable)
{
    mView->header()->setSectionsClickable(clickable);
}

void vbalGrid::SetGroupRowBackColor(long color)
{
    mGroupRowBackColor = color;
    for (int row = 1; row <= Rows(); ++row) {
        if (RowIsGroup(row))
            ApplyGroupLook(Item(row));
    }
}

void vbalGrid::SetBorder(bool on)
{
    mView->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void vbalGrid::SetRedraw(bool on)
{
    // A plain switch, not a counter: one call with true resumes painting however many calls with
    // false came before.
    mRedraw = on;
    mView->setUpdatesEnabled(on);
    if (on)
        mView->viewport()->update();
}

void vbalGrid::Clear(bool columnsToo)
{
    mView->clear();
    if (columnsToo) {
        // The grouped column and the sort entries are column numbers, so they have to go along
        // with the columns; kept, they would apply to whichever columns are added next. A clear of
        // the rows alone leaves all three in place.
        mColumns.clear();
        mGroupColumn = 0;
        mSortObject.Clear();
        mView->setColumnCount(0);
        ApplyHeader();
    }
}

void vbalGrid::AddColumn(const QString& key, const QString& header, int width, int sortType, bool visible)
{
    // Keys are compared ignoring case, so "TX" and "tx" collide. Columns without a key may repeat
    // and are reached by number.
    if (!key.isEmpty() && ColumnIndex(key) > 0)
        throw QbError(QStringLiteral("Column key '%1' is already used").arg(key));
    mColumns.push_back({key, header, width, sortType, GridSort::None, visible});
    mView->setColumnCount(Columns());
    ApplyHeader();
}

void vbalGrid::ApplyColumns()
{
    ApplyHeader();
}

void vbalGrid::ApplyHeader()
{
    QStringList headers;
    for (const Column& c : mColumns)
        headers << c.header;
    mView->setHeaderLabels(headers);
    mSettingWidths = true;
    for (int i = 0; i < Columns(); ++i)
        mView->setColumnWidth(i, mColumns[static_cast<size_t>(i)].width);
    mSettingWidths = false;
    ApplyColumnVisibility();
}

void vbalGrid::ApplyColumnVisibility()
{
    // The grouped column is hidden whatever its own visible flag says, since the group rows
    // already show its value. Hiding can change which column is last, so the fit follows.
    for (int i = 0; i < Columns(); ++i)
        mView->setColumnHidden(i, !mColumns[static_cast<size_t>(i)].visible || mGroupColumn == i + 1);
    FitLastColumn();
}

int vbalGrid::ColumnIndex(const QString& key) const
{
    for (size_t i = 0; i < mColumns.size(); ++i) {
        if (mColumns[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// An empty key means the column was given by number. An unknown key yields 0 from ColumnIndex and
// a column built from an empty key has number 0, so both end in the same error as a number out of
// range.
int vbalGrid::Col(const GridColumn& column) const
{
    const int index = column.Key().isEmpty() ? column.Index() : ColumnIndex(column.Key());
    if (index < 1 || index > Columns())
        InvalidColumn();
    return index;
}

QString vbalGrid::ColumnKey(int column) const { return mColumns[static_cast<size_t>(Col(column) - 1)].key; }
QString vbalGrid::ColumnHeader(GridColumn column) const { return mColumns[static_cast<size_t>(Col(column) - 1)].header; }

int vbalGrid::ColumnWidth(GridColumn column) const
{
    const int c = Col(column);
    // For a visible column this is the width on screen, which for a stretched last column can be
    // more than the stored one.
    return mView->isColumnHidden(c - 1) ? mColumns[static_cast<size_t>(c - 1)].width : mView->columnWidth(c - 1);
}

void vbalGrid::SetColumnWidth(GridColumn column, int width)
{
    const int c = Col(column);
    mColumns[static_cast<size_t>(c - 1)].width = width;
    mSettingWidths = true;
    mView->setColumnWidth(c - 1, width);
    mSettingWidths = false;
    FitLastColumn();
}

int vbalGrid::ColumnSortType(GridColumn column) const { return mColumns[static_cast<size_t>(Col(column) - 1)].sortType; }
int vbalGrid::ColumnSortOrder(GridColumn column) const { return mColumns[static_cast<size_t>(Col(column) - 1)].sortOrder; }
void vbalGrid::SetColumnSortOrder(GridColumn column, int order) { mColumns[static_cast<size_t>(Col(column) - 1)].sortOrder = order; }

void vbalGrid::SetColumnIsGrouped(GridColumn column, bool grouped)
{
    // One column at most is grouped: grouping a second replaces the first, and ungrouping a column
    // that isn't the grouped one leaves the grouping as it is. The sort runs in either case,
    // because it is what builds or removes the group rows.
    const int c = Col(column);
    if (grouped)
        mGroupColumn = c;
    else if (mGroupColumn == c)
        mGroupColumn = 0;
    ApplyColumnVisibility();
    Sort();
}

QTreeWidgetItem* vbalGrid::Item(int row) const
{
    if (row < 1 || row > Rows())
        InvalidRow();
    return mView->topLevelItem(row - 1);
}

int vbalGrid::AddRow(long itemData, const QString& key)
{
    // The check walks the rows already there, so filling a grid with keyed rows gets slower as it
    // grows; rows without a key skip it. Unlike column keys, row keys are compared with case.
    if (!key.isEmpty() && RowByKey(key) > 0)
        throw QbError(QStringLiteral("Row key '%1' is already used").arg(key));
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(0, RoleItemData, QVariant::fromValue<qlonglong>(itemData));
    item->setData(0, RoleKey, key);
    // The row goes to the end without sorting or hiding, so it shows even when the group above it
    // is collapsed, until group visibility is next applied.
    mView->addTopLevelItem(item);
    return Rows();
}

// The selection of the other rows stays as it was: removing the selected row leaves none selected.
void vbalGrid::RemoveRow(int row)
{
    QTreeWidgetItem* item = Item(row);
    const bool wasSelected = item->isSelected();
    QList<QTreeWidgetItem*> others = mView->selectedItems();
    others.removeAll(item);
    {
        // Deleting an item can make the tree select a neighbour. Signals stay blocked until the
        // old selection is back, so listeners never see that in-between state and get one
        // SelectionChange at the end, only if the removed row was selected.
        const QSignalBlocker blocker(mView);
        // Deleting the item also takes it out of the tree. A group row stays even when its last
        // data row goes, until the next sort.
        delete item;
        if (wasSelected) {
            mView->clearSelection();
            for (QTreeWidgetItem* other : others)
                other->setSelected(true);
        }
    }
    if (wasSelected)
        emit SelectionChange();
}

int vbalGrid::Rows() const
{
    return mView->topLevelItemCount();
}

long vbalGrid::RowItemData(int row) const
{
    return static_cast<long>(Item(row)->data(0, RoleItemData).toLongLong());
}

QString vbalGrid::RowKey(int row) const
{
    return Item(row)->data(0, RoleKey).toString();
}

int vbalGrid::RowByKey(const QString& key) const
{
    for (int row = 1; row <= Rows(); ++row) {
        if (RowKey(row) == key)
            return row;
    }
    return 0;
}

bool vbalGrid::RowIsGroup(int row) const
{
    return Item(row)->data(0, RoleIsGroup).toBool();
}

int vbalGrid::RowGroupState(int row) const
{
    QTreeWidgetItem* item = Item(row);
    return item->data(0, RoleIsGroup).toBool() ? item->data(0, RoleGroupState).toInt() : 0;
}

void vbalGrid::SetRowGroupState(int row, int state)
{
    QTreeWidgetItem* item = Item(row);
    // Calls for data rows are ignored, so a caller needn't check the kind of row first.
    if (!item->data(0, RoleIsGroup).toBool())
        return;
    item->setData(0, RoleGroupState, state);
    ApplyGroupLook(item);
    ApplyGroupVisibility();
}

// One pass carries the state of the latest group row down to the data rows below it. For a
// collapsed group with two rows, then an expanded one with one row, the first two are hidden and
// the third shows. Data rows above the first group row stay visible.
void vbalGrid::ApplyGroupVisibility()
{
    bool hidden = false;
    for (int i = 0; i < Rows(); ++i) {
        QTreeWidgetItem* item = mView->topLevelItem(i);
        if (item->data(0, RoleIsGroup).toBool()) {
            hidden = item->data(0, RoleGroupState).toInt() == 0;
            item->setHidden(false);
        } else {
            item->setHidden(hidden);
        }
    }
}

QString vbalGrid::CellText(int row, GridColumn column) const
{
    return Item(row)->text(Col(column) - 1);
}

void vbalGrid::SetCellText(int row, GridColumn column, const QString& text)
{
    Item(row)->setText(Col(column) - 1, text);
}

int vbalGrid::CellIcon(int row, GridColumn column) const
{
    const QVariant icon = Item(row)->data(Col(column) - 1, RoleCellIcon);
    // An invalid value means no icon was ever set, which must be told apart from index 0, a real
    // picture.
    return icon.isValid() ? icon.toInt() : -1;
}

void vbalGrid::SetCellIcon(int row, GridColumn column, int icon)
{
    QTreeWidgetItem* item = Item(row);
    const int c = Col(column) - 1;
    item->setData(c, RoleCellIcon, icon);
    ApplyIcon(item, c);
}

void vbalGrid::ApplyIcon(QTreeWidgetItem* item, int column) const
{
    // A group row carries its expand mark as the icon of column 0, and setting a cell icon would
    // wipe it out.
    if (item->data(0, RoleIsGroup).toBool())
        return;
    const QVariant icon = item->data(column, RoleCellIcon);
    item->setIcon(column, mImages && icon.isValid() ? mImages->Icon(icon.toInt()) : QIcon());
}

void vbalGrid::SetCellItemData(int row, GridColumn column, long itemData)
{
    Item(row)->setData(Col(column) - 1, RoleCellItemData, QVariant::fromValue<qlonglong>(itemData));
}

void vbalGrid::SetCellBackColor(int row, GridColumn column, long color)
{
    Item(row)->setBackground(Col(column) - 1, modColor::ToQColor(color));
}

int vbalGrid::SelectedRow() const
{
    // The current row wins if it is selected. With multiple selection it may have been deselected
    // by itself; then the lowest selected row number is taken, by comparison, as selectedItems
    // promises no row order.
    QTreeWidgetItem* current = mView->currentItem();
    if (current && current->isSelected())
        return mView->indexOfTopLevelItem(current) + 1;
    const QList<QTreeWidgetItem*> selected = mView->selectedItems();
    int first = 0;
    for (QTreeWidgetItem* item : selected) {
        const int row = mView->indexOfTopLevelItem(item) + 1;
        if (first == 0 || row < first)
            first = row;
    }
    return first;
}

int vbalGrid::SelectionCount() const
{
    return static_cast<int>(mView->selectedItems().size());
}

bool vbalGrid::CellSelected(int row, GridColumn column) const
{
    // Called for its check alone: selection covers whole rows, but a bad column still throws.
    Col(column);
    return Item(row)->isSelected();
}

void vbalGrid::SetCellSelected(int row, GridColumn column, bool selected)
{
    Col(column);
    QTreeWidgetItem* item = Item(row);
    if (!selected) {
        item->setSelected(false);
        return;
    }
    if (MultiSelect()) {
        // Select adds to the rows already chosen. Making the item current as well means
        // SelectedRow then answers with this row.
        mView->setCurrentItem(item, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    } else {
        mView->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void vbalGrid::ClearSelection()
{
    mView->clearSelection();
}

void vbalGrid::EnsureCellVisible(int row, GridColumn column)
{
    Col(column);
    mView->scrollToItem(Item(row));
}

int vbalGrid::CompareRows(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const
{
    const auto compareCells = [a, b](int c, int type) {
        if (type == GridSort::Icon) {
            const int ia = a->data(c, RoleCellIcon).isValid() ? a->data(c, RoleCellIcon).toInt() : -1;
            const int ib = b->data(c, RoleCellIcon).isValid() ? b->data(c, RoleCellIcon).toInt() : -1;
            return ia < ib ? -1 : ia > ib ? 1 : 0;
        }
        const QString ta = a->text(c);
        const QString tb = b->text(c);
        // By number "9" comes before "10", which text order would reverse. A text that is no
        // number goes before one that is: "abc" against "5" gives -1. Two such texts fall through
        // to the text comparison.
        if (type == GridSort::Numeric) {
            const auto na = modNumber::ParseNumber(ta);
            const auto nb = modNumber::ParseNumber(tb);
            if (na && nb)
                return *na < *nb ? -1 : *na > *nb ? 1 : 0;
            if (na || nb)
                return na ? 1 : -1;
        }
        const int r = ta.compare(tb, Qt::CaseInsensitive);
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    };
    // The grouped column is compared first wherever it stands in the sort list, so that equal
    // values end up side by side and Rebuild makes one group row for each. It is compared as text
    // ignoring case, the same test Rebuild uses; its sort entry decides only the direction.
    if (mGroupColumn > 0) {
        const int position = mSortObject.IndexOf(mGroupColumn);
        int r = compareCells(mGroupColumn - 1, GridSort::Text);
        if (position > 0 && mSortObject.SortOrder(position) == GridSort::Descending)
            r = -r;
        if (r != 0)
            return r;
    }
    for (int position = 1; position <= mSortObject.Count(); ++position) {
        const int column = mSortObject.SortColumn(position);
        // Leaves out entries whose column was never set or no longer exists, and the grouped
        // column, which was dealt with above.
        if (column < 1 || column > Columns() || column == mGroupColumn)
            continue;
        int r = compareCells(column - 1, mSortObject.SortType(position));
        if (mSortObject.SortOrder(position) == GridSort::Descending)
            r = -r;
        if (r != 0)
            return r;
    }
    return 0;
}

void vbalGrid::Sort()
{
    std::vector<QTreeWidgetItem*> dataRows;
    for (int i = 0; i < Rows(); ++i) {
        QTreeWidgetItem* item = mView->topLevelItem(i);
        if (!item->data(0, RoleIsGroup).toBool())
            dataRows.push_back(item);
    }
    // A stable sort keeps rows that compare equal in their present order, so without grouping or
    // sort entries the rows stay as they are.
    std::stable_sort(dataRows.begin(), dataRows.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return CompareRows(a, b) < 0; });
    Rebuild(std::move(dataRows));
}

QTreeWidgetItem* vbalGrid::NewGroupRow(const QString& value, int state) const
{
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(0, RoleItemData, QVariant::fromValue<qlonglong>(0));
    item->setData(0, RoleIsGroup, true);
    item->setData(0, RoleGroupState, state);
    // The value goes into column 0 because the row is later spanned from there, and Rebuild reads
    // it back from there. It is also put in the grouped column, so CellText for that column
    // answers on group rows too.
    item->setText(0, value);
    if (mGroupColumn > 1)
        item->setText(mGroupColumn - 1, value);
    ApplyGroupLook(item);
    return item;
}

void vbalGrid::ApplyGroupLook(QTreeWidgetItem* item) const
{
    item->setIcon(0, GroupMark(item->data(0, RoleGroupState).toInt() != 0));
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    const QColor back = modColor::ToQColor(mGroupRowBackColor);
    for (int c = 0; c < std::max(1, Columns()); ++c)
        item->setBackground(c, back);
}

// Takes over the order in dataRows, which must hold every data row of the grid: the tree is
// emptied first, and a row missing from the list would not come back.
void vbalGrid::Rebuild(std::vector<QTreeWidgetItem*> dataRows)
{
    // Emptying and refilling the tree disturbs the selection, which is restored below; blocked
    // signals keep a sort from raising SelectionChange.
    const QSignalBlocker blocker(mView);
    QTreeWidgetItem* current = mView->currentItem();
    QMap<QString, int> states;
    std::set<QTreeWidgetItem*> selected;
    for (QTreeWidgetItem* item : mView->selectedItems())
        selected.insert(item);
    std::vector<QTreeWidgetItem*> groups;
    while (mView->topLevelItemCount() > 0) {
        QTreeWidgetItem* item = mView->takeTopLevelItem(0);
        if (item->data(0, RoleIsGroup).toBool()) {
            // States are remembered by lower-case value because the group rows themselves are
            // replaced.
            states.insert(item->text(0).toLower(), item->data(0, RoleGroupState).toInt());
            groups.push_back(item);
        }
    }
    for (QTreeWidgetItem* group : groups) {
        // The pointer must leave current and selected before the item is deleted, or the restoring
        // steps below would use a dead item.
        if (group == current)
            current = nullptr;
        selected.erase(group);
        delete group;
    }

    QList<QTreeWidgetItem*> rows;
    QString lastValue;
    bool first = true;
    for (QTreeWidgetItem* item : dataRows) {
        if (mGroupColumn > 0) {
            const QString value = item->text(mGroupColumn - 1);
            // Rows valued "Blue", "Red" and "red" get two group rows, as case is ignored. The
            // first flag matters when the first value is empty: it equals the initial lastValue
            // and would otherwise get no group row. A value not seen before starts expanded.
            if (first || value.compare(lastValue, Qt::CaseInsensitive) != 0)
                rows << NewGroupRow(value, states.value(value.toLower(), 1));
            lastValue = value;
            first = false;
        }
        rows << item;
    }
    mView->addTopLevelItems(rows);
    // Spanning is a setting of the view, so it can be made only once the items are in the tree.
    for (QTreeWidgetItem* item : rows) {
        if (!item->data(0, RoleIsGroup).toBool())
            item->setFirstColumnSpanned(false);
        else
            item->setFirstColumnSpanned(true);
    }
    // NoUpdate moves the current row without selecting it; the selection is put back separately
    // from the saved set.
    if (current)
        mView->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
    // Taking the rows out lost their hidden state, so this has to come after they are all back.
    ApplyGroupVisibility();
}

void vbalGrid::CellFromPoint(int x, int y, int& row, int& column) const
{
    row = 0;
    column = 0;
    // The point counts from the grid's own corner, while the tree looks up points from its
    // viewport, which begins below the header.
    const QPoint at = mView->viewport()->mapFrom(this, QPoint(x, y));
    const QModelIndex index = mView->indexAt(at);
    if (!index.isValid())
        return;
    row = mView->indexOfTopLevelItem(mView->itemAt(at)) + 1;
    column = index.column() + 1;
}

QRect vbalGrid::RowRect(int row) const
{
    return mView->visualItemRect(Item(row));
}

QWidget* vbalGrid::Viewport() const
{
    return mView->viewport();
}

bool vbalGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mView && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Sent before the tree handles the key, so on an arrow key a listener still sees the old
        // selection.
        emit KeyDown(VbKeys::KeyCode(key->key()), VbKeys::ShiftState(key->modifiers()));
    } else if (watched == mView->viewport()) {
        // The viewport is watched rather than the grid because a scroll bar that appears narrows
        // it while the grid keeps its size.
        if (event->type() == QEvent::Resize) {
            FitLastColumn();
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The point is moved to the grid's corner and then turned into twips: at 15 twips per
            // pixel, pixel 10 becomes 150. CellFromPoint takes pixels, so a listener must convert
            // back before calling it.
            const QPoint at = mView->viewport()->mapTo(this, mouse->position().toPoint());
            emit MouseDown(VbKeys::Button(mouse->button()), VbKeys::ShiftState(mouse->modifiers()),
                           at.x() * gTwipsPerPixelX, at.y() * gTwipsPerPixelY);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            emit DblClick();
        }
    }
    // The base class returns false, so the tree still gets the events that were announced.
    return QWidget::eventFilter(watched, event);
}
