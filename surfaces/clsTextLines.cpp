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

bool IsAsian(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// The code point at i, a surrogate pair's as one; i moves past it.
char32_t CodePointAt(const QString& text, qsizetype& i)
{
    char32_t c = text[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
        c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[i++].unicode());
    return c;
}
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
    const QString printed = modGeneral::PrintedText(top);
    if (printed.isEmpty())
        return;
    const QStringList parts = modGeneral::Lines(printed);
    mLines[0].text = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        AddLines(parts[i], 1, font1);
}

void clsTextLines::AddBottom(const QString& bottom, const LineFont& font2)
{
    const QString printed = modGeneral::PrintedText(bottom);
    if (printed.isEmpty())
        return;
    for (const QString& part : modGeneral::Lines(printed))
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

QString clsTextLines::TrimmedEnd(QString row)
{
    while (row.endsWith(QLatin1Char(' ')))
        row.chop(1);
    return row;
}

QFont clsTextLines::DesignFont(const QFont& font, double points)
{
    QFont design(font);
    design.setPixelSize(std::max(1, modNumber::RoundInt(points * 20)));
    design.setHintingPreference(QFont::PreferNoHinting);
    return design;
}

QFont clsTextLines::AsianFont(const QFont& font)
{
    QFont asian(font);
    asian.setFamily(QStringLiteral("sans-serif"));
    asian.setStyleHint(QFont::SansSerif);
    return asian;
}

bool clsTextLines::HoldsAsian(const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        // Nothing before U+1100 is Asian: most texts are passed over at a glance.
        if (text[i].unicode() < 0x1100)
            ++i;
        else if (IsAsian(CodePointAt(text, i)))
            return true;
    }
    return false;
}

clsTextLines::PageMetrics::PageMetrics(const QFont& font, double points)
    : mLatin(DesignFont(font, points)), mFont(font), mPoints(points)
{
}

qreal clsTextLines::PageMetrics::Advance(const QString& text) const
{
    // Most rows are one run of the document's font.
    if (!HoldsAsian(text))
        return mLatin.horizontalAdvance(text);
    if (!mAsian)
        mAsian.emplace(DesignFont(AsianFont(mFont), mPoints));
    qreal advance = 0;
    qsizetype start = 0;
    // The run's script, unknown while it holds blanks only.
    std::optional<bool> asian;
    const auto close = [&](qsizetype end) {
        if (end > start)
            advance += (asian.value_or(false) ? *mAsian : mLatin).horizontalAdvance(text.mid(start, end - start));
        start = end;
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = CodePointAt(text, i);
        if (c == U' ' || c == U'\u00a0')
            continue;
        const bool isAsian = IsAsian(c);
        if (asian && *asian != isAsian)
            close(at);
        asian = isAsian;
    }
    close(text.size());
    return advance;
}

int clsTextLines::Width(int i) const
{
    const TextLine& line = Line(i);
    if (line.boxWidth > 0)
        return line.boxWidth;
    const PageMetrics page(line.font, line.font.pointSizeF());
    qreal widest = line.rows.isEmpty() ? page.Advance(TrimmedEnd(line.text)) : 0;
    for (const QString& row : line.rows)
        widest = std::max(widest, page.Advance(TrimmedEnd(row)));
    return static_cast<int>(std::ceil(widest));
}

int clsTextLines::Height(int i) const
{
    const TextLine& line = Line(i);
    const double rows = static_cast<double>(std::max<qsizetype>(1, line.rows.size()));
    // A line fitted to its printed cell is as high as the page makes its rows, so that the lines
    // below it stand where the page puts them and a row shows cut exactly where the paper cuts it.
    if (line.rowHeight > 0)
        return static_cast<int>(std::ceil(line.rowHeight * rows));
    // The rows' own height, rounded up: a font sized to the zoom has a height of a fraction of a
    // pixel, and a line placed below a height rounded down would cover the descenders above it.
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
        // Rows step by the page's height of a row, or where the line is not fitted to a printed
        // cell by the font's own height, fractions of a pixel included: on a screen of more than
        // one device pixel a logical pixel, a height rounded to whole logical pixels would draw the
        // rows too close and cut their descenders.
        const QFontMetricsF screen(line.font);
        const PageMetrics page(line.font, line.font.pointSizeF());
        const qreal rowHeight = line.rowHeight > 0 ? line.rowHeight / CurrentPixelTwips().y : screen.height();
        const qreal boxWidth = PixelsX(Width(i));
        const QStringList rows = line.rows.isEmpty() ? QStringList{line.text} : line.rows;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString row = TrimmedEnd(rows[r]);
            const qreal top = PixelsY(line.top) + static_cast<qreal>(r) * rowHeight;
            // The screen sets its fonts at whole pixel sizes, a few per cent wider or narrower than
            // the page at most zooms: each row is drawn as wide as the page makes it, so that it
            // fills its label as on the paper, never past its edge.
            const qreal wanted = page.Advance(row) / CurrentPixelTwips().x;
            const qreal drawn = screen.horizontalAdvance(row);
            qreal left = PixelsX(line.left);
            if (line.alignment & Qt::AlignHCenter)
                left += (boxWidth - wanted) / 2;
            else if (line.alignment & Qt::AlignRight)
                left += boxWidth - wanted;
            painter.save();
            // The page cuts its last row off at the cell's bottom edge: so does the screen.
            if (line.cutAt > 0 && r == rows.size() - 1)
                painter.setClipRect(QRectF(left, top, wanted + 1, line.cutAt / CurrentPixelTwips().y), Qt::IntersectClip);
            painter.translate(left, top);
            if (drawn > 0 && wanted > 0)
                painter.scale(wanted / drawn, 1);
            painter.drawText(QRectF(0, 0, drawn + 1, rowHeight), static_cast<int>(Qt::AlignLeft | Qt::AlignTop), row);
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
