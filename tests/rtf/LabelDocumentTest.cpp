// Label-sheet documents: the test page of a design and the names placed on the label sheet,
// written as table rows that reproduce the sheet.
#include "rtf/clsRTFLabel.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "platform/RegistryHelper.h"
#include "surfaces/usrLabel.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/rtf/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Style 1 of the program database: Arial 10 bold over Arial 9.
QString Top(const QString& text) { return "\\f0\\cf1\\fs20 \\b " + text + " \\b0"; }
QString Label(const QString& top, const QString& bottom) { return Top(top) + " \\par \\f1\\cf2\\fs18 " + bottom; }

std::vector<NameTexts> Names(int from, int count)
{
    std::vector<NameTexts> names;
    for (int i = from; i < from + count; ++i)
        names.push_back({"Name " + QString::number(i), QString::number(i) + " Elm St\r\nSpringfield"});
    return names;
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
    // A bold font 2 keeps the empty bottom text's paragraph; braces and a backslash stay text, a
    // letter outside ASCII is escaped, and a lone line feed or carriage return breaks the line.
    EXPECT_EQ(document.rows[0].texts.value(0),
              "\\f0\\cf1\\fs20 \\ul \\i \\b Zo\\u235? \\{Jr\\} \\\\ Co \\b0 \\i0 \\ul0 \\par \\f1\\cf2\\fs18 \\b  \\b0");
    EXPECT_EQ(document.rows[0].texts.value(2),
              "\\f0\\cf1\\fs20 \\ul \\i \\b Li \\b0 \\i0 \\ul0 \\par \\f1\\cf2\\fs18 \\b Line A \\par Line B \\par Line C \\b0");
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
        // The paper's edge stops a nudge up.
        {"NudgeTopLabel", "-1", "\\margtsxn0\\margbsxn1440\\marglsxn270\\margrsxn270", 11700},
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
    // Without a column gap a row is its labels alone; a gap row is the same cells, emptied.
    EXPECT_EQ(document.rows[0].edges, (std::vector<int>{5760, 11790}));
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
