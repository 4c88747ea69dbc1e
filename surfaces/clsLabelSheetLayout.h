#pragma once
// The geometry of an on-screen label or tent-card sheet: the page fitted into the surface, the
// four margin lines and the grid of cells, all in twips, from the design's measures in inches.
// The sheet view holds one and copies its rectangles onto its child controls.
#include "surfaces/modSurfaceGeometry.h"

#include <vector>

class clsLabelSheetLayout {
public:
    using TwipsRect = modSurfaceGeometry::TwipsRect;

    // The design's measures, inches (ROWS and COLUMNS are counts).
    double PAGE_WIDTH = 0;
    double PAGE_HEIGHT = 0;
    double MARGIN_TOP = 0;
    double MARGIN_BOTTOM = 0;
    double MARGIN_LEFT = 0;
    double MARGIN_RIGHT = 0;
    int ROWS = 0;
    int COLUMNS = 0;
    double ROW_HEIGHT = 0;
    double ROW_BUFFER_HEIGHT = 0;
    double COLUMN_WIDTH = 0;
    double COLUMN_BUFFER_WIDTH = 0;
    bool TentCard = false;

    // Cells on one page; the overflow error when the grid does not fit in 32 bits.
    int TotalLabels() const;
    // Screen size over paper size: 1 when the page is drawn at 1440 twips per inch.
    double Zoom() const { return ScreenScale / 1440; }

    // Fits the page into a surface of that size; a page side of 0 keeps the page and the scale.
    void FitPage(int surfaceWidth, int surfaceHeight, bool showPages);
    // Moves one margin line (2 top, 3 bottom, 4 left, 5 right) from its margin.
    void PlaceMarginLine(int code);
    // Places every cell from the margin lines and the grid, then pulls the last row and column
    // onto the bottom and right margin lines where the design asks for it.
    void PlaceCells();
    // The first cell (1-based) whose rectangle holds the point, edges included; 0 when none.
    int LabelAtPoint(double x, double y) const;

    double ScreenScale = 0;
    TwipsRect Page;
    TwipsRect PageTurn;
    int MarginTopY = 0;
    int MarginBottomY = 0;
    int MarginLeftX = 0;
    int MarginRightX = 0;
    // Cell i of the sheet is Cells[i - 1]; cell 1 always exists.
    std::vector<TwipsRect> Cells{TwipsRect{}};
    modSurfaceGeometry::PixelTwips Px = modSurfaceGeometry::CurrentPixelTwips();

private:
    void FitLastRowAndColumn();
};
