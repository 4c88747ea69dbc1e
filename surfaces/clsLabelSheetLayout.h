#pragma once
// The geometry of an on-screen label or tent-card sheet: the page fitted into the surface, the
// four margin lines and the grid of cells, all in twips, from the design's measures in inches.
// The sheet view holds one and copies its rectangles onto its child controls.
#include "surfaces/clsPageLayout.h"

#include <vector>

class clsLabelSheetLayout : public clsPageLayout {
public:
    // The grid's measures, inches (ROWS and COLUMNS are counts).
    int ROWS = 0;
    int COLUMNS = 0;
    double ROW_HEIGHT = 0;
    double ROW_BUFFER_HEIGHT = 0;
    double COLUMN_WIDTH = 0;
    double COLUMN_BUFFER_WIDTH = 0;
    bool TentCard = false;

    // Cells on one page; the overflow error when the grid does not fit in 32 bits.
    int TotalLabels() const;

    // Moves one margin line (2 top, 3 bottom, 4 left, 5 right) from its margin.
    void PlaceMarginLine(int code);
    // Places every cell from the top and left margin lines and the grid.
    void PlaceCells();
    // The first cell (1-based) whose rectangle holds the point, edges included; 0 when none.
    int LabelAtPoint(double x, double y) const;

    // Cell i of the sheet is Cells[i - 1]; cell 1 always exists.
    std::vector<TwipsRect> Cells{TwipsRect{}};
};
