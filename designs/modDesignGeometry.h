#pragma once
// The measures of a design's printed cells that the document prints and the screen shows alike:
// the label's inner margin, the sheet's grid with the rule of what fits its page, and the
// envelope's address cells, in twips of the page.
#include <QString>

#include <vector>

class clsENVELOPE_DESIGN;

namespace modDesignGeometry {

// The inner margin of a label's cell on each side.
struct CellInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// For an alignment (0 left/top, 1 centre/middle, 2 right/bottom) the 90-twip inner margin lies
// only on the sides the text is aligned to.
CellInsets LabelInsets(int horizontal, int vertical);

// The width the reader gives each cell of a table row whose cells end at these edges (the row's
// \cellx, in twips from its left, rising). LibreOffice keeps a row's inner edges as ten-thousandths
// of its width, each rounded to the nearest one, and lays each out at the whole twip below where
// that fraction falls, the last at the row's end: a cell beside another may come out a twip
// narrower or wider than its edges say, by where it starts and where the row ends.
std::vector<int> ReaderCellWidths(const std::vector<int>& rightEdges);

// How far a sheet's rows or columns may add up past the page before it no longer fits: the design's
// inch measures are rounded to whole twips, so an exact fit can come out a few twips over. The
// document takes that much from each sheet's last row or column, where nobody sees it.
constexpr int kPageFitToleranceTwips = 5;

// A whole number of twips from inches, a half to the even neighbour.
int Twips(double inches);
// A page side in twips as the document writes it, from the inches in single precision.
int PageTwips(double inches);
// A measure in twips as the messages show it in inches: "8.504".
QString InchesText(long long twips);

// A sheet's grid of labels or cards (counts, and lengths in inches) placed in twips as the document
// places it: every edge is the design's exact position rounded once, so that a sheet of rounded
// rows or columns never drifts from the design's own sum.
struct SheetGrid {
    int rows = 0;
    int columns = 0;
    double rowHeight = 0;
    double rowGap = 0;
    double columnWidth = 0;
    double columnGap = 0;

    // Where row r (from 0) begins or ends below the grid's top. A negative gap is a row the reader
    // sizes itself: it takes no room here.
    int RowEdge(int row, bool bottom) const;
    // The right edge of column c (from 1), or of the gap after it, right of the grid's left edge.
    int ColumnEdge(int column, bool gap) const;
    int Height() const;
    int Width() const;
    // The right edges of a row's cells as the document writes them, each label's and the gap's
    // after it, if the grid has gaps.
    std::vector<int> RowEdges() const;
    // The width the reader gives each column's label in such a row, column 1 first.
    std::vector<int> ReaderLabelWidths() const;
};

// What a sheet's margins and grid take of its page, against the page, in twips, each way.
struct SheetFit {
    int usedHeight = 0;
    int pageHeight = 0;
    int usedWidth = 0;
    int pageWidth = 0;

    // How far the rows or columns run past the page: below 0 when the page has room to spare.
    int RowsOver() const { return usedHeight - pageHeight; }
    int ColumnsOver() const { return usedWidth - pageWidth; }
    // The one rule of what a page holds, for the editors' check and the document alike.
    bool RowsFit() const { return RowsOver() <= kPageFitToleranceTwips; }
    bool ColumnsFit() const { return ColumnsOver() <= kPageFitToleranceTwips; }
};

// The page is paper width and height, the margins in inches.
SheetFit FitOnPage(const SheetGrid& grid, double paperWidth, double paperHeight, double marginTop,
                   double marginBottom, double marginLeft, double marginRight);

// The To address's cell ends this far above the envelope's bottom edge.
constexpr int kEnvelopeBottomAllowance = 720;

// One of the design's inch measures in twips. The document and the screen read and round the
// measures each in their own way, so the caller brings its own.
using InchesToTwips = double (*)(const QString& inches);

// The return address's cell: from the top margin down to the To address.
double ReturnAddressHeight(const clsENVELOPE_DESIGN& design, InchesToTwips twips);
// The To address's cell: from its place down to the bottom allowance.
double ToAddressHeight(const clsENVELOPE_DESIGN& design, InchesToTwips twips);
// Alignment "0": the To address starts at its X position; otherwise it is centred across the
// margins.
bool ToAddressStartsAtX(const clsENVELOPE_DESIGN& design);
// What the To address's cell gives up on its left: the room from the left margin to its X
// position when it starts there, none when it is centred. A centred address never reads X.
double ToAddressIndent(const clsENVELOPE_DESIGN& design, InchesToTwips twips);

} // namespace modDesignGeometry
