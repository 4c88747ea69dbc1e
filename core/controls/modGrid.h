#pragma once
// Procedures on the program's grids: is a record row selected, select a row by number or by its
// record id, expand every group, select every row, sort by one column keeping the selection, and
// frame a control with a thin rectangle.
class QWidget;
class vbalGrid;

namespace modGrid {

// True when a data row (not a group row) whose item data is not 0 is selected.
bool GridHasSelectedItem(const vbalGrid& grid);
// Selects and shows a data row; a row out of range or a group row changes nothing.
void GridSelectRow(vbalGrid& grid, int row);
// Selects and shows the first data row with that item data; no match changes nothing.
void GridSelectItemData(vbalGrid& grid, long itemData);
void GridExpandGroups(vbalGrid& grid);
void GridSelectAll(vbalGrid& grid);
// Sorts by one column: descending unless the column is descending already or ascending is
// forced; the row that was selected is selected again.
void GridSortByColumn(vbalGrid& grid, int column, bool forceAscending);
// Places the frame one pixel outside the control on every side.
void FrameControl(const QWidget& control, QWidget& frame);

} // namespace modGrid
