#include "surfaces/clsPrintedCell.h"

#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/brkiter.h>

namespace {

// The size the page sets a font at: the whole points the document writes. A screen's font would
// round each letter to its pixels and make a line a few points wider or narrower than the paper's.
double PrintedPoints(const QFont& font)
{
    return modNumber::RoundInt(font.pointSizeF());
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
    cell.vertical = vertical;
    return cell;
}

QStringList clsPrintedCell::Wrap(const QString& text, const QFont& font, int width)
{
    const clsTextLines::PageMetrics twips(font, PrintedPoints(font));
    clsTextLines::PageMetrics::Paragraph paragraph(twips, text);
    // A row's blanks at its end take no room; the reader fits a row in the pixels of its device,
    // which the measure counts, not in whole twips.
    const auto fits = [&](qsizetype from, qsizetype to) {
        while (to > from && text[to - 1] == QLatin1Char(' '))
            --to;
        return paragraph.Fits(from, to, width);
    };
    QStringList rows;
    // The row from start, with the pieces up to end that fit on it.
    qsizetype start = 0;
    qsizetype end = 0;
    for (const qsizetype next : LineBreaks(text)) {
        if (fits(start, next)) {
            end = next;
            continue;
        }
        if (end > start) {
            rows << clsTextLines::TrimmedEnd(text.mid(start, end - start));
            start = end;
        }
        // A piece wider than the cell breaks between its characters.
        while (!fits(start, next)) {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
            characters.setPosition(start);
            qsizetype n = characters.toNextBoundary();
            for (qsizetype after = characters.toNextBoundary(); after != -1 && after < next && fits(start, after);
                 after = characters.toNextBoundary())
                n = after;
            if (n <= start || n >= next)
                break;
            rows << text.mid(start, n - start);
            start = n;
        }
        end = next;
    }
    rows << text.mid(start);
    return rows;
}

std::vector<qsizetype> clsPrintedCell::LineBreaks(const QString& text)
{
    // The reader's own rules are the Unicode line-breaking rules as ICU applies them; Qt's differ
    // around numbers ("1 2 3", "208, 8e") and Thai words. One break iterator serves every text.
    static const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(icu::Locale::getUS(), status));
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    std::vector<qsizetype> positions;
    if (breaks && !text.isEmpty()) {
        const icu::UnicodeString alias(false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
        breaks->setText(alias);
        breaks->first();
        for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next())
            positions.push_back(at);
        // The iterator keeps no hold on the text beyond this call.
        static const icu::UnicodeString none;
        breaks->setText(none);
    }
    if (positions.empty() || positions.back() != text.size())
        positions.push_back(text.size());
    return positions;
}

clsPrintedCell::LineReach clsPrintedCell::Reach(const QFont& font)
{
    // Measured at a size of one pixel a font unit, where the metrics are the font's own numbers
    // and no screen's rounding enters them.
    QRawFont raw = QRawFont::fromFont(font);
    const double units = raw.isValid() ? raw.unitsPerEm() : 0;
    if (units > 0) {
        raw.setPixelSize(units);
        return {(raw.ascent() + raw.leading()) / units, raw.descent() / units};
    }
    const QFontMetricsF metrics(font);
    const double pixels = std::max(1.0, metrics.fontDpi() * font.pointSizeF() / 72.0);
    return {(metrics.ascent() + metrics.leading()) / pixels, metrics.descent() / pixels};
}

int clsPrintedCell::LineTwips(const QFont& font)
{
    const LineReach reach = Reach(font);
    return modNumber::RoundInt(PrintedPoints(font) * 20 * (reach.above + reach.below));
}

int clsPrintedCell::LineTwips(const QFont& font, const QString& text)
{
    if (!clsTextLines::HoldsReaderScript(text))
        return LineTwips(font);
    // The reader makes a row that holds runs of two fonts as high as the highest of them reaches
    // above the baseline and the deepest below it; the letters it draws in a fallback font leave
    // the row as it is.
    const LineReach own = Reach(font);
    const LineReach reader = Reach(clsTextLines::ReaderFont(font));
    return modNumber::RoundInt(PrintedPoints(font) * 20 * (std::max(own.above, reader.above) + std::max(own.below, reader.below)));
}

std::vector<clsPrintedCell::WrappedLine> clsPrintedCell::WrapLines(const clsTextLines& lines, double zoom) const
{
    std::vector<WrappedLine> wrapped(static_cast<size_t>(lines.Count()));
    const int textWidth = std::max(1, width - insetLeft - insetRight);
    for (int i = 1; i <= lines.Count(); ++i) {
        WrappedLine& line = wrapped[static_cast<size_t>(i - 1)];
        line.font = lines.Line(i).font;
        if (zoom > 0)
            line.font.setPointSizeF(line.font.pointSizeF() / zoom);
        line.rowHeight = LineTwips(line.font, lines.Line(i).text);
        line.rows = Wrap(lines.Line(i).text, line.font, textWidth);
    }
    return wrapped;
}

std::vector<clsPrintedCell::PrintedLine> clsPrintedCell::Rows(const clsTextLines& lines, double zoom) const
{
    return Printed(WrapLines(lines, zoom));
}

std::vector<clsPrintedCell::PrintedLine> clsPrintedCell::Printed(const std::vector<WrappedLine>& wrapped) const
{
    std::vector<PrintedLine> result(wrapped.size());
    const int bottom = height - insetBottom;
    double y = insetTop;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        const int rowHeight = wrapped[i].rowHeight;
        y += spacing;
        PrintedLine& printed = result[i];
        for (const QString& row : wrapped[i].rows) {
            if (y >= bottom)
                return result;
            printed.rows << row;
            printed.cutAt = y + rowHeight > bottom ? modNumber::RoundInt(bottom - y) : 0;
            y += rowHeight;
        }
        y += spacing;
    }
    return result;
}

double clsPrintedCell::BlockTop(double block, int alignment) const
{
    // The reader places the whole block by the alignment, and a block taller than the room from
    // the top inset.
    const double room = height - insetTop - insetBottom;
    if (block <= room && alignment == 1)
        return insetTop + (room - block) / 2;
    if (block <= room && alignment == 2)
        return height - insetBottom - block;
    return insetTop;
}

std::optional<clsPrintedCell::TextBox> clsPrintedCell::PrintedBox(const clsTextLines& lines, double zoom, int horizontal,
                                                                 int vertical) const
{
    const std::vector<WrappedLine> wrapped = WrapLines(lines, zoom);
    const std::vector<PrintedLine> printed = Printed(wrapped);
    double block = 0;
    double widest = 0;
    bool ink = false;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        block += 2.0 * spacing + static_cast<double>(wrapped[i].rows.size()) * wrapped[i].rowHeight;
        const clsTextLines::PageMetrics twips(wrapped[i].font, PrintedPoints(wrapped[i].font));
        for (const QString& row : printed[i].rows) {
            ink = ink || !row.trimmed().isEmpty();
            widest = std::max(widest, twips.Advance(clsTextLines::TrimmedEnd(row)));
        }
    }
    if (!ink)
        return std::nullopt;
    const double top = BlockTop(block, vertical);
    const double across = width - insetLeft - insetRight;
    double left = insetLeft;
    if (horizontal == 1)
        left += (across - widest) / 2;
    else if (horizontal == 2)
        left = width - insetRight - widest;
    TextBox box;
    box.left = static_cast<int>(std::floor(left));
    box.top = static_cast<int>(std::floor(top));
    box.right = static_cast<int>(std::ceil(left + widest));
    box.bottom = std::min(height - insetBottom, static_cast<int>(std::ceil(top + block)));
    return box;
}

void clsPrintedCell::Fit(clsTextLines& lines, double zoom) const
{
    const std::vector<WrappedLine> wrapped = WrapLines(lines, zoom);
    const std::vector<PrintedLine> printed = Printed(wrapped);
    double block = 0;
    for (const WrappedLine& line : wrapped)
        block += 2.0 * spacing + static_cast<double>(line.rows.size()) * line.rowHeight;
    // Each line's place as the page has it, from the cell's top.
    double y = BlockTop(block, vertical);
    for (int i = 1; i <= lines.Count(); ++i) {
        TextLine& line = lines.Line(i);
        const WrappedLine& page = wrapped[static_cast<size_t>(i - 1)];
        line.rows.clear();
        const PrintedLine& rows = printed[static_cast<size_t>(i - 1)];
        line.visible = !rows.rows.isEmpty() || i == 1;
        y += spacing;
        line.top = modNumber::RoundInt(y * zoom);
        line.rowHeight = page.rowHeight * zoom;
        y += static_cast<double>(page.rows.size()) * page.rowHeight + spacing;
        // The cut on the screen's scale.
        line.cutAt = modNumber::RoundInt(rows.cutAt * zoom);
        if (rows.rows.isEmpty() && i == 1)
            line.rows = QStringList{QString()};
        else if (rows.rows != QStringList{line.text})
            line.rows = rows.rows;
    }
}
