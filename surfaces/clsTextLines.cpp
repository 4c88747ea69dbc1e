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
#include <memory>
#include <unicode/ubidi.h>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool IsAsian(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Hebrew, Arabic and their neighbours, and their presentation forms: written right to left.
bool IsRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// The scripts the reader sets in its font for complex text: those written right to left, the
// Indic scripts, Thai, Lao, Tibetan, Myanmar and Khmer.
bool IsComplex(char32_t c)
{
    return IsRightToLeft(c) || (c >= 0x0900 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF);
}

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\u00a0';
}

// The code point at i, a surrogate pair's as one; i moves past it.
char32_t CodePointAt(const QString& text, qsizetype& i)
{
    char32_t c = text[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
        c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[i++].unicode());
    return c;
}

// Nothing before U+0590 is set in the reader's own font: most texts are passed over at a glance.
bool AllLatin(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x0590; });
}

// The embedding level of each character of a left-to-right paragraph by the Unicode
// bidirectional algorithm: above 0 where right-to-left text carries it, numbers among it too.
std::vector<UBiDiLevel> BidiLevels(const QString& text)
{
    std::vector<UBiDiLevel> levels(static_cast<size_t>(text.size()), 0);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()), UBIDI_LTR,
                  nullptr, &status);
    const UBiDiLevel* found = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    if (found && U_SUCCESS(status))
        std::copy(found, found + text.size(), levels.begin());
    return levels;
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

QFont clsTextLines::ReaderFont(const QFont& font)
{
    QFont reader(font);
    reader.setFamily(QStringLiteral("sans-serif"));
    reader.setStyleHint(QFont::SansSerif);
    return reader;
}

bool clsTextLines::HoldsReaderScript(const QString& text)
{
    if (AllLatin(text))
        return false;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = CodePointAt(text, i);
        if (IsAsian(c) || IsComplex(c))
            return true;
    }
    return false;
}

clsTextLines::PageMetrics::PageMetrics(const QFont& font, double points)
    : mLatin(DesignFont(font, points)), mFont(font), mPoints(points)
{
}

const QFontMetricsF& clsTextLines::PageMetrics::Metrics(bool reader) const
{
    if (!reader)
        return mLatin;
    if (!mReader)
        mReader.emplace(DesignFont(ReaderFont(mFont), mPoints));
    return *mReader;
}

qreal clsTextLines::PageMetrics::Advance(const QString& text) const
{
    // Most rows are one run of the document's font.
    if (AllLatin(text))
        return mLatin.horizontalAdvance(text);
    return Paragraph(*this, text).Advance(0, text.size());
}

clsTextLines::PageMetrics::Paragraph::Paragraph(const PageMetrics& page, const QString& text)
    : mPage(page), mText(text), mWidths(static_cast<size_t>(text.size()) + 1, -1)
{
    if (AllLatin(text)) {
        mRuns.push_back({0, text.size(), false, false});
        return;
    }
    const std::vector<UBiDiLevel> levels = BidiLevels(text);
    // The reader's font or the document's for each character, by its script; a blank takes the
    // font of the character before it, and leading blanks that of the first character after them.
    std::vector<bool> reader(static_cast<size_t>(text.size()), false);
    std::optional<bool> current;
    qsizetype blanks = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = CodePointAt(text, i);
        if (IsBlank(c)) {
            if (current)
                reader[static_cast<size_t>(at)] = *current;
            else
                blanks = i;
            continue;
        }
        current = IsAsian(c) || IsComplex(c) || levels[static_cast<size_t>(at)] > 0;
        std::fill(reader.begin() + at, reader.begin() + i, *current);
        if (blanks > 0) {
            std::fill(reader.begin(), reader.begin() + blanks, *current);
            blanks = 0;
        }
    }
    // A run ends where the font changes, and in the reader's font at its blanks too: Qt would take
    // a blank among kana or Thai letters from the fallback font that draws them, where the reader
    // sets it in its own font.
    const auto blank = [&](qsizetype i) { return text[i] == QLatin1Char(' ') || text[i] == QChar(0x00a0); };
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const auto at = static_cast<size_t>(i);
        if (i < text.size() && reader[at] == reader[at - 1] && !(reader[at] && blank(i) != blank(i - 1)))
            continue;
        const bool embedded = std::any_of(levels.begin() + start, levels.begin() + i, [](UBiDiLevel level) { return level > 0; });
        mRuns.push_back({start, i, reader[at - 1], embedded});
        start = i;
    }
}

qreal clsTextLines::PageMetrics::Paragraph::RunAdvance(const Run& run, qsizetype to)
{
    if (to <= run.start)
        return 0;
    qreal& width = mWidths[static_cast<size_t>(to)];
    if (width < 0) {
        const QFontMetricsF& metrics = mPage.Metrics(run.reader);
        const bool whole = run.start == 0 && run.end == mText.size();
        const QString text = whole ? mText : mText.mid(run.start, run.end - run.start);
        width = metrics.horizontalAdvance(text, static_cast<int>(to - run.start));
    }
    return width;
}

qreal clsTextLines::PageMetrics::Paragraph::Advance(qsizetype from, qsizetype to)
{
    qreal advance = 0;
    for (const Run& run : mRuns) {
        if (run.end <= from || run.start >= to)
            continue;
        const qsizetype start = std::max(from, run.start);
        const qsizetype end = std::min(to, run.end);
        if (run.embedded) {
            advance += RunAdvance(run, end) - RunAdvance(run, start);
            continue;
        }
        // Left-to-right letters take nothing from the text before the part but are kerned to the
        // character after it: the part and that character are set, as many times as the part is
        // tried, which costs less than setting the whole run up to its end each time.
        const qsizetype set = std::min(end + 1, run.end) - start;
        advance += mPage.Metrics(run.reader).horizontalAdvance(mText.mid(start, set), static_cast<int>(end - start));
    }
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
