#include "designs/clsENVELOPE_DESIGN.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class EnvelopeDesigns : public ::testing::Test {
protected:
    QString Value(const QString& sql) { return gDB().Execute(sql).Text(0); }
    bool IsNull(const QString& sql) { return gDB().Execute(sql).IsNull(0); }

    TempProgramFolder folder{true};
};

} // namespace

TEST_F(EnvelopeDesigns, OpeningAnEnvelopeLoadsBothAddressStyles)
{
    clsENVELOPE_DESIGN design;
    ASSERT_TRUE(design.OpenRecord("1"));
    EXPECT_EQ(design.ENVELOPE_DESIGN_NB, "#10");
    EXPECT_EQ(design.PAPER_WIDTH_NB, "9.5");
    EXPECT_EQ(design.PAPER_HEIGHT_NB, "4.125");
    EXPECT_EQ(design.ADDRESS_POSITION_X, "4");
    EXPECT_EQ(design.ENVELOPE_DESIGN_CATEGORY_TX, "Business Envelopes");
    EXPECT_EQ(design.ALIGNMENT_ID, "0");
    EXPECT_EQ(design.RA_FONT_STYLE.FONT_STYLE_NM, "Standard");
    EXPECT_EQ(design.TA_FONT_STYLE.FONT_STYLE_NM, "Envelope Address");
    EXPECT_TRUE(design.RA_FONT1_BOLD_Boolean());
    EXPECT_FALSE(design.RA_FONT2_BOLD_Boolean());
    EXPECT_TRUE(design.TA_FONT1_BOLD_Boolean());
    EXPECT_FALSE(design.TA_FONT1_ITALIC_Boolean());

    EXPECT_FALSE(design.OpenRecord("404"));
    EXPECT_EQ(design.ENVELOPE_DESIGN_ID, "1");
    EXPECT_EQ(design.TA_FONT_STYLE.FONT_STYLE_NM, "Envelope Address");
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(EnvelopeDesigns, TheListComesByCategoryThenNumberWithEmptyStyles)
{
    clsENVELOPE_DESIGN any;
    const Collection<clsENVELOPE_DESIGN> designs = any.OpenRecords();
    ASSERT_EQ(designs.Count(), 14);
    EXPECT_EQ(any.Total(), 14);
    QStringList order;
    for (const clsENVELOPE_DESIGN& d : designs)
        order.append(d.ENVELOPE_DESIGN_CATEGORY_TX + " " + d.ENVELOPE_DESIGN_NB);
    EXPECT_EQ(order.mid(0, 3), QStringList({"Booklet Envelopes 6 x 9", "Business Envelopes #10", "Business Envelopes #12"}));
    EXPECT_EQ(order.last(), "Invitation Envelopes A9");

    const clsENVELOPE_DESIGN& listed = designs.Item(2);
    EXPECT_EQ(listed.RA_FONT_STYLE_ID, "1");
    EXPECT_EQ(listed.RA_FONT_STYLE.FONT_STYLE_NM, "");
    EXPECT_FALSE(listed.RA_FONT1_BOLD_Boolean());
    EXPECT_EQ(listed.TA_FONT_STYLE.FONT1_COLOR_Long(), 0);
    EXPECT_EQ(listed.TA_FONT_STYLE.SPACING_IN_TWIPS(), 0);
}

TEST_F(EnvelopeDesigns, ANewEnvelopeTakesItsOwnDefaults)
{
    clsENVELOPE_DESIGN design;
    design.ENVELOPE_DESIGN_NB = "#11";
    design.ENVELOPE_DESIGN_DESC = "Business envelope #11";
    design.PAPER_WIDTH_NB = "10.375";
    design.PAPER_HEIGHT_NB = "4.5";
    design.ENVELOPE_DESIGN_CATEGORY_ID = "1";
    design.ENVELOPE_DESIGN_CATEGORY_TX = "never written";
    design.ENVELOPE_DESIGN_ID = "2";
    ASSERT_TRUE(design.Save(true));
    EXPECT_EQ(design.ENVELOPE_DESIGN_ID, "15");
    EXPECT_EQ(Value("SELECT FAVORITE_FG || ALIGNMENT_ID || RA_FONT_STYLE_ID || TA_FONT_STYLE_ID FROM ENVELOPE_DESIGN "
                    "WHERE ENVELOPE_DESIGN_ID = 15"),
              "N011");
    ASSERT_TRUE(design.OpenRecord(design.ENVELOPE_DESIGN_ID));
    EXPECT_EQ(design.ENVELOPE_DESIGN_CATEGORY_TX, "Business Envelopes");
    EXPECT_EQ(design.TA_FONT_STYLE.FONT_STYLE_NM, "Standard");

    clsENVELOPE_DESIGN centred = design;
    centred.SetFAVORITE_FG_Boolean(true);
    centred.ALIGNMENT_ID = "4";
    ASSERT_TRUE(centred.Save(true));
    EXPECT_EQ(centred.ENVELOPE_DESIGN_ID, "16");
    EXPECT_EQ(Value("SELECT FAVORITE_FG || ALIGNMENT_ID FROM ENVELOPE_DESIGN WHERE ENVELOPE_DESIGN_ID = 16"), "Y4");
    EXPECT_EQ(design.Total(), 16);
}

TEST_F(EnvelopeDesigns, AChangedStyleShowsOnlyAfterTheEnvelopeIsOpenedAgain)
{
    clsENVELOPE_DESIGN held;
    ASSERT_TRUE(held.OpenRecord("7"));
    held.RA_FONT_STYLE_ID = "4";
    ASSERT_TRUE(held.Save(false));
    EXPECT_EQ(held.RA_FONT_STYLE.FONT_STYLE_NM, "Standard");
    ASSERT_TRUE(held.OpenRecord(held.ENVELOPE_DESIGN_ID));
    EXPECT_EQ(held.RA_FONT_STYLE.FONT_STYLE_NM, "Elegant");
    EXPECT_TRUE(held.RA_FONT1_ITALIC_Boolean());
}

TEST_F(EnvelopeDesigns, AnEnvelopeKeptByTheSurfaceDoesNotUndoChangesMadeElsewhere)
{
    clsENVELOPE_DESIGN surface;
    ASSERT_TRUE(surface.OpenRecord("3"));
    clsENVELOPE_DESIGN editor;
    editor.OpenRecord("3");
    editor.ADDRESS_POSITION_X = "4.75";
    editor.SetFAVORITE_FG_Boolean(true);
    ASSERT_TRUE(editor.Save(false));

    surface.ALIGNMENT_ID = "4";
    ASSERT_TRUE(surface.Save(false));
    EXPECT_EQ(Value("SELECT ADDRESS_POSITION_X || ' ' || FAVORITE_FG || ALIGNMENT_ID FROM ENVELOPE_DESIGN "
                    "WHERE ENVELOPE_DESIGN_ID = 3"),
              "4.75 Y4");
}

TEST_F(EnvelopeDesigns, AnEmptyAlignmentIsRewrittenAsNull)
{
    clsENVELOPE_DESIGN design;
    ASSERT_TRUE(design.OpenRecord("5"));
    design.ALIGNMENT_ID.clear();
    ASSERT_TRUE(design.Save(false));
    EXPECT_TRUE(IsNull("SELECT ALIGNMENT_ID FROM ENVELOPE_DESIGN WHERE ENVELOPE_DESIGN_ID = 5"));
}

TEST_F(EnvelopeDesigns, AMissingStyleLeavesThatStyleEmptyAndTheEnvelopeOpen)
{
    gDB().Execute("PRAGMA foreign_keys = OFF");
    gDB().Execute("UPDATE ENVELOPE_DESIGN SET TA_FONT_STYLE_ID = 99 WHERE ENVELOPE_DESIGN_ID = 2");
    gDB().Execute("UPDATE ENVELOPE_DESIGN SET RA_FONT_STYLE_ID = NULL WHERE ENVELOPE_DESIGN_ID = 4");

    clsENVELOPE_DESIGN design;
    ASSERT_TRUE(design.OpenRecord("1"));
    // The style that has no row comes up empty, not as the one of the envelope opened before.
    ASSERT_TRUE(design.OpenRecord("2"));
    EXPECT_EQ(design.RA_FONT_STYLE.FONT_STYLE_NM, "Standard");
    EXPECT_EQ(design.TA_FONT_STYLE.FONT_STYLE_NM, "");
    EXPECT_TRUE(Ui().shown.empty());

    // An empty style id makes the style's own statement fail: shown, and the envelope still opens.
    ASSERT_TRUE(design.OpenRecord("4"));
    EXPECT_EQ(design.ENVELOPE_DESIGN_NB, "#14");
    EXPECT_EQ(design.RA_FONT_STYLE.FONT_STYLE_NM, "");
    EXPECT_EQ(design.TA_FONT_STYLE.FONT_STYLE_NM, "Envelope Address");
    EXPECT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(design.OpenRecords().Count(), 14);
}

TEST_F(EnvelopeDesigns, DeletingAndCounting)
{
    clsENVELOPE_DESIGN design;
    EXPECT_TRUE(design.Delete("14"));
    EXPECT_TRUE(design.Delete("14"));
    EXPECT_EQ(design.Total(), 13);
    EXPECT_TRUE(Ui().shown.empty());

    gDB().Execute("DROP TABLE ENVELOPE_DESIGN");
    EXPECT_EQ(design.Total(), 0);
    EXPECT_TRUE(Ui().shown.empty());
}
