#include "designs/modDesignGeometry.h"

#include "core/modNumber.h"
#include "designs/clsENVELOPE_DESIGN.h"

#include <algorithm>

namespace modDesignGeometry {

CellInsets LabelInsets(int horizontal, int vertical)
{
    CellInsets insets;
    insets.left = horizontal == 0 ? 90 : 0;
    insets.right = horizontal == 2 ? 90 : 0;
    insets.top = vertical == 0 ? 90 : 0;
    insets.bottom = vertical == 2 ? 90 : 0;
    return insets;
}

std::vector<int> ReaderCellWidths(const std::vector<int>& rightEdges)
{
    std::vector<int> widths;
    if (rightEdges.empty())
        return widths;
    const long long row = rightEdges.back();
    long long left = 0;
    for (std::size_t i = 0; i < rightEdges.size(); ++i) {
        long long right = row;
        if (i + 1 < rightEdges.size() && row > 0) {
            // In whole numbers, so that no edge lands a hair below a whole twip. A half rounds up,
            // as the reader rounds it.
            const long long part = (2 * rightEdges[i] * 10000LL + row) / (2 * row);
            right = part * row / 10000;
        }
        widths.push_back(static_cast<int>(right - left));
        left = right;
    }
    return widths;
}

int Twips(double inches)
{
    return modNumber::RoundInt(inches * 1440.0);
}

int PageTwips(double inches)
{
    return Twips(static_cast<double>(static_cast<float>(inches)));
}

QString InchesText(long long twips)
{
    return modNumber::NumberText(static_cast<double>(modNumber::RoundHalfEven(static_cast<double>(twips) / 1.44)) / 1000.0);
}

int SheetGrid::RowEdge(int row, bool bottom) const
{
    return Twips(rowHeight * (row + (bottom ? 1 : 0)) + std::max(0.0, rowGap) * row);
}

int SheetGrid::ColumnEdge(int column, bool gap) const
{
    // The gap is rounded first and counted whole between the columns.
    const int g = Twips(columnGap);
    return modNumber::RoundInt((gap ? g : 0) + columnWidth * 1440.0 * column + static_cast<double>(column - 1) * g);
}

std::vector<int> SheetGrid::RowEdges() const
{
    std::vector<int> edges;
    for (int column = 1; column <= columns; ++column) {
        edges.push_back(ColumnEdge(column, false));
        if (column < columns && columnGap > 0)
            edges.push_back(ColumnEdge(column, true));
    }
    return edges;
}

std::vector<int> SheetGrid::ReaderLabelWidths() const
{
    const std::vector<int> cells = ReaderCellWidths(RowEdges());
    std::vector<int> labels;
    for (std::size_t i = 0; i < cells.size(); i += columnGap > 0 ? 2 : 1)
        labels.push_back(cells[i]);
    return labels;
}

int SheetGrid::Height() const
{
    return rows > 0 ? RowEdge(rows - 1, true) : 0;
}

int SheetGrid::Width() const
{
    return columns > 0 ? ColumnEdge(columns, false) : 0;
}

SheetFit FitOnPage(const SheetGrid& grid, double paperWidth, double paperHeight, double marginTop, double marginBottom,
                   double marginLeft, double marginRight)
{
    SheetFit fit;
    fit.usedHeight = Twips(marginTop) + Twips(marginBottom) + grid.Height();
    fit.pageHeight = PageTwips(paperHeight);
    fit.usedWidth = Twips(marginLeft) + Twips(marginRight) + grid.Width();
    fit.pageWidth = PageTwips(paperWidth);
    return fit;
}

double ReturnAddressHeight(const clsENVELOPE_DESIGN& design, InchesToTwips twips)
{
    const double marginTop = twips(design.MARGIN_TOP_NB);
    const double addressY = twips(design.ADDRESS_POSITION_Y);
    return addressY - marginTop;
}

double ToAddressHeight(const clsENVELOPE_DESIGN& design, InchesToTwips twips)
{
    const double paperHeight = twips(design.PAPER_HEIGHT_NB);
    const double addressY = twips(design.ADDRESS_POSITION_Y);
    return paperHeight - addressY - kEnvelopeBottomAllowance;
}

bool ToAddressStartsAtX(const clsENVELOPE_DESIGN& design)
{
    return design.ALIGNMENT_ID == QLatin1String("0");
}

double ToAddressIndent(const clsENVELOPE_DESIGN& design, InchesToTwips twips)
{
    if (!ToAddressStartsAtX(design))
        return 0;
    const double addressX = twips(design.ADDRESS_POSITION_X);
    const double marginLeft = twips(design.MARGIN_LEFT_NB);
    return addressX - marginLeft;
}

} // namespace modDesignGeometry
