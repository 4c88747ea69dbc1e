#include "surfaces/clsPrintedCell.h"

#include "designs/modDesignGeometry.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

double TextTwips(const QFontMetricsF& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text) * modSurfaceGeometry::CurrentPixelTwips().x;
}

} // namespace

clsPrintedCell clsPrintedCell::ForLabel(int width, int height, int horizontal, int vertical, int spacing)
{
    clsPrintedCell cell;
    cell.width = width;
    cell.height = height;
    const modDesignGeometry::CellInsets insets = modDesignGeometry::LabelInsets(horizontal, vertical);
    cell.insetLeft = insets.left;
    cell.insetRight = insets.right;
    cell.insetTop = insets.top;
    cell.insetBottom = insets.bottom;
    cell.spacing = spacing;
    return cell;
}

QStringList clsPrintedCell::Wrap(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    // Spaces at the end of a row take no room: the reader lets them hang past the edge.
    const auto fits = [&](QString candidate) {
        while (candidate.endsWith(QLatin1Char(' ')))
            candidate.chop(1);
        return TextTwips(metrics, candidate) <= width;
    };
    QStringList rows;
    QString row;
    bool first = true;
    for (QString word : text.split(QLatin1Char(' '))) {
        const QString joined = first ? word : row + QLatin1Char(' ') + word;
        first = false;
        if (fits(joined)) {
            row = joined;
            continue;
        }
        if (!row.trimmed().isEmpty())
            rows << row;
        // A word wider than the cell breaks at its letters.
        while (word.size() > 1 && !fits(word)) {
            qsizetype n = 1;
            while (n + 1 < word.size() && fits(word.left(n + 1)))
                ++n;
            rows << word.left(n);
            word = word.mid(n);
        }
        row = word;
    }
    rows << row;
    return rows;
}

std::vector<QStringList> clsPrintedCell::Rows(const clsTextLines& lines, double zoom) const
{
    std::vector<QStringList> result(static_cast<size_t>(lines.Count()));
    const int textWidth = std::max(1, width - insetLeft - insetRight);
    const int bottom = height - insetBottom;
    double y = insetTop;
    for (int i = 1; i <= lines.Count(); ++i) {
        QFont font = lines.Line(i).font;
        if (zoom > 0)
            font.setPointSizeF(font.pointSizeF() / zoom);
        const double rowHeight = QFontMetricsF(font).height() * modSurfaceGeometry::CurrentPixelTwips().y;
        y += spacing;
        QStringList& printed = result[static_cast<size_t>(i - 1)];
        for (const QString& row : Wrap(lines.Line(i).text, font, textWidth)) {
            if (y >= bottom)
                return result;
            printed << row;
            y += rowHeight;
        }
        y += spacing;
    }
    return result;
}

void clsPrintedCell::Fit(clsTextLines& lines, double zoom) const
{
    const std::vector<QStringList> rows = Rows(lines, zoom);
    for (int i = 1; i <= lines.Count(); ++i) {
        TextLine& line = lines.Line(i);
        line.rows.clear();
        const QStringList& printed = rows[static_cast<size_t>(i - 1)];
        line.visible = !printed.isEmpty() || i == 1;
        if (printed.isEmpty() && i == 1)
            line.rows = QStringList{QString()};
        else if (printed != QStringList{line.text})
            line.rows = printed;
    }
}
