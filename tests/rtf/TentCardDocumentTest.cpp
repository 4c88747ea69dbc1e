// Tent-card documents: the label-sheet document with the page turned as the design says, the
// tent-card nudges, and no gap row below the last row of cards on a sheet.
#include "rtf/clsRTFTentCard.h"

#include "core/Globals.h"
#include "platform/RegistryHelper.h"
#include "surfaces/usrLabel.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/rtf/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Style 5 of the program database: Arial 28 bold over Arial 16.
QString Card(const QString& text) { return FontWords(0, 56) + BoldText(text); }

class TentCardDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        LoadSurfaceTexts();
        sheet.resize(600, 700);
        sheet.LoadTentCardDesign("2"); // 2 x 2 cards of 4 x 2.75 in with gaps of 2.75 in, Letter
    }
    void Drop(int card, int count)
    {
        std::vector<NameTexts> names;
        for (int i = 1; i <= count; ++i)
            names.push_back({"Guest " + QString::number(i), QString()});
        const QPoint at = sheet.Cell(card)->geometry().center();
        sheet.DragDropX(NamesSelection(names), at.x() * 15.0, at.y() * 15.0);
    }

    TempProgramFolder folder{true};
    usrLabelDesign sheet;
};

} // namespace

TEST_F(TentCardDocument, TheTestPageHasAGapBetweenItsRowsAndNoneBelowTheLast)
{
    clsRTFTentCard builder;
    ASSERT_TRUE(builder.goTENT_CARD_DESIGN.OpenRecord("2"));
    builder.TEST = true;
    ASSERT_TRUE(builder.Build());
    builder.Show();

    EXPECT_EQ(OpenedTargets(), QStringList{builder.FULL_FILE_NAME()});
    EXPECT_TRUE(QFileInfo(builder.FULL_FILE_NAME()).fileName().startsWith("TentCards_"));
    const Document document = ReadDocument(builder.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains("\\pghsxn15840\\pgwsxn12240\\margtsxn3960\\margbsxn0\\marglsxn180\\margrsxn180"
                                       "\\headery720"));
    EXPECT_EQ(Heights(document), (std::vector<int>{3960, 3960, 3959}));
    EXPECT_EQ(document.rows[0].texts, (QStringList{Card("1"), "", Card("2")}));
    EXPECT_EQ(document.rows[1].texts, (QStringList{"", "", ""}));
    EXPECT_EQ(document.rows[2].texts, (QStringList{Card("3"), "", Card("4")}));
    EXPECT_EQ(document.rows[0].edges, (std::vector<int>{5760, 6120, 11880}));
}

TEST_F(TentCardDocument, PlacedNamesFillTheSheetsAndTheLastRowIsPaddedWithItsGap)
{
    struct Case {
        int placed;
        std::vector<int> heights;
    };
    const Case cases[] = {
        // (1, 2) gap (3, 4) | (5, 6) gap, the document's last row a twip short
        {6, {3960, 3960, 3960, 3960, 3959}},
        {5, {3960, 3960, 3960, 3960, 3959}}, // the same, 6 a blank card
        {4, {3960, 3960, 3959}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        sheet.RemoveAllLabels();
        Drop(1, c.placed);
        clsRTFTentCard builder;
        ASSERT_TRUE(builder.BuildUsingTentCardDesign(sheet));
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        EXPECT_EQ(Heights(document), c.heights);
        // The second sheet starts a page of its own.
        EXPECT_EQ(PageStarts(document), c.placed > 4 ? std::vector<int>{3} : std::vector<int>{});
        if (c.placed > 4) {
            EXPECT_EQ(document.rows[3].texts.value(2), c.placed == 6 ? Card("Guest 6") : Card(""));
        }
        // The design's alignment: centred in the middle of the card's face.
        EXPECT_TRUE(document.rows[0].definition.contains("\\clvertalc\\cltxlrtb\\clpadl0\\clpadt0\\clpadb0\\clpadr0"));
        EXPECT_TRUE(document.text.contains("\\intbl\\qc\\sb0\\sa0 " + Card("Guest 1")));
    }
}

TEST_F(TentCardDocument, TheDesignTurnsThePageAndOnlyTheTentCardNudgesMoveTheCards)
{
    gRegistry().SaveValue(kSettingsKey, "NudgeTopLabel", "1");
    gRegistry().SaveValue(kSettingsKey, "NudgeLeftLabel", "1");
    clsRTFTentCard portrait;
    ASSERT_TRUE(portrait.goTENT_CARD_DESIGN.OpenRecord("2"));
    portrait.TEST = true;
    ASSERT_TRUE(portrait.Build());
    const QString upright = ReadDocument(portrait.FULL_FILE_NAME()).head;
    EXPECT_FALSE(upright.contains("\\lndscpsxn"));
    EXPECT_TRUE(upright.contains("\\margtsxn3960\\margbsxn0\\marglsxn180\\margrsxn180"));

    gRegistry().SaveValue(kSettingsKey, "NudgeTopTentcard", "0.25");
    gRegistry().SaveValue(kSettingsKey, "NudgeLeftTentcard", "-0.125");
    clsRTFTentCard landscape;
    ASSERT_TRUE(landscape.goTENT_CARD_DESIGN.OpenRecord("3")); // 11 x 8.5 in, one card
    landscape.TEST = true;
    ASSERT_TRUE(landscape.Build());
    const Document document = ReadDocument(landscape.FULL_FILE_NAME());
    EXPECT_TRUE(document.head.contains(
        "\\pghsxn12240\\pgwsxn15840\\margtsxn6480\\margbsxn0\\marglsxn540\\margrsxn900\\lndscpsxn\\headery720"));
    ASSERT_EQ(document.rows.size(), 1u);
    EXPECT_EQ(document.rows[0].edges, (std::vector<int>{14400}));
    // The card fills the page down to a bottom margin of 0: it gives up what the nudge moved it.
    EXPECT_EQ(document.rows[0].height, 6120 - 360 - 1);
}
