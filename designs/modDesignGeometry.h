#pragma once
// The measures of a design's printed cells that the document prints and the screen shows alike:
// the label's inner margin and the envelope's address cells, in twips of the page.
#include <QString>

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

// How far a sheet's rows or columns may add up past the page before it no longer fits: the design's
// inch measures are rounded to whole twips, so an exact fit can come out a few twips over.
constexpr int kPageFitToleranceTwips = 5;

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
