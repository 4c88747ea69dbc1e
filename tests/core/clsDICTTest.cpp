// The five dictionaries as their windows use them, on a copy of the program database: listed by
// text ignoring case, added, renamed and deleted.
#include "core/clsDB.h"
#include "core/clsDICT.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Google Test builds a new fixture for each test, and with it a new mFolder, so entries added in
// one test are gone in the next. The ids and totals expected below rely on this: the first entry
// added to MY_LIST_DICT gets id 1 whichever test ran before.
class Dictionaries : public ::testing::Test {
protected:
    static QStringList Texts(int kind)
    {
        QStringList texts;
        for (const clsDICT& entry : clsDICT().OpenRecords(kind, "2"))
            texts.append(entry.TX);
        return texts;
    }

    // Save(true) inserts the entry and leaves the new id in entry.ID, which is returned for later
    // lookups. A failed save is only recorded, because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    static QString Add(int kind, const QString& text)
    {
        clsDICT entry;
        entry.DICT = kind;
        entry.TX = text;
        EXPECT_TRUE(entry.Save(true)) << text.toStdString();
        return entry.ID;
    }

    TempProgramFolder mFolder{true};
};

} // namespace

TEST_F(Dictionaries, EachKindNamesItsTable)
{
    // The position in this list is the kind's number, 0 to 4, so the order matters.
    const QStringList tables = {"LABEL_DESIGN_CATEGORY_DICT", "ENVELOPE_DESIGN_CATEGORY_DICT", "LANG_DICT",
        "MY_LIST_DICT", "TENT_CARD_DESIGN_CATEGORY_DICT"};
    for (int kind = 0; kind < tables.size(); ++kind)
        EXPECT_EQ(gDict().DICT_NAME_ByEnum(kind), tables[kind]);
    EXPECT_EQ(gDict().DICT_NAME_ByEnum(5), "");
    EXPECT_EQ(gDict().DICT_NAME_ByEnum(-1), "");
    clsDICT lists;
    lists.DICT = MY_LIST_DICT;
    EXPECT_EQ(lists.DICT_NAME(), "MY_LIST_DICT");
    EXPECT_EQ(lists.DICT_ID(), "MY_LIST_ID");
}

TEST_F(Dictionaries, EntriesAreListedInTextOrderIgnoringCase)
{
    EXPECT_EQ(Texts(LANG_DICT), QStringList({"Deutsch", "English", "Español", "Français"}));
    // Added out of order and in mixed case: a sort by character code would put "Book club" before
    // "aunts".
    Add(MY_LIST_DICT, "cousins");
    Add(MY_LIST_DICT, "Book club");
    Add(MY_LIST_DICT, "aunts");
    EXPECT_EQ(Texts(MY_LIST_DICT), QStringList({"aunts", "Book club", "cousins"}));
    const Collection<clsDICT> entries = clsDICT().OpenRecords(MY_LIST_DICT, "2");
    // Item counts from 1, so this is "aunts", the third entry added and therefore id 3.
    EXPECT_EQ(entries.Item(1).ID, "3");
    EXPECT_EQ(entries.Item(1).DICT, MY_LIST_DICT);
}

TEST_F(Dictionaries, ANewEntryTakesTheLargestIdPlusOne)
{
    EXPECT_EQ(Add(MY_LIST_DICT, "First"), "1");
    EXPECT_EQ(Add(MY_LIST_DICT, "Second"), "2");
    EXPECT_EQ(Add(MY_LIST_DICT, "Third"), "3");
    // Leaves ids 2 and 3. The next id is 3 + 1 = 4, where one taken from the number of rows would
    // be 3 and collide.
    ASSERT_TRUE(clsDICT().Delete(MY_LIST_DICT, "1"));
    EXPECT_EQ(Add(MY_LIST_DICT, "Fourth"), "4");
    EXPECT_EQ(Add(LABEL_DESIGN_CATEGORY_DICT, "Name Badges"), "6");
    EXPECT_EQ(clsDICT().Total(MY_LIST_DICT), "3");
}

TEST_F(Dictionaries, RenamingKeepsTheId)
{
    const QString id = Add(ENVELOPE_DESIGN_CATEGORY_DICT, "Wedding");
    clsDICT entry;
    entry.OpenRecord(ENVELOPE_DESIGN_CATEGORY_DICT, id);
    EXPECT_EQ(entry.TX, "Wedding");
    // The apostrophes would end an SQL text literal early if they reached the statement unescaped.
    entry.TX = "O'Brien's Wedding";
    ASSERT_TRUE(entry.Save(false));
    clsDICT reread;
    ASSERT_TRUE(reread.OpenRecord(ENVELOPE_DESIGN_CATEGORY_DICT, id));
    EXPECT_EQ(reread.TX, "O'Brien's Wedding");
    EXPECT_EQ(clsDICT().Total(ENVELOPE_DESIGN_CATEGORY_DICT), "5");
}

TEST_F(Dictionaries, AnEmptyTextIsStoredAsNullAndReadsBackEmpty)
{
    const QString id = Add(TENT_CARD_DESIGN_CATEGORY_DICT, "");
    // Asks the table directly, since an entry read through clsDICT shows a Null as an empty text.
    Recordset rs = gDB().Execute("SELECT COUNT(*) FROM TENT_CARD_DESIGN_CATEGORY_DICT WHERE TENT_CARD_DESIGN_CATEGORY_TX IS NULL");
    EXPECT_EQ(rs.Text(0), "1");
    clsDICT entry;
    // Preset so that the empty text below must come from the read, not from a new object's
    // default.
    entry.TX = "unchanged";
    entry.OpenRecord(TENT_CARD_DESIGN_CATEGORY_DICT, id);
    EXPECT_EQ(entry.TX, "");
}

TEST_F(Dictionaries, AnIdWithoutARowIsNoError)
{
    clsDICT entry;
    entry.ID = "7";
    entry.TX = "kept";
    EXPECT_FALSE(entry.OpenRecord(MY_LIST_DICT, "99"));
    EXPECT_EQ(entry.ID, "7");
    EXPECT_EQ(entry.TX, "kept");
    // Deleting a row that is not there counts as success, unlike renaming one in the next test.
    EXPECT_TRUE(clsDICT().Delete(MY_LIST_DICT, "99"));
    EXPECT_TRUE(clsDICT().OpenRecords(MY_LIST_DICT, "2").IsEmpty());
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(Dictionaries, RenamingAnEntryThatWasNeverReadFailsWithAMessage)
{
    clsDICT entry;
    entry.DICT = MY_LIST_DICT;
    entry.TX = "Nowhere";
    EXPECT_FALSE(entry.Save(false));
    EXPECT_EQ(Ui().shown.size(), 1u);
}

TEST_F(Dictionaries, AKindOutsideTheFiveShowsTheDatabaseErrorAndChangesNothing)
{
    EXPECT_TRUE(clsDICT().OpenRecords(5, "2").IsEmpty());
    EXPECT_EQ(Ui().shown.size(), 1u);
    EXPECT_FALSE(clsDICT().Delete(5, "1"));
    clsDICT entry;
    entry.DICT = 5;
    entry.TX = "Lost";
    EXPECT_FALSE(entry.Save(true));
    EXPECT_EQ(clsDICT().Total(5), "");
    // One message for each of the four failed calls: OpenRecords, Delete, Save and Total.
    EXPECT_EQ(Ui().shown.size(), 4u);
    for (const ShownMessage& message : Ui().shown)
        EXPECT_EQ(message.style, vb::OKOnly);
}

TEST_F(Dictionaries, ACategoryThatDesignsUseStays)
{
    Recordset rs = gDB().Execute("SELECT LABEL_DESIGN_CATEGORY_ID FROM LABEL_DESIGN");
    ASSERT_FALSE(rs.AtEnd());
    const QString used = rs.Text(0);
    EXPECT_FALSE(clsDICT().Delete(LABEL_DESIGN_CATEGORY_DICT, used));
    // Must stop the test on failure, because the next line indexes the first message.
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Cannot delete this category: label designs belong to it.");
    clsDICT entry;
    EXPECT_TRUE(entry.OpenRecord(LABEL_DESIGN_CATEGORY_DICT, used));
}
