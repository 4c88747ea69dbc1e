// Envelope documents: one envelope a page, the return address from the settings above the To
// address placed at the design's position or centred, and the sample envelope of a design.
#include "rtf/clsRTFEnvelope.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/RegistryHelper.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "tests/rtf/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The return address in style 1 (Arial 10 bold over Arial 9), the To address in style 6 (Arial 12
// bold over Arial 11).
QString From(const QString& top, const QString& bottom)
{
    return FontWords(0, 20) + BoldText(top) + (bottom.isEmpty() ? QString() : " \\par " + FontWords(1, 18) + bottom);
}
QString To(const QString& top, const QString& bottom)
{
    return FontWords(2, 24) + BoldText(top) + (bottom.isEmpty() ? QString() : " \\par " + FontWords(3, 22) + bottom);
}

class EnvelopeDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        LoadSurfaceTexts();
        surface.resize(4245 / 15, 3525 / 15);
        surface.LoadDesign("1"); // #10: 9.5 x 4.125 in, margins 0.25, the To address 4 in across and 2 down
    }
    void Drop(int count)
    {
        std::vector<NameTexts> names;
        for (int i = 1; i <= count; ++i)
            names.push_back({"Name " + QString::number(i), QString::number(i) + " Elm St\r\nSpringfield"});
        surface.DragDropX(NamesSelection(names), 0, 0);
    }

    TempProgramFolder folder{true};
    usrEnvelopeDesign surface;
};

} // namespace

TEST_F(EnvelopeDocument, EachPlacedEnvelopeIsAPageOfTwoRowsWithTheReturnAddressAbove)
{
    gApp().SetReturnAddressTop("Jane Doe");
    gApp().SetReturnAddressBottom("1 Oak Lane\r\nShelbyville");
    Drop(3);
    surface.goENVELOPE_DESIGN.TA_FONT_STYLE.FONT1_COLOR = "255"; // red

    clsRTFEnvelope builder;
    ASSERT_TRUE(builder.BuildUsingEnvelopeDesign(surface));
    builder.Show();

    EXPECT_EQ(OpenedTargets(), QStringList{builder.FULL_FILE_NAME()});
    EXPECT_TRUE(QFileInfo(builder.FULL_FILE_NAME()).fileName().startsWith("Envelopes_"));
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("{\\fonttbl{\\f0\\ Arial;}{\\f1\\ Arial;}{\\f2\\ Arial;}{\\f3\\ Arial;}}"));
    EXPECT_TRUE(document.head.contains(
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"));
    EXPECT_TRUE(document.head.contains("\\pghsxn5940\\pgwsxn13680\\margtsxn360\\margbsxn360\\marglsxn360\\margrsxn360"
                                       "\\lndscpsxn\\headery720\\footery720\\fs20"));
    // The last envelope's To row is a twip short, leaving room for the closing paragraph.
    EXPECT_EQ(Heights(document), (std::vector<int>{2520, 2340, 2520, 2340, 2520, 2339}));
    // Each envelope starts a page, whatever room the one before left.
    EXPECT_EQ(PageStarts(document), (std::vector<int>{2, 4}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DocumentRow& from = document.rows[static_cast<size_t>(2 * i)];
        const DocumentRow& to = document.rows[static_cast<size_t>(2 * i + 1)];
        EXPECT_EQ(from.edges, std::vector<int>{12960});
        EXPECT_EQ(from.texts, QStringList{From("Jane Doe", "1 Oak Lane \\par Shelbyville")});
        // An empty indent cell brings the To address to its position.
        EXPECT_EQ(to.edges, (std::vector<int>{5400, 12960}));
        const QString n = QString::number(i + 1);
        EXPECT_EQ(to.texts, (QStringList{"", To("Name " + n, n + " Elm St \\par Springfield")}));
    }
    EXPECT_TRUE(document.text.contains("\\intbl\\ql\\sb0\\sa0 " + To("Name 1", "")));
}

TEST_F(EnvelopeDocument, AnEmptySurfaceGivesOneEnvelopeWithTheReturnAddressAlone)
{
    clsRTFEnvelope builder;
    ASSERT_TRUE(builder.BuildUsingEnvelopeDesign(surface));
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    ASSERT_EQ(document.rows.size(), 2u);
    // No return address in the settings: the font-1 prefix alone, styled.
    EXPECT_EQ(document.rows[0].texts, QStringList{From("", "")});
    EXPECT_EQ(document.rows[1].texts, (QStringList{"", To("", "")}));
}

TEST_F(EnvelopeDocument, AnyAlignmentButZeroCentresTheToAddressAcrossTheEnvelope)
{
    for (const char* alignment : {"4", ""}) {
        SCOPED_TRACE(alignment);
        surface.goENVELOPE_DESIGN.ALIGNMENT_ID = alignment;
        Drop(1);
        clsRTFEnvelope builder;
        ASSERT_TRUE(builder.BuildUsingEnvelopeDesign(surface));
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        ASSERT_EQ(document.rows.size(), 2u);
        EXPECT_EQ(document.rows[1].edges, std::vector<int>{12960});
        EXPECT_TRUE(document.text.contains("\\intbl\\qc\\sb0\\sa0 " + To("Name 1", "1 Elm St")));
    }
}

TEST_F(EnvelopeDocument, TheSampleEnvelopeOfADesignIsBlackAndNudgesMoveBothAddresses)
{
    gLangText().SetTexts({{1, "Quenbrook"}, {10, "Mr. and Mrs. Sample"}, {11, "12 Any Street\r\nAnytown"}});
    gRegistry().SaveValue(kSettingsKey, "NudgeTopEnvelope", "0.125");
    gRegistry().SaveValue(kSettingsKey, "NudgeLeftEnvelope", "0.0625");
    gRegistry().SaveValue(kSettingsKey, "NudgeTopLabel", "1");
    clsRTFEnvelope builder;
    ASSERT_TRUE(builder.goENVELOPE_DESIGN.OpenRecord("1"));
    builder.TEST = true;
    ASSERT_TRUE(builder.Build());

    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("{\\colortbl;" + QString("\\red0\\green0\\blue0;").repeated(4) + "}"));
    EXPECT_TRUE(document.head.contains("\\margtsxn540\\margbsxn180\\marglsxn450\\margrsxn270"));
    // The rows keep the design's measures, so both addresses move with the margins.
    EXPECT_EQ(Heights(document), (std::vector<int>{2520, 2339}));
    EXPECT_EQ(document.rows[1].edges, (std::vector<int>{5400, 12960}));
    EXPECT_EQ(document.rows[1].texts.value(1), To("Mr. and Mrs. Sample", "12 Any Street \\par Anytown"));
}

TEST_F(EnvelopeDocument, ANudgeDownKeepsEveryEnvelopeOnItsOwnPage)
{
    // Design 1: 4.125 in high, margins of 0.25 in, the To address ending 0.5 in above the bottom
    // edge; the quarter inch between that and the bottom margin is room for a nudge.
    struct Case {
        const char* nudge;
        const char* margins;
        int toHeight;
    };
    const Case cases[] = {
        {"0.2", "\\margtsxn648\\margbsxn72", 2340},
        {"0.3", "\\margtsxn792\\margbsxn0", 2340},
        {"0.6", "\\margtsxn1224\\margbsxn0", 2340 - 144},
        {"-0.1", "\\margtsxn216\\margbsxn504", 2340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nudge);
        gRegistry().SaveValue(kSettingsKey, "NudgeTopEnvelope", c.nudge);
        clsRTFEnvelope builder;
        ASSERT_TRUE(builder.goENVELOPE_DESIGN.OpenRecord("1"));
        for (int i = 1; i <= 3; ++i)
            builder.Envelopes.Add({"Name " + QString::number(i), ""}, QString::number(i) + " ID");
        ASSERT_TRUE(builder.Build());
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        EXPECT_TRUE(document.head.contains(c.margins));
        EXPECT_EQ(Heights(document), (std::vector<int>{2520, c.toHeight, 2520, c.toHeight, 2520, c.toHeight - 1}));
    }
}

TEST_F(EnvelopeDocument, AFailedBuildShowsItsErrorAndOpensNothing)
{
    surface.goENVELOPE_DESIGN.RA_FONT_STYLE.FONT2_COLOR = "dark";
    clsRTFEnvelope builder;
    EXPECT_FALSE(builder.BuildUsingEnvelopeDesign(surface));
    builder.Show();
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(OpenedTargets().isEmpty());
    EXPECT_TRUE(QDir(gApp().ReportPath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(EnvelopeDocument, ANudgePastAMarginCutsTheCellsAtThePapersEdgeAndACentredAddressKeepsItsMiddle)
{
    surface.goENVELOPE_DESIGN.ALIGNMENT_ID = "4";
    Drop(1);
    // Half an inch up from a top margin of a quarter inch: the return address's cell loses the
    // quarter inch beyond the paper's top edge.
    gRegistry().SaveValue(kSettingsKey, "NudgeTopEnvelope", "-0.5");
    // 0.3 in right against a right margin of a quarter inch: the To address's cell narrows by
    // 72 twips and its centred text keeps its middle by an inset of 72 on its left.
    gRegistry().SaveValue(kSettingsKey, "NudgeLeftEnvelope", "0.3");
    clsRTFEnvelope builder;
    ASSERT_TRUE(builder.BuildUsingEnvelopeDesign(surface));
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("\\margtsxn0\\margbsxn1080\\marglsxn792\\margrsxn0"));
    EXPECT_EQ(Heights(document), (std::vector<int>{2520 - 360, 2339}));
    EXPECT_EQ(document.rows[1].edges, std::vector<int>{12888});
    EXPECT_EQ(Insets(document.rows[1]), QStringList{"72 0 0 0"});
    EXPECT_EQ(Insets(document.rows[0]), QStringList{"0 0 0 0"});
}

TEST_F(EnvelopeDocument, ANudgeThatWouldCutAnAddressIsRefusedWithTheNudgesThatKeepBothWhole)
{
    // #10: 9.5 x 4.125 in, margins of a quarter inch, the To address 4 in across and 2 in down.
    gLangText().LoadLanguage("1");
    struct Case {
        const char* what;
        bool returnAddress;
        const char* setting;
        const char* nudge;
        bool refused;
        // The end of the range on the nudge's side where it does not hang on the fonts.
        const char* limit;
        // What the envelope is, where not design 1, and the To address's top text, where not
        // "Name 1".
        std::function<void(clsENVELOPE_DESIGN&)> design = nullptr;
        const char* name = nullptr;
    };
    // An invitation envelope (A2, 5.75 in across, margins of a quarter inch) in Elegant, its To
    // address from 2.9382 in: 3,689 twips across as its edges say, 3,690 where the reader lays it
    // out beside the room to its left. There Elegant's name holds this top text on one row, which
    // reaches the cell's right edge; a twip narrower it wraps, leaving room on the right.
    const auto invitation = [](clsENVELOPE_DESIGN& d) {
        EXPECT_TRUE(d.OpenRecord("7"));
        d.ADDRESS_POSITION_X = "2.9382";
        EXPECT_TRUE(d.TA_FONT_STYLE.OpenRecord("4"));
    };
    const char* const wide = "Fam\u00edlia Magalh\u00e3es Guimar\u00e3es";
    const Case cases[] = {
        // The return address stands at the top left corner of its cell.
        {"up past the top margin", true, "NudgeTopEnvelope", "-0.3", true, "-0.25"},
        {"left past the left margin", true, "NudgeLeftEnvelope", "-0.3", true, "-0.25"},
        {"down until the To address would reach past the bottom edge", true, "NudgeTopEnvelope", "2.2", true, ""},
        {"right until the To address would reach past the right edge", true, "NudgeLeftEnvelope", "5.4", true, ""},
        // Without a return address its cell only has to keep a twip on the paper.
        {"up, without a return address", false, "NudgeTopEnvelope", "-2.1", true, "-1.999"},
        {"up almost as far, without a return address", false, "NudgeTopEnvelope", "-1.9", false, ""},
        {"right, an invitation envelope whose name fills its To address's row", true, "NudgeLeftEnvelope", "0.3", true, "",
         invitation, wide},
    };
    // Builds an envelope with the nudge given; the document, or nothing when it was refused.
    const auto build = [](const Case& c, const QString& nudge) {
        gApp().SetReturnAddressTop(c.returnAddress ? "Jane Doe" : "");
        gApp().SetReturnAddressBottom(c.returnAddress ? "1 Oak Lane\r\nShelbyville" : "");
        gRegistry().SaveValue(kSettingsKey, c.setting, nudge);
        clsRTFEnvelope builder;
        EXPECT_TRUE(builder.goENVELOPE_DESIGN.OpenRecord("1"));
        if (c.design)
            c.design(builder.goENVELOPE_DESIGN);
        builder.Envelopes.Add({c.name ? QString::fromUtf8(c.name) : "Name 1", "1 Elm St\r\nSpringfield"}, "1 ID");
        const bool built = builder.Build();
        gRegistry().SaveValue(kSettingsKey, c.setting, "0");
        return built ? builder.FULL_FILE_NAME() : QString();
    };
    std::vector<QStringList> documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ui().shown.clear();
        const QStringList before = QDir(gApp().ReportPath()).entryList(QDir::Files | QDir::Hidden);
        const QString document = build(c, c.nudge);
        if (!c.refused) {
            EXPECT_FALSE(document.isEmpty());
            documents.push_back({document, "1"});
            continue;
        }
        EXPECT_TRUE(document.isEmpty());
        EXPECT_EQ(QDir(gApp().ReportPath()).entryList(QDir::Files | QDir::Hidden), before);
        ASSERT_EQ(Ui().shown.size(), 1u);
        const QString prompt = Ui().shown[0].prompt;
        const QRegularExpression refusal(QStringLiteral("^The print nudge %1 of %2 inches would move an address past the "
                                                        "edge of the envelope or from its place, where it is cut off. "
                                                        "Nothing was printed: set %1 to between \\S+ and \\S+ inches, "
                                                        "which keeps both addresses whole on the envelope.$")
                                             .arg(c.setting, QRegularExpression::escape(c.nudge)));
        EXPECT_TRUE(refusal.match(prompt).hasMatch()) << prompt.toStdString();
        // The end of the range the nudge went past prints both addresses whole.
        const QString end = RangesEnd(prompt, c.nudge, [&](const QString& nudge) { return build(c, nudge); }, documents);
        if (*c.limit != '\0') {
            EXPECT_EQ(end, c.limit);
        }
    }
    ExpectPrintedWhole(documents);
}

TEST_F(EnvelopeDocument, EverySeededDesignTakesASmallNudgeInEveryDirection)
{
    gApp().SetReturnAddressTop("Jane Doe");
    gApp().SetReturnAddressBottom("1 Oak Lane\r\nShelbyville");
    for (const char* setting : {"NudgeTopEnvelope", "NudgeLeftEnvelope"}) {
        for (const char* nudge : {"-0.04", "0.04", "0.05"}) {
            SCOPED_TRACE(std::string(setting) + " " + nudge);
            gRegistry().SaveValue(kSettingsKey, setting, nudge);
            for (int id = 1; id <= 14; ++id) {
                clsRTFEnvelope builder;
                ASSERT_TRUE(builder.goENVELOPE_DESIGN.OpenRecord(QString::number(id)));
                builder.Envelopes.Add({"Mr. and Mrs. Christopher Wadsworth-Kingsley", "1600 Amphitheatre Parkway\r\nBuilding 43"},
                                      "1 ID");
                EXPECT_TRUE(builder.Build()) << "envelope design " << id;
            }
            gRegistry().SaveValue(kSettingsKey, setting, "0");
        }
    }
    EXPECT_TRUE(Ui().shown.empty()) << Ui().shown.front().prompt.toStdString();
}
