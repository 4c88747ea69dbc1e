// The plain models of the design surfaces: measuring, the grid of cells, the label store with
// its pages, and the envelope store.
#include "platform/QbError.h"
#include "surfaces/clsEnvelopeStore.h"
#include "surfaces/clsLabelSheetLayout.h"
#include "surfaces/clsLabelStore.h"
#include "surfaces/modSurfaceGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

using namespace modSurfaceGeometry;

TEST(SurfaceGeometry, SnapTwipsRoundsHalvesToTheEvenMultipleOf15)
{
    const std::pair<double, int> cases[] = {{337.5, 330}, {352.5, 360}, {7, 0}, {8, 15}, {7.5, 0}, {22.5, 30}, {-7.5, 0}, {4095, 4095}};
    for (const auto& [twips, snapped] : cases)
        EXPECT_EQ(SnapTwips(twips), snapped) << twips;
    EXPECT_THROW(SnapTwips(1e12), QbError);
}

TEST(SurfaceGeometry, AnEnvelopeFitsToTheSurfaceWidth)
{
    PageFit fit;
    ASSERT_TRUE(FitPage(4245, 3525, 9.5, 4.125, true, {15, 15}, fit));
    EXPECT_EQ(fit.page, (TwipsRect{75, 375, 4095, 1785}));
    EXPECT_DOUBLE_EQ(fit.screenScale, 4095 / 9.5);
    EXPECT_EQ(MarginLine(2, fit.page, 0.5, fit.screenScale, {15, 15}), 585);
    EXPECT_EQ(MarginLine(4, fit.page, 0.5, fit.screenScale, {15, 15}), 285);
    EXPECT_EQ(MarginLine(5, fit.page, 0.5, fit.screenScale, {15, 15}), 3945);
    EXPECT_EQ(MarginLine(3, fit.page, 0.5, fit.screenScale, {15, 15}), 375 + 1785 - 210 - 15);
}

TEST(SurfaceGeometry, ATallPageFitsToTheSurfaceHeightAndAZeroSideFitsNothing)
{
    PageFit fit;
    ASSERT_TRUE(FitPage(4245, 3525, 8.5, 11, true, {15, 15}, fit));
    // 3525 less the 30-pixel bar; the width follows and the page is centred, halves to even.
    EXPECT_EQ(fit.page, (TwipsRect{930, 375, 2370, 3075}));
    EXPECT_DOUBLE_EQ(fit.screenScale, 2370 / 8.5);
    ASSERT_TRUE(FitPage(4245, 3525, 8.5, 11, false, {15, 15}, fit));
    EXPECT_EQ(fit.page.top, 75);
    EXPECT_EQ(fit.page.height, 3375);

    PageFit untouched;
    EXPECT_FALSE(FitPage(4245, 3525, 0, 11, true, {15, 15}, untouched));
    EXPECT_FALSE(FitPage(4245, 3525, 8.5, 0, true, {15, 15}, untouched));
}

TEST(SurfaceGeometry, LineGapIsTwiceTheSpacingInPixelsScaledByTheZoom)
{
    EXPECT_EQ(LineGap("1.5", 1, {15, 15}), 60);
    EXPECT_EQ(LineGap("1,5", 1, {15, 15}), 45); // counts as 1: round(2.67) = 3 pixels
    EXPECT_EQ(LineGap("", 1, {15, 15}), 0);
    EXPECT_EQ(LineGap("1.5", 0, {15, 15}), 0);
    EXPECT_EQ(LineGap("1.5", 4095 / 9.5 / 1440, {15, 15}), 18);
}

TEST(SurfaceGeometry, AlignmentCodeSplitsIntoVerticalAndHorizontal)
{
    int v = -1, h = -1;
    const int cases[][3] = {{0, 0, 0}, {1, 1, 0}, {5, 2, 1}, {7, 1, 2}, {8, 2, 2}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SplitAlignmentCode(c[0], v, h));
        EXPECT_EQ(v, c[1]) << c[0];
        EXPECT_EQ(h, c[2]) << c[0];
    }
    EXPECT_FALSE(SplitAlignmentCode(9, v, h));
    EXPECT_FALSE(SplitAlignmentCode(-1, v, h));
}

namespace {
// A sheet drawn at 1440 twips per inch, the top-left margin corner at 0, 0.
clsLabelSheetLayout ActualSizeSheet(int rows, int columns)
{
    clsLabelSheetLayout sheet;
    sheet.Px = {15, 15};
    sheet.ScreenScale = 1440;
    sheet.ROWS = rows;
    sheet.COLUMNS = columns;
    sheet.ROW_HEIGHT = 0.5;
    sheet.COLUMN_WIDTH = 1;
    sheet.MARGIN_TOP = sheet.MARGIN_BOTTOM = 0.5;
    sheet.MARGIN_LEFT = sheet.MARGIN_RIGHT = 0.5;
    sheet.MarginBottomY = 100000;
    sheet.MarginRightX = 100000;
    return sheet;
}
} // namespace

TEST(LabelSheetLayout, EachCellEdgeLiesAtTheDesignsOwnPositionAndNeighboursShareTheirBorder)
{
    clsLabelSheetLayout sheet = ActualSizeSheet(3, 2);
    sheet.COLUMN_BUFFER_WIDTH = 0.25;
    sheet.ROW_BUFFER_HEIGHT = 0.125;
    sheet.PlaceCells();
    ASSERT_EQ(sheet.Cells.size(), 6u);
    // A cell takes the pixels from its first edge to its last, both included.
    EXPECT_EQ(sheet.Cells[0], (TwipsRect{0, 0, 1440 + 15, 720 + 15}));
    EXPECT_EQ(sheet.Cells[1], (TwipsRect{1800, 0, 1440 + 15, 720 + 15}));
    EXPECT_EQ(sheet.Cells[2], (TwipsRect{0, 900, 1440 + 15, 720 + 15}));
    EXPECT_EQ(sheet.Cells[5].top, 1800);

    // Without gaps a row's last pixel is the next row's first.
    clsLabelSheetLayout single = ActualSizeSheet(3, 1);
    single.PlaceCells();
    EXPECT_EQ(single.Cells[1], (TwipsRect{0, 720, 1455, 735}));
    EXPECT_EQ(single.Cells[2], (TwipsRect{0, 1440, 1455, 735}));
}

TEST(LabelSheetLayout, AtAnyScaleEveryColumnAndRowIsWithinAPixelOfTheOthers)
{
    // The 5160 sheet: three columns of 2.625 in with 0.125 in between, ten rows of 1 in; and the
    // same grid without column gaps, whose neighbours share their borders.
    for (const double gap : {0.125, 0.0}) {
        for (const double scale : {45.7, 52.94, 60.0, 75.3, 100.0, 123.45, 151.2}) {
            SCOPED_TRACE(std::to_string(scale) + " twips an inch, gap " + std::to_string(gap));
            clsLabelSheetLayout sheet = ActualSizeSheet(10, 3);
            sheet.ScreenScale = scale;
            sheet.ROW_HEIGHT = 1;
            sheet.COLUMN_WIDTH = 2.625;
            sheet.COLUMN_BUFFER_WIDTH = gap;
            sheet.MarginLeftX = 135;
            sheet.MarginTopY = 450;
            sheet.PlaceCells();
            int narrowest = 1 << 30, widest = 0, lowest = 1 << 30, tallest = 0;
            for (const TwipsRect& cell : sheet.Cells) {
                narrowest = std::min(narrowest, cell.width);
                widest = std::max(widest, cell.width);
                lowest = std::min(lowest, cell.height);
                tallest = std::max(tallest, cell.height);
                EXPECT_EQ(cell.left % 15, 0);
                EXPECT_EQ(cell.top % 15, 0);
            }
            EXPECT_LE(widest - narrowest, 15);
            EXPECT_LE(tallest - lowest, 15);
            for (std::size_t i = 0; i + 3 < sheet.Cells.size(); i += 3) {
                // Row lines are shared, one pixel each.
                EXPECT_EQ(sheet.Cells[i + 3].top, sheet.Cells[i].Bottom() - 15);
                if (gap == 0) {
                    EXPECT_EQ(sheet.Cells[i + 1].left, sheet.Cells[i].Right() - 15);
                }
            }
            // The last column ends where the design puts its edge.
            const double right = 135 + (3 * 2.625 + 2 * gap) * scale;
            EXPECT_LE(std::abs(sheet.Cells[2].Right() - 15 - right), 7.5);
        }
    }
}

TEST(LabelSheetLayout, APointFindsTheFirstCellHoldingItEdgesIncluded)
{
    clsLabelSheetLayout sheet = ActualSizeSheet(2, 2);
    sheet.PlaceCells();
    EXPECT_EQ(sheet.LabelAtPoint(0, 0), 1);
    EXPECT_EQ(sheet.LabelAtPoint(1430, 10), 1); // shared edge: the lower index wins
    EXPECT_EQ(sheet.LabelAtPoint(1456, 10), 2);
    EXPECT_EQ(sheet.LabelAtPoint(10, 1000), 3);
    EXPECT_EQ(sheet.LabelAtPoint(5000, 10), 0);
    EXPECT_EQ(sheet.LabelAtPoint(-1, 10), 0);
}

TEST(LabelSheetLayout, PageFittingKeepsTheScaleWhenASideIsZero)
{
    clsLabelSheetLayout sheet;
    sheet.Px = {15, 15};
    sheet.PAGE_WIDTH = 8.5;
    sheet.PAGE_HEIGHT = 11;
    sheet.FitPage(4245, 3525, true);
    EXPECT_EQ(sheet.Page, (TwipsRect{930, 375, 2370, 3075}));
    EXPECT_EQ(sheet.PageTurn, (TwipsRect{930 + 2370 - 375, 3525 - 375, 375, 375}));
    const double scale = sheet.ScreenScale;
    sheet.PAGE_WIDTH = 0;
    sheet.FitPage(3000, 3000, true);
    EXPECT_EQ(sheet.ScreenScale, scale);
    EXPECT_EQ(sheet.Page.left, 930);
    EXPECT_NEAR(sheet.Zoom(), scale / 1440, 1e-12);
}

TEST(LabelStore, PagesFollowTheHighestNumber)
{
    struct Case {
        std::vector<int> numbers;
        int pages;
    };
    const Case cases[] = {{{}, 1}, {{30}, 1}, {{60}, 2}, {{61}, 3}, {{1, 2, 61}, 3}};
    for (const Case& c : cases) {
        clsLabelStore store;
        for (int n : c.numbers)
            store.StoreLabel(n, "A", "B");
        store.RefreshPages(30);
        EXPECT_EQ(store.PageCount, c.pages) << c.numbers.size();
        EXPECT_EQ(store.Count(), static_cast<int>(c.numbers.size()));
    }
}

TEST(LabelStore, SelectingAPageSetsItsBaseAndArrows)
{
    clsLabelStore store;
    store.StoreLabel(75, "Ann", "");
    store.SelectPage(2, 30);
    EXPECT_EQ(store.CurrentPage, 2);
    EXPECT_EQ(store.PageBase, 30);
    EXPECT_EQ(store.PageCaption("Page", "of"), "Page 2 of 3");
    EXPECT_TRUE(store.PreviousPageVisible());
    EXPECT_TRUE(store.NextPageVisible());
    store.SelectPage(3, 30);
    EXPECT_FALSE(store.NextPageVisible());
}

TEST(LabelStore, RefreshingNeverLeavesTheSheetPastItsLastPage)
{
    clsLabelStore store;
    store.StoreLabel(1, "Ann", "");
    store.StoreLabel(61, "Bob", "");
    store.SelectPage(3, 30);
    store.RemoveStoredLabel(61);
    store.StoreLabel(45, "Cy", "");
    EXPECT_TRUE(store.RefreshPages(30));
    EXPECT_EQ(store.PageCaption("Page", "of"), "Page 2 of 2");
    EXPECT_EQ(store.PageBase, 30);

    store.RemoveStoredLabel(45);
    EXPECT_TRUE(store.RefreshPages(30));
    EXPECT_EQ(store.PageCaption("Page", "of"), "Page 1 of 1");
    EXPECT_EQ(store.PageBase, 0);
    EXPECT_FALSE(store.RefreshPages(30));
}

TEST(LabelStore, LabelsComeInAscendingNumberUnderTheirKeys)
{
    clsLabelStore store;
    store.StoreLabel(12, "C", "c");
    store.StoreLabel(3, "A", "a");
    store.StoreLabel(7, "B", "b");
    store.StoreLabel(7, "B2", "b2");
    store.RemoveStoredLabel(99);
    const Collection<clsLabel> labels = store.Labels();
    ASSERT_EQ(labels.Count(), 3);
    EXPECT_EQ(labels.Key(1), "3 ID");
    EXPECT_EQ(labels.Key(2), "7 ID");
    EXPECT_EQ(labels.Key(3), "12 ID");
    EXPECT_EQ(labels.Item("7 ID").LABEL_TOP_TX, "B2");
    EXPECT_EQ(labels.Item(3).LABEL_NUMBER_TX, "12");
}

TEST(LabelStore, NumbersStopAtTheLargest16BitNumber)
{
    EXPECT_TRUE(clsLabelStore::Fits(32767, 1));
    EXPECT_TRUE(clsLabelStore::Fits(32760, 8));
    EXPECT_FALSE(clsLabelStore::Fits(32760, 9));
    EXPECT_FALSE(clsLabelStore::Fits(32768, 1));
    clsLabelStore store;
    store.StoreLabel(32767, "Last", "");
    EXPECT_THROW(store.StoreLabel(32768, "Past", ""), QbError);
    store.RefreshPages(30);
    EXPECT_EQ(store.PageCount, 1093);
}

TEST(EnvelopeStore, PositionsStayContiguousWhenOneIsRemoved)
{
    clsEnvelopeStore store;
    for (int i = 1; i <= 4; ++i)
        store.StoreEnvelope(i, QString::number(i), "");
    store.RemoveStoredEnvelope(2);
    store.RemoveStoredEnvelope(9);
    const Collection<clsEnvelope> envelopes = store.Envelopes();
    ASSERT_EQ(envelopes.Count(), 3);
    EXPECT_EQ(envelopes.Item("2 ID").TO_ADDRESS_TOP_TX, "3");
    EXPECT_EQ(envelopes.Item("3 ID").TO_ADDRESS_TOP_TX, "4");
    store.StoreEnvelope(2, "new", "");
    EXPECT_EQ(store.Find(2)->TO_ADDRESS_TOP_TX, "new");
    EXPECT_EQ(store.Count(), 3);
    EXPECT_THROW(store.StoreEnvelope(5, "gap", ""), QbError);
}

TEST(EnvelopeStore, DropsStartAtTheEnvelopeShownOrPastTheLast)
{
    clsEnvelopeStore store;
    EXPECT_EQ(store.DropPosition(true), 1); // nothing loaded yet
    for (int i = 1; i <= 5; ++i)
        store.StoreEnvelope(i, "x", "");
    store.CurrentPage = 2;
    store.RefreshPages();
    EXPECT_EQ(store.DropPosition(false), 2);
    EXPECT_EQ(store.DropPosition(true), 6);
    EXPECT_FALSE(clsEnvelopeStore::Fits(32767, 2));
    EXPECT_TRUE(clsEnvelopeStore::Fits(32767, 1));
}

TEST(EnvelopeStore, TheCaptionAndCountNeverShowLessThanOneEnvelope)
{
    clsEnvelopeStore store;
    store.RefreshPages();
    EXPECT_EQ(store.PageCaption("Envelope", "of"), "Envelope 1 of 1");
    EXPECT_EQ(store.NumberOfEnvelopes(), 1);
    for (int i = 1; i <= 3; ++i)
        store.StoreEnvelope(i, "x", "");
    store.CurrentPage = 3;
    store.RefreshPages();
    EXPECT_EQ(store.PageCaption("Envelope", "of"), "Envelope 3 of 3");
    store.RemoveStoredEnvelope(3);
    EXPECT_TRUE(store.RefreshPages());
    EXPECT_EQ(store.PageCaption("Envelope", "of"), "Envelope 2 of 2");
    EXPECT_EQ(store.NumberOfEnvelopes(), 2);
}
