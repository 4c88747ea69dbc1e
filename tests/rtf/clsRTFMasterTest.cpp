#include "rtf/clsRTFMaster.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "platform/FileHelper.h"
#include "platform/QbError.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <fcntl.h>
#include <csignal>
#include <gtest/gtest.h>
#include <locale.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// What every document ends with: a closing paragraph of hidden text, then the brace.
const QString kEnding = QStringLiteral("\\pard\\plain\\v\\fs2\\~}");

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

// The document with the line breaks between pieces taken out: what a reader sees.
QString Pieces(const QString& path)
{
    return QString::fromLatin1(ReadBytes(path)).remove(QStringLiteral("\r\n"));
}

// Every file in the Reports folder, hidden ones included.
QStringList ReportFiles()
{
    return QDir(gApp().ReportPath()).entryList(QDir::Files | QDir::Hidden);
}

// The page of a letter-size sheet of 3 x 10 labels, 2.625 x 1 inch with 0.125-inch column gaps.
void LetterLabelPage(clsRTFMaster& writer)
{
    writer.FONT1_NAME = "Verdana";
    writer.FONT1_SIZE = "9";
    writer.FONT2_NAME = "Verdana";
    writer.FONT2_SIZE = "8";
    writer.FILE_NAME = "Labels_2026-12-14_091500";
    writer.PAPER_WIDTH = 8.5f;
    writer.PAPER_HEIGHT = 11.0f;
    writer.MARGIN_TOP = 0.5f;
    writer.MARGIN_BOTTOM = 0.5f;
    writer.MARGIN_LEFT = 0.1875f;
    writer.MARGIN_RIGHT = 0.1875f;
    writer.MARGIN_HEADER = 0.5f;
    writer.MARGIN_FOOTER = 0.5f;
}

void AddLabelCell(clsRTFMaster& writer, int right, const QString& text)
{
    writer.AddCell(right, text, 0, 1, 0, 0, 90, 0, 0, 0, false, false, false, 30, 30);
}

void AddGapCell(clsRTFMaster& writer, int right)
{
    writer.AddCell(right, QString(), 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
}

// A one-row document of a single plain cell holding the text.
QString DocumentOfOneCell(const QString& text, bool bold = false, bool italic = false, bool underline = false)
{
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.RTFOpen();
    writer.AddCell(1000, text, 0, 0, 0, 0, 0, 0, 0, 0, bold, italic, underline, 0, 0);
    writer.PrintCells(false, 0);
    writer.RTFClose();
    return Pieces(writer.FULL_FILE_NAME());
}

// The text that the one cell of such a document carries.
QString CellText(const QString& document)
{
    const QString start = QStringLiteral("\\intbl\\ql\\sb0\\sa0 ");
    const qsizetype from = document.indexOf(start) + start.size();
    return document.mid(from, document.indexOf(QStringLiteral("\\cell\\pard"), from) - from);
}

} // namespace

TEST(clsRTFMaster, TheLabelSheetExampleIsWrittenPieceByPiece)
{
    TempProgramFolder folder;
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.SetRTF_COLOR_TABLE(QStringLiteral("\\red0\\green0\\blue0;\\red0\\green0\\blue0;"));
    EXPECT_EQ(writer.TABLE_WIDTH(), 11700);
    writer.RTFOpen();
    const QString blank = QStringLiteral("\\f0\\cf1\\fs18 ");
    AddLabelCell(writer, 3780, "\\f0\\cf1\\fs18 John Smith\r\n\\f1\\cf2\\fs16 12 Main Street\r\nSpringfield");
    AddGapCell(writer, 3960);
    AddLabelCell(writer, 7740, blank);
    AddGapCell(writer, 7920);
    AddLabelCell(writer, writer.TABLE_WIDTH(), blank);
    writer.PrintCells(false, 1440);
    writer.RTFClose();

    const QString labelDefinition = "\\clvertalc|\\cltxlrtb\\clpadl0\\clpadt90\\clpadb0\\clpadr0\\clpadfl3\\clpadft3\\clpadfb3\\clpadfr3";
    const QString gapDefinition = "\\clvertalt|\\cltxlrtb\\clpadl0\\clpadt0\\clpadb0\\clpadr0\\clpadfl3\\clpadft3\\clpadfb3\\clpadfr3";
    const std::vector<std::pair<QString, int>> pieces = {
        {"{\\rtf1\\ansi\\deff0\\deflang1033\\viewkind1", 0},
        {"{\\fonttbl{\\f0\\ Verdana;}{\\f1\\ Verdana;}}", 0},
        {"{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}", 1},
        {"\\paperw12240\\paperh15840\\pghsxn15840\\pgwsxn12240\\margtsxn720\\margbsxn720\\marglsxn270\\margrsxn270\\headery720\\footery720", 1},
        {"\\fs18", 0},
        {"\\trowd\\trkeep\\trrh-1440\\trgaph0\\trleft0\\trql", 0},
        {labelDefinition + "|\\cellx3780", 0},
        {gapDefinition + "|\\cellx3960", 0},
        {labelDefinition + "|\\cellx7740", 0},
        {gapDefinition + "|\\cellx7920", 0},
        {labelDefinition + "|\\cellx11700", 0},
        {"\\pard", 1},
        {"\\intbl\\ql\\sb30\\sa30 \\f0\\cf1\\fs18 John Smith \\par \\f1\\cf2\\fs16 12 Main Street \\par Springfield\\cell\\pard", 0},
        {"\\intbl\\ql\\sb0\\sa0 \\cell\\pard", 0},
        {"\\intbl\\ql\\sb30\\sa30 \\f0\\cf1\\fs18 \\cell\\pard", 0},
        {"\\intbl\\ql\\sb0\\sa0 \\cell\\pard", 0},
        {"\\intbl\\ql\\sb30\\sa30 \\f0\\cf1\\fs18 \\cell\\pard", 0},
        {"\\intbl\\row", 1},
        {"\\pard", 1},
        {"\\pard\\plain\\v\\fs2\\~", 0},
        {"}", 0},
    };
    // Each cell definition is three pieces of flag 0, shown above joined by "|".
    QByteArray expected;
    for (const auto& [piece, flag] : pieces) {
        expected += piece.toLatin1().replace("|", "\r\n");
        if (flag == 0)
            expected += "\r\n";
    }
    const QString path = gApp().ReportPath() + "/Labels_2026-12-14_091500.rtf";
    EXPECT_EQ(writer.FULL_FILE_NAME(), path);
    EXPECT_EQ(ReadBytes(path), expected);

    writer.Show();
    EXPECT_EQ(OpenedTargets(), QStringList({path}));
}

TEST(clsRTFMaster, TheHeadFollowsTheFontsSizesPageAndColours)
{
    TempProgramFolder folder;
    struct Case {
        const char* story;
        std::function<void(clsRTFMaster&)> setUp;
        QStringList expected;
        QStringList absent;
    } cases[] = {
        {"two fonts and no colours", [](clsRTFMaster&) {},
         {"{\\fonttbl{\\f0\\ Verdana;}{\\f1\\ Verdana;}}", "{\\colortbl;" + QString("\\red0\\green0\\blue0;").repeated(4) + "}"},
         {"\\f2", "\\lndscpsxn"}},
        {"four fonts", [](clsRTFMaster& w) { w.FONT3_NAME = "Arial"; w.FONT4_NAME = "Georgia"; },
         {"{\\fonttbl{\\f0\\ Verdana;}{\\f1\\ Verdana;}{\\f2\\ Arial;}{\\f3\\ Georgia;}}"}, {}},
        {"an empty first font is Verdana, an empty second stays empty",
         [](clsRTFMaster& w) { w.FONT1_NAME.clear(); w.FONT2_NAME.clear(); }, {"{\\fonttbl{\\f0\\ Verdana;}{\\f1\\ ;}}"}, {}},
        {"an assigned colour table", [](clsRTFMaster& w) { w.SetRTF_COLOR_TABLE("\\red49\\green130\\blue175;"); },
         {"{\\colortbl;\\red49\\green130\\blue175;}"}, {}},
        {"an empty colour table is four black entries", [](clsRTFMaster& w) { w.SetRTF_COLOR_TABLE(""); },
         {"{\\colortbl;" + QString("\\red0\\green0\\blue0;").repeated(4) + "}"}, {}},
        {"a landscape page, height before width",
         [](clsRTFMaster& w) {
             w.LANDSCAPE = true;
             w.PAPER_WIDTH = 11;
             w.PAPER_HEIGHT = 8.5f;
             w.MARGIN_TOP = w.MARGIN_LEFT = w.MARGIN_RIGHT = w.MARGIN_BOTTOM = 0.5f;
         },
         {"\\paperw15840\\paperh12240\\pghsxn12240\\pgwsxn15840\\margtsxn720\\margbsxn720\\marglsxn720\\margrsxn720\\lndscpsxn\\headery720\\footery720"},
         {}},
        {"a left nudge of 0.05 inch", [](clsRTFMaster& w) { w.MARGIN_LEFT = 0.1875f + 0.05f; }, {"\\marglsxn342\\"}, {}},
        {"a blank default size is 9 points", [](clsRTFMaster& w) { w.FONT1_SIZE = "  "; }, {"\\footery720\\fs18\\trowd"}, {}},
        {"10.5 points go to 10", [](clsRTFMaster& w) { w.FONT1_SIZE = "10.5"; }, {"\\footery720\\fs20\\trowd"}, {}},
        {"11.5 points go to 12", [](clsRTFMaster& w) { w.FONT1_SIZE = "11.5"; }, {"\\footery720\\fs24\\trowd"}, {}},
    };
    for (const Case& c : cases) {
        clsRTFMaster writer;
        LetterLabelPage(writer);
        c.setUp(writer);
        writer.RTFOpen();
        writer.AddCell(100, QString(), 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
        writer.PrintCells(false, 0);
        writer.RTFClose();
        const QString document = Pieces(writer.FULL_FILE_NAME());
        for (const QString& part : c.expected)
            EXPECT_TRUE(document.contains(part)) << c.story << ": " << document.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(document.contains(part)) << c.story;
        QFile::remove(writer.FULL_FILE_NAME());
    }
}

TEST(clsRTFMaster, ABlankDefaultSizeBecomesNineAndASizeThatIsNoNumberStopsTheDocument)
{
    TempProgramFolder folder;
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.FONT1_SIZE = "";
    writer.RTFOpen();
    EXPECT_EQ(writer.FONT1_SIZE, "9");
    writer.RTFClose();

    for (const char* size : {"big", "20000"}) {
        clsRTFMaster bad;
        LetterLabelPage(bad);
        bad.FILE_NAME = "Bad";
        bad.FONT1_SIZE = size;
        EXPECT_THROW(bad.RTFOpen(), QbError) << size;
    }
}

TEST(clsRTFMaster, FontSizesBecomeWholePointsWrittenAsHalfPoints)
{
    struct Case {
        const char* points;
        int halfPoints;
    } cases[] = {{"9", 18}, {"8", 16}, {"10.5", 20}, {"11.5", 24}, {" 12 ", 24}, {"2.5", 4}, {"16383", 32766}};
    for (const Case& c : cases)
        EXPECT_EQ(clsRTFMaster::HalfPoints(c.points), c.halfPoints) << c.points;
    for (const char* bad : {"", "big", "9pt", "16384"})
        EXPECT_THROW(clsRTFMaster::HalfPoints(bad), QbError) << bad;
}

TEST(clsRTFMaster, TheTableWidthIsTheWidthBetweenTheMargins)
{
    struct Case {
        float paper, left, right;
        int twips;
    } cases[] = {
        {8.5f, 0.1875f, 0.1875f, 11700},
        {11.0f, 0.5f, 0.5f, 14400},
        {8.5f, 0.1875f + 0.05f, 0.1875f, 11628},
        // 0.0003125 inch is 0.45 twip a side: 12240 - 0.9 rounds to 12239.
        {8.5f, 0.0003125f, 0.0003125f, 12239},
    };
    for (const Case& c : cases) {
        clsRTFMaster writer;
        writer.PAPER_WIDTH = c.paper;
        writer.MARGIN_LEFT = c.left;
        writer.MARGIN_RIGHT = c.right;
        EXPECT_EQ(writer.TABLE_WIDTH(), c.twips) << c.paper << " " << c.left;
    }
}

TEST(clsRTFMaster, RowsHaveAnExactHeightOnlyWhenOneIsGiven)
{
    TempProgramFolder folder;
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.RTFOpen();
    writer.AddCell(100, "x", 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
    writer.PrintCells(false, 0);
    writer.PrintCells(false, 1440);
    writer.PrintCells(false, -180);
    writer.PrintCells(true, 0);
    writer.RTFClose();
    const QString document = Pieces(writer.FULL_FILE_NAME());
    EXPECT_EQ(document.count("\\trowd\\trkeep\\trgaph0\\trleft0\\trql"), 2);
    EXPECT_EQ(document.count("\\trowd\\trkeep\\trrh-1440\\trgaph0\\trleft0\\trql"), 1);
    EXPECT_EQ(document.count("\\trowd\\trkeep\\trhdr\\trgaph0\\trleft0\\trql"), 1);
    EXPECT_EQ(document.count("\\trrh"), 1);
}

TEST(clsRTFMaster, CellDefinitionsCarryBordersShadingAlignmentAndMargins)
{
    const QString t = "\\clbrdrt\\brdrs\\brdrw15\\brdrcf3", b = "\\clbrdrb\\brdrs\\brdrw15\\brdrcf3",
                  l = "\\clbrdrl\\brdrs\\brdrw15\\brdrcf3", r = "\\clbrdrr\\brdrs\\brdrw15\\brdrcf3";
    const QString borders[] = {
        "", t, b, l, r, l + t + r, l + b + r, l + t + b, t + b + r, l + t + b + r,
        "\\clbrdrt\\brdrdashsm\\brdrw15\\brdrcf3", "\\clbrdrt\\brdrdash\\brdrw15\\brdrcf3",
        "\\clbrdrt\\brdrwavydb\\brdrw15\\brdrcf3", "",
    };
    clsRTFCell cell;
    EXPECT_EQ(cell.CELL_BORDER, 9);
    for (int code = 0; code <= 13; ++code) {
        cell.CELL_BORDER = code;
        EXPECT_EQ(cell.RTF_CELL_BORDER(), borders[code]) << "border " << code;
    }
    cell.CELL_BORDER = -1;
    EXPECT_EQ(cell.RTF_CELL_BORDER(), "");

    const char* horizontal[] = {"\\ql", "\\qc", "\\qr", "\\q"};
    const char* vertical[] = {"\\clvertalt", "\\clvertalc", "\\clvertalb", "\\clvertal"};
    for (int a = 0; a <= 3; ++a) {
        cell.CELL_HORIZONTAL_ALIGNMENT = a;
        cell.CELL_VERTICAL_ALIGNMENT = a;
        EXPECT_EQ(cell.RTF_CELL_HORIZONTAL_ALIGNMENT(), horizontal[a]);
        EXPECT_EQ(cell.RTF_CELL_VERTICAL_ALIGNMENT(), vertical[a]);
    }
    EXPECT_EQ(cell.RTF_CELL_SHADING_COLOR(), "");
    cell.CELL_SHADING_COLOR = 2;
    EXPECT_EQ(cell.RTF_CELL_SHADING_COLOR(), "\\clcbpat2");

    TempProgramFolder folder;
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.RTFOpen();
    writer.AddCell(2000, "x", 2, 2, 5, 1, 11, 22, 33, 44, false, false, false, 15, 45);
    writer.PrintCells(false, 0);
    writer.RTFClose();
    EXPECT_TRUE(Pieces(writer.FULL_FILE_NAME())
                    .contains("\\clcbpat1" + l + t + r + "\\clvertalb\\cltxlrtb\\clpadl22\\clpadt11\\clpadb33\\clpadr44"
                              "\\clpadfl3\\clpadft3\\clpadfb3\\clpadfr3\\cellx2000\\pard\\intbl\\qr\\sb15\\sa45 x\\cell\\pard"));
}

TEST(clsRTFMaster, CellTextsKeepTheBuildersControlWordsAndEscapeBracesAndLineBreaks)
{
    TempProgramFolder folder;
    struct Case {
        const char* story;
        QString text;
        QString written;
    } cases[] = {
        {"braces", "a{b}c", "a\\{b\\}c"},
        {"a Windows line break", "line1\r\nline2", "line1 \\par line2"},
        {"a line break typed on Linux", "line1\nline2\nline3", "line1 \\par line2 \\par line3"},
        {"a database's vertical tabs, form feed and NEL", QString("7 Vertical\vTab Street\fVT Town") + QChar(0x85) + "USA",
         "7 Vertical \\par Tab Street \\par VT Town \\par USA"},
        {"a tab", "Ann\tLee", "Ann\\tab Lee"},
        {"other control characters, C0 and C1", QString("A\x01n\x1bn\x7f") + QChar(0x80) + QChar(0x9f) + " {Lee}",
         "Ann \\{Lee\\}"},
        {"all of them in one text", QString("Zo\u00eb {M}\x07\r\n\r\nLee\t\r"), "Zo\\u235? \\{M\\} \\par  \\par Lee\\tab  \\par "},
        {"the builders' control words", "\\f0\\cf1\\fs18 Name", "\\f0\\cf1\\fs18 Name"},
        {"a user's backslashes and braces entered through Slashes", "\\f1 " + clsRTFMaster::Slashes("C:\\new {draft}\\"),
         "\\f1 C:\\\\new \\{draft\\}\\\\"},
    };
    for (const Case& c : cases) {
        const QString document = DocumentOfOneCell(c.text);
        EXPECT_EQ(CellText(document), c.written) << c.story;
        // Between the pieces' own line ends, nothing raw that a reader would take as a control.
        EXPECT_FALSE(std::any_of(document.cbegin(), document.cend(), [](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7f; }))
            << c.story;
    }
}

TEST(clsRTFMaster, NamesOutsideAsciiAreWrittenAsUnicodeEscapes)
{
    TempProgramFolder folder;
    struct Case {
        QString name;
        QString written;
    } cases[] = {
        {"José", "Jos\\u233?"},
        {"Müller", "M\\u252?ller"},
        {"Zoë", "Zo\\u235?"},
        {"李", "\\u26446?"},
        // Beyond the 16-bit range: a surrogate pair, each unit signed.
        {"\U0001F600", "\\u-10179?\\u-8704?"},
        {"€5", "\\u8364?5"},
    };
    for (const Case& c : cases) {
        const QString document = DocumentOfOneCell(c.name);
        EXPECT_EQ(CellText(document), c.written) << c.name.toStdString();
    }
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.FILE_NAME = "Fonts";
    writer.FONT2_NAME = "Noto Sans CJK 日本";
    writer.RTFOpen();
    writer.RTFClose();
    const QByteArray bytes = ReadBytes(writer.FULL_FILE_NAME());
    EXPECT_TRUE(bytes.contains("{\\f1\\ Noto Sans CJK \\u26085?\\u26412?;}"));
    for (const char byte : bytes)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "the document must be 7-bit";
}

TEST(clsRTFMaster, StylesAreAppliedOnceSoARowPrintedAgainIsPlain)
{
    TempProgramFolder folder;
    EXPECT_EQ(CellText(DocumentOfOneCell("T", true, true, true)), "\\ul \\i \\b T \\b0 \\i0 \\ul0");

    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.FILE_NAME = "Twice";
    writer.RTFOpen();
    writer.AddCell(1000, "Name", 0, 0, 0, 0, 0, 0, 0, 0, true, true, false, 0, 0);
    writer.PrintCells(true, 0);
    writer.PrintCells(false, 0);
    writer.RTFClose();
    const QString document = Pieces(writer.FULL_FILE_NAME());
    EXPECT_TRUE(document.contains("\\sa0 \\i \\b Name \\b0 \\i0\\cell")) << document.toStdString();
    EXPECT_TRUE(document.endsWith("\\sa0 Name\\cell\\pard\\intbl\\row\\pard" + kEnding)) << document.toStdString();
}

TEST(clsRTFMaster, ABlankRowKeepsTheCellsPlacesAndDropsTheirContent)
{
    TempProgramFolder folder;
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.RTFOpen();
    writer.AddCell(1000, "Ann", 1, 2, 9, 2, 90, 0, 90, 0, true, false, true, 30, 30);
    writer.AddCell(2000, "Bob", 0, 0, 9, 2, 0, 0, 0, 0, false, false, false, 30, 30);
    writer.PrintBlankCells(180);
    writer.RTFClose();
    EXPECT_EQ(writer.RTFCells.Count(), 2);
    EXPECT_EQ(writer.RTFCell().CELLX, 2000);
    EXPECT_EQ(Pieces(writer.FULL_FILE_NAME()).section("\\fs18", 1),
              "\\trowd\\trkeep\\trrh-180\\trgaph0\\trleft0\\trql"
              "\\clvertalb\\cltxlrtb\\clpadl0\\clpadt90\\clpadb90\\clpadr0\\clpadfl3\\clpadft3\\clpadfb3\\clpadfr3\\cellx1000"
              "\\clvertalt\\cltxlrtb\\clpadl0\\clpadt0\\clpadb0\\clpadr0\\clpadfl3\\clpadft3\\clpadfb3\\clpadfr3\\cellx2000"
              "\\pard\\intbl\\qc\\sb30\\sa30 \\cell\\pard\\intbl\\ql\\sb30\\sa30 \\cell\\pard\\intbl\\row\\pard" +
                  kEnding);

    writer.ResetCells();
    EXPECT_EQ(writer.RTFCells.Count(), 0);
}

TEST(clsRTFMaster, TwoDocumentsOfOneKindInTheSameSecondBothSurvive)
{
    TempProgramFolder folder;
    QStringList names;
    for (const char* who : {"first", "second", "third"}) {
        clsRTFMaster writer;
        LetterLabelPage(writer);
        writer.FILE_NAME = "Labels_2026-12-14_091500";
        writer.RTFOpen();
        writer.AddCell(1000, who, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
        writer.PrintCells(false, 0);
        writer.RTFClose();
        writer.Show();
        names.append(writer.FILE_NAME_WITH_EXTENSION());
        EXPECT_TRUE(Pieces(writer.FULL_FILE_NAME()).contains(who));
    }
    EXPECT_EQ(names, QStringList({"Labels_2026-12-14_091500.rtf", "Labels_2026-12-14_091500_2.rtf",
                                  "Labels_2026-12-14_091500_3.rtf"}));
    EXPECT_EQ(ReportFiles(), names);
    EXPECT_EQ(OpenedTargets().size(), 3);
    EXPECT_TRUE(Pieces(gApp().ReportPath() + "/Labels_2026-12-14_091500.rtf").contains("first"));
}

TEST(clsRTFMaster, ABuildThatFailsIsShownAndLeavesNoDocumentToOpen)
{
    TempProgramFolder folder;
    // How every caller runs a build: build, show, and report an error in the message box.
    const auto build = [](const std::function<void(clsRTFMaster&)>& rows) {
        try {
            clsRTFMaster writer;
            LetterLabelPage(writer);
            writer.RTFOpen();
            rows(writer);
            writer.RTFClose();
            writer.Show();
        } catch (const std::exception& error) {
            modGeneral::ShowError(error);
        }
    };
    build([](clsRTFMaster& writer) {
        writer.AddCell(1000, "Ann", 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
        writer.PrintCells(false, 0);
        throw QbError("Type mismatch");
    });
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Type mismatch");
    EXPECT_TRUE(ReportFiles().isEmpty()) << ReportFiles().join(", ").toStdString();
    EXPECT_TRUE(OpenedTargets().isEmpty());

    clsRTFMaster unfinished;
    LetterLabelPage(unfinished);
    EXPECT_THROW(unfinished.Show(), QbError);
    unfinished.RTFOpen();
    EXPECT_EQ(ReportFiles(), QStringList({".Labels_2026-12-14_091500.rtf.part"}));
    EXPECT_THROW(unfinished.Show(), QbError);
    EXPECT_TRUE(OpenedTargets().isEmpty());
}

TEST(clsRTFMaster, ADiskThatFillsUpLeavesNoTruncatedDocument)
{
    TempProgramFolder folder;
    // A file-size limit stands in for a full disk: the bytes buffered for the file are lost
    // when it is closed.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    clsRTFMaster writer;
    LetterLabelPage(writer);
    bool failed = false;
    try {
        writer.RTFOpen();
        writer.AddCell(1000, QString("Ann ").repeated(100), 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
        for (int row = 0; row < 20; ++row)
            writer.PrintCells(false, 1440);
        writer.RTFClose();
    } catch (const QbError&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(ReportFiles().isEmpty()) << ReportFiles().join(", ").toStdString();
    EXPECT_THROW(writer.Show(), QbError);
    EXPECT_TRUE(OpenedTargets().isEmpty());
}

namespace {

// The desktop as xdg-open finds it, set in the environment for the life of this and restored
// after: folders of its own for the applications and the choices of application, no desktop
// session it could hand a document to, and no web browser to fall back on.
class DesktopSetting {
public:
    DesktopSetting(const QString& dataHome, const QString& dataDirs, const QString& configHome, bool display)
    {
        Set("XDG_DATA_HOME", dataHome);
        Set("XDG_DATA_DIRS", dataDirs);
        Set("XDG_CONFIG_HOME", configHome);
        Set("XDG_CONFIG_DIRS", configHome);
        Set("XDG_CURRENT_DESKTOP", QString());
        Set("DESKTOP_SESSION", QString());
        Set("WAYLAND_DISPLAY", QString());
        Set("DISPLAY", display ? QStringLiteral(":99") : QString());
        Set("BROWSER", QStringLiteral("no-browser-here"));
    }
    ~DesktopSetting()
    {
        if (mLocale)
            setlocale(LC_ALL, mLocale->c_str());
        for (auto saved = mSaved.rbegin(); saved != mSaved.rend(); ++saved) {
            if (saved->second.has_value())
                qputenv(saved->first, *saved->second);
            else
                qunsetenv(saved->first);
        }
    }
    // No locale set, as on a fresh machine: POSIX, whose characters are ASCII, for this program and
    // the programs it starts.
    void PosixLocale()
    {
        mLocale = setlocale(LC_ALL, nullptr);
        setlocale(LC_ALL, "C");
        Set("LC_ALL", QStringLiteral("C"));
    }
    // LANG names a locale of UTF-8 characters that this machine has not installed, and nothing else
    // names one (as where LANG comes over ssh from another machine): this program runs in POSIX, as
    // its own attempt to set that locale leaves it, and the programs it starts are handed the name.
    // The name it gave LANG.
    QString LocaleNotInstalled()
    {
        mLocale = setlocale(LC_ALL, nullptr);
        setlocale(LC_ALL, "C");
        const QStringList set = QProcessEnvironment::systemEnvironment().keys();
        for (const QString& name : set) {
            if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
                Set(name.toLatin1(), QString());
        }
        for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "xx_XX.UTF-8"}) {
            Set("LANG", QString::fromLatin1(name));
            const locale_t named = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
            if (named == static_cast<locale_t>(nullptr))
                return QString::fromLatin1(name);
            freelocale(named);
        }
        ADD_FAILURE() << "every locale this test names is installed here";
        return {};
    }
    // A desktop session of that name, whose own programs (its opener) are found first in a folder.
    void Session(const QString& name, const QString& programs)
    {
        Set("XDG_CURRENT_DESKTOP", name);
        Set("PATH", programs + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    }

private:
    void Set(const QByteArray& name, const QString& value)
    {
        mSaved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> mSaved;
    std::optional<std::string> mLocale;
};

// Whether an xdg-open that this program started has not yet ended and been collected.
bool AnOpenerRuns()
{
    const std::vector<ProcessEntry> processes = Processes();
    return std::any_of(processes.begin(), processes.end(),
                       [](const ProcessEntry& process) { return process.name == "xdg-open" && process.parent == getpid(); });
}

QString WrittenDocument()
{
    clsRTFMaster writer;
    LetterLabelPage(writer);
    writer.RTFOpen();
    writer.AddCell(1000, "Ann", 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
    writer.PrintCells(false, 0);
    writer.RTFClose();
    writer.Show();
    return writer.FULL_FILE_NAME();
}

} // namespace

// A LibreOffice without its desktop part leaves no application for RTF documents: xdg-open finds
// none itself and says so, or the desktop's own opener fails and the desktop names none. Either way
// xdg-open ends in failure, which only shows once it has ended.
TEST(clsRTFMaster, ADocumentNothingOpensIsKeptAndTheUserIsToldWhereItIsInTheirLanguage)
{
    for (const bool session : {false, true}) {
        SCOPED_TRACE(session ? "a desktop session whose opener finds no application" : "no desktop session");
        TempProgramFolder folder;
        Ui().shown.clear();
        QTemporaryDir empty;
        DesktopSetting desktop(empty.path(), empty.path(), empty.path(), true);
        const QString asked = empty.filePath("asked to open");
        if (session) {
            // GNOME's opener as it answers where no application takes RTF documents.
            QDir(empty.path()).mkpath("bin");
            QFile gio(empty.filePath("bin/gio"));
            ASSERT_TRUE(gio.open(QIODevice::WriteOnly));
            gio.write(QStringLiteral("#!/bin/sh\ncase \"$1\" in\n"
                                     "help) exit 0 ;;\n"
                                     "info) echo '  standard::content-type: application/rtf' ;;\n"
                                     "open) : > %1; echo \"gio: $2: Failed to find default application\" >&2; exit 2 ;;\n"
                                     "*) exit 1 ;;\nesac\n")
                          .arg(ShellWord(asked))
                          .toUtf8());
            gio.close();
            gio.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            desktop.Session("GNOME", empty.filePath("bin"));
        }
        FileHelper::SetOpener(FileHelper::DefaultOpener());
        gLangText().SetTexts(ProgramTexts(2));

        const QString path = WrittenDocument();

        ASSERT_TRUE(QTest::qWaitFor([] { return !Ui().shown.empty(); }, kHangBackstopMs));
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_EQ(Ui().shown[0].prompt, gLangText().GetText(400).arg(path));
        EXPECT_TRUE(Ui().shown[0].prompt.startsWith("Auf diesem Computer öffnet kein Programm RTF-Dokumente"));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(QFile::exists(asked), session);
    }
}

// Where xdg-open starts the word processor itself, it ends only when the user closes the document:
// until then nothing is said, and a word processor closed as usual is no failure either. One that
// ends in failure is, and the user is told so with the document's place. The document, whose path
// holds letters beyond ASCII as the tests' temporary folder does, opens all the same where no
// locale is set, and where LANG names one that this machine has not installed.
TEST(clsRTFMaster, AWordProcessorThatStaysOpenIsNoFailureUntilItEndsInOne)
{
    enum class Locale { AsItIs, NoneSet, NotInstalled };
    const struct {
        const char* story;
        Locale locale;
        int wordProcessorEnds;
    } cases[] = {
        {"a word processor closed as usual", Locale::AsItIs, 0},
        {"a word processor that ends in failure, where no locale is set", Locale::NoneSet, 1},
        {"a word processor closed as usual, where LANG names a locale not installed here", Locale::NotInstalled, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        TempProgramFolder folder;
        Ui().shown.clear();
        // The desktop's folders in the short /tmp: xdg-open, where no desktop session runs, splits
        // the paths of its folders at blanks, which the tests' temporary folder holds.
        QTemporaryDir desktopFolder(QStringLiteral("/tmp/quenbrook-desktop-XXXXXX"));
        ASSERT_TRUE(desktopFolder.isValid());
        QDir desktop(desktopFolder.path());
        desktop.mkpath("data/applications");
        desktop.mkpath("config");
        // It says which document it got and the language its messages are asked in, then stays open
        // until the test closes it.
        const QString opened = desktop.filePath("opened");
        const QString language = desktop.filePath("language");
        const QString closeIt = desktop.filePath("close");
        ASSERT_EQ(mkfifo(QFile::encodeName(closeIt).constData(), 0600), 0);
        // However the case ends, the word processor is closed, and xdg-open with it: one that still
        // waits to be told holds the pipe open for reading, and is told to close as usual.
        const auto stillOpenCloses = qScopeGuard([&] {
            const int pipe = ::open(QFile::encodeName(closeIt).constData(), O_WRONLY | O_NONBLOCK);
            if (pipe >= 0) {
                [[maybe_unused]] const ssize_t written = ::write(pipe, "0\n", 2);
                ::close(pipe);
            }
        });
        const QString program = desktop.filePath("stays-open");
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"${LANGUAGE-}\" > %3\nprintf '%s' \"$1\" > %1\nread code < %2\nexit \"$code\"\n")
                         .arg(ShellWord(opened), ShellWord(closeIt), ShellWord(language))
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile entry(desktop.filePath("data/applications/stays-open.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Stays open\nExec=%1 %f\nMimeType=application/rtf;\n")
                        .arg(program)
                        .toUtf8());
        entry.close();
        QFile choice(desktop.filePath("config/mimeapps.list"));
        ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
        choice.write("[Default Applications]\napplication/rtf=stays-open.desktop\n");
        choice.close();
        // The system's folders only for the kinds of file, which tell an RTF document by its name.
        DesktopSetting setting(desktop.filePath("data"), "/usr/share", desktop.filePath("config"), true);
        QString notInstalled;
        if (c.locale == Locale::NoneSet)
            setting.PosixLocale();
        else if (c.locale == Locale::NotInstalled)
            notInstalled = setting.LocaleNotInstalled();
        FileHelper::SetOpener(FileHelper::DefaultOpener());

        const QString path = WrittenDocument();

        // Opened, or told that nothing opens it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (QFile::exists(opened) && QString::fromLocal8Bit(ReadBytes(opened)) == path) || !Ui().shown.empty(); },
            kHangBackstopMs));
        QCoreApplication::processEvents();
        ASSERT_TRUE(Ui().shown.empty()) << Ui().shown[0].prompt.toStdString();
        EXPECT_TRUE(AnOpenerRuns());
        // The word processor speaks the language LANG named, where its programs' messages can.
        if (!notInstalled.isEmpty()) {
            EXPECT_EQ(QString::fromLocal8Bit(ReadBytes(language)), notInstalled.section(QLatin1Char('.'), 0, 0));
        }

        QFile close(closeIt);
        ASSERT_TRUE(close.open(QIODevice::WriteOnly));
        close.write(QByteArray::number(c.wordProcessorEnds) + "\n");
        close.close();
        ASSERT_TRUE(QTest::qWaitFor([] { return !AnOpenerRuns(); }, kHangBackstopMs));
        QCoreApplication::processEvents();
        if (c.wordProcessorEnds == 0) {
            EXPECT_TRUE(Ui().shown.empty());
        } else {
            // The user just saw the document open: nothing says that no application opens it.
            ASSERT_TRUE(QTest::qWaitFor([] { return !Ui().shown.empty(); }, kHangBackstopMs));
            ASSERT_EQ(Ui().shown.size(), 1u);
            EXPECT_EQ(Ui().shown[0].prompt.toStdString(), gLangText().GetText(460).arg(path).toStdString());
        }
    }
}
