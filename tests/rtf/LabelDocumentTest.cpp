// Label-sheet documents: the test page of a design and the names placed on the label sheet,
// written as table rows that reproduce the sheet.
#include "rtf/clsRTFLabel.h"
#include "rtf/clsRTFEnvelope.h"
#include "rtf/clsRTFTentCard.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modNumber.h"
#include "platform/RegistryHelper.h"
#include "sources/clsContactStore.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/usrLabel.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/rtf/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Style 1 of the program database: Arial 10 bold over Arial 9.
QString Top(const QString& text) { return FontWords(0, 20) + BoldText(text); }
QString Label(const QString& top, const QString& bottom) { return Top(top) + " \\par " + FontWords(1, 18) + bottom; }

std::vector<NameTexts> Names(int from, int count)
{
    std::vector<NameTexts> names;
    for (int i = from; i < from + count; ++i)
        names.push_back({"Name " + QString::number(i), QString::number(i) + " Elm St\r\nSpringfield"});
    return names;
}

// The texts of a cell's paragraphs, without the builders' control words.
QStringList Paragraphs(const QString& cell)
{
    static const QRegularExpression word(QStringLiteral("\\\\[a-z]+-?\\d* ?"));
    QStringList paragraphs;
    for (const QString& paragraph : cell.split(QStringLiteral(" \\par ")))
        paragraphs << QString(paragraph).remove(word).trimmed();
    return paragraphs;
}

// The texts of every line a label or an address shows, an empty first line included.
QStringList LineTexts(const clsTextLines& lines)
{
    QStringList texts;
    for (int i = 1; i <= lines.Count(); ++i)
        texts << lines.Line(i).text;
    return texts;
}

// The cells of a document whose text opens with the prefix of their first font (after the words
// for complex text that go before it), in order.
QStringList CellsOpeningWith(const Document& document, const QString& prefix)
{
    static const QRegularExpression complexText(QStringLiteral("^\\\\rtlch(\\\\a[a-z]+\\d*)*\\\\ltrch"));
    QStringList cells;
    for (const DocumentRow& row : document.rows) {
        for (const QString& text : row.texts) {
            if (QString(text).remove(complexText).startsWith(prefix))
                cells << text;
        }
    }
    return cells;
}

class LabelDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        LoadSurfaceTexts();
        sheet.resize(600, 700);
    }
    // Drops names on the label of that number, as the names list does.
    void Drop(int label, const std::vector<NameTexts>& names)
    {
        const QPoint at = sheet.Cell(label)->geometry().center();
        sheet.DragDropX(NamesSelection(names), at.x() * 15.0, at.y() * 15.0);
    }
    QStringList ReportFiles() const { return QDir(gApp().ReportPath()).entryList(QDir::Files | QDir::Hidden); }
    // The rows a label shows, top to bottom; a row cut off at the label's bottom is marked.
    QStringList Shown(int label) const
    {
        const clsTextLines& lines = sheet.Cell(label)->Lines();
        QStringList rows;
        for (int i = 1; i <= lines.Count(); ++i) {
            const TextLine& line = lines.Line(i);
            if (line.visible && !line.text.isEmpty())
                rows << (line.rows.isEmpty() ? QStringList{line.text} : line.rows);
            if (line.visible && line.cutAt > 0)
                rows.last() += " (cut)";
        }
        return rows;
    }
    // The rows the reader prints on page 1: the check lists each page's text before it tells
    // what it found.
    static QStringList Printed(const PageCheck& check)
    {
        const QString listed = check.output.section("--- page 1\n", 1).section(QRegularExpression("\n(---|Checked )"), 0, 0);
        QStringList rows;
        for (QString line : listed.split('\n', Qt::SkipEmptyParts)) {
            // pdftotext puts a right-to-left row between embedding marks.
            line.remove(QChar(0x202b)).remove(QChar(0x202a)).remove(QChar(0x202c));
            rows << line.simplified();
        }
        return rows;
    }

    TempProgramFolder folder{true};
    usrLabelDesign sheet;
};

} // namespace

TEST_F(LabelDocument, TheTestPageNumbersEveryLabelOfTheSheetAcrossAndDownInBlack)
{
    clsRTFLabel builder;
    ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("1")); // 3 x 10 labels of 2.625 x 1 in, Letter
    builder.TEST = true;
    ASSERT_TRUE(builder.Build());
    builder.Show();

    EXPECT_EQ(OpenedTargets(), QStringList{builder.FULL_FILE_NAME()});
    EXPECT_TRUE(QFileInfo(builder.FULL_FILE_NAME()).fileName().startsWith("Labels_"));
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("{\\fonttbl{\\f0\\ Arial;}{\\f1\\ Arial;}}"));
    EXPECT_TRUE(document.head.contains("{\\colortbl;" + QString("\\red0\\green0\\blue0;").repeated(4) + "}"));
    EXPECT_TRUE(document.head.contains(
        "\\pghsxn15840\\pgwsxn12240\\margtsxn720\\margbsxn720\\marglsxn270\\margrsxn270\\headery720\\footery720"));
    ASSERT_EQ(document.rows.size(), 10u);
    for (int r = 0; r < 10; ++r) {
        const DocumentRow& row = document.rows[static_cast<size_t>(r)];
        // The last row leaves the reader a twip for the paragraph that closes the document.
        EXPECT_EQ(row.height, r == 9 ? 1439 : 1440);
        EXPECT_EQ(row.edges, (std::vector<int>{3780, 3960, 7740, 7920, 11700}));
        EXPECT_EQ(row.texts, (QStringList{Top(QString::number(3 * r + 1)), "", Top(QString::number(3 * r + 2)), "",
                                          Top(QString::number(3 * r + 3))}));
    }
    // Left and top: the inner margin lies on those two sides only (the top one follows \clpadl).
    EXPECT_TRUE(document.rows[0].definition.startsWith(
        "\\trkeep\\trrh-1440\\trgaph0\\trleft0\\trql\\clvertalt\\cltxlrtb\\clpadl90\\clpadt90\\clpadb0\\clpadr0"));
}

TEST_F(LabelDocument, NamesDroppedOnTheSheetKeepTheirPlacesWithBlankLabelsBetween)
{
    sheet.LoadLabelDesign("1");
    Drop(1, Names(1, 2));
    Drop(5, Names(5, 1));
    sheet.goLABEL_DESIGN.FONT_STYLE.FONT2_COLOR = "16711680"; // blue

    clsRTFLabel builder;
    ASSERT_TRUE(builder.BuildUsingLabelDesign(sheet));

    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"));
    ASSERT_EQ(document.rows.size(), 2u);
    const QString blank = Top("");
    EXPECT_EQ(document.rows[0].texts, (QStringList{Label("Name 1", "1 Elm St \\par Springfield"), "",
                                                   Label("Name 2", "2 Elm St \\par Springfield"), "", blank}));
    EXPECT_EQ(document.rows[1].texts,
              (QStringList{blank, "", Label("Name 5", "5 Elm St \\par Springfield"), "", blank}));
    // The design's alignment, left and middle, as the sheet shows it.
    EXPECT_TRUE(document.rows[0].definition.contains("\\clvertalc\\cltxlrtb\\clpadl0\\clpadt90\\clpadb0\\clpadr0"));
    EXPECT_TRUE(document.text.contains("\\intbl\\ql\\sb0\\sa0 " + Top("Name 1")));
}

TEST_F(LabelDocument, StylesWrapEachFontsTextAndAUsersSymbolsReachThePageAsTyped)
{
    clsRTFLabel builder;
    ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("1"));
    clsFONT_STYLE& style = builder.goLABEL_DESIGN.FONT_STYLE;
    style.FONT1_ITALIC = "Y";
    style.FONT1_UNDERLINE = "Y";
    style.FONT2_BOLD = "Y";
    style.SPACING = "3"; // 60 twips before and after each paragraph
    builder.CELL_HORIZONTAL_ALIGNMENT = 2;
    builder.CELL_VERTICAL_ALIGNMENT = 2;
    builder.Labels.Add({"1", "Zo\u00eb {Jr} \\ Co", ""}, "1 ID");
    builder.Labels.Add({"2", "Li", "Line A\nLine B\rLine C"}, "2 ID");
    ASSERT_TRUE(builder.Build());

    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    ASSERT_EQ(document.rows.size(), 1u);
    // An empty bottom text adds no paragraph though font 2 is bold, as the sheet shows no line for
    // it (at the bottom, the name would print a line higher); braces and a backslash stay text, a
    // letter outside ASCII is escaped, and a lone line feed or carriage return breaks the line.
    EXPECT_EQ(document.rows[0].texts.value(0),
              FontWords(0, 20) + "\\rtlch\\ab\\ai\\ltrch\\ul \\i \\b Zo\\u235? \\{Jr\\} \\\\ Co \\b0 \\i0 \\ul0\\rtlch\\ab0\\ai0\\ltrch");
    EXPECT_EQ(document.rows[0].texts.value(2),
              FontWords(0, 20) + "\\rtlch\\ab\\ai\\ltrch\\ul \\i \\b Li \\b0 \\i0 \\ul0\\rtlch\\ab0\\ai0\\ltrch \\par " +
                  FontWords(1, 18) + BoldText("Line A \\par Line B \\par Line C"));
    EXPECT_TRUE(document.text.contains("\\intbl\\qr\\sb60\\sa60 "));
    // Right and bottom: the inner margin lies on those two sides.
    EXPECT_TRUE(document.rows[0].definition.contains("\\clvertalb\\cltxlrtb\\clpadl0\\clpadt0\\clpadb90\\clpadr90"));
}

TEST_F(LabelDocument, NudgesMoveTheSheetOnThePaperAndKeepWhatFitsOnAPage)
{
    // Design 1 fills its Letter page exactly: margins of 0.5 in above and below, 0.1875 in beside.
    struct Case {
        const char* setting;
        const char* value;
        const char* margins;
        int lastEdge;
    };
    const Case cases[] = {
        {"NudgeLeftLabel", "0.05", "\\margtsxn720\\margbsxn720\\marglsxn342\\margrsxn198", 11700},
        {"NudgeLeftLabel", "-0.05", "\\margtsxn720\\margbsxn720\\marglsxn198\\margrsxn342", 11700},
        // Beyond the right margin the last column gives up the rest.
        {"NudgeLeftLabel", "0.25", "\\margtsxn720\\margbsxn720\\marglsxn630\\margrsxn0", 11610},
        {"NudgeTopLabel", "0.05", "\\margtsxn792\\margbsxn648\\marglsxn270\\margrsxn270", 11700},
        {"NudgeTopLabel", "-0.1", "\\margtsxn576\\margbsxn864\\marglsxn270\\margrsxn270", 11700},
        {"NudgeLeftTentcard", "0.5", "\\margtsxn720\\margbsxn720\\marglsxn270\\margrsxn270", 11700},
        {"NudgeTopEnvelope", "0.5", "\\margtsxn720\\margbsxn720\\marglsxn270\\margrsxn270", 11700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.value);
        gRegistry().SaveValue(kSettingsKey, c.setting, c.value);
        clsRTFLabel builder;
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("1"));
        builder.TEST = true;
        ASSERT_TRUE(builder.Build());
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        EXPECT_TRUE(document.head.contains(c.margins));
        EXPECT_EQ(document.rows.at(0).edges, (std::vector<int>{3780, 3960, 7740, 7920, c.lastEdge}));
        // Ten rows of an inch still fill the page between the moved margins.
        EXPECT_EQ(Heights(document), (std::vector<int>{1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1439}));
        gRegistry().SaveValue(kSettingsKey, c.setting, "0");
    }
}

TEST_F(LabelDocument, ASheetNudgedFurtherThanItsBottomMarginShortensItsLastRowOnEverySheet)
{
    gRegistry().SaveValue(kSettingsKey, "NudgeTopLabel", "0.6");
    clsRTFLabel builder;
    ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("6")); // 2 x 5 labels of 4 x 2 in
    for (int i = 1; i <= 12; ++i)
        builder.Labels.Add({QString::number(i), "Name " + QString::number(i), ""}, QString::number(i) + " ID");
    ASSERT_TRUE(builder.Build());
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("\\margtsxn1584\\margbsxn0"));
    // 0.6 in down against a bottom margin of 0.5 in: each sheet's last row gives up 0.1 in.
    EXPECT_EQ(Heights(document), (std::vector<int>{2880, 2880, 2880, 2880, 2736, 2879}));
}

TEST_F(LabelDocument, RowGapsStandBetweenTheRowsOfASheetButNeverBelowItsLastRow)
{
    clsRTFLabel builder;
    ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("6")); // 2 x 5 labels of 4 x 2 in
    builder.goLABEL_DESIGN.ROWS_NB = "3";
    builder.goLABEL_DESIGN.ROW_BUFFER_HEIGHT_NB = "0.125";
    builder.goLABEL_DESIGN.COLUMN_BUFFER_WIDTH_NB = "0";
    for (int i = 1; i <= 9; ++i)
        builder.Labels.Add({QString::number(i), "Name " + QString::number(i), ""}, QString::number(i) + " ID");
    ASSERT_TRUE(builder.Build());

    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    // Sheet 1: three rows with two gaps; sheet 2: rows (7, 8) and (9, blank), each with its gap.
    EXPECT_EQ(Heights(document), (std::vector<int>{2880, 180, 2880, 180, 2880, 2880, 180, 2880, 179}));
    // Without a column gap a row is its labels alone, each ending at its own edge (the gap taken
    // away leaves the room beside them free); a gap row is the same cells, emptied.
    EXPECT_EQ(document.rows[0].edges, (std::vector<int>{5760, 11520}));
    EXPECT_EQ(document.rows[1].texts, (QStringList{"", ""}));
    EXPECT_EQ(document.rows[7].texts, (QStringList{Top("Name 9"), Top("")}));
}

TEST_F(LabelDocument, AFailedBuildShowsItsErrorAndOpensNothing)
{
    sheet.LoadLabelDesign("1");
    Drop(1, Names(1, 3));
    {
        clsRTFLabel builder;
        builder.goLABEL_DESIGN = sheet.goLABEL_DESIGN;
        builder.goLABEL_DESIGN.PAPER_WIDTH_NB = "wide";
        builder.TEST = true;
        EXPECT_FALSE(builder.Build());
        builder.Show();
    }
    {
        // A font size the document cannot hold fails once the page has been started.
        sheet.goLABEL_DESIGN.FONT_STYLE.FONT2_SIZE = "large";
        clsRTFLabel builder;
        EXPECT_FALSE(builder.BuildUsingLabelDesign(sheet));
        builder.Show();
    }
    ASSERT_EQ(Ui().shown.size(), 2u);
    EXPECT_EQ(Ui().shown[0].prompt, "Type mismatch");
    EXPECT_EQ(Ui().shown[1].prompt, "Type mismatch");
    EXPECT_TRUE(OpenedTargets().isEmpty());
    EXPECT_TRUE(ReportFiles().isEmpty()) << ReportFiles().join(", ").toStdString();
}

TEST_F(LabelDocument, RowsThatRoundToAFewTwipsOverThePageStillFitTheirSheet)
{
    // Each row's edges are the design's exact positions rounded, and what the rounded margins
    // leave short is taken from each sheet's last row, so a sheet never runs onto the next page.
    struct Case {
        const char* rowHeight;
        const char* rowGap;
        int rows;
        const char* margin;
        std::vector<int> heights; // one sheet, gap rows included, the document's last a twip short
    };
    const Case cases[] = {
        // 0.37 + 7 x 1.4657 + 0.37 = 10.9999 in; each row alone rounds to 2111 twips, 3 over.
        {"1.4657", "0", 7, "0.37", {2111, 2110, 2111, 2110, 2111, 2111, 2109}},
        // Rows of 1462.5 twips; margins of 607.5 twips each round up to 608.
        {"1.015625", "0", 10, "0.421875", {1462, 1463, 1463, 1462, 1462, 1463, 1463, 1462, 1462, 1461}},
        // Rows of 1867.5 and gaps of 202.5 twips between margins of 776.25.
        {"1.296875", "0.140625", 7, "0.5390625",
         {1868, 202, 1868, 202, 1868, 202, 1868, 202, 1868, 202, 1868, 202, 1867}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowHeight);
        clsRTFLabel builder;
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("4")); // Letter, 2 columns of 4 in
        clsLABEL_DESIGN& design = builder.goLABEL_DESIGN;
        design.ROW_HEIGHT_NB = c.rowHeight;
        design.ROW_BUFFER_HEIGHT_NB = c.rowGap;
        design.ROWS_NB = QString::number(c.rows);
        design.MARGIN_TOP_NB = design.MARGIN_BOTTOM_NB = c.margin;
        builder.TEST = true;
        ASSERT_TRUE(builder.Build());
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        EXPECT_EQ(Heights(document), c.heights);
        int sheet = 1; // the twip the document's last row leaves for its closing paragraph
        for (int height : Heights(document))
            sheet += height;
        const int margin = modNumber::RoundInt(design.MARGIN_TOP_NB.toDouble() * 1440);
        EXPECT_LE(margin + sheet + margin, 15840);
    }
}

TEST_F(LabelDocument, TwoSheetsOfRowsThatRoundOverThePagePrintOnTwoPagesInTheReader)
{
    clsRTFLabel builder;
    ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("4"));
    builder.goLABEL_DESIGN.ROW_HEIGHT_NB = "1.4657";
    builder.goLABEL_DESIGN.MARGIN_TOP_NB = builder.goLABEL_DESIGN.MARGIN_BOTTOM_NB = "0.37";
    for (int i = 1; i <= 28; ++i)
        builder.Labels.Add({QString::number(i), "Name " + QString::number(i), ""}, QString::number(i) + " ID");
    ASSERT_TRUE(builder.Build());
    const PageCheck check = CheckPages(builder.FULL_FILE_NAME(), {"2", "--rows", "7"});
    ASSERT_TRUE(check.ran) << check.output.toStdString();
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
}

TEST_F(LabelDocument, ANudgePastAMarginCutsTheGridAtThePapersEdgeAndTheTextKeepsItsPlace)
{
    struct Case {
        const char* design;
        const char* setting;
        const char* nudge;
        int alignment; // horizontal x 3 + vertical
        const char* margins;
        std::vector<int> heights;
        std::vector<int> edges;
        // The insets of the first and of the last row's cells, "left top right bottom".
        QStringList firstRow;
        QStringList lastRow;
    };
    const QString middle = "90 0 0 0"; // left and middle, as the seeded designs print
    const Case cases[] = {
        // 0.3 in down against a bottom margin of 0.25: the last row gives up 72 twips at the bottom
        // and its middle-aligned text keeps its place by an inset of 72 on its top.
        {"4", "NudgeTopLabel", "0.3", 1, "\\margtsxn792\\margbsxn0", {2160, 2160, 2160, 2160, 2160, 2160, 2087},
         {5760, 6030, 11790}, {middle, "0 0 0 0", middle}, {"90 72 0 0", "0 0 0 0", "90 72 0 0"}},
        // Bottom-aligned text keeps its place as far as the paper's edge lets it: 90 - 72.
        {"4", "NudgeTopLabel", "0.3", 8, "\\margtsxn792\\margbsxn0", {2160, 2160, 2160, 2160, 2160, 2160, 2087},
         {5760, 6030, 11790}, {"0 0 90 90", "0 0 0 0", "0 0 90 90"}, {"0 0 90 18", "0 0 0 0", "0 0 90 18"}},
        // 0.55 in up from a margin of half an inch: the first row loses 72 twips beyond the paper's
        // top edge, and its top-aligned text keeps its place by a top inset of 90 - 72.
        {"1", "NudgeTopLabel", "-0.55", 0, "\\margtsxn0\\margbsxn1512",
         {1368, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1439}, {3780, 3960, 7740, 7920, 11700},
         {"90 18 0 0", "0 0 0 0", "90 18 0 0", "0 0 0 0", "90 18 0 0"},
         {"90 90 0 0", "0 0 0 0", "90 90 0 0", "0 0 0 0", "90 90 0 0"}},
        // A quarter inch left from a margin of 0.1875 in: every edge moves 90 twips left, the
        // first column is cut at the paper's left edge and its text stops there.
        {"1", "NudgeLeftLabel", "-0.25", 0, "\\marglsxn0\\margrsxn630",
         {1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1439}, {3690, 3870, 7650, 7830, 11610},
         {"0 90 0 0", "0 0 0 0", "90 90 0 0", "0 0 0 0", "90 90 0 0"},
         {"0 90 0 0", "0 0 0 0", "90 90 0 0", "0 0 0 0", "90 90 0 0"}},
        // A quarter inch right against a margin of 0.1875 in: the last column narrows by 90 twips
        // and its centred text keeps its middle by an inset of 90 on its left.
        {"1", "NudgeLeftLabel", "0.25", 4, "\\marglsxn630\\margrsxn0",
         {1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 1439}, {3780, 3960, 7740, 7920, 11610},
         {"0 0 0 0", "0 0 0 0", "0 0 0 0", "0 0 0 0", "90 0 0 0"},
         {"0 0 0 0", "0 0 0 0", "0 0 0 0", "0 0 0 0", "90 0 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.nudge + " alignment " + std::to_string(c.alignment));
        gRegistry().SaveValue(kSettingsKey, c.setting, c.nudge);
        clsRTFLabel builder;
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord(c.design));
        builder.CELL_HORIZONTAL_ALIGNMENT = c.alignment / 3;
        builder.CELL_VERTICAL_ALIGNMENT = c.alignment % 3;
        const int labels = builder.goLABEL_DESIGN.ROWS_NB.toInt() * builder.goLABEL_DESIGN.COLUMNS_NB.toInt();
        for (int i = 1; i <= labels; ++i)
            builder.Labels.Add({QString::number(i), "Name " + QString::number(i), ""}, QString::number(i) + " ID");
        ASSERT_TRUE(builder.Build());
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        EXPECT_TRUE(document.head.contains(c.margins)) << document.head.toStdString();
        EXPECT_EQ(Heights(document), c.heights);
        EXPECT_EQ(document.rows.front().edges, c.edges);
        EXPECT_EQ(Insets(document.rows.front()), c.firstRow);
        EXPECT_EQ(Insets(document.rows.back()), c.lastRow);
        gRegistry().SaveValue(kSettingsKey, c.setting, "0");
    }
}

TEST_F(LabelDocument, TheSheetShowsTheLinesThePrintedLabelsCutOffAsTheReaderPrintsThemInEveryStyle)
{
    // Households of a name and ever more address lines, one to a label of an inch high (left and
    // middle), in every seeded style: the screen cuts a line off at the label's bottom, or drops
    // it, exactly where the paper does.
    const QString name = QString::fromUtf8("\u00d8rjan and Lena Berg");
    const QStringList address = {"Flat 4", "221B Baker Street", "Marylebone", "London NW1 6XE",
                                 QString::fromUtf8("Vereinigtes K\u00f6nigreich"), "Extra line"};
    std::vector<NameTexts> households;
    for (qsizetype n = 1; n <= address.size(); ++n)
        households.push_back({name, address.first(n).join("\r\n")});

    // What the screen shows of a label, read as the page check reads the paper: the words of rows
    // that reach more than half a millimetre past the label's bottom, and the words it does not
    // show, where a row cut off within half a point of its top shows none of its words.
    const auto screen = [this](int label) {
        const clsTextLines& lines = sheet.Cell(label)->Lines();
        // The labels are an inch high on the page.
        const double zoom = sheet.Zoom();
        const double bottom = 1440 * zoom;
        QStringList crossing, lost;
        for (int i = 1; i <= lines.Count(); ++i) {
            const TextLine& line = lines.Line(i);
            const QStringList rows = line.rows.isEmpty() ? QStringList{line.text} : line.rows;
            QStringList words = line.text.split(' ', Qt::SkipEmptyParts);
            for (qsizetype r = 0; line.visible && r < rows.size(); ++r) {
                const double rowHeight = static_cast<double>(lines.Height(i)) / static_cast<double>(rows.size());
                const double top = line.top + static_cast<double>(r) * rowHeight;
                const double shows = r == rows.size() - 1 && line.cutAt > 0 ? line.cutAt : rowHeight;
                if (shows < 10 * zoom)
                    continue;
                const QStringList shown = rows[r].split(' ', Qt::SkipEmptyParts);
                if (top + rowHeight > bottom + 28.35 * zoom)
                    crossing << shown;
                for (const QString& word : shown)
                    words.removeOne(word);
            }
            lost << words;
        }
        crossing.sort();
        lost.sort();
        return ("crosses the bottom: " + crossing.join(' ') + "; not printed: " + lost.join(' ')).toStdString();
    };
    // What the paper shows of the label in that row and cell of page 1.
    const auto paper = [](const PageCheck& check, int row, int cell) {
        const QRegularExpression cut(QStringLiteral("CUT: page 1, row %1, cell %2: (.*)").arg(row).arg(cell));
        const QRegularExpressionMatch found = cut.match(check.output);
        QStringList crossing, lost;
        if (found.hasMatch()) {
            const QString said = found.captured(1);
            const QRegularExpression crosses("crosses the bottom: ([^;]*)");
            const QRegularExpression missing("not printed: (.*)$");
            if (const auto m = crosses.match(said); m.hasMatch())
                crossing = m.captured(1).split(' ', Qt::SkipEmptyParts);
            if (const auto m = missing.match(said); m.hasMatch())
                lost = m.captured(1).split(' ', Qt::SkipEmptyParts);
        }
        crossing.sort();
        lost.sort();
        return ("crosses the bottom: " + crossing.join(' ') + "; not printed: " + lost.join(' ')).toStdString();
    };

    QStringList styles;
    for (Recordset rs = gDB().Execute("SELECT FONT_STYLE_ID FROM FONT_STYLE ORDER BY FONT_STYLE_ID"); !rs.AtEnd(); rs.MoveNext())
        styles << rs.Text(0);
    ASSERT_EQ(styles.size(), 7);
    std::vector<QStringList> documents;
    std::vector<std::vector<std::string>> shown;
    for (const QString& style : styles) {
        gDB().Execute("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = " + style + " WHERE LABEL_DESIGN_ID = 1");
        sheet.LoadLabelDesign("1");
        sheet.RemoveAllLabels();
        Drop(1, households);
        std::vector<std::string> labels;
        for (int label = 1; label <= static_cast<int>(households.size()); ++label)
            labels.push_back(screen(label));

        clsRTFLabel builder;
        ASSERT_TRUE(builder.BuildUsingLabelDesign(sheet));
        documents.push_back({builder.FULL_FILE_NAME(), "1"});
        shown.push_back(labels);
    }
    // At the bottom on the left in Elegant, a name of four rows over two address lines: the text
    // starts at the label's top, and the reader clips it at the label's bottom inset, a twip below
    // where the second address line starts, which prints nothing of that line.
    households.push_back({"Orjan and Lena Berg with Kristoffer, Annika, Sven, Ingrid, Magnus and Karin Lindqvist",
                          address.first(2).join("\r\n")});
    gDB().Execute("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = 4, LABEL_ALIGNMENT_ID = 2 WHERE LABEL_DESIGN_ID = 1");
    sheet.LoadLabelDesign("1");
    sheet.RemoveAllLabels();
    Drop(1, households);
    std::vector<std::string> bottomAligned;
    for (int label = 1; label <= static_cast<int>(households.size()); ++label)
        bottomAligned.push_back(screen(label));
    EXPECT_EQ(bottomAligned.back(), "crosses the bottom: ; not printed: 221B Baker Street");
    clsRTFLabel bottomBuilder;
    ASSERT_TRUE(bottomBuilder.BuildUsingLabelDesign(sheet));
    documents.push_back({bottomBuilder.FULL_FILE_NAME(), "1"});
    shown.push_back(bottomAligned);
    styles << "4, bottom";

    // Elegant, Georgia 12 over 10: a name and five address lines show whole, down to the country.
    EXPECT_EQ(shown[3][4], "crosses the bottom: ; not printed: ");

    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t s = 0; s < checks.size(); ++s) {
        SCOPED_TRACE("style " + styles[static_cast<qsizetype>(s)].toStdString());
        ASSERT_TRUE(checks[s].ran) << checks[s].output.toStdString();
        EXPECT_EQ(checks[s].exitCode, 0) << checks[s].output.toStdString();
        // Three labels to a row, a column gap between each two.
        for (std::size_t i = 0; i < shown[s].size(); ++i) {
            const int row = static_cast<int>(i) / 3 + 1;
            const int cell = static_cast<int>(i) % 3 * 2 + 1;
            EXPECT_EQ(paper(checks[s], row, cell), shown[s][i])
                << "label " << i + 1 << "\n" << checks[s].output.toStdString();
        }
    }
}

TEST_F(LabelDocument, AGermanContactsLabelPrintsThePostcodeBeforeTheTown)
{
    sheet.LoadLabelDesign("1");
    QString address;
    for (const clsOutlookContact& contact : clsContactStore(FixturePath("contacts")).OpenRecords("Pen%20Pals")) {
        if (contact.FullName == "Lena Schmidt")
            address = contact.HomeAddress;
    }
    Drop(1, {{"Lena Schmidt", address}});
    clsRTFLabel builder;
    ASSERT_TRUE(builder.BuildUsingLabelDesign(sheet));
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    ASSERT_FALSE(document.rows.empty());
    EXPECT_TRUE(document.rows[0].texts[0].endsWith("Lindenallee 7 \\par 10115 Berlin \\par Deutschland"));

    const PageCheck check = CheckPages(builder.FULL_FILE_NAME(), {"1"});
    ASSERT_TRUE(check.ran) << check.output.toStdString();
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    const QRegularExpression line(QStringLiteral("^\\s*10115 Berlin\\s*$"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(line.match(check.output).hasMatch()) << check.output.toStdString();
}

TEST_F(LabelDocument, ContactsFromAbroadPrintInTheirCountrysOrder)
{
    // A German user's address book of friends abroad, as phones and mail programs export it; a
    // card without a country is a German address.
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::vector<NameTexts> names;
    for (const clsOutlookContact& contact : clsContactStore(FixturePath("contacts abroad")).OpenRecords("."))
        names.push_back({contact.FullName, contact.HomeAddress});
    QLocale::setDefault(former);
    sheet.LoadLabelDesign("10"); // 3 x 6 labels of 63.5 x 46.6 mm
    Drop(1, names);
    clsRTFLabel builder;
    ASSERT_TRUE(builder.BuildUsingLabelDesign(sheet));

    const PageCheck check = CheckPages(builder.FULL_FILE_NAME(), {"2"});
    ASSERT_TRUE(check.ran) << check.output.toStdString();
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    // The page lists the labels of a row side by side: a line of a label stands between the
    // wide gaps that part the labels (the reader spaces out figures among Chinese characters).
    const auto printed = [&](const QString& line) {
        const QString pattern = QRegularExpression::escape(line).replace(QStringLiteral("1\\-1"), QStringLiteral("\\s?1-1"));
        return QRegularExpression("(^|\\s{2})" + pattern + "(\\s{2}|$)", QRegularExpression::MultilineOption).match(check.output).hasMatch();
    };
    for (const char* line : {"030031 București", "11000 Beograd", "C1043AAZ Buenos Aires", "CABA", "7500000 Santiago",
                             "Tel Aviv 6688101", "1055", "1061", "6720", "10115 Berlin", "10117 Berlin", "10969 Berlin",
                             "10435 Berlin", "10119 Berlin", "80331 München Bayern", "14532 Kleinmachnow", "75002 Paris",
                             "8001 Zürich", "1012 LG Amsterdam", "100006", "北京市", "〒100-8111", "東京都千代田区千代田1-1",
                             "Chiyoda-ku, Tokyo"})
        EXPECT_TRUE(printed(QString::fromUtf8(line))) << line << "\n" << check.output.toStdString();
    // No town of a country that writes the postcode first is followed by one.
    EXPECT_FALSE(QRegularExpression("(Berlin|București|Beograd|Budapest|Buenos Aires|Kleinmachnow), \\w").match(check.output).hasMatch())
        << check.output.toStdString();
}

TEST_F(LabelDocument, TheSheetBreaksALabelsLinesWhereThePrintedLabelBreaksThem)
{
    // Label 1 shows the one name placed, and page 1 prints it.
    const auto screen = [this] { return Shown(1); };
    std::vector<QStringList> documents;
    std::vector<QString> shown;
    // The document of what the sheet shows now goes to the reader.
    const auto print = [&](const QString& document) {
        documents.push_back({document, "1"});
        shown.push_back(screen().join(" / "));
    };

    // Large Print (Arial 14 bold over Arial 12) on labels of 1 x 2.625 in: the reader breaks the
    // name after a hyphen into two rows, and the address follows whole, in every alignment.
    gDB().Execute("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = 3 WHERE LABEL_DESIGN_ID = 1");
    const NameTexts name{QString::fromUtf8("Jean-Baptiste Marie-Th\u00e9r\u00e8se de la Fontaine"),
                         "Rue de la Paix\r\n75002 Paris"};
    for (int alignment = 0; alignment < 9; ++alignment) {
        SCOPED_TRACE(alignment);
        gDB().Execute("UPDATE LABEL_DESIGN SET LABEL_ALIGNMENT_ID = " + QString::number(alignment) +
                      " WHERE LABEL_DESIGN_ID = 1");
        sheet.LoadLabelDesign("1");
        sheet.RemoveAllLabels();
        Drop(1, {name});
        const QStringList rows = screen();
        EXPECT_EQ(rows.size(), 4) << rows.join(" / ").toStdString();
        EXPECT_FALSE(rows.join(' ').contains("(cut)")) << rows.join(" / ").toStdString();
        EXPECT_EQ(rows.mid(2).join(" / ").toStdString(), "Rue de la Paix / 75002 Paris");
        // The top left, the middle and the bottom right go to the reader.
        if (alignment % 4 == 0) {
            clsRTFLabel builder;
            ASSERT_TRUE(builder.BuildUsingLabelDesign(sheet));
            print(builder.FULL_FILE_NAME());
        }
    }
    // A CJK address breaks between its characters, not at its blank alone.
    sheet.RemoveAllLabels();
    Drop(1, {{QString::fromUtf8("\u5c71\u7530\u592a\u90ce"),
              QString::fromUtf8("\u6771\u4eac\u90fd\u6e0b\u8c37\u533a\u795e\u5bae\u524d "
                                "\u30e1\u30be\u30f3\u539f\u5bbf\u4e00\u3007\u4e00\u53f7\u5ba4")}});
    clsRTFLabel cjk;
    ASSERT_TRUE(cjk.BuildUsingLabelDesign(sheet));
    print(cjk.FULL_FILE_NAME());
    // A name wider than a tent card breaks after its hyphen, not inside a word.
    sheet.LoadTentCardDesign("2"); // 4 cards of 4 x 2.75 in, Arial 28 bold, centred
    sheet.RemoveAllLabels();
    Drop(1, {{"Hohenberg-Schwarzenfels", ""}});
    EXPECT_EQ(screen().join(" / ").toStdString(), "Hohenberg- / Schwarzenfels");
    clsRTFTentCard card;
    ASSERT_TRUE(card.BuildUsingTentCardDesign(sheet));
    print(card.FULL_FILE_NAME());

    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(documents[i].join(' ').toStdString());
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
        EXPECT_FALSE(checks[i].output.contains("CUT:")) << checks[i].output.toStdString();
        EXPECT_EQ(Printed(checks[i]).join(" / ").toStdString(), shown[i].toStdString()) << checks[i].output.toStdString();
    }
}

TEST_F(LabelDocument, AnEntrysLinesPrintOnLinesOfTheirOwnWhateverBreaksThem)
{
    // Entries as an import of quoted CSV fields stores them: lines broken by Unicode's line and
    // paragraph separators, two of them in a row, beside CR LF; and as some databases write a
    // field's line breaks, with vertical tabs, form feeds and NEL. The sheet has them down its
    // first column, so that the reader lists them line by line.
    const QString ls(QChar(QChar::LineSeparator));
    const QString ps(QChar(QChar::ParagraphSeparator));
    const QString nel(QChar(0x85));
    const struct {
        int label;
        NameTexts name;
        const char* lines;
    } entries[] = {
        {1, {"Eva" + ls + "und Jan Berg", "Birkenweg 3" + ls + "Hinterhaus\r\n10115 Berlin"},
         "Eva / und Jan Berg / Birkenweg 3 / Hinterhaus / 10115 Berlin"},
        {4, {"Marie Dubois", "1 Rue de la Paix" + ps + "75002 Paris"}, "Marie Dubois / 1 Rue de la Paix / 75002 Paris"},
        {7, {"Ann" + ls + "Bob" + ls + "Cy Lee", "2 Elm St"}, "Ann / Bob / Cy Lee / 2 Elm St"},
        {10, {"Ann\fLee", "7 Vertical\vTab Street\vVT Town"}, "Ann / Lee / 7 Vertical / Tab Street / VT Town"},
        // An empty last field and an escape that prints nothing.
        {13, {"Familie Weber\x1b", "Hauptstr. 5\r\n79098 Freiburg\r\n"}, "Familie Weber / Hauptstr. 5 / 79098 Freiburg"},
    };
    sheet.LoadLabelDesign("1");
    QStringList all;
    for (const auto& entry : entries) {
        Drop(entry.label, {entry.name});
        EXPECT_EQ(Shown(entry.label).join(" / ").toStdString(), entry.lines);
        all << entry.lines;
    }
    clsRTFLabel labels;
    ASSERT_TRUE(labels.BuildUsingLabelDesign(sheet));
    const Document document = ReadDocument(labels.FULL_FILE_NAME());
    ASSERT_FALSE(document.rows.empty());
    EXPECT_EQ(document.rows[0].texts.value(0),
              Label("Eva \\par und Jan Berg", "Birkenweg 3 \\par Hinterhaus \\par 10115 Berlin"));
    std::vector<QStringList> documents{{labels.FULL_FILE_NAME(), "1"}};
    std::vector<QString> printed{all.join(" / ")};

    // A tent card and an envelope break the same lines.
    sheet.LoadTentCardDesign("2");
    sheet.RemoveAllLabels();
    Drop(1, {{"Eva" + ls + "Berg", ""}});
    Drop(3, {{"Ann" + nel + "Lee", ""}});
    EXPECT_EQ(Shown(1).join(" / ").toStdString(), "Eva / Berg");
    EXPECT_EQ(Shown(3).join(" / ").toStdString(), "Ann / Lee");
    clsRTFTentCard card;
    ASSERT_TRUE(card.BuildUsingTentCardDesign(sheet));
    documents.push_back({card.FULL_FILE_NAME(), "1"});
    printed.push_back("Eva / Berg / Ann / Lee");
    clsRTFEnvelope envelope;
    ASSERT_TRUE(envelope.goENVELOPE_DESIGN.OpenRecord("1"));
    envelope.Envelopes.Add({"Eva" + ls + "und Jan Berg", "1 Rue de la Paix" + ps + "75002 Paris\vFrance"}, "1 ID");
    ASSERT_TRUE(envelope.Build());
    documents.push_back({envelope.FULL_FILE_NAME(), "1"});
    printed.push_back("Eva / und Jan Berg / 1 Rue de la Paix / 75002 Paris / France");

    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(documents[i].join(' ').toStdString());
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
        EXPECT_EQ(Printed(checks[i]).join(" / ").toStdString(), printed[i].toStdString()) << checks[i].output.toStdString();
    }
}

TEST_F(LabelDocument, EachTextPrintsTheLinesItsLabelTentCardAndEnvelopeShowAndNoMore)
{
    // Entries as they are stored: a CSV template that ends in a line break before an empty last
    // field, control characters that print nothing (BEL, ESC, DEL, a C1 character), one of them
    // alone on a last line, and a bottom text of a line break only under an italic font 2.
    const QString csi(QChar(0x9b));
    const struct {
        NameTexts name;
        const char* shown;
    } entries[] = {
        {{"Familie Weber", "Hauptstr. 5\r\n79098 Freiburg\r\n"}, "Familie Weber / Hauptstr. 5 / 79098 Freiburg"},
        {{"Ann\x07 Lee\x1b", "2 Elm\x7f St\r\n" + csi + "\r\n"}, "Ann Lee / 2 Elm St"},
        {{"Cy Lee", "\r\n"}, "Cy Lee"},
        {{"", "5 Elm St\r\n"}, " / 5 Elm St"},
        {{"Dee Lee\r\n", "6 Elm St\r\n\x1b"}, "Dee Lee / 6 Elm St"},
    };
    std::vector<NameTexts> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    const auto expectAlike = [&](const QStringList& cells, const std::function<QStringList(int)>& shown) {
        ASSERT_GE(cells.size(), std::size(entries));
        for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
            SCOPED_TRACE(entries[i].shown);
            EXPECT_EQ(shown(i).join(" / ").toStdString(), entries[i].shown);
            EXPECT_EQ(Paragraphs(cells[i]), shown(i)) << cells[i].toStdString();
        }
    };

    sheet.LoadLabelDesign("1");
    Drop(1, names);
    sheet.goLABEL_DESIGN.FONT_STYLE.FONT2_ITALIC = "Y";
    clsRTFLabel labels;
    ASSERT_TRUE(labels.BuildUsingLabelDesign(sheet));
    expectAlike(CellsOpeningWith(ReadDocument(labels.FULL_FILE_NAME()), "\\f0"),
                [&](int i) { return LineTexts(sheet.Cell(i + 1)->Lines()); });

    sheet.LoadTentCardDesign("2");
    sheet.RemoveAllLabels();
    Drop(1, names);
    sheet.goTENT_CARD_DESIGN.FONT_STYLE.FONT2_ITALIC = "Y";
    clsRTFTentCard cards;
    ASSERT_TRUE(cards.BuildUsingTentCardDesign(sheet));
    // The sheet shows four cards a page: the fifth is on the second.
    QStringList shownCards;
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        if (i == 4)
            QTest::keyClick(&sheet, Qt::Key_Right);
        shownCards << LineTexts(sheet.Cell(i % 4 + 1)->Lines()).join('\n');
    }
    ASSERT_EQ(sheet.CurrentPage(), 2);
    expectAlike(CellsOpeningWith(ReadDocument(cards.FULL_FILE_NAME()), "\\f0"),
                [&](int i) { return shownCards[i].split('\n'); });

    usrEnvelopeDesign envelopes;
    envelopes.resize(4245 / 15, 3525 / 15);
    envelopes.LoadDesign("1");
    envelopes.DragDropX(NamesSelection(names), 0, 0);
    envelopes.goENVELOPE_DESIGN.TA_FONT_STYLE.FONT2_ITALIC = "Y";
    clsRTFEnvelope envelope;
    ASSERT_TRUE(envelope.BuildUsingEnvelopeDesign(envelopes));
    expectAlike(CellsOpeningWith(ReadDocument(envelope.FULL_FILE_NAME()), "\\f2"), [&](int i) {
        envelopes.SetTO_ADDRESS_TX(names[static_cast<size_t>(i)].top, names[static_cast<size_t>(i)].bottom);
        return LineTexts(envelopes.ToLines());
    });
}

TEST_F(LabelDocument, ThePageCheckFindsEveryNameByItsAlignmentAndCountsTheRowsOfEachPage)
{
    // In Courier New as large as a name on a tent card, in the corners and the middle of their
    // labels: a name beyond the 16-bit range (an emoji), names in right-to-left scripts, alone and
    // among English words, an address under an empty first line, a name the reader breaks after a
    // hyphen, and a CJK address it breaks between its characters. And names that the PDF gives in
    // other pieces than their words: Thai with a mark stacked on another (a tone mark or thanthakhat
    // over a vowel), Hebrew and Arabic with vowel points, and numbers with the signs after them
    // among right-to-left words ("120," as "," and "120"). And Thai words that the reader breaks
    // a row between, without a blank.
    const std::vector<std::pair<QString, QString>> names = {
        {QString::fromUtf8("Ann \U0001F600 Lee"), "1 Elm St"},
        {QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"), "2 Elm St"},
        {QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"), "3 Elm St"},
        {QString::fromUtf8("Mixed \u05e9\u05dc\u05d5\u05dd and English"), "4 Elm St"},
        {"", "5 Elm St\r\nSpringfield"},
        {"Anna-Maria Hohenberg-Schwarzenfels", "6 Elm St"},
        {QString::fromUtf8("\u5c71\u7530\u592a\u90ce"),
         QString::fromUtf8("\u6771\u4eac\u90fd\u6e0b\u8c37\u533a\u795e\u5bae\u524d\u4e00\u4e01\u76ee\u4e8c\u756a"
                           "\u4e09\u53f7\u30e1\u30be\u30f3\u539f\u5bbf1-2-3")},
        {QString::fromUtf8("ครอบครัวศรีสวัสดิ์และเพื่อนๆ"), QString::fromUtf8("กรุงเทพฯ 10200")},
        {QString::fromUtf8("คุณสมชาย ใจดี"), QString::fromUtf8("วงศ์สวัสดิ์ กิ๊ฟ ปู่")},
        {QString::fromUtf8("משפחת כהן"), QString::fromUtf8("רחוב הרצל 120, תל אביב")},
        {QString::fromUtf8("מִשְׁפַּחַת לוי"), QString::fromUtf8("שדרות רוטשילד 5")},
        {QString::fromUtf8("مُحَمَّد عَبْد"), QString::fromUtf8("شارع التحرير 120-45، القاهرة")},
        {QString::fromUtf8("คุณสมชายและคุณสมหญิงใจดีมากพร้อมครอบครัว"), QString::fromUtf8("กรุงเทพฯ")},
    };
    std::vector<QStringList> documents;
    for (int alignment : {0, 4, 8}) {
        clsRTFLabel builder;
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("4"));
        clsFONT_STYLE& style = builder.goLABEL_DESIGN.FONT_STYLE;
        style.FONT1_NM = style.FONT2_NM = "Courier New";
        style.FONT1_SIZE = "20";
        style.FONT2_SIZE = "16";
        builder.CELL_HORIZONTAL_ALIGNMENT = alignment / 3;
        builder.CELL_VERTICAL_ALIGNMENT = alignment % 3;
        for (std::size_t i = 1; i <= names.size(); ++i)
            builder.Labels.Add({QString::number(i), names[i - 1].first, names[i - 1].second}, QString::number(i) + " ID");
        ASSERT_TRUE(builder.Build());
        documents.push_back({builder.FULL_FILE_NAME(), "1", "--rows", "7"});
    }
    // Arabic words on the left of a narrow label in italic, which the reader breaks into two rows
    // at a blank and sets that blank on the first row's left.
    clsRTFLabel italic;
    ASSERT_TRUE(italic.goLABEL_DESIGN.OpenRecord("1"));
    italic.goLABEL_DESIGN.FONT_STYLE.FONT1_NM = "Georgia";
    italic.goLABEL_DESIGN.FONT_STYLE.FONT1_SIZE = "12";
    italic.goLABEL_DESIGN.FONT_STYLE.SetFONT1_ITALIC_Boolean(true);
    italic.CELL_HORIZONTAL_ALIGNMENT = 0;
    italic.CELL_VERTICAL_ALIGNMENT = 1;
    italic.Labels.Add({"1", QString::fromUtf8("السيد محمد عبد الله والسيدة فاطمة الزهراء"), QString::fromUtf8("القاهرة")}, "1 ID");
    ASSERT_TRUE(italic.Build());
    documents.push_back({italic.FULL_FILE_NAME(), "1"});
    // An envelope nudged up by its whole top margin: its return address at the paper's top edge,
    // its To address starting right at the top of its row.
    gApp().SetReturnAddressTop("Jane Doe");
    gApp().SetReturnAddressBottom("1 Oak Lane\r\nShelbyville");
    gRegistry().SaveValue(kSettingsKey, "NudgeTopEnvelope", "-0.25");
    clsRTFEnvelope envelope;
    ASSERT_TRUE(envelope.goENVELOPE_DESIGN.OpenRecord("1"));
    envelope.Envelopes.Add({"Name 1", "1 Elm St\r\nSpringfield"}, "1 ID");
    ASSERT_TRUE(envelope.Build());
    documents.push_back({envelope.FULL_FILE_NAME(), "1"});
    const std::size_t printRight = documents.size();

    // Rows three inches wide and 23.25 pt high, of three lines of 11.5 pt: the reader leaves a quarter
    // point of each third line in its row and clips the rest away, yet keeps the line in the PDF,
    // where it lies on the row below. None of them prints, in its label or the one below; and a
    // label that holds a word twice misses its last line, not its first word.
    documents.push_back({FixturePath("pages/clipped_lines.rtf"), "1"});
    const std::size_t clipped = documents.size() - 1;
    // Labels cut as the sheet cuts them, which the check reports and does not fail. A Thai name in
    // a label narrowed to 500 twips, whose words the reader breaks between their letters (คุณ / สม
    // / ชา / ย): the dictionary tells a break inside สมชาย from the one between คุณ and สมชาย. In
    // Large Print on the smallest labels, bottom right: a name and an address taller than the
    // label, which the reader starts at the top and cuts after the empty line, so that the lines
    // that print end above the label's bottom; a word wider than the label, broken between letters
    // and then cut.
    clsRTFLabel narrow;
    ASSERT_TRUE(narrow.goLABEL_DESIGN.OpenRecord("4"));
    narrow.goLABEL_DESIGN.COLUMN_WIDTH_NB = "0.34722";
    narrow.goLABEL_DESIGN.FONT_STYLE.FONT1_NM = narrow.goLABEL_DESIGN.FONT_STYLE.FONT2_NM = "Courier New";
    narrow.goLABEL_DESIGN.FONT_STYLE.FONT1_SIZE = narrow.goLABEL_DESIGN.FONT_STYLE.FONT2_SIZE = "12";
    narrow.Labels.Add({"1", QString::fromUtf8("คุณสมชาย ใจดี"), ""}, "1 ID");
    ASSERT_TRUE(narrow.Build());
    documents.push_back({narrow.FULL_FILE_NAME(), "1"});
    clsRTFLabel small;
    ASSERT_TRUE(small.goLABEL_DESIGN.OpenRecord("5"));
    ASSERT_TRUE(small.goLABEL_DESIGN.FONT_STYLE.OpenRecord("3"));
    small.CELL_HORIZONTAL_ALIGNMENT = 2;
    small.CELL_VERTICAL_ALIGNMENT = 2;
    small.Labels.Add({"1", "Familie Weber", "Hauptstr. 5\r\n\r\n79098 Freiburg"}, "1 ID");
    small.Labels.Add({"2", "Hochzeitsgesellschaftsmitgliederverzeichnis", ""}, "2 ID");
    ASSERT_TRUE(small.Build());
    documents.push_back({small.FULL_FILE_NAME(), "1"});
    const std::vector<std::pair<std::size_t, std::string>> cut = {
        {clipped,
         "CUT: page 1, row 1, cell 1: ; not printed: Baker Street\n"
         "CUT: page 1, row 2, cell 1: ; not printed: Baker Street\n"
         "CUT: page 1, row 3, cell 1: ; not printed: Anna"},
        {clipped + 1, "CUT: page 1, row 1, cell 1: ; broken inside a word: คุณสมชาย ใจดี"},
        {clipped + 2,
         "CUT: page 1, row 1, cell 1: ; not printed: 79098 Freiburg\n"
         "CUT: page 1, row 1, cell 3: ; broken inside a word: Hochzeitsgesellschaftsmitgliederverzeichnis; "
         "printed in part: Hochzeitsgesellschaftsmitgliederverzeichnis"},
    };

    // Rows that add up to 8 twips over the page, more than rounding gives: a design that does not
    // fit, whose seventh row the reader moves onto the next page.
    clsRTFLabel builder;
    ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("4"));
    builder.goLABEL_DESIGN.ROW_HEIGHT_NB = "1.4665";
    builder.goLABEL_DESIGN.MARGIN_TOP_NB = builder.goLABEL_DESIGN.MARGIN_BOTTOM_NB = "0.37";
    for (int i = 1; i <= 14; ++i)
        builder.Labels.Add({QString::number(i), "Name " + QString::number(i), ""}, QString::number(i) + " ID");
    ASSERT_TRUE(builder.Build());
    documents.push_back({builder.FULL_FILE_NAME(), "2", "--rows", "7"});

    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t i = 0; i < printRight; ++i) {
        SCOPED_TRACE(documents[i].join(' ').toStdString());
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
        EXPECT_FALSE(checks[i].output.contains("CUT:")) << checks[i].output.toStdString();
    }
    for (const auto& [i, expected] : cut) {
        SCOPED_TRACE(documents[i].join(' ').toStdString());
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
        QStringList cuts;
        for (const QString& line : checks[i].output.split('\n')) {
            if (line.startsWith("CUT: "))
                cuts << line;
        }
        EXPECT_EQ(cuts.join('\n').toStdString(), expected) << checks[i].output.toStdString();
    }
    ASSERT_TRUE(checks.back().ran) << checks.back().output.toStdString();
    EXPECT_NE(checks.back().exitCode, 0);
    EXPECT_TRUE(checks.back().output.contains("page 1 holds 6 rows, the design 7")) << checks.back().output.toStdString();
}

TEST_F(LabelDocument, ThePageCheckBoundsEachReadersRunsByProcessorTimeAndByTheWallClockAndPrintsWhatARunLeftOneByOne)
{
    const struct {
        const char* what;
        // What the reader does once it has noted its run.
        const char* then;
        // CHECK_PAGES_WALL_SECONDS: "" for the default.
        const char* wallSeconds;
        // Each reader's runs, by the documents each was given.
        const char* runs;
        // The seconds of the wall clock after which each reader was ended, at least; 0: not ended.
        int ended;
    } cases[] = {
        {"readers that end at once", "", "", "0.rtf 1.rtf / 0.rtf / 1.rtf", 0},
        // As LibreOffice waiting on its profile's lock: no processor time goes by, only the wall
        // clock ends it, with the office its starter started. It would wait again on another run.
        {"readers that wait without working", "sleep 100000 &\necho $! >> \"$0.waits\"\nwait\n", "2", "0.rtf 1.rtf", 2},
        // Killed ten seconds after TERM, with what they started: the report says how long they took.
        {"readers that wait and do not end on TERM", "trap '' TERM\nsleep 100000 &\necho $! >> \"$0.waits\"\nwait\n", "2",
         "0.rtf 1.rtf", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Readers that print nothing, each noting the processor time it may take and the
        // documents it was given.
        QTemporaryDir readers;
        ASSERT_TRUE(readers.isValid());
        const QString runs = readers.filePath("runs");
        for (const QString reader : {"soffice", "abiword"}) {
            QFile script(readers.filePath(reader));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/bash\ndocuments=\nfor a; do case $a in *.rtf) documents+=\" $a\" ;; esac; done\n"
                                        "echo \"%1 $(ulimit -t)$documents\" >> %2\n%3")
                             .arg(reader, ShellWord(runs), c.then)
                             .toUtf8());
            script.close();
            ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", readers.path() + ':' + environment.value("PATH"));
        environment.insert("CHECK_PAGES_WALL_SECONDS", c.wallSeconds);
        if (!*c.wallSeconds)
            environment.remove("CHECK_PAGES_WALL_SECONDS");
        QProcess check;
        check.setProcessEnvironment(environment);
        check.setProcessChannelMode(QProcess::MergedChannels);
        // In a process group of its own, to be ended with what it started should it not end.
        check.setChildProcessModifier([] { ::setpgid(0, 0); });
        const QString document = FixturePath("pages/clipped_lines.rtf");
        check.start("bash", {QB_SOURCE_DIR "/scripts/check-pages.sh", document, "1", "--", document, "1"});
        // Minutes for what takes seconds: only a check that waits for its readers gets here.
        if (!check.waitForFinished(5 * 60 * 1000)) {
            ADD_FAILURE() << "the check is still waiting for its readers";
            ::kill(-static_cast<pid_t>(check.processId()), SIGKILL);
            check.waitForFinished(-1);
        }
        const QString output = QString::fromUtf8(check.readAll());
        EXPECT_EQ(check.exitCode(), 1) << output.toStdString();
        EXPECT_EQ(output.count("FAIL: LibreOffice could not convert"), 2) << output.toStdString();
        for (const QString reader : {"LibreOffice", "AbiWord"}) {
            const QRegularExpressionMatch ended =
                QRegularExpression(reader + " was ended after (\\d+) s of the wall clock \\(its bound is 2 s\\)").match(output);
            EXPECT_EQ(ended.hasMatch(), c.ended > 0) << output.toStdString();
            if (ended.hasMatch()) {
                EXPECT_GE(ended.captured(1).toInt(), c.ended) << output.toStdString();
            }
        }
        EXPECT_EQ(output.contains("was ended"), c.ended > 0) << output.toStdString();
        // Nothing but the check's own lines: no shell's word of a process it killed.
        EXPECT_FALSE(output.contains("Killed") || QRegularExpression("line \\d+: ").match(output).hasMatch()) << output.toStdString();

        QFile file(runs);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << output.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const QString reader : {"soffice", "abiword"}) {
            SCOPED_TRACE(reader.toStdString());
            QStringList documents;
            for (const QString& line : lines) {
                const QRegularExpressionMatch run = QRegularExpression("^" + reader + " (\\S+) (.*)$").match(line);
                if (!run.hasMatch())
                    continue;
                // A number of seconds, not "unlimited".
                EXPECT_GT(run.captured(1).toInt(), 0) << line.toStdString();
                documents << run.captured(2);
            }
            EXPECT_EQ(documents.join(" / ").toStdString(), c.runs);

            // What the reader left waiting is gone (or waits only to be reaped) once the check is.
            QFile waits(readers.filePath(reader + ".waits"));
            if (!waits.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& pid : waits.readAll().split('\n')) {
                if (pid.isEmpty())
                    continue;
                const auto ended = [&] {
                    const std::optional<ProcessEntry> process = Process(pid.toLongLong());
                    return !process || process->state == 'Z';
                };
                EXPECT_TRUE(QTest::qWaitFor(ended, kHangBackstopMs)) << "the reader's process " << pid.toStdString() << " still waits";
                if (!ended())
                    ::kill(pid.toInt(), SIGKILL);
            }
        }
    }
}

TEST_F(LabelDocument, EverySheetStartsAtTheTopOfAPageOfItsOwnWhateverRoomTheOneBeforeLeaves)
{
    struct Case {
        const char* what;
        const char* nudge; // NudgeTopLabel
        int alignment;     // horizontal x 3 + vertical
        std::function<void(clsLABEL_DESIGN&)> change;
    };
    const Case cases[] = {
        // Without a top margin a nudge up cuts each sheet's first row, so the sheet before leaves
        // room for it at the foot of its page. Bottom-aligned, the cut row's text stays on the paper.
        {"20 x 4 labels without a top margin, nudged up a quarter inch", "-0.25", 2,
         [](clsLABEL_DESIGN& d) {
             d.MARGIN_TOP_NB = "0";
             d.MARGIN_BOTTOM_NB = "0.7";
         }},
        // Its rows end an inch above the bottom margin.
        {"the 30-label sheet given 9 rows", "0", 1,
         [](clsLABEL_DESIGN& d) {
             d.ROWS_NB = "9";
             d.ROW_HEIGHT_NB = "1";
             d.COLUMNS_NB = "3";
             d.COLUMN_WIDTH_NB = "2.625";
             d.COLUMN_BUFFER_WIDTH_NB = "0.125";
             d.MARGIN_LEFT_NB = d.MARGIN_RIGHT_NB = "0.1875";
         }},
        // 40 rows of 0.29225 in fill a page 11.69 in high exactly.
        {"40 rows that fill a page without margins", "0", 1,
         [](clsLABEL_DESIGN& d) {
             d.PAPER_WIDTH_NB = "8.2677";
             d.PAPER_HEIGHT_NB = "11.69";
             d.ROWS_NB = "40";
             d.ROW_HEIGHT_NB = "0.29225";
             d.COLUMNS_NB = "3";
             d.COLUMN_WIDTH_NB = "2.5";
             d.COLUMN_BUFFER_WIDTH_NB = "0.1";
             d.MARGIN_TOP_NB = d.MARGIN_BOTTOM_NB = "0";
             d.MARGIN_LEFT_NB = d.MARGIN_RIGHT_NB = "0.2836";
         }},
    };
    std::vector<QStringList> documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gRegistry().SaveValue(kSettingsKey, "NudgeTopLabel", c.nudge);
        clsRTFLabel builder;
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("5")); // Letter, 20 x 4 labels of 0.5 x 1.75 in
        c.change(builder.goLABEL_DESIGN);
        builder.CELL_HORIZONTAL_ALIGNMENT = c.alignment / 3;
        builder.CELL_VERTICAL_ALIGNMENT = c.alignment % 3;
        // Two sheets of labels numbered 1 upwards.
        const int rows = builder.goLABEL_DESIGN.ROWS_NB.toInt();
        const int perSheet = rows * builder.goLABEL_DESIGN.COLUMNS_NB.toInt();
        for (int i = 1; i <= 2 * perSheet; ++i)
            builder.Labels.Add({QString::number(i), QString::number(i), ""}, QString::number(i) + " ID");
        ASSERT_TRUE(builder.Build());
        EXPECT_EQ(PageStarts(ReadDocument(builder.FULL_FILE_NAME())), std::vector<int>{rows});
        documents.push_back({builder.FULL_FILE_NAME(), "2", QString::number(perSheet), "--rows", QString::number(rows)});
    }
    gRegistry().SaveValue(kSettingsKey, "NudgeTopLabel", "0");

    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
    }
}

TEST_F(LabelDocument, ANudgeThatWouldCutALabelsTextIsRefusedWithTheNudgesThatKeepEveryTextWhole)
{
    gLangText().LoadLanguage("1");
    struct Case {
        const char* what;
        const char* design;
        std::function<void(clsLABEL_DESIGN&)> change;
        int names; // placed from label 1 on, of three lines each
        const char* setting;
        const char* nudge;
        bool refused;
        // The end of the range on the nudge's side, where blank labels alone set it: they only have
        // to keep a twip of their row on the paper.
        const char* blankLimit;
        // The top text of every name, where not its own.
        const char* top = nullptr;
    };
    const auto noTopMargin = [](clsLABEL_DESIGN& d) {
        d.MARGIN_TOP_NB = "0";
        d.MARGIN_BOTTOM_NB = "0.7";
    };
    const auto elegant = [](clsLABEL_DESIGN& d) { EXPECT_TRUE(d.FONT_STYLE.OpenRecord("4")); };
    const Case cases[] = {
        // Middle-aligned, as the seeded designs print.
        {"20 x 4 labels of half an inch without a top margin, a quarter inch up", "5", noTopMargin, 80, "NudgeTopLabel",
         "-0.25", true, ""},
        {"design 1, 1.2 in down: its last row would keep 0.3 in on the paper", "1", nullptr, 30, "NudgeTopLabel", "1.2", true, ""},
        {"design 1, 1.2 in up", "1", nullptr, 30, "NudgeTopLabel", "-1.2", true, ""},
        {"design 1, 1.2 in left: the first column's text would stop at the paper's edge, away from its place", "1",
         nullptr, 30, "NudgeLeftLabel", "-1.2", true, ""},
        {"design 1, 1.2 in right: the last column's left-aligned text keeps its place on the paper", "1", nullptr, 30,
         "NudgeLeftLabel", "1.2", false, ""},
        {"design 5 with a name on label 1 alone, 1.2 in down", "5", nullptr, 1, "NudgeTopLabel", "1.2", true, "0.999"},
        // Elegant's name holds this top text on one row from 3,690 twips inside a label, as wide as
        // design 1's labels are as their edges say. The middle one, a twip narrower where the
        // reader lays it out beside the others, wraps it onto a second row, and its text, middle-
        // aligned, starts higher on the label.
        {"design 1 in Elegant with names of a label's width, 0.69 in up", "1", elegant, 3, "NudgeTopLabel", "-0.69", true,
         "", "Fam\u00edlia Magalh\u00e3es Guimar\u00e3es"},
    };
    // Builds the case's sheet with the nudge given; the document, or nothing when it was refused.
    const auto build = [this](const Case& c, const QString& nudge) {
        gRegistry().SaveValue(kSettingsKey, c.setting, nudge);
        clsRTFLabel builder;
        EXPECT_TRUE(builder.goLABEL_DESIGN.OpenRecord(c.design));
        if (c.change)
            c.change(builder.goLABEL_DESIGN);
        builder.CELL_VERTICAL_ALIGNMENT = 1;
        for (const NameTexts& name : Names(1, c.names)) {
            const QString n = QString::number(builder.Labels.Count() + 1);
            builder.Labels.Add({n, c.top ? QString::fromUtf8(c.top) : name.top, name.bottom}, n + " ID");
        }
        const bool built = builder.Build();
        gRegistry().SaveValue(kSettingsKey, c.setting, "0");
        return built ? builder.FULL_FILE_NAME() : QString();
    };
    std::vector<QStringList> documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ui().shown.clear();
        const QStringList before = ReportFiles();
        const QString document = build(c, c.nudge);
        if (!c.refused) {
            EXPECT_FALSE(document.isEmpty());
            documents.push_back({document, "1"});
            continue;
        }
        EXPECT_TRUE(document.isEmpty());
        EXPECT_EQ(ReportFiles(), before);
        ASSERT_EQ(Ui().shown.size(), 1u);
        const QString prompt = Ui().shown[0].prompt;
        const QRegularExpression refusal(QStringLiteral("^The print nudge %1 of %2 inches would move the text of some labels "
                                                        "past the edge of the paper or from its place on the label, where "
                                                        "it is cut off. Nothing was printed: set %1 to between \\S+ and "
                                                        "\\S+ inches, which keeps the text of every label whole on the "
                                                        "paper.$")
                                             .arg(c.setting, QRegularExpression::escape(c.nudge)));
        EXPECT_TRUE(refusal.match(prompt).hasMatch()) << prompt.toStdString();
        // The end of the range the nudge went past prints every name whole.
        const QString end = RangesEnd(prompt, c.nudge, [&](const QString& nudge) { return build(c, nudge); }, documents);
        if (*c.blankLimit != '\0') {
            EXPECT_EQ(end, c.blankLimit);
        }
    }
    ExpectPrintedWhole(documents);
}

TEST_F(LabelDocument, EverySeededDesignTakesASmallNudgeInEveryDirection)
{
    // What a printer needs: up to a twentieth of an inch either way prints every design as it was.
    const QStringList labels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
    for (const char* setting : {"NudgeTopLabel", "NudgeLeftLabel", "NudgeTopTentcard", "NudgeLeftTentcard"}) {
        for (const char* nudge : {"-0.04", "0.04", "0.05"}) {
            SCOPED_TRACE(std::string(setting) + " " + nudge);
            gRegistry().SaveValue(kSettingsKey, setting, nudge);
            for (const QString& id : labels) {
                clsRTFLabel builder;
                ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord(id));
                builder.TEST = true;
                EXPECT_TRUE(builder.Build()) << "label design " << id.toStdString();
            }
            for (int id = 1; id <= 6; ++id) {
                clsRTFTentCard builder;
                ASSERT_TRUE(builder.goTENT_CARD_DESIGN.OpenRecord(QString::number(id)));
                builder.CELL_HORIZONTAL_ALIGNMENT = builder.CELL_VERTICAL_ALIGNMENT = 1;
                builder.Labels.Add({"1", "Mr. and Mrs. Christopher Wadsworth-Kingsley", ""}, "1 ID");
                EXPECT_TRUE(builder.Build()) << "tent-card design " << id;
            }
            gRegistry().SaveValue(kSettingsKey, setting, "0");
        }
    }
    EXPECT_TRUE(Ui().shown.empty()) << Ui().shown.front().prompt.toStdString();
}

TEST_F(LabelDocument, EnvelopesTentCardsAndSheetsEachStartAPageOfTheirOwnInLibreOfficeAndAbiWordAlike)
{
    // Three envelopes, five tent cards of four to a sheet and 75 labels of 30 to a sheet, each
    // printed by both readers: 3, 2 and 3 pages, every name on the page of its sheet or envelope.
    gApp().SetReturnAddressTop("Jane Doe");
    gApp().SetReturnAddressBottom("1 Oak Lane\r\nShelbyville");
    clsRTFEnvelope envelopes;
    ASSERT_TRUE(envelopes.goENVELOPE_DESIGN.OpenRecord("1"));
    for (int i = 1; i <= 3; ++i)
        envelopes.Envelopes.Add({"Name " + QString::number(i), QString::number(i) + " Elm St\r\nSpringfield"},
                                QString::number(i) + " ID");
    ASSERT_TRUE(envelopes.Build());
    clsRTFTentCard cards;
    ASSERT_TRUE(cards.goTENT_CARD_DESIGN.OpenRecord("2"));
    cards.CELL_HORIZONTAL_ALIGNMENT = cards.CELL_VERTICAL_ALIGNMENT = 1;
    for (int i = 1; i <= 5; ++i)
        cards.Labels.Add({QString::number(i), "Guest " + QString::number(i), ""}, QString::number(i) + " ID");
    ASSERT_TRUE(cards.Build());
    clsRTFLabel labels;
    ASSERT_TRUE(labels.goLABEL_DESIGN.OpenRecord("1"));
    labels.CELL_VERTICAL_ALIGNMENT = 1;
    for (const NameTexts& name : Names(1, 75)) {
        const QString n = QString::number(labels.Labels.Count() + 1);
        labels.Labels.Add({n, name.top, name.bottom}, n + " ID");
    }
    ASSERT_TRUE(labels.Build());

    const std::vector<PageCheck> checks = CheckPages({{envelopes.FULL_FILE_NAME(), "3"},
                                                      {cards.FULL_FILE_NAME(), "2", "--rows", "2"},
                                                      {labels.FULL_FILE_NAME(), "3", "--rows", "10"}});
    for (const PageCheck& check : checks) {
        ASSERT_TRUE(check.ran) << check.output.toStdString();
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_TRUE(check.output.contains(QRegularExpression("OK: \\d pages in LibreOffice and AbiWord")))
            << check.output.toStdString();
    }
}

namespace {

// Rows as they compare with the page's: pdftotext gives a right-to-left row's words and the signs
// among them in an order of its own, so such a row compares by its letters.
std::string Comparable(const QStringList& rows)
{
    QStringList comparable;
    for (QString row : rows) {
        if (std::any_of(row.cbegin(), row.cend(), [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; })) {
            row = row.normalized(QString::NormalizationForm_KC).remove(' ');
            std::sort(row.begin(), row.end());
        }
        comparable << row;
    }
    return comparable.join(" / ").toStdString();
}

} // namespace

TEST_F(LabelDocument, TheSheetBreaksNamesNearALabelsWidthWhereThePaperDoesInEveryStyleAndAlignment)
{
    const QString kSpacedJapanese = QString::fromUtf8("佐藤 佐藤 太郎 ご家族 佐藤 花子 さくら 佐藤");
    const QString kSpacedJapaneseShort = QString::fromUtf8("佐藤 花子 さくら ご家族");
    // Numbers spaced out break between the numbers, never inside one.
    const NameTexts kSpacedNumbers{"Ann Lee", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17"};
    // The reader sets Thai, Arabic and Hebrew in its font for complex text, and the numbers and
    // signs among right-to-left words with them.
    const NameTexts kThai{QString::fromUtf8("คุณสมชาย และคุณสมหญิง ใจดีมาก"),
                          QString::fromUtf8("123 ถนนสุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพมหานคร 10110")};
    const NameTexts kArabic{QString::fromUtf8("السيد محمد بن عبد الله الهاشمي"),
                            QString::fromUtf8("شارع الملك فهد، حي العليا، الرياض 12211")};
    const NameTexts kHebrew{QString::fromUtf8("משפחת כהן-לוי והילדים"),
                            QString::fromUtf8("רחוב הרצל 25, דירה 4, תל אביב-יפו 6578901")};
    // Names and addresses within a few points of a label's width, each alone in its row of labels
    // (the first column), in three styles and three alignments: the rows the sheet shows, label
    // after label, are the rows the reader prints.
    struct Case {
        const char* design;
        const char* style;
        std::vector<NameTexts> names;
    };
    const Case cases[] = {
        // Standard, Arial 10 bold over Arial 9, on labels of 2.625 x 1 in.
        {"1", "1",
         {{QString::fromUtf8("Dr. Margaret Thompson\u2014Ellsworth and guests"), "Unit 1507, 2200 Massachusetts Avenue NW"},
          {QString::fromUtf8("Sr. Jos\u00e9 Mar\u00eda Fern\u00e1ndez de C\u00f3rdoba y Aguilar"),
           QString::fromUtf8("Rue du Faubourg Saint-Honor\u00e9 208, 8e \u00e9tage")},
          // A word wider than the label breaks between its letters.
          {"Anastasiaalexandrovnaromanovaskaya", QString::fromUtf8("K\u00f6nigsallee 92a, Hinterhaus, 3. Obergeschoss")},
          {QString::fromUtf8("\u5c71\u7530\u592a\u90ce\u69d8 \u6771\u4eac\u90fd\u6e0b\u8c37\u533a\u795e\u5bae\u524d"
                             "\u4e00\u4e01\u76ee\u4e8c\u756a\u4e09\u53f7"),
           ""},
          // The blanks between Japanese words print in the font of the words around them, wider
          // than the style's own.
          {kSpacedJapanese, kSpacedJapaneseShort},
          kSpacedNumbers,
          // Within a few twips of the label's width, where the paper's measure and the sheet's
          // part.
          {QString::fromUtf8("Sr. y Sra. de los R\u00edos y de la Vega y del Mar"), "Calle 1"},
          kThai,
          kArabic,
          kHebrew}},
        // Envelope Address (Arial 12 bold over 11) on mini labels of 1.5 x 0.83 in: a blank among
        // kana as wide as the reader's font makes it, a row of CJK and Latin text as high as both
        // fonts reach.
        {"13", "6", {{kSpacedJapaneseShort, QString::fromUtf8("東京都渋谷区 神宮前1-2-3")}, kSpacedNumbers}},
        // Large Print, Arial 14 bold over Arial 12.
        {"1", "3",
         {{"Col. (Ret.) Mr. & Mrs. Ashby", "Room 1010, 350 Fifth Avenue, Floor 101"},
          {"Cdr. (Ret.) Mr. & Mrs. Ellison", "Apt 12-345-678-9012 Long Street Name Here"}}},
        // Small Print, Arial 8 bold over Arial 7, on labels of 1.75 x 0.5 in.
        {"5", "7",
         {{QString::fromUtf8("Jean-Baptiste Marie-Th\u00e9r\u00e8se de la Fontaine"), ""},
          {"Wilhelmina Fotheringay-Phelps", "Apt 12-345-678-9012 Long Street Name Here"},
          {"Maj. (Ret.) Mr. & Mrs. Pemberton", ""},
          {"Unit 1507", "PO Box 98765, Station Main, Springfield"},
          {kSpacedJapaneseShort, ""}}},
        // Classic (Times New Roman 11 bold over 10), Elegant (Georgia 12 italic over 10), Tent Card
        // (Arial 28 bold over 16) and Envelope Address (Arial 12 bold over 11).
        {"1", "2", {{kSpacedJapanese, kSpacedJapanese}, {"Dr. Margaret Thompson-Ellsworth", "Unit 1507, 2200 Massachusetts Avenue NW"}}},
        {"1", "4", {{kSpacedJapanese, kSpacedJapanese}, {"Sr. Fernando Ortega", "Rue du Faubourg Saint-Honor\u00e9 208"}}},
        {"1", "5", {{kSpacedJapaneseShort, ""}}},
        {"1", "6", {{kSpacedJapanese, kSpacedJapaneseShort}, {"Cdr. (Ret.) Mr. & Mrs. Ellison", "Apt 12-345-678 Long Street"}}},
    };
    std::vector<QStringList> documents;
    std::vector<QString> shown;
    for (const Case& c : cases) {
        for (int alignment : {0, 4, 8}) {
            SCOPED_TRACE(std::string("design ") + c.design + ", style " + c.style + ", alignment " + std::to_string(alignment));
            gDB().Execute(QStringLiteral("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = %1, LABEL_ALIGNMENT_ID = %2 WHERE LABEL_DESIGN_ID = %3")
                              .arg(c.style)
                              .arg(alignment)
                              .arg(c.design));
            sheet.LoadLabelDesign(c.design);
            sheet.RemoveAllLabels();
            QStringList rows;
            for (std::size_t i = 0; i < c.names.size(); ++i) {
                const int label = 1 + static_cast<int>(i) * sheet.COLUMNS();
                Drop(label, {c.names[i]});
                rows << Shown(label);
            }
            EXPECT_FALSE(rows.join(' ').contains("(cut)")) << rows.join(" / ").toStdString();
            clsRTFLabel builder;
            ASSERT_TRUE(builder.BuildUsingLabelDesign(sheet));
            documents.push_back({builder.FULL_FILE_NAME(), "1"});
            shown.push_back(rows.join(" / "));
        }
    }

    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(documents[i].join(' ').toStdString());
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
        // A word wider than its label is reported broken between its letters, as it prints.
        QStringList printed = Printed(checks[i]);
        printed.removeIf([](const QString& row) { return row.startsWith("CUT: "); });
        EXPECT_EQ(Comparable(printed), Comparable(shown[i].split(" / "))) << checks[i].output.toStdString();
    }
}

TEST_F(LabelDocument, CentredAndRightAlignedTextStaysOnItsLabelWhenTheColumnsEndShortOfTheRightMargin)
{
    // Three columns of 2.5 in with gaps of 0.125 in between margins of 0.125 in: the labels end
    // half an inch short of the right margin, and the last one ends at its own edge, 11160 twips.
    struct Case {
        const char* nudge; // NudgeLeftLabel
        int alignment;     // horizontal x 3 + vertical
        int lastEdge;
        QString lastInsets; // left top right bottom
    };
    const Case cases[] = {
        {"0", 1, 11160, "90 0 0 0"},
        {"0", 4, 11160, "0 0 0 0"},
        {"0", 7, 11160, "0 0 90 0"},
        // Right into the room beside the labels: they stay whole on the paper, and so does the text.
        {"0.6", 7, 11160, "0 0 90 0"},
        // 36 twips further than that room: the paper's edge cuts the last label by 108 twips, and its
        // centred text keeps the label's middle.
        {"0.7", 4, 11052, "108 0 0 0"},
    };
    std::vector<QStringList> documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("nudge ") + c.nudge + ", alignment " + std::to_string(c.alignment));
        gRegistry().SaveValue(kSettingsKey, "NudgeLeftLabel", c.nudge);
        clsRTFLabel builder;
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("1"));
        clsLABEL_DESIGN& design = builder.goLABEL_DESIGN;
        design.COLUMN_WIDTH_NB = "2.5";
        design.MARGIN_LEFT_NB = design.MARGIN_RIGHT_NB = "0.125";
        builder.CELL_HORIZONTAL_ALIGNMENT = c.alignment / 3;
        builder.CELL_VERTICAL_ALIGNMENT = c.alignment % 3;
        for (const NameTexts& name : Names(1, 30)) {
            const QString n = QString::number(builder.Labels.Count() + 1);
            builder.Labels.Add({n, name.top, name.bottom}, n + " ID");
        }
        ASSERT_TRUE(builder.Build());
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        for (const DocumentRow& row : document.rows) {
            EXPECT_EQ(row.edges, (std::vector<int>{3600, 3780, 7380, 7560, c.lastEdge}));
            EXPECT_EQ(Insets(row).value(4), c.lastInsets);
        }
        documents.push_back({builder.FULL_FILE_NAME(), "1", "--rows", "10"});
    }
    gRegistry().SaveValue(kSettingsKey, "NudgeLeftLabel", "0");
    ExpectPrintedWhole(documents);
}
