// One label cell: how a name becomes lines in the two fonts and where the lines sit.
#include "surfaces/usrLabel.h"

#include "surfaces/clsPrintedCell.h"

#include "core/Globals.h"
#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <functional>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace {
// A text's width in twips as the page measures it: the font's design advances at its whole points.
int PageWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(clsTextLines::PageMetrics(font, modNumber::RoundInt(font.pointSizeF())).Advance(text)));
}

clsFONT_STYLE Style(const QString& size1, const QString& size2, const QString& spacing)
{
    clsFONT_STYLE style;
    style.FONT_STYLE_NM = "Test";
    style.FONT1_NM = "DejaVu Sans";
    style.FONT1_SIZE = size1;
    style.FONT1_BOLD = "Y";
    style.FONT2_NM = "DejaVu Serif";
    style.FONT2_SIZE = size2;
    style.FONT2_COLOR = "255";
    style.SPACING = spacing;
    return style;
}

// A text that LibreOffice 7.4 sets in rows of a font at a width in twips inside its cell.
struct StyledWrap {
    const char* family;
    int points;
    bool bold;
    bool italic;
    QString text;
    int width;
    QStringList rows;
};

// The rows the sheet breaks each text into are the paper's.
void ExpectPapersRows(const std::vector<StyledWrap>& cases)
{
    for (const StyledWrap& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.points) + ": " + c.text.toStdString() + " in " +
                     std::to_string(c.width));
        QFont font(c.family);
        font.setPointSizeF(c.points);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        EXPECT_EQ(clsPrintedCell::Wrap(c.text, font, c.width), c.rows);
    }
}

// A paint device that keeps each run of text drawn on it with the font it is drawn in, as the
// painter hands them to the device.
class TextRecorder : public QPaintDevice {
public:
    struct Run {
        QString text;
        QFont font;
    };
    std::vector<Run> runs;

    TextRecorder() : mEngine(*this) {}
    QPaintEngine* paintEngine() const override { return &mEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 1000;
        case PdmWidthMM:
        case PdmHeightMM: return 264;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder& device) : QPaintEngine(AllFeatures), mDevice(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { mDevice.runs.push_back({item.text(), item.font()}); }
        Type type() const override { return User; }

    private:
        TextRecorder& mDevice;
    };
    mutable Engine mEngine;
};

class LabelCell : public ::testing::Test {
protected:
    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        cell.SetTwipsGeometry({0, 0, 3000, 1500});
    }
    QStringList Tags() const
    {
        QStringList tags;
        for (int i = 1; i <= cell.Lines().Count(); ++i)
            tags << QString::number(cell.Lines().Line(i).tag);
        return tags;
    }
    usrLabel cell;
};
} // namespace

TEST_F(LabelCell, ANameBecomesTopLinesInFont1ThenBottomLinesInFont2)
{
    cell.ApplyFontStyle(Style("10", "8", ""));
    cell.ApplyZoom(1);
    cell.SetLABEL_TOP_TX(" Ann Lee \r\n Mrs & Mr \r\n");
    cell.SetLABEL_BOTTOM_TX("1 Elm St\nApt 4\rSpringfield");
    EXPECT_EQ(cell.LABEL_TOP_TX(), "Ann Lee \r\n Mrs & Mr");
    // CR LF, a lone LF and a lone CR each start a line, as they do in the document.
    EXPECT_EQ(Tags(), QStringList({"1", "1", "2", "2", "2"}));
    EXPECT_EQ(cell.Lines().Line(2).text, " Mrs & Mr");
    EXPECT_EQ(cell.Lines().Line(3).text, "1 Elm St");
    EXPECT_EQ(cell.Lines().Line(5).text, "Springfield");
    EXPECT_TRUE(cell.Lines().Line(1).font.bold());
    EXPECT_EQ(cell.Lines().Line(3).font.pointSizeF(), 8);
    EXPECT_EQ(cell.Lines().Line(3).color, QColor(255, 0, 0));
    EXPECT_EQ(cell.FillColor(), QColor(255, 255, 235));
    EXPECT_TRUE(cell.IsNotEmpty());

    cell.SetLABEL_TOP_TX("Bob");
    EXPECT_EQ(Tags(), QStringList({"1"}));
}

TEST_F(LabelCell, TheCellShowsItsTextAsThePrintedLabelDoesWrappedAndCutOffAtItsBottom)
{
    cell.ApplyFontStyle(Style("10", "8", "0"));
    cell.ApplyZoom(1);
    cell.SetLABEL_TOP_TX("Dr. Miles R Abernathy");
    cell.SetLABEL_BOTTOM_TX("Line 2\r\nLine 3\r\nLine 4\r\nLine 5\r\nLine 6");
    const QFont name = cell.Lines().Line(1).font;
    const QFont address = cell.Lines().Line(2).font;
    const int nameWidth = PageWidth(name, "Dr. Miles R");
    const int rowHeight = QFontMetrics(address).height() * 15;
    // Room for the name's first part beside the left inset, and down to the middle of the third
    // row of the address below the two rows of the name.
    const int height = 90 + 2 * QFontMetrics(name).height() * 15 + 2 * rowHeight + rowHeight / 2;
    cell.SetPrintedSize(90 + nameWidth + 15, height);

    EXPECT_EQ(cell.Lines().Line(1).rows, QStringList({"Dr. Miles R", "Abernathy"}));
    QStringList shown;
    for (int i = 1; i <= cell.Lines().Count(); ++i) {
        if (cell.Lines().Line(i).visible)
            shown << cell.Lines().Line(i).text;
    }
    // Line 4 starts above the bottom and is cut there; the rest does not print.
    EXPECT_EQ(shown, QStringList({"Dr. Miles R Abernathy", "Line 2", "Line 3", "Line 4"}));
    EXPECT_EQ(cell.Lines().Line(2).top - cell.Lines().Line(1).top, cell.Lines().Height(1));
    // Two rows as high as the page sets them, not as the screen's font would have them.
    EXPECT_EQ(cell.Lines().Height(1), 2 * clsPrintedCell::LineTwips(name));

    // Unknown printed size: every line shows on one row, as before a design is known.
    cell.SetPrintedSize(0, 0);
    EXPECT_TRUE(cell.Lines().Line(6).visible);
    EXPECT_TRUE(cell.Lines().Line(1).rows.isEmpty());
}

TEST(PrintedCell, TextWrapsWhereTheReaderBreaksALineAndAWordWiderThanTheCellAtItsLetters)
{
    QFont font("DejaVu Sans");
    font.setPointSizeF(10);
    const auto width = [&](const QString& text) { return PageWidth(font, text); };
    struct Case {
        QString text;
        int width;
        QStringList rows;
    };
    const Case cases[] = {
        {"Ann Lee", width("Ann Lee"), {"Ann Lee"}},
        {"Ann Lee", width("Ann Le"), {"Ann", "Lee"}},
        {"", 100, {""}},
        // Spaces at a row's end hang past the edge.
        {"Ann   ", width("Ann"), {"Ann   "}},
        {"Abernathy", width("Aberna") + 5, {"Aberna", "thy"}},
        {"Dr. Abernathy", width("Aberna") + 5, {"Dr.", "Aberna", "thy"}},
        // After a hyphen, but not before a number; between CJK characters, but not before the
        // full stop that ends a sentence.
        {"Hohenberg-Schwarzenfels", width("Hohenberg-Schwarz"), {"Hohenberg-", "Schwarzenfels"}},
        {"Suite 1-2-3", width("Suite 1-2"), {"Suite", "1-2-3"}},
        // Between spaced numbers and after a comma that follows one, never inside a number.
        {"1 2 3 4 5 6 7 8 9 10 11 12 13", width("1 2 3 4 5 6 7 8 9 10 11 1"), {"1 2 3 4 5 6 7 8 9 10 11", "12 13"}},
        {"Rue 208, 8e", width("Rue 208, 8"), {"Rue 208,", "8e"}},
        {QString::fromUtf8("\u5c71\u7530\u592a\u90ce"), width(QString::fromUtf8("\u5c71\u7530\u592a")),
         {QString::fromUtf8("\u5c71\u7530\u592a"), QString::fromUtf8("\u90ce")}},
        {QString::fromUtf8("\u6771\u4eac\u3002"), width(QString::fromUtf8("\u6771\u4eac")),
         {QString::fromUtf8("\u6771"), QString::fromUtf8("\u4eac\u3002")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.width));
        EXPECT_EQ(clsPrintedCell::Wrap(c.text, font, c.width), c.rows);
    }
}

TEST(PrintedCell, ARowFitsWhereThePapersPixelsHoldIt)
{
    // LibreOffice lays a row out on a device of a sixth of a twip a pixel, each glyph's kerned
    // advance in whole pixels, and fits the row where those pixels fit: a row a fraction of a twip
    // wider than its cell wraps, and one whose design width rounds to a twip past the cell fits.
    // Each pair of widths is where LibreOffice 7.4 wraps the text and, a twip wider, does not.
    const QString maria = QString::fromUtf8("Maria da Concei\u00e7\u00e3o");
    const QString street = QString::fromUtf8("K\u00f6nigsallee 92a, Hinterhaus");
    const QStringList streetRows = {QString::fromUtf8("K\u00f6nigsallee 92a,"), "Hinterhaus"};
    const std::vector<StyledWrap> cases = {
        // Elegant's Georgia 12 italic, which the desktop gives as DejaVu Serif Italic.
        {"Georgia", 12, false, true, maria, 2430, {"Maria da", QString::fromUtf8("Concei\u00e7\u00e3o")}},
        {"Georgia", 12, false, true, maria, 2431, {maria}},
        {"Georgia", 12, false, true, "Wilhelmina Fotheringay", 2917, {"Wilhelmina", "Fotheringay"}},
        {"Georgia", 12, false, true, "Wilhelmina Fotheringay", 2918, {"Wilhelmina Fotheringay"}},
        // Standard's Arial 10 bold and Large Print's Arial 14 bold.
        {"Arial", 10, true, false, street, 2666, streetRows},
        {"Arial", 10, true, false, street, 2667, {street}},
        {"Arial", 14, true, false, street, 3733, streetRows},
        {"Arial", 14, true, false, street, 3734, {street}},
    };
    ExpectPapersRows(cases);
}

TEST(PrintedCell, ALabelBesideOtherCellsWrapsAtTheWidthTheReaderGivesItInItsRow)
{
    // LibreOffice keeps a row's inner cell edges as ten-thousandths of the row's width and lays
    // each out at the whole twip below, so a label beside a gap or another label may be a twip
    // narrower or wider than its edges say. Elegant's name, left-aligned (90 twips inset on the
    // left), fits "Família Magalhães Guimarães" on its first row from 3,690 twips inside. Each
    // row's edges and whether its cell fits that much are what LibreOffice 7.4 printed: rows of
    // one to five cells at widths a twip apart, design 1's row of three labels and two gaps, and
    // an edge that falls on half a ten-thousandth, which the reader rounds up.
    const QString name = QString::fromUtf8("Fam\u00edlia Magalh\u00e3es Guimar\u00e3es Bittencourt Nogueira");
    const QString first = QString::fromUtf8("Fam\u00edlia Magalh\u00e3es Guimar\u00e3es");
    QFont georgia("Georgia");
    georgia.setPointSizeF(12);
    georgia.setItalic(true);
    struct Case {
        std::vector<int> edges;
        std::size_t cell;
        bool fits;
    };
    const Case cases[] = {
        {{3779}, 0, false},
        {{3780}, 0, true},
        {{3780, 3960}, 0, false},
        {{3781, 3961}, 0, true},
        {{3779, 3959, 7738, 7918, 11697}, 2, false},
        {{3779, 3959, 7738, 7918, 11697}, 4, true},
        {{3780, 3960, 7740, 7920, 11700}, 0, true},
        {{3780, 3960, 7740, 7920, 11700}, 2, false},
        {{3781, 3961, 7742, 7922, 11703}, 2, true},
        {{1000, 4778}, 1, false},
        {{1000, 4779}, 1, true},
        {{1000, 4779, 4959}, 1, false},
        {{1000, 4780, 4960}, 1, true},
        {{3777, 7556, 11334}, 0, false},
        {{3777, 7556, 11334}, 1, true},
        {{2089, 5869, 9652, 13426}, 1, false},
        {{2089, 5869, 9652, 13426}, 2, true},
        {{3780, 5760}, 0, true},
        {{3780, 13440}, 0, true},
    };
    for (const Case& c : cases) {
        std::string edges;
        for (const int edge : c.edges)
            edges += " " + std::to_string(edge);
        SCOPED_TRACE("cell " + std::to_string(c.cell) + " of" + edges);
        const int width = modDesignGeometry::ReaderCellWidths(c.edges)[c.cell] - 90;
        EXPECT_EQ(clsPrintedCell::Wrap(name, georgia, width).first() == first, c.fits) << width;
    }
}

TEST(PrintedCell, ComplexTextWrapsInTheFacesThePaperSetsItInAndItsRowsReachAsHighAsBothFonts)
{
    // The reader sets Thai, Arabic and Hebrew, the blanks among them and the numbers among
    // right-to-left words in its own font, DejaVu Sans (Thai, which it lacks, in Loma), and in an
    // italic style sets Arabic upright, as DejaVu Sans Oblique has no Arabic letters. Measured in
    // the style's font, or in the slanted face, each of these would wrap otherwise; the rows are
    // LibreOffice 7.4's at those widths, in Standard (Arial 10 bold over Arial 9) and Elegant
    // (Georgia 12 italic over Georgia 10 italic).
    const QString thaiName = QString::fromUtf8("คุณสมชาย และคุณสมหญิง ใจดีมาก");
    const QString thaiAddress = QString::fromUtf8("123 ถนนสุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพมหานคร 10110");
    const QString arabicName = QString::fromUtf8("السيد محمد بن عبد الله الهاشمي");
    const QString arabicAddress = QString::fromUtf8("شارع الملك فهد، حي العليا، الرياض 12211");
    const QString hebrewName = QString::fromUtf8("משפחת כהן-לוי והילדים");
    const QString hebrewAddress = QString::fromUtf8("רחוב הרצל 25, דירה 4, תל אביב-יפו 6578901");
    const QString couple = QString::fromUtf8("السيد محمد عبد الله والسيدة فاطمة الزهراء");
    const QString cairo = QString::fromUtf8("١٢ شارع التحرير، القاهرة");
    const auto rows = [](const char* text) { return QString::fromUtf8(text).split(" / "); };
    const std::vector<StyledWrap> cases = {
        {"Arial", 10, true, false, thaiName, 1360, rows("คุณสมชาย / และคุณสมหญิง / ใจดีมาก")},
        {"Arial", 10, true, false, thaiName, 3100, rows("คุณสมชาย และคุณสมหญิง ใจดี / มาก")},
        {"Arial", 9, false, false, thaiAddress, 2820, rows("123 ถนนสุขุมวิท แขวงคลองเตย / เขตคลองเตย กรุงเทพมหานคร / 10110")},
        {"Arial", 10, true, false, arabicName, 2240, rows("السيد محمد بن عبد / الله الهاشمي")},
        {"Arial", 10, true, false, arabicName, 3190, rows("السيد محمد بن عبد الله / الهاشمي")},
        {"Arial", 9, false, false, arabicAddress, 2610, rows("شارع الملك فهد، حي العليا، / الرياض 12211")},
        {"Arial", 9, false, false, arabicAddress, 3200, rows("شارع الملك فهد، حي العليا، الرياض / 12211")},
        {"Arial", 10, true, false, hebrewName, 2160, rows("משפחת כהן-לוי / והילדים")},
        {"Arial", 9, false, false, hebrewAddress, 2050, rows("רחוב הרצל 25, דירה 4, / תל אביב-יפו 6578901")},
        {"Arial", 9, false, false, hebrewAddress, 3540, rows("רחוב הרצל 25, דירה 4, תל אביב-יפו / 6578901")},
        // Design 1's label, 3690 twips inside its inset.
        {"Georgia", 12, false, true, couple, 3690, rows("السيد محمد عبد الله والسيدة فاطمة / الزهراء")},
        {"Georgia", 12, false, true, couple, 2710, rows("السيد محمد عبد الله / والسيدة فاطمة الزهراء")},
        {"Georgia", 10, false, true, cairo, 2400, {cairo}},
        {"Georgia", 10, false, true, cairo, 1620, rows("١٢ شارع التحرير، / القاهرة")},
        {"Georgia", 10, false, true, arabicAddress, 3270, rows("شارع الملك فهد، حي العليا، الرياض / 12211")},
    };
    ExpectPapersRows(cases);

    // A row that holds them is as high as both fonts reach: 235 twips in Arial 10 bold, where
    // Latin alone makes 230, as LibreOffice sets them.
    QFont arial("Arial");
    arial.setPointSizeF(10);
    arial.setBold(true);
    EXPECT_EQ(clsPrintedCell::LineTwips(arial, "Maria"), 230);
    for (const QString& text : {thaiName, arabicName, hebrewName})
        EXPECT_EQ(clsPrintedCell::LineTwips(arial, text), 235) << text.toStdString();
}

TEST_F(LabelCell, ArabicInAnItalicStyleIsDrawnInTheUprightFaceThatHoldsItsLetters)
{
    // DejaVu Sans Oblique has no Arabic letters, where Qt's fallback would draw empty boxes: the
    // sheet draws each run of a row in the face the page sets it in, and every glyph it draws is
    // a letter of its face. Elegant's Georgia 12 italic over Georgia 10 italic.
    clsFONT_STYLE elegant = Style("12", "10", "");
    elegant.FONT1_NM = elegant.FONT2_NM = "Georgia";
    elegant.FONT1_BOLD = "N";
    elegant.FONT1_ITALIC = elegant.FONT2_ITALIC = "Y";
    cell.SetTwipsGeometry({0, 0, 6000, 1500});
    cell.ApplyFontStyle(elegant);
    const QString text = QString::fromUtf8("Mr Ali ١٢ شارع التحرير، القاهرة 11511");
    cell.SetLABEL_TOP_TX(text);
    cell.ApplyZoom(1);
    TextRecorder drawn;
    cell.render(&drawn);

    // Each run shaped on its own in the font it was drawn in gives the glyphs the sheet drew.
    qsizetype characters = 0;
    int glyphs = 0;
    for (const TextRecorder::Run& run : drawn.runs) {
        characters += run.text.size();
        QTextLayout layout(run.text, run.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& glyphRun : layout.glyphRuns()) {
            const QList<quint32> indexes = glyphRun.glyphIndexes();
            glyphs += static_cast<int>(indexes.size());
            EXPECT_EQ(indexes.count(0u), 0) << "boxes in \"" << run.text.toStdString() << "\", drawn in "
                                            << glyphRun.rawFont().familyName().toStdString() << " "
                                            << glyphRun.rawFont().styleName().toStdString();
        }
    }
    EXPECT_EQ(characters, text.size());
    EXPECT_GE(glyphs, text.size() - 4);
}

TEST_F(LabelCell, ABottomTextAloneLeavesAnEmptyFirstLineOnWhite)
{
    cell.SetLABEL_TOP_TX("");
    cell.SetLABEL_BOTTOM_TX("1 Elm St");
    EXPECT_EQ(Tags(), QStringList({"1", "2"}));
    EXPECT_EQ(cell.Lines().Line(1).text, "");
    EXPECT_FALSE(cell.IsNotEmpty());
    EXPECT_EQ(cell.FillColor(), QColor(255, 255, 255));
}

TEST_F(LabelCell, LinesSitByTheAlignmentWithTheStylesGapAndIndent)
{
    cell.ApplyFontStyle(Style("10", "8", "1.5"));
    cell.ApplyZoom(1);
    cell.SetLABEL_TOP_TX("Ann Lee");
    cell.SetLABEL_BOTTOM_TX("1 Elm St\r\nSpringfield");
    const clsTextLines& lines = cell.Lines();
    // Gap round(1.5 / 0.75 x 2) = 4 pixels, indent 6 pixels: line 1 at 30 + 90 twips.
    EXPECT_EQ(lines.Line(1).top, 120);
    EXPECT_EQ(lines.Line(1).left, 90);
    EXPECT_EQ(lines.Line(2).top, 120 + lines.Height(1) + 60);

    cell.CELL_HORIZONTAL_ALIGNMENT = 2;
    cell.CELL_VERTICAL_ALIGNMENT = 2;
    cell.ApplyAlignmentAndSpacing();
    EXPECT_EQ(lines.Line(2).left, 3000 - lines.Width(2) - 90);
    EXPECT_EQ(lines.Line(3).top + lines.Height(3), 1500 - 90 - 30);

    cell.CELL_HORIZONTAL_ALIGNMENT = 3;
    cell.CELL_VERTICAL_ALIGNMENT = 3;
    const int left = lines.Line(2).left;
    const int top = lines.Line(1).top;
    cell.ApplyAlignmentAndSpacing();
    EXPECT_EQ(lines.Line(2).left, left);
    EXPECT_EQ(lines.Line(1).top, top);

    // A block taller than the cell starts at the indent when centred.
    cell.SetTwipsGeometry({0, 0, 3000, 300});
    cell.CELL_VERTICAL_ALIGNMENT = 1;
    cell.ApplyAlignmentAndSpacing();
    EXPECT_EQ(lines.Line(1).top, 90);
}

TEST_F(LabelCell, AFontSizeThatIsNoNumberStillLetsTheCellDraw)
{
    cell.ApplyFontStyle(Style("large", "8", ""));
    cell.SetLABEL_TOP_TX("Ann Lee");
    cell.SetLABEL_BOTTOM_TX("1 Elm St");
    const double firstSize = cell.Lines().Line(1).font.pointSizeF();
    cell.CELL_HORIZONTAL_ALIGNMENT = 1;
    ASSERT_NO_THROW(cell.ApplyZoom(0.5));
    EXPECT_EQ(cell.Lines().Line(1).font.pointSizeF(), firstSize);
    EXPECT_EQ(cell.Lines().Line(2).font.pointSizeF(), 4);
    EXPECT_EQ(cell.Lines().Line(2).left, modNumber::RoundInt((3000 - cell.Lines().Width(2)) / 2.0));

    // No style at all: sizes and places stay as they are.
    usrLabel plain;
    plain.SetLABEL_TOP_TX("Ann");
    const int top = plain.Lines().Line(1).top;
    plain.CELL_VERTICAL_ALIGNMENT = 2;
    plain.ApplyZoom(2);
    EXPECT_EQ(plain.Lines().Line(1).top, top);
    EXPECT_EQ(plain.Lines().Line(1).font.pointSizeF(), 6.75);
}

namespace {

// The lowest device row with ink in the image, -1 when it is blank.
int LowestInkedRow(const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                return y;
        }
    }
    return -1;
}

} // namespace

TEST(TextLines, RowsOfAZoomedFontKeepTheirDescendersOnAScreenOfTwoDevicePixelsAPixel)
{
    // On a desktop scaled to 200 %, a font sized to a small zoom has a height of a fraction of a
    // logical pixel; each row must still show its descenders whole.
    for (const double points : {4.3, 4.6, 5.2, 6.75}) {
        clsTextLines lines(points);
        lines.SetTop(QStringLiteral("gjpqy"), LineFont{});
        lines.Line(1).font.setFamily(QStringLiteral("DejaVu Sans"));
        const qreal height = QFontMetricsF(lines.Line(1).font).height();

        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(400, 2 * static_cast<int>(std::ceil(height)), QImage::Format_RGB32);
            image.setDevicePixelRatio(2);
            image.fill(Qt::white);
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        const QImage shown = paint([&](QPainter& p) { lines.Paint(p); });
        const QImage whole = paint([&](QPainter& p) {
            p.setFont(lines.Line(1).font);
            p.drawText(QRectF(0, 0, 200, 2 * height), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("gjpqy"));
        });
        EXPECT_EQ(LowestInkedRow(shown), LowestInkedRow(whole)) << points;
        // The next line starts below the whole row.
        EXPECT_GE(lines.Height(1), height * 15) << points;
    }
}

TEST(TextLines, ARowIsDrawnAsWideAsThePageMakesItAtEveryZoom)
{
    // The screen sets its fonts at whole pixel sizes: at 0.8 of 9 points the font's 9.6 pixels
    // become 10, four per cent wider than the page. The row's ink still ends where the page's
    // width of it, at the zoom, ends.
    const QString address = QStringLiteral("Apt 12-345-678-9012 Long Street Name Here");
    QFont nine(QStringLiteral("DejaVu Sans"));
    nine.setPointSizeF(9);
    const int page = PageWidth(nine, address);
    for (const double zoom : {0.6, 0.75, 0.8, 1.0, 1.3}) {
        clsTextLines lines(9 * zoom);
        lines.SetTop(address, LineFont{});
        lines.Line(1).font.setFamily(QStringLiteral("DejaVu Sans"));
        lines.Line(1).left = 150;
        QImage image(2 * page / 15 + 40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        lines.Paint(painter);
        painter.end();
        int rightmost = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 160)
                    rightmost = x;
            }
        }
        EXPECT_NEAR(rightmost, (150 + page * zoom) / 15.0, 2) << zoom;
        EXPECT_NEAR(lines.Width(1), page * zoom, 15) << zoom;
    }
}
