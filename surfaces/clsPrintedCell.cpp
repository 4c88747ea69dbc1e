#include "surfaces/clsPrintedCell.h"

#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QFontMetricsF>
#include <QRawFont>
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

int clsPrintedCell::LineTwips(const QFont& font)
{
    // Measured at a size of one pixel a font unit, where the metrics are the font's own numbers
    // and no screen's rounding enters them.
    QRawFont raw = QRawFont::fromFont(font);
    const double units = raw.isValid() ? raw.unitsPerEm() : 0;
    double perPoint = 0;
    if (units > 0) {
        raw.setPixelSize(units);
        perPoint = (raw.ascent() + raw.descent() + raw.leading()) / units;
    } else {
        const QFontMetricsF metrics(font);
        perPoint = metrics.lineSpacing() / std::max(1.0, metrics.fontDpi() * font.pointSizeF() / 72.0);
    }
    return modNumber::RoundInt(modNumber::RoundInt(font.pointSizeF()) * 20 * perPoint);
}

std::vector<clsPrintedCell::PrintedLine> clsPrintedCell::Rows(const clsTextLines& lines, double zoom) const
{
    std::vector<PrintedLine> result(static_cast<size_t>(lines.Count()));
    const int textWidth = std::max(1, width - insetLeft - insetRight);
    const int bottom = height - insetBottom;
    double y = insetTop;
    for (int i = 1; i <= lines.Count(); ++i) {
        QFont font = lines.Line(i).font;
        if (zoom > 0)
            font.setPointSizeF(font.pointSizeF() / zoom);
        const int rowHeight = LineTwips(font);
        y += spacing;
        PrintedLine& printed = result[static_cast<size_t>(i - 1)];
        for (const QString& row : Wrap(lines.Line(i).text, font, textWidth)) {
            if (y >= bottom)
                return result;
            printed.rows << row;
            printed.cutAt = y + rowHeight > height ? modNumber::RoundInt(height - y) : 0;
            y += rowHeight;
        }
        y += spacing;
    }
    return result;
}

void clsPrintedCell::Fit(clsTextLines& lines, double zoom) const
{
    const std::vector<PrintedLine> printed = Rows(lines, zoom);
    for (int i = 1; i <= lines.Count(); ++i) {
        TextLine& line = lines.Line(i);
        line.rows.clear();
        const PrintedLine& rows = printed[static_cast<size_t>(i - 1)];
        line.visible = !rows.rows.isEmpty() || i == 1;
        // The cut on the screen's scale.
        line.cutAt = modNumber::RoundInt(rows.cutAt * zoom);
        if (rows.rows.isEmpty() && i == 1)
            line.rows = QStringList{QString()};
        else if (rows.rows != QStringList{line.text})
            line.rows = rows.rows;
    }
}
