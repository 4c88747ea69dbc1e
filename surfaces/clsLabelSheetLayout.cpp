#include "surfaces/clsLabelSheetLayout.h"

#include "core/modNumber.h"
#include "platform/QbError.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace modSurfaceGeometry;

int clsLabelSheetLayout::TotalLabels() const
{
    const long long total = static_cast<long long>(ROWS) * COLUMNS;
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
        throw QbError(QStringLiteral("Overflow"));
    return static_cast<int>(total);
}

void clsLabelSheetLayout::PlaceMarginLine(int code)
{
    PlaceMargin(code);
}

void clsLabelSheetLayout::PlaceCells()
{
    const int total = TotalLabels();
    const int cw = SnapTwips(COLUMN_WIDTH * ScreenScale);
    const int rh = SnapTwips(ROW_HEIGHT * ScreenScale + Px.y);
    const double gap = COLUMN_BUFFER_WIDTH > 0 ? COLUMN_BUFFER_WIDTH * ScreenScale : 0;

    Cells.assign(static_cast<size_t>(std::max(total, 1)), TwipsRect{});
    Cells[0] = {MarginLeftX, MarginTopY, cw, rh};
    int c = 1;
    int r = COLUMNS == 1 ? 2 : 1;
    for (int i = 2; i <= total; ++i) {
        c = COLUMNS == 1 ? 1 : c + 1;
        // Each column starts one pixel inside the previous one, so neighbouring borders coincide.
        const double left = c == 1 ? Cells[0].left : SnapTwips(Cells[static_cast<size_t>(c - 2)].left + cw + gap - Px.x);
        // Row r is raised by r pixels: row 2 overlaps row 1 by two, every later row by one.
        const double top = r == 1 ? Cells[0].top
                                  : Cells[0].top + (r - 1.0) * rh - r * Px.y + SnapTwips(ROW_BUFFER_HEIGHT * ScreenScale * (r - 1));
        Cells[static_cast<size_t>(i - 1)] = {modNumber::RoundInt(left), modNumber::RoundInt(top), cw, rh};
        if (c == COLUMNS) {
            c = 0;
            ++r;
        }
    }
    FitLastRowAndColumn();
}

void clsLabelSheetLayout::FitLastRowAndColumn()
{
    const int total = static_cast<int>(Cells.size());
    const TwipsRect& last = Cells.back();
    const long long d = modNumber::RoundHalfEven(static_cast<double>(last.top + last.height - Px.y - MarginBottomY) / Px.y);
    const bool rowsAsked = TentCard || (MARGIN_TOP == MARGIN_BOTTOM && MARGIN_TOP > 0);
    if (d != 0 && std::llabs(d) < ROWS && rowsAsked && COLUMNS > 0) {
        const int first = (ROWS - static_cast<int>(std::llabs(d))) * COLUMNS + 1;
        for (int i = first; i <= total; ++i) {
            const int k = (i - first) / COLUMNS;
            TwipsRect& cell = Cells[static_cast<size_t>(i - 1)];
            if (d < 0) {
                cell.height += Px.y;
                cell.top += k * Px.y;
            } else {
                cell.height -= Px.y;
                cell.top -= k * Px.y;
            }
        }
    }

    if (COLUMNS < 1 || COLUMNS > total)
        return;
    const TwipsRect& right = Cells[static_cast<size_t>(COLUMNS - 1)];
    const long long e = modNumber::RoundHalfEven(static_cast<double>(right.left + right.width - Px.x - MarginRightX) / Px.x);
    const bool columnsAsked = TentCard || (MARGIN_LEFT == MARGIN_RIGHT && MARGIN_RIGHT > 0);
    if (std::llabs(e) <= 4 && columnsAsked) {
        for (int row = 1; row <= ROWS; ++row) {
            const int index = row * COLUMNS;
            if (index > total)
                break;
            Cells[static_cast<size_t>(index - 1)].width -= static_cast<int>(e) * Px.x;
        }
    }
}

int clsLabelSheetLayout::LabelAtPoint(double x, double y) const
{
    const int total = TotalLabels();
    for (int i = 1; i <= total && i <= static_cast<int>(Cells.size()); ++i) {
        if (Cells[static_cast<size_t>(i - 1)].Contains(x, y))
            return i;
    }
    return 0;
}
