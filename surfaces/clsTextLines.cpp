#include "surfaces/clsTextLines.h"

#include "core/modColor.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/ubidi.h>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The pixels of the reader's device in a twip: LibreOffice lays text out on a device of 8,640
// dots an inch.
constexpr int kPixelsATwip = 6;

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

// Marks take no part in joining letters: the letters on both sides of them join.
bool IsMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// Where the letters a part of a run joins to begin: one letter before the part, with any marks
// between them, no further back than the run's start.
qsizetype JoinedFrom(const QString& text, qsizetype from, qsizetype runStart)
{
    qsizetype at = from;
    while (at > runStart) {
        --at;
        if (text[at].isLowSurrogate() && at > runStart && text[at - 1].isHighSurrogate())
            --at;
        qsizetype i = at;
        if (!IsMark(CodePointAt(text, i)))
            break;
    }
    return at;
}

// Where they end: one letter after the part, with any marks between them, no further than the
// run's end.
qsizetype JoinedTo(const QString& text, qsizetype to, qsizetype runEnd)
{
    qsizetype at = to;
    while (at < runEnd) {
        if (!IsMark(CodePointAt(text, at)))
            break;
    }
    return std::min(at, runEnd);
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

clsTextLines::PageMetrics::PageMetrics(const QFont& font, double points) : mFont(font), mPoints(points)
{
}

QFont clsTextLines::PageMetrics::FaceFont(Face face) const
{
    if (face == Face::Document)
        return mFont;
    QFont reader = ReaderFont(mFont);
    if (face == Face::Upright)
        reader.setItalic(false);
    return reader;
}

const clsTextLines::PageMetrics::DesignFace& clsTextLines::PageMetrics::Design(Face face) const
{
    std::optional<DesignFace>& made = mFaces[static_cast<int>(face)];
    if (!made) {
        const QFont design = DesignFont(FaceFont(face), mPoints);
        QFont device = design;
        device.setPixelSize(design.pixelSize() * kPixelsATwip);
        made.emplace(DesignFace{QFontMetricsF(design), QRawFont::fromFont(design), device});
    }
    return *made;
}

bool clsTextLines::PageMetrics::Holds(Face face, char32_t c) const
{
    return Design(face).raw.supportsCharacter(c);
}

qreal clsTextLines::PageMetrics::SetWidth(Face face, const QString& text, qsizetype from, qsizetype to, bool pixels) const
{
    if (to <= from)
        return 0;
    const DesignFace& design = Design(face);
    if (!pixels) {
        // The letters before the part take their forms from the part's first two letters at most:
        // they are set with those alone, which costs what they cost however long the part.
        qreal before = 0;
        if (from > 0) {
            const qsizetype joined = JoinedTo(text, JoinedTo(text, from, text.size()), text.size());
            before = design.metrics.horizontalAdvance(text.left(joined), static_cast<int>(from));
        }
        return design.metrics.horizontalAdvance(text, static_cast<int>(to)) - before;
    }
    QTextLayout layout(text, design.device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Every glyph where the row places it, left to right, and whether it is one of the part's: a
    // mark drawn at the place of the glyph after it stays before that glyph, as the row has it.
    struct Glyph {
        qreal x = 0;
        quint32 index = 0;
        bool part = false;
    };
    const auto left = [](const Glyph& a, const Glyph& b) { return a.x < b.x; };
    std::vector<Glyph> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g)
            glyphs.push_back({positions[g].x(), indexes[g], false});
    }
    std::stable_sort(glyphs.begin(), glyphs.end(), left);
    for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(from), static_cast<int>(to - from))) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g) {
            const Glyph wanted{positions[g].x(), indexes[g], false};
            for (auto found = std::lower_bound(glyphs.begin(), glyphs.end(), wanted, left);
                 found != glyphs.end() && found->x == wanted.x; ++found) {
                if (found->index == wanted.index && !found->part) {
                    found->part = true;
                    break;
                }
            }
        }
    }
    long long whole = 0;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        if (glyphs[g].part)
            whole += std::llround((g + 1 < glyphs.size() ? glyphs[g + 1].x : line.horizontalAdvance()) - glyphs[g].x);
    }
    return static_cast<qreal>(whole) / kPixelsATwip;
}

qreal clsTextLines::PageMetrics::Advance(const QString& text) const
{
    // Most rows are one run of the document's font.
    if (AllLatin(text))
        return SetWidth(Face::Document, text, 0, text.size(), false);
    return Paragraph(*this, text).Advance(0, text.size());
}

clsTextLines::PageMetrics::Paragraph::Paragraph(const PageMetrics& page, const QString& text) : mPage(page), mText(text)
{
    if (AllLatin(text)) {
        mRuns.push_back({0, text.size(), Face::Document, false});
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
    // Which of the reader's faces sets each character it sets: the reader takes a letter its
    // face lacks, with its marks, from the face that holds it.
    std::vector<Face> faces(static_cast<size_t>(text.size()), Face::Document);
    const bool slanted = page.mFont.italic();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = std::max(at + 1, graphemes.toNextBoundary());
        const auto held = [&](Face face) {
            for (qsizetype i = at; i < next;) {
                if (!page.Holds(face, CodePointAt(text, i)))
                    return false;
            }
            return true;
        };
        const bool anyReader = std::any_of(reader.begin() + at, reader.begin() + next, [](bool r) { return r; });
        const Face face = !anyReader || !slanted || held(Face::Reader) || !held(Face::Upright) ? Face::Reader : Face::Upright;
        for (qsizetype i = at; i < next; ++i) {
            if (reader[static_cast<size_t>(i)])
                faces[static_cast<size_t>(i)] = face;
        }
        at = next;
    }
    // A run ends where the face changes, and in the reader's faces at its blanks too: Qt would
    // take a blank among kana or Thai letters from the fallback font that draws them, where the
    // reader sets it in its own font.
    const auto blank = [&](qsizetype i) { return text[i] == QLatin1Char(' ') || text[i] == QChar(0x00a0); };
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const auto at = static_cast<size_t>(i);
        if (i < text.size() && faces[at] == faces[at - 1] && !(faces[at] != Face::Document && blank(i) != blank(i - 1)))
            continue;
        const bool embedded = std::any_of(levels.begin() + start, levels.begin() + i, [](UBiDiLevel level) { return level > 0; });
        mRuns.push_back({start, i, faces[at - 1], embedded});
        start = i;
    }
}

qreal clsTextLines::PageMetrics::Paragraph::Advance(qsizetype from, qsizetype to) const
{
    return Measure(from, to, false);
}

bool clsTextLines::PageMetrics::Paragraph::Fits(qsizetype from, qsizetype to, qreal width) const
{
    // Each glyph's advance rounded to a whole pixel moves the sum by half a pixel at most: only a
    // part that close to the width by its design advances needs its glyphs counted.
    const qreal design = Advance(from, to);
    if (std::abs(design - width) > static_cast<qreal>(to - from + 1) / kPixelsATwip)
        return design <= width;
    return Measure(from, to, true) <= width;
}

qreal clsTextLines::PageMetrics::Paragraph::Measure(qsizetype from, qsizetype to, bool pixels) const
{
    qreal advance = 0;
    for (const Run& run : mRuns) {
        if (run.end <= from || run.start >= to)
            continue;
        const qsizetype start = std::max(from, run.start);
        const qsizetype end = std::min(to, run.end);
        if (run.embedded) {
            // Right-to-left letters take their forms from the letters on both sides: the part is
            // set between the letters of its run it joins to.
            const qsizetype first = JoinedFrom(mText, start, run.start);
            const QString set = mText.mid(first, JoinedTo(mText, end, run.end) - first);
            advance += mPage.SetWidth(run.face, set, start - first, end - first, pixels);
            continue;
        }
        // Left-to-right letters take nothing from the text before the part but are kerned to the
        // character after it: the part and that character are set, as many times as the part is
        // tried, which costs less than setting the whole run up to its end each time.
        advance += mPage.SetWidth(run.face, mText.mid(start, std::min(end + 1, run.end) - start), 0, end - start, pixels);
    }
    return advance;
}

QList<QTextLayout::FormatRange> clsTextLines::PageMetrics::Paragraph::Faces() const
{
    QList<QTextLayout::FormatRange> faces;
    Face last = Face::Document;
    for (const Run& run : mRuns) {
        if (!faces.isEmpty() && run.face == last) {
            faces.last().length = static_cast<int>(run.end - faces.last().start);
            continue;
        }
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(run.start);
        range.length = static_cast<int>(run.end - run.start);
        range.format.setFont(mPage.FaceFont(run.face));
        faces << range;
        last = run.face;
    }
    return faces;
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
        painter.setPen(line.color);
        // Rows step by the page's height of a row, or where the line is not fitted to a printed
        // cell by the font's own height, fractions of a pixel included: on a screen of more than
        // one device pixel a logical pixel, a height rounded to whole logical pixels would draw the
        // rows too close and cut their descenders.
        const PageMetrics page(line.font, line.font.pointSizeF());
        const qreal rowHeight = line.rowHeight > 0 ? line.rowHeight / CurrentPixelTwips().y : QFontMetricsF(line.font).height();
        const qreal boxWidth = PixelsX(Width(i));
        const QStringList rows = line.rows.isEmpty() ? QStringList{line.text} : line.rows;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString row = TrimmedEnd(rows[r]);
            const qreal top = PixelsY(line.top) + static_cast<qreal>(r) * rowHeight;
            // Each run of the row in the face the page sets it in, the row's parts in the order
            // of a left-to-right paragraph, as the page has them.
            const PageMetrics::Paragraph paragraph(page, row);
            QTextLayout layout(row, line.font);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.setFormats(paragraph.Faces());
            layout.beginLayout();
            const QTextLine text = layout.createLine();
            layout.endLayout();
            if (!text.isValid())
                continue;
            // The screen sets its fonts at whole pixel sizes, a few per cent wider or narrower than
            // the page at most zooms: each row is drawn as wide as the page makes it, so that it
            // fills its label as on the paper, never past its edge.
            const qreal wanted = paragraph.Advance(0, row.size()) / CurrentPixelTwips().x;
            const qreal drawn = text.horizontalAdvance();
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
            layout.draw(&painter, QPointF(0, 0));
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
