/*
 * Drives vbalGrid and the modGrid helpers over four sample designs, then checks the icon list, the
 * column widths and the tooltips for cut text. Rows and columns count from 1, and a selected row
 * of 0 means none. Each row carries its record's id as item data, while heading rows made by
 * grouping carry 0. Sorting and grouping renumber the rows, so a record has to be found again by
 * its item data and not by its old row number. Columns are added first and applied with
 * ApplyColumns before rows are filled.
 */
#include "core/Globals.h"
#include "core/controls/ImageList.h"
#include "core/controls/modGrid.h"
#include "core/controls/vbalGrid.h"
#include "core/controls/clsCutTextTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid of designs: icon, number, description and category, as the product window fills it.
class DesignGrid : public ::testing::Test {
protected:
    vbalGrid grid;

    void SetUp() override
    {
        // Fixes the global scale at 15 twips to a pixel, so that mouse positions can be checked
        // whatever the display.
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        grid.resize(400, 300);
        grid.SetImageList(&AvuImages());
        grid.AddColumn(QStringLiteral("ICO"), QString(), 20, GridSort::Icon);
        grid.AddColumn(QStringLiteral("PRODUCT_NB"), QStringLiteral("#"), 65, GridSort::Numeric);
        grid.AddColumn(QStringLiteral("PRODUCT_DESC"), QStringLiteral("Description"), 125);
        grid.AddColumn(QStringLiteral("PRODUCT_CATEGORY_TX"), QString(), 200);
        grid.ApplyColumns();
        // The numbers sort as 9, 10, 20, 100 by value but as 10, 100, 20, 9 by text, so a wrong
        // kind of sort shows up. Two designs share the category Standard, which gives one group
        // more than one row.
        AddDesign(11, "100", "Shipping", "Standard");
        AddDesign(12, "9", "Return address", "Standard");
        AddDesign(13, "20", "Round", "Specialty");
        AddDesign(14, "10", "Name badge", "Badges");
    }

    // Appends a row and fills its cells both by column key and by column number; column 3 is
    // PRODUCT_DESC.
    void AddDesign(long id, const char* number, const char* description, const char* category)
    {
        const int row = grid.AddRow(id);
        grid.SetCellIcon(row, "ICO", AvuIcon::LabelSheet);
        grid.SetCellText(row, "PRODUCT_NB", QString::fromUtf8(number));
        grid.SetCellText(row, 3, QString::fromUtf8(description));
        grid.SetCellText(row, "PRODUCT_CATEGORY_TX", QString::fromUtf8(category));
    }

    // Lists the rows from the top, records by their number and headings as their text in brackets,
    // so one comparison covers both order and grouping.
    QStringList Numbers() const
    {
        QStringList numbers;
        for (int row = 1; row <= grid.Rows(); ++row)
            numbers << (grid.RowIsGroup(row) ? QStringLiteral("[") + grid.CellText(row, 1) + QStringLiteral("]")
                                             : grid.CellText(row, 2));
        return numbers;
    }

    // The row's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the grid.
    void ClickRow(int row)
    {
        grid.show();
        QTest::mouseClick(grid.Viewport(), Qt::LeftButton, {}, grid.RowRect(row).center());
    }
};

} // namespace

TEST(GridLines, ARowOfTextLeavesItsLowestInkAboveTheGridLine)
{
    vbalGrid grid;
    grid.resize(400, 300);
    grid.SetGridLines(true);
    grid.AddColumn(QStringLiteral("CODE"), QStringLiteral("Code"), 200);
    grid.ApplyColumns();
    grid.SetCellText(grid.AddRow(1), 1, QStringLiteral("APP_TITLE gjpq"));
    grid.show();
    // The letters g, j, p and q reach below the baseline; two pixels beyond the font's height keep
    // them off the grid line.
    EXPECT_GE(grid.RowRect(1).height(), QFontMetrics(grid.font()).height() + 2);
}

TEST_F(DesignGrid, RowsKeepTheirItemDataTextsAndIcons)
{
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Columns(), 4);
    EXPECT_EQ(grid.ColumnIndex(QStringLiteral("PRODUCT_DESC")), 3);
    EXPECT_EQ(grid.ColumnKey(2), QStringLiteral("PRODUCT_NB"));
    EXPECT_EQ(grid.RowItemData(2), 12);
    EXPECT_EQ(grid.CellText(2, "PRODUCT_DESC"), QStringLiteral("Return address"));
    EXPECT_EQ(grid.CellIcon(2, 1), AvuIcon::LabelSheet);
    // A cell that was given no icon reports -1, because 0 is a valid picture index.
    EXPECT_EQ(grid.CellIcon(2, 2), -1);
    EXPECT_ANY_THROW(grid.CellText(5, 1));
    EXPECT_ANY_THROW(grid.AddColumn(QStringLiteral("ICO")));
    // The rows below move up, so id 12 goes from row 2 to row 1.
    grid.RemoveRow(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.RowItemData(1), 12);
    // Without an argument the rows go and the columns stay; with true the columns go as well.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Columns(), 4);
    grid.Clear(true);
    EXPECT_EQ(grid.Columns(), 0);
}

TEST_F(DesignGrid, ASelectedRecordRowIsOneThatIsNeitherAGroupNorWithoutItemData)
{
    EXPECT_EQ(grid.SelectedRow(), 0);
    EXPECT_FALSE(modGrid::GridHasSelectedItem(grid));
    modGrid::GridSelectRow(grid, 2);
    EXPECT_EQ(grid.SelectedRow(), 2);
    EXPECT_TRUE(modGrid::GridHasSelectedItem(grid));

    // A row with item data 0 can be selected but stands for no record.
    const int noRecord = grid.AddRow(0);
    grid.SetCellSelected(noRecord, 1, true);
    EXPECT_FALSE(modGrid::GridHasSelectedItem(grid));

    grid.SetColumnIsGrouped("PRODUCT_CATEGORY_TX", true);
    ASSERT_TRUE(grid.RowIsGroup(1));
    grid.SetCellSelected(1, 1, true);
    EXPECT_FALSE(modGrid::GridHasSelectedItem(grid));
}

TEST_F(DesignGrid, SelectingARowOutOfRangeOrAGroupRowChangesNothing)
{
    modGrid::GridSelectRow(grid, 3);
    // With rows 1 to 4, these values lie just outside either end or below zero. The earlier
    // selection must survive each of them.
    for (int row : {0, 5, -1})
        modGrid::GridSelectRow(grid, row);
    EXPECT_EQ(grid.SelectedRow(), 3);
    grid.SetColumnIsGrouped("PRODUCT_CATEGORY_TX", true);
    // Grouping has shifted the rows, so the selected row number is read again before the heading
    // in row 1 is tried.
    const int selected = grid.SelectedRow();
    modGrid::GridSelectRow(grid, 1);
    EXPECT_EQ(grid.SelectedRow(), selected);
}

TEST_F(DesignGrid, SelectingByItemDataTakesTheUpperOfTwoRowsAndSkipsGroupRows)
{
    // Id 12 now stands in rows 2 and 5, and the upper one must win.
    AddDesign(12, "30", "Second twelve", "Zeta");
    modGrid::GridSelectItemData(grid, 12);
    EXPECT_EQ(grid.SelectedRow(), 2);
    grid.ClearSelection();
    modGrid::GridSelectItemData(grid, 0);
    EXPECT_EQ(grid.SelectedRow(), 0);
    // The new headings carry item data 0. Without skipping group rows, this search would select
    // the first heading.
    grid.SetColumnIsGrouped("PRODUCT_CATEGORY_TX", true);
    modGrid::GridSelectItemData(grid, 0);
    EXPECT_EQ(grid.SelectionCount(), 0);
}

TEST_F(DesignGrid, SortingAColumnTogglesAndKeepsTheSelectedRecord)
{
    modGrid::GridSelectItemData(grid, 13);
    // True forces ascending order; false turns the column's present order round.
    modGrid::GridSortByColumn(grid, 2, true);
    EXPECT_EQ(Numbers(), QStringList({"9", "10", "20", "100"}));
    // The selection follows the record and not the row: id 13 is in row 3 when ascending but in
    // row 2 when descending.
    EXPECT_EQ(grid.RowItemData(grid.SelectedRow()), 13);
    modGrid::GridSortByColumn(grid, 2, false);
    EXPECT_EQ(Numbers(), QStringList({"100", "20", "10", "9"}));
    modGrid::GridSortByColumn(grid, 2, false);
    EXPECT_EQ(Numbers(), QStringList({"9", "10", "20", "100"}));
    modGrid::GridSortByColumn(grid, 2, true);
    // A second forced sort must not toggle the column back to descending.
    modGrid::GridSortByColumn(grid, 2, true);
    EXPECT_EQ(Numbers(), QStringList({"9", "10", "20", "100"}));
    EXPECT_EQ(grid.RowItemData(grid.SelectedRow()), 13);
    EXPECT_TRUE(grid.Redraw());
}

TEST_F(DesignGrid, SortingWithNothingSelectedLeavesNothingSelected)
{
    modGrid::GridSortByColumn(grid, 3, false);
    // Shipping comes last in the alphabet, so finding it in row 1 rules out an ascending sort.
    EXPECT_EQ(grid.CellText(1, 3), QStringLiteral("Shipping"));
    EXPECT_EQ(grid.SelectionCount(), 0);
}

TEST_F(DesignGrid, GroupingBuildsAHeadingRowPerCategoryThatCollapsesItsRows)
{
    grid.SetColumnIsGrouped("PRODUCT_CATEGORY_TX", true);
    modGrid::GridSortByColumn(grid, 2, true);
    // Three headings and four records make seven rows. The headings are in alphabetical order, and
    // the numeric sort works within each group, so 9 comes before 100 under Standard.
    EXPECT_EQ(Numbers(), QStringList({"[Badges]", "10", "[Specialty]", "20", "[Standard]", "9", "100"}));
    EXPECT_EQ(grid.RowItemData(1), 0);
    EXPECT_EQ(grid.RowGroupState(1), 1);
    // Row 5 is the Standard heading. Collapsed rows keep their row numbers but have an empty
    // rectangle, which is how row 6 shows that it is hidden.
    grid.SetRowGroupState(5, 0);
    EXPECT_TRUE(grid.RowRect(6).isEmpty());
    modGrid::GridExpandGroups(grid);
    EXPECT_EQ(grid.RowGroupState(5), 1);
    EXPECT_FALSE(grid.RowRect(6).isEmpty());
}

TEST_F(DesignGrid, SelectAllSelectsEveryRowOfAMultiSelectGrid)
{
    grid.SetMultiSelect(true);
    modGrid::GridSelectAll(grid);
    EXPECT_EQ(grid.SelectionCount(), 4);
    EXPECT_TRUE(grid.Redraw());

    // This grid has no columns either, so sorting by column 1 must cope with a column that doesn't
    // exist.
    vbalGrid empty;
    modGrid::GridSelectAll(empty);
    modGrid::GridSortByColumn(empty, 1, false);
    modGrid::GridExpandGroups(empty);
    EXPECT_EQ(empty.SelectionCount(), 0);
}

TEST_F(DesignGrid, TheUsersClicksKeysAndDoubleClicksReachTheWindow)
{
    // The spies record only what is emitted after they are made, so they must exist before the
    // first click.
    QSignalSpy selection(&grid, &vbalGrid::SelectionChange);
    QSignalSpy keys(&grid, &vbalGrid::KeyDown);
    QSignalSpy doubleClicks(&grid, &vbalGrid::DblClick);
    QSignalSpy mouse(&grid, &vbalGrid::MouseDown);
    ClickRow(3);
    EXPECT_EQ(grid.SelectedRow(), 3);
    EXPECT_GE(selection.count(), 1);
    ASSERT_EQ(mouse.count(), 1);
    EXPECT_EQ(mouse.at(0).at(0).toInt(), 1);
    // Positions are reported in twips, and at 15 to a pixel every whole pixel is a multiple of 15.
    EXPECT_EQ(mouse.at(0).at(3).toInt() % 15, 0);
    // Keys go to the item view, which is the viewport's parent.
    QTest::keyClick(grid.Viewport()->parentWidget(), Qt::Key_Delete);
    ASSERT_EQ(keys.count(), 1);
    // Delete arrives as 46, the Windows virtual key code, and not as Qt::Key_Delete.
    EXPECT_EQ(keys.at(0).at(0).toInt(), 46);
    QTest::mouseDClick(grid.Viewport(), Qt::LeftButton, {}, grid.RowRect(3).center());
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(DesignGrid, ACellIsFoundUnderAPoint)
{
    grid.show();
    // Starting at -1 shows that the call really writes its results, since 0 is an answer too.
    int row = -1;
    int column = -1;
    const QRect r = grid.RowRect(2);
    // CellFromPoint takes grid coordinates, so the point is mapped from the viewport. At x 30 it
    // lies past the 20 pixel icon column and inside the second, which is 65 wide.
    const QPoint inGrid = grid.Viewport()->mapTo(&grid, QPoint(30, r.center().y()));
    grid.CellFromPoint(inGrid.x(), inGrid.y(), row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 2);
    // This point is inside the grid but below the last row, which gives row 0.
    grid.CellFromPoint(5, 290, row, column);
    EXPECT_EQ(row, 0);
}

TEST(modGrid, FrameControlPutsTheFrameOnePixelOutsideTheControl)
{
    QWidget window;
    QWidget control(&window);
    QWidget frame(&window);
    control.setGeometry(8, 24, 236, 199);
    modGrid::FrameControl(control, frame);
    // One pixel on every side moves the corner from 8, 24 to 7, 23 and adds 2 to both width and
    // height.
    EXPECT_EQ(frame.geometry(), QRect(7, 23, 238, 201));
}

TEST(AvuImages, FortyThreeIconsEachAtItsIndex)
{
    const ImageList& images = AvuImages();
    ASSERT_EQ(images.Count(), 43);
    for (int i = 0; i < images.Count(); ++i)
        EXPECT_EQ(images.Picture(i).size(), QSize(16, 16)) << i;
    // Valid indexes run from 0 to 42; one step outside either end gives a null picture.
    EXPECT_TRUE(images.Picture(-1).isNull());
    EXPECT_TRUE(images.Picture(43).isNull());
    // The nine alignment pictures differ from one another.
    for (int i = 27; i < 36; ++i) {
        // Starting at i + 1 compares each pair once and never a picture with itself, 36 pairs for
        // the nine pictures.
        for (int j = i + 1; j < 36; ++j)
            EXPECT_NE(images.Picture(i).toImage(), images.Picture(j).toImage()) << i << " " << j;
    }
    EXPECT_NE(images.Picture(AvuIcon::LabelSheet).toImage(), images.Picture(AvuIcon::Envelope).toImage());
}

TEST(GridColumnWidths, ColumnsAddedToAShownGridKeepTheirWidthsAndTheLastFillsTheRest)
{
    QWidget window;
    window.resize(400, 200);
    vbalGrid grid(&window);
    grid.setGeometry(0, 0, 400, 200);
    window.show();
    grid.SetStretchLastColumn(true);
    grid.Clear(true);
    grid.AddColumn("A", "a", 35);
    grid.AddColumn("B", "b", 120);
    grid.AddColumn("C", "c", 50);
    grid.ApplyColumns();
    EXPECT_EQ(grid.ColumnWidth(1), 35);
    EXPECT_EQ(grid.ColumnWidth(2), 120);
    // The last column gets what the first two leave over, but never less than the 50 it was added
    // with.
    const int room = grid.Viewport()->width() - 35 - 120;
    EXPECT_EQ(grid.ColumnWidth(3), std::max(50, room));

    grid.SetColumnWidth(2, 60);
    // The fixed columns now take 35 + 60 = 95. The last column must be fitted again by the width
    // change itself, with no further ApplyColumns.
    EXPECT_EQ(grid.ColumnWidth(3), std::max(50, grid.Viewport()->width() - 95));
}

TEST_F(DesignGrid, ADescriptionTooLongForItsColumnShowsWholeInItsTooltip)
{
    const QString longText = QStringLiteral("Address labels 1 x 2-5/8 in, 30 per sheet, for laser and inkjet printers");
    AddDesign(15, "5160", longText.toUtf8().constData(), "Standard");
    grid.show();
    auto* view = qobject_cast<QAbstractItemView*>(grid.Viewport()->parentWidget());
    ASSERT_NE(view, nullptr);
    QModelIndex cut;
    QModelIndex whole;
    // Qt's model counts from 0, unlike the grid, so the two cells are found by their text and not
    // by grid numbers.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            if (index.data().toString() == longText)
                cut = index;
            if (index.data().toString() == QStringLiteral("Shipping"))
                whole = index;
        }
    }
    ASSERT_TRUE(cut.isValid());
    const QPoint at = view->visualRect(cut).center();
    // Sending the event directly avoids waiting for a real hover. The local position tells the
    // view which cell is meant.
    QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    EXPECT_EQ(QToolTip::text(), longText);
    // Shipping fits its column, so there is no cut text to show and the result is empty.
    EXPECT_EQ(clsCutTextTips::CutText(view, whole), QString());
}
