#include "designs/clsFONT_STYLE.h"

#include "core/modColor.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class FontStyles : public ::testing::Test {
protected:
    QString Value(const QString& sql) { return gDB().Execute(sql).Text(0); }
    bool IsNull(const QString& sql) { return gDB().Execute(sql).IsNull(0); }

    TempProgramFolder folder{true};
};

// Runs the body with the user's number format set to German (decimal comma).
class GermanNumbers {
public:
    GermanNumbers() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanNumbers() { QLocale::setDefault(mFormer); }

private:
    QLocale mFormer;
};

// The description of the error that the step raises, or "" when it raises none.
template <class Step>
QString ErrorOf(Step step)
{
    try {
        step();
    } catch (const QbError& e) {
        return e.Description();
    }
    return QString();
}

} // namespace

TEST_F(FontStyles, TheSeededStylesAreListedByNameAndCounted)
{
    clsFONT_STYLE style;
    ASSERT_TRUE(style.OpenRecord("1"));
    EXPECT_EQ(style.FONT_STYLE_NM, "Standard");
    EXPECT_EQ(style.FONT1_NM, "Arial");
    EXPECT_EQ(style.FONT1_SIZE, "10");
    EXPECT_TRUE(style.FONT1_BOLD_Boolean());
    EXPECT_FALSE(style.FONT2_BOLD_Boolean());
    EXPECT_EQ(style.FONT2_SIZE, "9");

    QStringList names;
    for (const clsFONT_STYLE& s : clsFONT_STYLE().OpenRecords())
        names.append(s.FONT_STYLE_NM);
    EXPECT_EQ(names, QStringList({"Classic", "Elegant", "Envelope Address", "Large Print", "Small Print", "Standard",
                                  "Tent Card"}));
    EXPECT_EQ(clsFONT_STYLE().Total(), "7");
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(FontStyles, ANewStyleTakesTheNextNumberAndNoDefaults)
{
    gDB().Execute("INSERT INTO FONT_STYLE (FONT_STYLE_ID, FONT_STYLE_NM) VALUES (12, 'Gap')");
    clsFONT_STYLE style;
    style.FONT_STYLE_ID = "3";
    style.FONT_STYLE_NM = "Kid's party";
    style.FONT1_NM = "DejaVu Sans";
    style.FONT1_SIZE = "10.5";
    style.SetFONT1_ITALIC_Boolean(true);
    style.SetFONT1_BOLD_Boolean(false);
    style.SPACING = "1.5";
    ASSERT_TRUE(style.Save(true));
    EXPECT_EQ(style.FONT_STYLE_ID, "13");

    clsFONT_STYLE read;
    ASSERT_TRUE(read.OpenRecord("13"));
    EXPECT_EQ(read.FONT_STYLE_NM, "Kid's party");
    EXPECT_EQ(read.FONT1_SIZE, "10.5");
    EXPECT_EQ(read.FONT1_ITALIC, "Y");
    EXPECT_EQ(read.FONT1_BOLD, "N");
    EXPECT_EQ(read.SPACING, "1.5");
    // Unlike the designs, a style gets no defaults: what was left empty is stored as Null.
    EXPECT_TRUE(IsNull("SELECT FONT1_UNDERLINE FROM FONT_STYLE WHERE FONT_STYLE_ID = 13"));
    EXPECT_TRUE(IsNull("SELECT FONT2_NM FROM FONT_STYLE WHERE FONT_STYLE_ID = 13"));
    EXPECT_EQ(read.FONT2_COLOR_Long(), 0);
}

TEST_F(FontStyles, FlagsAreTrueOnlyForACapitalY)
{
    clsFONT_STYLE style;
    for (const auto& [text, set] : {std::pair{"Y", true}, {"y", false}, {"N", false}, {"", false}, {"Yes", false}}) {
        style.FONT2_UNDERLINE = text;
        EXPECT_EQ(style.FONT2_UNDERLINE_Boolean(), set) << text;
    }
    style.SetFONT2_UNDERLINE_Boolean(false);
    EXPECT_EQ(style.FONT2_UNDERLINE, "N");
}

TEST_F(FontStyles, SpacingBecomesWholeTwipsWhateverTheUsersNumberFormat)
{
    GermanNumbers german;
    const struct {
        const char* spacing;
        int twips;
    } cases[] = {{"", 0}, {"0", 0}, {"0.75", 15}, {"1", 20}, {"1.5", 30}, {"1.2", 24}, {"37.5", 750},
                 // 0.1 pt is 2 twips, 0.15 pt 3: the nearest whole twip.
                 {"0.1", 2}, {"0.15", 3}};
    clsFONT_STYLE style;
    for (const auto& c : cases) {
        style.SPACING = c.spacing;
        EXPECT_EQ(style.SPACING_IN_TWIPS(), c.twips) << c.spacing;
    }
    // One format only: a decimal comma is not a number, whatever the desktop's language.
    for (const char* bad : {"1,5", "abc", "1.5 pt"}) {
        style.SPACING = bad;
        EXPECT_EQ(ErrorOf([&] { style.SPACING_IN_TWIPS(); }), "Type mismatch") << bad;
    }
    // 200 million points are 4 thousand million twips: more than 32 bits hold.
    style.SPACING = "200000000";
    EXPECT_EQ(ErrorOf([&] { style.SPACING_IN_TWIPS(); }), "Overflow");
}

TEST_F(FontStyles, ColoursAreTheProgramsColourNumbers)
{
    clsFONT_STYLE style;
    ASSERT_TRUE(style.OpenRecord("4"));
    const modColor::Rgb navy = modColor::RgbParts(style.FONT1_COLOR_Long());
    EXPECT_EQ(navy.r, 0x00);
    EXPECT_EQ(navy.g, 0x20);
    EXPECT_EQ(navy.b, 0x60);
    EXPECT_EQ(style.FONT2_COLOR_Long(), modColor::RgbColor(0, 0x20, 0x60));

    style.FONT1_COLOR = "255";
    EXPECT_EQ(modColor::RgbParts(style.FONT1_COLOR_Long()).r, 255);
    style.FONT1_COLOR = "";
    EXPECT_EQ(style.FONT1_COLOR_Long(), 0);
    style.FONT1_COLOR = "red";
    EXPECT_EQ(ErrorOf([&] { style.FONT1_COLOR_Long(); }), "Type mismatch");
}

TEST_F(FontStyles, AStyleInUseIsNotDeletedAndTheMessageNamesTheDesignsThatUseIt)
{
    // Style 7 dresses label sheets, 6 envelope addresses, 5 tent cards.
    const struct {
        const char* id;
        const char* prompt;
    } cases[] = {{"7", "Cannot delete.  Label designs are associated with this style."},
                 {"6", "Cannot delete.  Envelope designs are associated with this style."},
                 {"5", "Cannot delete.  Tent card designs are associated with this style."}};
    for (const auto& c : cases) {
        Ui().shown.clear();
        EXPECT_FALSE(clsFONT_STYLE().Delete(c.id)) << c.id;
        ASSERT_EQ(Ui().shown.size(), 1u) << c.id;
        EXPECT_EQ(Ui().shown[0].prompt, c.prompt);
        EXPECT_EQ(Ui().shown[0].style, vb::OKOnly);
    }
    EXPECT_EQ(clsFONT_STYLE().Total(), "7");

    // Style 3 is used by nothing; a number without a row is no error either.
    Ui().shown.clear();
    EXPECT_TRUE(clsFONT_STYLE().Delete("3"));
    EXPECT_TRUE(clsFONT_STYLE().Delete("300"));
    EXPECT_EQ(clsFONT_STYLE().Total(), "6");
    EXPECT_TRUE(Ui().shown.empty());

    // An empty id makes an incomplete statement: the database's words are shown.
    EXPECT_FALSE(clsFONT_STYLE().Delete(""));
    EXPECT_EQ(Ui().shown.size(), 1u);
}

TEST_F(FontStyles, OpeningANumberWithoutARowChangesNothing)
{
    clsFONT_STYLE style;
    ASSERT_TRUE(style.OpenRecord("2"));
    EXPECT_FALSE(style.OpenRecord("99"));
    EXPECT_EQ(style.FONT_STYLE_ID, "2");
    EXPECT_EQ(style.FONT_STYLE_NM, "Classic");

    clsFONT_STYLE empty;
    empty.OpenRecord("99");
    EXPECT_FALSE(empty.FONT1_BOLD_Boolean());
    EXPECT_EQ(empty.FONT1_COLOR_Long(), 0);
    EXPECT_EQ(empty.SPACING_IN_TWIPS(), 0);
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(FontStyles, ASpacingOutsideTheListsStepsIsKeptWhenTheStyleIsSavedAgain)
{
    gDB().Execute("UPDATE FONT_STYLE SET SPACING = '1.2' WHERE FONT_STYLE_ID = 2");
    clsFONT_STYLE style;
    ASSERT_TRUE(style.OpenRecord("2"));
    style.FONT_STYLE_NM = "Classic Serif";
    ASSERT_TRUE(style.Save(false));
    EXPECT_EQ(Value("SELECT SPACING FROM FONT_STYLE WHERE FONT_STYLE_ID = 2"), "1.2");
    clsFONT_STYLE read;
    read.OpenRecord("2");
    EXPECT_EQ(read.FONT_STYLE_NM, "Classic Serif");
    EXPECT_EQ(read.SPACING_IN_TWIPS(), 24);
}

TEST_F(FontStyles, ACountThatCannotBeReadIsShownAndEmpty)
{
    gDB().Execute("PRAGMA foreign_keys = OFF");
    gDB().Execute("DROP TRIGGER FONT_STYLE_IN_USE");
    gDB().Execute("DROP TABLE FONT_STYLE");
    EXPECT_EQ(clsFONT_STYLE().Total(), "");
    EXPECT_EQ(Ui().shown.size(), 1u);
}
