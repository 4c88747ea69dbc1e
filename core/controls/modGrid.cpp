#include "core/controls/modGrid.h"

#include "core/controls/vbalGrid.h"

#include <QWidget>
#include <exception>

namespace modGrid {

namespace {
// Grid steps of these procedures fail on their own: one that fails is skipped, the next runs.
template <class Step>
void Try(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}
} // namespace

bool GridHasSelectedItem(const vbalGrid& grid)
{
    const int row = grid.SelectedRow();
    return row > 0 && grid.RowItemData(row) != 0 && !grid.RowIsGroup(row);
}

void GridSelectRow(vbalGrid& grid, int row)
{
    Try([&] {
        if (row > 0 && row <= grid.Rows() && !grid.RowIsGroup(row)) {
            grid.SetCellSelected(row, 1, true);
            grid.EnsureCellVisible(row, 1);
        }
    });
}

void GridSelectItemData(vbalGrid& grid, long itemData)
{
    for (int row = 1; row <= grid.Rows(); ++row) {
        bool found = false;
        Try([&] { found = !grid.RowIsGroup(row) && grid.RowItemData(row) == itemData; });
        if (found) {
            Try([&] { grid.SetCellSelected(row, 1, true); });
            Try([&] { grid.EnsureCellVisible(row, 1); });
            return;
        }
    }
}

void GridExpandGroups(vbalGrid& grid)
{
    for (int row = 1; row <= grid.Rows(); ++row) {
        Try([&] {
            if (grid.RowIsGroup(row))
                grid.SetRowGroupState(row, 1);
        });
    }
}

void GridSelectAll(vbalGrid& grid)
{
    grid.SetRedraw(false);
    for (int row = grid.Rows(); row >= 1; --row)
        Try([&] { grid.SetCellSelected(row, 1, true); });
    grid.SetRedraw(true);
}

void GridSortByColumn(vbalGrid& grid, int column, bool forceAscending)
{
    grid.SetRedraw(false);
    vbalGridSortObject& sort = grid.SortObject();
    long selectedItemData = 0;
    Try([&] { selectedItemData = grid.RowItemData(grid.SelectedRow()); });
    Try([&] { grid.ClearSelection(); });
    Try([&] { sort.Clear(); });
    int position = 0;
    Try([&] { position = sort.IndexOf(column); });
    if (position < 1)
        position = sort.Count() + 1;
    Try([&] {
        sort.SetSortColumn(position, column);
        sort.SetSortType(position, grid.ColumnSortType(column));
    });
    Try([&] {
        const int order = forceAscending || grid.ColumnSortOrder(column) == 2 ? 1 : 2;
        grid.SetColumnSortOrder(column, order);
        sort.SetSortOrder(position, order);
    });
    Try([&] { grid.Sort(); });
    GridExpandGroups(grid);
    GridSelectItemData(grid, selectedItemData);
    grid.SetRedraw(true);
}

void FrameControl(const QWidget& control, QWidget& frame)
{
    const QRect r = control.geometry();
    frame.setGeometry(r.x() - 1, r.y() - 1, r.width() + 2, r.height() + 2);
}

} // namespace modGrid
