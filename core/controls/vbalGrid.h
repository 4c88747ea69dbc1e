#pragma once
// The grouped grid of the program's lists (products, styles, categories, My Lists, texts): rows
// numbered from 1, each a data row with item data or a group row heading the data rows of one
// value of the grouped column; columns known by key; row selection; sorting through a sort
// object; icons from an image list. It stands in for the outside grid component the program was
// built on and keeps that component's member names, so a window reads as it always did.
#include <QString>
#include <QWidget>
#include <vector>

class ImageList;
class QTreeWidget;
class QTreeWidgetItem;

namespace GridSort {
// Comparison types of a column.
constexpr int Text = 0;      // text, ignoring case
constexpr int Numeric = 100; // as numbers; texts that are no number come first
constexpr int Icon = 300;    // by the cell's icon index
// Sort orders.
constexpr int None = 0;
constexpr int Ascending = 1;
constexpr int Descending = 2;
} // namespace GridSort

// A column given by its number (from 1) or by its key.
class GridColumn {
public:
    GridColumn(int index) : mIndex(index) {}
    GridColumn(const QString& key) : mKey(key) {}
    GridColumn(const char* key) : mKey(QString::fromUtf8(key)) {}
    int Index() const { return mIndex; }
    const QString& Key() const { return mKey; }

private:
    int mIndex = 0;
    QString mKey;
};

// The ordered list of sort columns that vbalGrid::Sort applies, first entry first. Positions
// count from 1; setting an entry at Count() + 1 appends one.
class vbalGridSortObject {
public:
    void Clear() { mEntries.clear(); }
    int Count() const { return static_cast<int>(mEntries.size()); }
    // The position of a column in the list, 0 when it is not in it.
    int IndexOf(int column) const;
    int SortColumn(int position) const;
    void SetSortColumn(int position, int column);
    int SortType(int position) const;
    void SetSortType(int position, int type);
    int SortOrder(int position) const;
    void SetSortOrder(int position, int order);

private:
    struct Entry {
        int column = 0;
        int type = GridSort::Text;
        int order = GridSort::Ascending;
    };
    Entry& At(int position);
    const Entry& At(int position) const;
    std::vector<Entry> mEntries;
};

class vbalGrid : public QWidget {
    Q_OBJECT
public:
    explicit vbalGrid(QWidget* parent = nullptr);
    ~vbalGrid() override;

    // Set-up.
    void SetImageList(const ImageList* images);
    void SetMultiSelect(bool multiSelect);
    bool MultiSelect() const;
    void SetGridLines(bool on);
    void SetStretchLastColumn(bool on);
    void SetHeaderButtons(bool clickable);
    void SetGroupRowBackColor(long color);
    void SetBorder(bool on);

    // Painting: false suspends it while many changes are made.
    bool Redraw() const { return mRedraw; }
    void SetRedraw(bool on);

    // Rows, with columns too when asked.
    void Clear(bool columnsToo = false);

    // Columns. Widths are in pixels; a key is unique within the grid.
    void AddColumn(const QString& key, const QString& header = QString(), int width = 64,
                   int sortType = GridSort::Text, bool visible = true);
    // Ends a set-up of columns (the columns are usable as soon as they are added).
    void ApplyColumns();
    int Columns() const { return static_cast<int>(mColumns.size()); }
    // The number of the column with that key, 0 when there is none.
    int ColumnIndex(const QString& key) const;
    QString ColumnKey(int column) const;
    QString ColumnHeader(GridColumn column) const;
    int ColumnWidth(GridColumn column) const;
    void SetColumnWidth(GridColumn column, int width);
    int ColumnSortType(GridColumn column) const;
    int ColumnSortOrder(GridColumn column) const;
    void SetColumnSortOrder(GridColumn column, int order);
    // Grouping by one column: group rows are built for its values at once (and after every
    // Sort), the column itself is hidden while grouped. Rows added while grouped stand last
    // until the next Sort.
    void SetColumnIsGrouped(GridColumn column, bool grouped);

    // Rows. AddRow appends a data row; Rows() is then its number.
    int AddRow(long itemData = 0, const QString& key = QString());
    void RemoveRow(int row);
    int Rows() const;
    long RowItemData(int row) const;
    QString RowKey(int row) const;
    // The number of the row with that key, 0 when there is none.
    int RowByKey(const QString& key) const;
    bool RowIsGroup(int row) const;
    // 1 expanded, 0 collapsed; data rows of a collapsed group are hidden.
    int RowGroupState(int row) const;
    void SetRowGroupState(int row, int state);

    // Cells. Icons are indexes into the image list, -1 for none.
    QString CellText(int row, GridColumn column) const;
    void SetCellText(int row, GridColumn column, const QString& text);
    int CellIcon(int row, GridColumn column) const;
    void SetCellIcon(int row, GridColumn column, int icon);
    void SetCellItemData(int row, GridColumn column, long itemData);
    void SetCellBackColor(int row, GridColumn column, long color);

    // Selection (whole rows). SelectedRow is 0 when no row is selected.
    int SelectedRow() const;
    int SelectionCount() const;
    bool CellSelected(int row, GridColumn column) const;
    // Selecting a row in a single-selection grid replaces the selection.
    void SetCellSelected(int row, GridColumn column, bool selected);
    void ClearSelection();
    void EnsureCellVisible(int row, GridColumn column);

    // Sorting.
    vbalGridSortObject& SortObject() { return mSortObject; }
    void Sort();

    // The row and column under a point of the grid in pixels; 0 and 0 when none.
    void CellFromPoint(int x, int y, int& row, int& column) const;
    // Where a row is drawn, in the coordinates of Viewport(); for tests and pop-ups.
    QRect RowRect(int row) const;
    QWidget* Viewport() const;

signals:
    void SelectionChange();
    void DblClick();
    // Key code and shift state as in VbKeys.
    void KeyDown(int keyCode, int shift);
    // Button (1 left, 2 right), shift state, and the point in twips.
    void MouseDown(int button, int shift, int x, int y);
    void ColumnHeaderClick(int column);
    // A column's width changed by the user, in pixels.
    void ColumnWidthChanged(int column, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        QString key;
        QString header;
        int width = 64;
        int sortType = GridSort::Text;
        int sortOrder = GridSort::None;
        bool visible = true;
    };

    int Col(const GridColumn& column) const;
    QTreeWidgetItem* Item(int row) const;
    void ApplyHeader();
    // Widens the last visible column to the grid's right edge when the grid stretches it.
    void FitLastColumn();
    void ApplyColumnVisibility();
    void ApplyIcon(QTreeWidgetItem* item, int column) const;
    void ApplyGroupLook(QTreeWidgetItem* item) const;
    void ApplyGroupVisibility();
    QTreeWidgetItem* NewGroupRow(const QString& value, int state) const;
    // Puts the data rows back in the given order, with a group row before each run of one value
    // of the grouped column; group rows keep their state by value.
    void Rebuild(std::vector<QTreeWidgetItem*> dataRows);
    int CompareRows(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;

    QTreeWidget* mView;
    std::vector<Column> mColumns;
    vbalGridSortObject mSortObject;
    const ImageList* mImages = nullptr;
    int mGroupColumn = 0;
    long mGroupRowBackColor;
    bool mRedraw = true;
    bool mSettingWidths = false;
    bool mStretchLast = true;
};
