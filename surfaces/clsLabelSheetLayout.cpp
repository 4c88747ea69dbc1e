#include "surfaces/clsLabelSheetLayout.h"

#include "core/modNumber.h"
#include "platform/QbError.h"

#include <algorithm>
#include <cmath>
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
    // Every edge is placed from the design's own position of it, taken to the nearest pixel on its
    // own: rounding each edge rather than adding rounded widths keeps every column and row within
    // a pixel of the others, however many there are. A cell takes the pixels from its first edge
    // to its last, both included, so neighbours without a gap draw their shared border once.
    const double across = (COLUMN_WIDTH + std::max(0.0, COLUMN_BUFFER_WIDTH)) * ScreenScale;
    const double down = (ROW_HEIGHT + std::max(0.0, ROW_BUFFER_HEIGHT)) * ScreenScale;
    const auto edge = [](double twips, int pixel) {
        const double snapped = static_cast<double>(modNumber::RoundHalfEven(twips / pixel)) * pixel;
        if (!(std::fabs(snapped) < std::numeric_limits<int>::max() / 2))
            throw QbError(QStringLiteral("Overflow"));
        return static_cast<int>(snapped);
    };
    Cells.assign(static_cast<size_t>(std::max(total, 1)), TwipsRect{});
    const int columns = std::max(COLUMNS, 1);
    for (int i = 1; i <= std::max(total, 1); ++i) {
        const int c = (i - 1) % columns;
        const int r = (i - 1) / columns;
        const int left = MarginLeftX + edge(c * across, Px.x);
        const int right = MarginLeftX + edge(c * across + COLUMN_WIDTH * ScreenScale, Px.x);
        const int top = MarginTopY + edge(r * down, Px.y);
        const int bottom = MarginTopY + edge(r * down + ROW_HEIGHT * ScreenScale, Px.y);
        Cells[static_cast<size_t>(i - 1)] = {left, top, right - left + Px.x, bottom - top + Px.y};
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
