/*
 * Checks how label sheet and tent card designs are opened, listed, saved, counted and deleted in a
 * database that starts with 15 label designs and 6 tent cards. Records hold their columns as text;
 * a test fills or opens one, saves it, then reads the row back through a second object or plain
 * SQL, since the saved object would show only its own fields. Save(true) adds a row and fills in
 * defaults, while Save(false) changes an existing row and writes what differs from what the object
 * last read or wrote.
 */
#include "designs/clsLABEL_DESIGN.h"
#include "designs/clsTENT_CARD_DESIGN.h"

#include "core/modNumber.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class SheetDesigns : public ::testing::Test {
protected:
    QString Value(const QString& sql) { return gDB().Execute(sql).Text(0); }
    bool IsNull(const QString& sql) { return gDB().Execute(sql).IsNull(0); }

    // GoogleTest builds a new fixture for each test, so rows deleted or tables dropped in one
    // don't reach the next.
    TempProgramFolder folder{true};
};

// The measures add up to a full sheet: across, 0.1875 + 3 x 2.625 + 2 x 0.125 + 0.1875 = 8.5, and
// down, 0.5 + 10 x 1 + 0.5 = 11. The design's own number, favourite flag, alignment and font style
// stay empty, so saving it as new shows the defaults.
clsLABEL_DESIGN NewLabelDesign()
{
    clsLABEL_DESIGN design;
    design.LABEL_DESIGN_NB = "100";
    design.LABEL_DESIGN_DESC = "Kid's party labels";
    // NumberText writes a decimal point even under a locale that uses a comma; the German test
    // below depends on it.
    design.PAPER_WIDTH_NB = modNumber::NumberText(8.5);
    design.PAPER_HEIGHT_NB = modNumber::NumberText(11);
    design.MARGIN_TOP_NB = modNumber::NumberText(0.5);
    design.MARGIN_BOTTOM_NB = modNumber::NumberText(0.5);
    design.MARGIN_LEFT_NB = modNumber::NumberText(0.1875);
    design.MARGIN_RIGHT_NB = modNumber::NumberText(0.1875);
    design.ROWS_NB = "10";
    design.COLUMNS_NB = "3";
    design.ROW_HEIGHT_NB = modNumber::NumberText(1);
    design.ROW_BUFFER_HEIGHT_NB = modNumber::NumberText(0);
    design.COLUMN_WIDTH_NB = modNumber::NumberText(2.625);
    design.COLUMN_BUFFER_WIDTH_NB = modNumber::NumberText(0.125);
    design.LABEL_DESIGN_CATEGORY_ID = "2";
    return design;
}

} // namespace

TEST_F(SheetDesigns, LabelSheetsAreListedByCategoryThenNumberWithTheirStyles)
{
    clsLABEL_DESIGN any;
    const Collection<clsLABEL_DESIGN> designs = any.OpenRecords();
    ASSERT_EQ(designs.Count(), 15);
    EXPECT_EQ(any.Total(), 15);
    EXPECT_TRUE(any.LABEL_DESIGN_ID.isEmpty());

    QStringList order;
    for (const clsLABEL_DESIGN& d : designs)
        order.append(d.LABEL_DESIGN_CATEGORY_TX + " " + d.LABEL_DESIGN_NB);
    // The first six entries cross a category boundary: five A4 sheets, then 5159, which would come
    // first if the number alone decided the order.
    EXPECT_EQ(order.mid(0, 6), QStringList({"Address Labels (A4) L7159", "Address Labels (A4) L7160",
                                            "Address Labels (A4) L7161", "Address Labels (A4) L7162",
                                            "Address Labels (A4) L7163", "Address Labels (Letter) 5159"}));
    // Every listed design comes with its own style loaded.
    for (const clsLABEL_DESIGN& d : designs)
        EXPECT_EQ(d.FONT_STYLE.FONT_STYLE_ID, d.FONT_STYLE_ID) << d.LABEL_DESIGN_NB.toStdString();
    // Item counts from 1 and indexOf from 0, hence the + 1.
    EXPECT_EQ(designs.Item(order.indexOf("Return Address Labels 5167") + 1).FONT_STYLE.FONT_STYLE_NM, "Small Print");
}

TEST_F(SheetDesigns, OpeningALabelSheetReadsItsMeasuresCategoryAndStyle)
{
    clsLABEL_DESIGN design;
    ASSERT_TRUE(design.OpenRecord("1"));
    EXPECT_EQ(design.LABEL_DESIGN_NB, "5160");
    EXPECT_EQ(design.PAPER_WIDTH_NB, "8.5");
    EXPECT_EQ(design.MARGIN_LEFT_NB, "0.1875");
    EXPECT_EQ(design.ROWS_NB, "10");
    EXPECT_EQ(design.LABEL_DESIGN_CATEGORY_TX, "Address Labels (Letter)");
    EXPECT_EQ(design.LABEL_ALIGNMENT_ID, "1");
    EXPECT_EQ(design.FONT_STYLE.FONT_STYLE_NM, "Standard");
    EXPECT_FALSE(design.FAVORITE_FG_Boolean());

    // A number without a row leaves the held design as it was.
    EXPECT_FALSE(design.OpenRecord("404"));
    // A failed open must not clear or half-fill the object, since its holder may go on using the
    // design.
    EXPECT_EQ(design.LABEL_DESIGN_ID, "1");
    EXPECT_EQ(design.FONT_STYLE.FONT_STYLE_NM, "Standard");
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(SheetDesigns, ANewLabelSheetTakesTheNextNumberAndItsDefaults)
{
    clsLABEL_DESIGN design = NewLabelDesign();
    // A number already in the object is ignored for a new row: with 15 rows present Save(true)
    // gives 16 and puts it into the object, where OpenRecord below picks it up.
    design.LABEL_DESIGN_ID = "3";
    ASSERT_TRUE(design.Save(true));
    EXPECT_EQ(design.LABEL_DESIGN_ID, "16");
    EXPECT_EQ(design.FAVORITE_FG, "N");
    EXPECT_EQ(design.LABEL_ALIGNMENT_ID, "1");
    EXPECT_EQ(design.FONT_STYLE_ID, "1");
    // Save sets neither the category text nor the style: opening the new row does.
    EXPECT_EQ(design.LABEL_DESIGN_CATEGORY_TX, "");
    ASSERT_TRUE(design.OpenRecord(design.LABEL_DESIGN_ID));
    EXPECT_EQ(design.LABEL_DESIGN_CATEGORY_TX, "Address Labels (A4)");
    EXPECT_EQ(design.LABEL_DESIGN_DESC, "Kid's party labels");
    EXPECT_EQ(design.FONT_STYLE.FONT_STYLE_NM, "Standard");
    EXPECT_EQ(design.Total(), 16);

    clsLABEL_DESIGN favourite = NewLabelDesign();
    favourite.SetFAVORITE_FG_Boolean(true);
    favourite.LABEL_ALIGNMENT_ID = "4";
    ASSERT_TRUE(favourite.Save(true));
    EXPECT_EQ(favourite.LABEL_DESIGN_ID, "17");
    EXPECT_EQ(Value("SELECT FAVORITE_FG FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 17"), "Y");
    EXPECT_EQ(Value("SELECT LABEL_ALIGNMENT_ID FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 17"), "4");
}

TEST_F(SheetDesigns, TheFirstDesignOfAnEmptyTableIsNumberOne)
{
    // With no rows left, numbering starts over at 1 instead of going on after 15.
    gDB().Execute("DELETE FROM LABEL_DESIGN");
    clsLABEL_DESIGN design = NewLabelDesign();
    EXPECT_EQ(design.Total(), 0);
    EXPECT_TRUE(design.OpenRecords().IsEmpty());
    design.LABEL_DESIGN_ID = "9";
    ASSERT_TRUE(design.Save(true));
    EXPECT_EQ(design.LABEL_DESIGN_ID, "1");
}

TEST_F(SheetDesigns, ChangingADesignWritesItsFieldsAndNoDefaults)
{
    clsLABEL_DESIGN design;
    ASSERT_TRUE(design.OpenRecord("2"));
    design.LABEL_DESIGN_DESC = "Address labels, 20 a sheet";
    // On a change an emptied field is stored as NULL and reads back as empty text; Save(true)
    // would have put the default 1 here.
    design.LABEL_ALIGNMENT_ID.clear();
    design.SetFAVORITE_FG_Boolean(!design.FAVORITE_FG_Boolean());
    ASSERT_TRUE(design.Save(false));
    EXPECT_TRUE(IsNull("SELECT LABEL_ALIGNMENT_ID FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 2"));

    clsLABEL_DESIGN read;
    ASSERT_TRUE(read.OpenRecord("2"));
    EXPECT_EQ(read.LABEL_DESIGN_DESC, "Address labels, 20 a sheet");
    EXPECT_EQ(read.LABEL_ALIGNMENT_ID, "");
    EXPECT_TRUE(read.FAVORITE_FG_Boolean());

    // The flag is compared exactly, so a lower-case y is not a favourite.
    read.FAVORITE_FG = "y";
    EXPECT_FALSE(read.FAVORITE_FG_Boolean());
}

TEST_F(SheetDesigns, PickingAStyleOnTheSurfaceShowsItAfterTheDesignIsOpenedAgain)
{
    clsLABEL_DESIGN held;
    ASSERT_TRUE(held.OpenRecord("3"));
    held.FONT_STYLE_ID = "3";
    ASSERT_TRUE(held.Save(false));
    // Save writes the new FONT_STYLE_ID but leaves the loaded FONT_STYLE alone, so the two
    // disagree until OpenRecord fetches the row again.
    EXPECT_EQ(held.FONT_STYLE.FONT_STYLE_NM, "Standard");
    ASSERT_TRUE(held.OpenRecord(held.LABEL_DESIGN_ID));
    EXPECT_EQ(held.FONT_STYLE.FONT_STYLE_NM, "Large Print");
}

TEST_F(SheetDesigns, ADesignKeptByASurfaceDoesNotUndoChangesMadeElsewhereWhenItSaves)
{
    clsLABEL_DESIGN surface;
    // This read has to come before the other two saves, so that the object holds outdated values
    // for the flag, the description and the rows.
    ASSERT_TRUE(surface.OpenRecord("4"));

    // Meanwhile the product window marks the design as a favourite and the editor renames it.
    clsLABEL_DESIGN products;
    products.OpenRecord("4");
    products.SetFAVORITE_FG_Boolean(true);
    ASSERT_TRUE(products.Save(false));
    clsLABEL_DESIGN editor;
    editor.OpenRecord("4");
    editor.LABEL_DESIGN_DESC = "Address labels 1-1/2 x 4 in";
    editor.ROWS_NB = "6";
    ASSERT_TRUE(editor.Save(false));

    // The surface's user picks an alignment: only that is written.
    surface.LABEL_ALIGNMENT_ID = "8";
    // Of the fields compared with what this object read, just the alignment differs, so its
    // outdated values stay out of the update.
    ASSERT_TRUE(surface.Save(false));

    clsLABEL_DESIGN read;
    ASSERT_TRUE(read.OpenRecord("4"));
    EXPECT_EQ(read.LABEL_ALIGNMENT_ID, "8");
    EXPECT_TRUE(read.FAVORITE_FG_Boolean());
    EXPECT_EQ(read.LABEL_DESIGN_DESC, "Address labels 1-1/2 x 4 in");
    EXPECT_EQ(read.ROWS_NB, "6");

    // A second pick goes on from what the surface itself wrote last.
    surface.LABEL_ALIGNMENT_ID = "0";
    ASSERT_TRUE(surface.Save(false));
    EXPECT_EQ(Value("SELECT LABEL_ALIGNMENT_ID || FAVORITE_FG || ROWS_NB FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 4"),
              "0Y6");
}

TEST_F(SheetDesigns, ADesignFilledByHandIsWrittenWhole)
{
    // An object that never read its row has nothing to compare with: every column is written.
    clsLABEL_DESIGN design = NewLabelDesign();
    // Row 5 exists already and is overwritten. The flag, alignment and style are given by hand
    // because Save(false) fills in no defaults.
    design.LABEL_DESIGN_ID = "5";
    design.FAVORITE_FG = "N";
    design.LABEL_ALIGNMENT_ID = "2";
    design.FONT_STYLE_ID = "1";
    ASSERT_TRUE(design.Save(false));
    clsLABEL_DESIGN read;
    ASSERT_TRUE(read.OpenRecord("5"));
    EXPECT_EQ(read.LABEL_DESIGN_NB, "100");
    EXPECT_EQ(read.ROWS_NB, "10");
    EXPECT_EQ(read.FONT_STYLE.FONT_STYLE_NM, "Standard");
}

TEST_F(SheetDesigns, MeasuresReadBackAsWrittenWhateverTheUsersNumberFormat)
{
    // A default-constructed QLocale takes the current default, which is put back after the save:
    // the row is written under a decimal comma and read without it.
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    clsLABEL_DESIGN design = NewLabelDesign();
    design.MARGIN_TOP_NB = modNumber::NumberText(0.5964);
    ASSERT_TRUE(design.Save(true));
    QLocale::setDefault(former);

    clsLABEL_DESIGN opened;
    ASSERT_TRUE(opened.OpenRecord(design.LABEL_DESIGN_ID));
    const Collection<clsLABEL_DESIGN> listed = clsLABEL_DESIGN().OpenRecords();
    const clsLABEL_DESIGN* inList = nullptr;
    for (const clsLABEL_DESIGN& d : listed) {
        if (d.LABEL_DESIGN_ID == design.LABEL_DESIGN_ID)
            inList = &d;
    }
    ASSERT_NE(inList, nullptr);
    // The cast gives both pointers one type, without which the braced list can't be deduced.
    // Opening and listing are separate reads, so both are checked.
    for (const clsLABEL_DESIGN* read : {static_cast<const clsLABEL_DESIGN*>(&opened), inList}) {
        EXPECT_EQ(read->PAPER_WIDTH_NB, "8.5");
        EXPECT_EQ(read->MARGIN_TOP_NB, "0.5964");
        EXPECT_EQ(read->MARGIN_LEFT_NB, "0.1875");
        EXPECT_EQ(read->COLUMN_WIDTH_NB, "2.625");
        EXPECT_EQ(read->ROW_BUFFER_HEIGHT_NB, "0");
        EXPECT_EQ(modNumber::ParseNumber(read->MARGIN_TOP_NB), 0.5964);
    }
}

TEST_F(SheetDesigns, ADesignWithoutItsCategoryOrStyleIsCountedButNeitherOpenedNorListed)
{
    // With foreign keys enforced, SQLite would refuse the updates to a category or style that
    // doesn't exist.
    gDB().Execute("PRAGMA foreign_keys = OFF");
    gDB().Execute("UPDATE LABEL_DESIGN SET LABEL_DESIGN_CATEGORY_ID = 99 WHERE LABEL_DESIGN_ID = 1");
    gDB().Execute("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = 99 WHERE LABEL_DESIGN_ID = 2");
    gDB().Execute("UPDATE TENT_CARD_DESIGN SET FONT_STYLE_ID = 99 WHERE TENT_CARD_DESIGN_ID = 1");

    clsLABEL_DESIGN label;
    EXPECT_FALSE(label.OpenRecord("1"));
    EXPECT_FALSE(label.OpenRecord("2"));
    EXPECT_TRUE(label.LABEL_DESIGN_ID.isEmpty());
    // Opening and listing need both the category and the style to exist, so 15 rows less the two
    // broken ones give 13, while Total counts the table alone. Tent cards go the same way, with 5
    // listed of 6.
    EXPECT_EQ(label.OpenRecords().Count(), 13);
    EXPECT_EQ(label.Total(), 15);

    clsTENT_CARD_DESIGN card;
    EXPECT_FALSE(card.OpenRecord("1"));
    EXPECT_EQ(card.OpenRecords().Count(), 5);
    EXPECT_EQ(card.Total(), 6);
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(SheetDesigns, DeletingDesignsNeedsNoLookUp)
{
    clsLABEL_DESIGN label;
    EXPECT_TRUE(label.Delete("15"));
    // Deleting a row that is already gone succeeds too, so the result doesn't tell whether there
    // was one.
    EXPECT_TRUE(label.Delete("15"));
    EXPECT_EQ(label.Total(), 14);
    clsTENT_CARD_DESIGN card;
    EXPECT_TRUE(card.Delete("6"));
    EXPECT_EQ(card.Total(), 5);
    EXPECT_TRUE(Ui().shown.empty());
    // An empty number is refused, with a message to the user.
    EXPECT_FALSE(card.Delete(""));
    EXPECT_EQ(Ui().shown.size(), 1u);
}

// Total turns a failing query into 0, so a caller can't tell an empty table from an unreadable
// one.
TEST_F(SheetDesigns, ACountThatCannotBeReadIsZeroWithoutAMessage)
{
    gDB().Execute("DROP TABLE LABEL_DESIGN");
    gDB().Execute("DROP TABLE TENT_CARD_DESIGN");
    EXPECT_EQ(clsLABEL_DESIGN().Total(), 0);
    EXPECT_EQ(clsTENT_CARD_DESIGN().Total(), 0);
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(SheetDesigns, TentCardsAreListedByCategoryThenNumberAndKnowTheirOrientation)
{
    const Collection<clsTENT_CARD_DESIGN> cards = clsTENT_CARD_DESIGN().OpenRecords();
    QStringList order;
    for (const clsTENT_CARD_DESIGN& c : cards)
        order.append(c.TENT_CARD_DESIGN_CATEGORY_TX + " " + c.TENT_CARD_DESIGN_NB);
    EXPECT_EQ(order, QStringList({"Tent Cards (A4) 1", "Tent Cards (A4) 2", "Tent Cards (A4) 4", "Tent Cards (Letter) 1",
                                  "Tent Cards (Letter) 2", "Tent Cards (Letter) 4"}));
    EXPECT_EQ(cards.Item(1).FONT_STYLE.FONT_STYLE_NM, "Tent Card");
    EXPECT_TRUE(cards.Item(1).LANDSCAPE_FG_Boolean());
    EXPECT_FALSE(cards.Item(2).LANDSCAPE_FG_Boolean());
    EXPECT_EQ(cards.Item(3).TENT_CARDS_PER_PAGE(), 4);
}

TEST_F(SheetDesigns, ANewTentCardTakesTheDefaultsButNoOrientation)
{
    clsTENT_CARD_DESIGN card;
    card.TENT_CARD_DESIGN_DESC = "Place cards";
    card.TENT_CARD_DESIGN_CATEGORY_ID = "1";
    card.ROWS_NB = "3";
    card.COLUMNS_NB = "2";
    ASSERT_TRUE(card.Save(true));
    EXPECT_EQ(card.TENT_CARD_DESIGN_ID, "7");
    // The orientation alone gets no default: it stays NULL, reads back as empty text and counts as
    // not landscape until it is set.
    EXPECT_TRUE(IsNull("SELECT LANDSCAPE_FG FROM TENT_CARD_DESIGN WHERE TENT_CARD_DESIGN_ID = 7"));

    clsTENT_CARD_DESIGN read;
    ASSERT_TRUE(read.OpenRecord("7"));
    EXPECT_EQ(read.FAVORITE_FG, "N");
    EXPECT_EQ(read.LABEL_ALIGNMENT_ID, "1");
    EXPECT_EQ(read.FONT_STYLE.FONT_STYLE_NM, "Standard");
    EXPECT_EQ(read.LANDSCAPE_FG, "");
    EXPECT_FALSE(read.LANDSCAPE_FG_Boolean());
    EXPECT_EQ(read.TENT_CARDS_PER_PAGE(), 6);

    read.SetLANDSCAPE_FG_Boolean(true);
    ASSERT_TRUE(read.Save(false));
    EXPECT_EQ(Value("SELECT LANDSCAPE_FG FROM TENT_CARD_DESIGN WHERE TENT_CARD_DESIGN_ID = 7"), "Y");
}

TEST_F(SheetDesigns, CardsPerPageMakesEachCountWholeFirst)
{
    // Halves go to the even neighbour before multiplying: 2.5 becomes 2, times 2 rows is 4, and
    // 3.5 becomes 4, times 1 is 4. Multiplying first would give 5 for the 2.5 case.
    const struct {
        const char* columns;
        const char* rows;
        int cards;
    } cases[] = {{"2", "5", 10}, {"2.5", "2", 4}, {"3.5", "1", 4}, {"1", "0", 0}};
    clsTENT_CARD_DESIGN card;
    for (const auto& c : cases) {
        card.COLUMNS_NB = c.columns;
        card.ROWS_NB = c.rows;
        EXPECT_EQ(card.TENT_CARDS_PER_PAGE(), c.cards) << c.columns << " x " << c.rows;
    }
    // Empty text, a word and a decimal comma don't count as numbers, and 100000 x 100000 =
    // 10,000,000,000 is more than an int holds; each raises QbError instead of giving a wrong
    // count. The type named on the first pair lets the others be bare braces.
    for (const auto& [columns, rows] : {std::pair{"", "2"}, {"2", "two"}, {"2,5", "2"}, {"100000", "100000"}}) {
        card.COLUMNS_NB = columns;
        card.ROWS_NB = rows;
        EXPECT_THROW(card.TENT_CARDS_PER_PAGE(), QbError) << columns << " x " << rows;
    }
}
