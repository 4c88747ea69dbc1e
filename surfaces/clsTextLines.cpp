#include "surfaces/clsTextLines.h"

#include "core/modColor.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

LineFont LineFontOf(const clsFONT_STYLE& style, int fontNumber)
{
    if (fontNumber == 1)
        return {style.FONT1_NM, style.FONT1_SIZE, style.FONT1_BOLD_Boolean(), style.FONT1_ITALIC_Boolean(),
                style.FONT1_UNDERLINE_Boolean(), style.FONT1_COLOR_Long()};
    return {style.FONT2_NM, style.FONT2_SIZE, style.FONT2_BOLD_Boolean(), style.FONT2_ITALIC_Boolean(),
            style.FONT2_UNDERLINE_Boolean(), style.FONT2_COLOR_Long()};
}

clsTextLines::clsTextLines(double pointSize)
{
    TextLine first;
    first.font = QFont(QStringLiteral("Verdana"));
    first.font.setPointSizeF(pointSize);
    mLines.push_back(first);
}

void clsTextLines::SetTop(const QString& top, const LineFont& font1)
{
    mLines.resize(1);
    mLines[0].text.clear();
    mLines[0].rows.clear();
    mLines[0].tag = 1;
    if (top.isEmpty())
        return;
    const QStringList parts = modGeneral::Lines(top);
    mLines[0].text = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        AddLines(parts[i], 1, font1);
}

void clsTextLines::AddBottom(const QString& bottom, const LineFont& font2)
{
    if (bottom.isEmpty())
        return;
    for (const QString& part : modGeneral::Lines(bottom))
        AddLines(part, 2, font2);
}

void clsTextLines::AddLines(const QString& text, int tag, const LineFont& font)
{
    TextLine line;
    line.font = mLines.front().font;
    SetFont(line, font);
    line.text = text;
    line.tag = tag;
    mLines.push_back(line);
}

void clsTextLines::SetFont(TextLine& line, const LineFont& font)
{
    // An empty style (no design loaded) names no face: the line keeps the one it has.
    if (!font.name.isEmpty())
        line.font.setFamily(font.name);
    line.font.setBold(font.bold);
    line.font.setItalic(font.italic);
    line.font.setUnderline(font.underline);
    line.color = modColor::ToQColor(font.color);
}

void clsTextLines::ApplyFonts(const LineFont& font1, const LineFont& font2)
{
    for (TextLine& line : mLines)
        SetFont(line, line.tag == 1 ? font1 : font2);
}

void clsTextLines::ApplyZoom(const LineFont& font1, const LineFont& font2, double zoom)
{
    for (TextLine& line : mLines) {
        const std::optional<double> size = modNumber::ParseNumber(line.tag == 1 ? font1.size : font2.size);
        if (size && *size * zoom > 0)
            line.font.setPointSizeF(*size * zoom);
    }
}

int clsTextLines::Width(int i) const
{
    const TextLine& line = Line(i);
    if (line.boxWidth > 0)
        return line.boxWidth;
    const QFontMetrics metrics(line.font);
    int widest = line.rows.isEmpty() ? metrics.horizontalAdvance(line.text) : 0;
    for (const QString& row : line.rows)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    return widest * modSurfaceGeometry::CurrentPixelTwips().x;
}

int clsTextLines::Height(int i) const
{
    const TextLine& line = Line(i);
    // The rows' own height, rounded up: a font sized to the zoom has a height of a fraction of a
    // pixel, and a line placed below a height rounded down would cover the descenders above it.
    const double rows = static_cast<double>(std::max<qsizetype>(1, line.rows.size()));
    return static_cast<int>(std::ceil(QFontMetricsF(line.font).height() * rows)) * modSurfaceGeometry::CurrentPixelTwips().y;
}

int clsTextLines::LineAt(double x, double y) const
{
    for (int i = 1; i <= Count(); ++i) {
        const TextLine& line = Line(i);
        if (line.visible && x >= line.left && x <= line.left + Width(i) && y >= line.top && y <= line.top + Height(i))
            return i;
    }
    return 0;
}

void clsTextLines::Paint(QPainter& painter) const
{
    using namespace modSurfaceGeometry;
    for (int i = 1; i <= Count(); ++i) {
        const TextLine& line = Line(i);
        if (!line.visible)
            continue;
        painter.setFont(line.font);
        painter.setPen(line.color);
        // Rows step by the font's own height, fractions of a pixel included: on a screen of more
        // than one device pixel a logical pixel, a height rounded to whole logical pixels would
        // draw the rows too close and cut their descenders. One pixel to spare in width, so that
        // rounding never clips a line's last letter.
        const qreal rowHeight = QFontMetricsF(line.font).height();
        const QStringList rows = line.rows.isEmpty() ? QStringList{line.text} : line.rows;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QRectF box(PixelsX(line.left), PixelsY(line.top) + static_cast<qreal>(r) * rowHeight, PixelsX(Width(i)) + 1,
                             rowHeight);
            // The page cuts its last row off at the cell's bottom edge: so does the screen.
            const bool cut = line.cutAt > 0 && r == rows.size() - 1;
            if (cut) {
                painter.save();
                painter.setClipRect(QRectF(box.left(), box.top(), box.width(), line.cutAt / CurrentPixelTwips().y),
                                    Qt::IntersectClip);
            }
            painter.drawText(box, static_cast<int>(line.alignment | Qt::AlignTop), rows[r]);
            if (cut)
                painter.restore();
        }
    }
}

QString clsTextLines::JoinedText() const
{
    QStringList texts;
    for (const TextLine& line : mLines)
        texts << line.text;
    return texts.join(kCrLf);
}
