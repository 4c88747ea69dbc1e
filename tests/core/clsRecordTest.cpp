/*
 * Tests a record base class against real SQLite databases, through small record classes shaped
 * like the program's own. A record class supplies its table, columns, joined select and order
 * through Layout(); the base builds from that the statements for opening, listing, saving,
 * deleting and counting. Style and design tests work through gDB() on the database the fixture
 * creates, while contacts use a connection of their own. A failure is checked twice: by the return
 * value, and by the messages gathered in Ui().shown, so a test that provokes several failures
 * depends on how many messages came before.
 */
#include "core/clsRecord.h"

#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A style and a design that uses it, shaped like the program's own tables.
const char* const kSchema = R"(
CREATE TABLE FONT_STYLE (FONT_STYLE_ID INTEGER PRIMARY KEY, FONT_STYLE_NM TEXT COLLATE NOCASE UNIQUE);
CREATE TABLE ENVELOPE_DESIGN (ENVELOPE_DESIGN_ID INTEGER PRIMARY KEY,
    FONT_STYLE_ID INTEGER REFERENCES FONT_STYLE (FONT_STYLE_ID));
CREATE TABLE LABEL_DESIGN (LABEL_DESIGN_ID INTEGER PRIMARY KEY, LABEL_DESIGN_DESC TEXT COLLATE NOCASE,
    PAPER_WIDTH_NB TEXT, FAVORITE_FG TEXT, FONT_STYLE_ID INTEGER REFERENCES FONT_STYLE (FONT_STYLE_ID));
INSERT INTO FONT_STYLE VALUES (1, 'Default');
INSERT INTO FONT_STYLE VALUES (2, 'Script');
)";

class clsTEST_STYLE : public clsRecord<clsTEST_STYLE> {
public:
    QString FONT_STYLE_ID;
    QString FONT_STYLE_NM;

    // The layout is built at the first call and shared by the objects of the class. That works
    // because it holds pointers to members, not values, so it must not depend on the state of one
    // object.
    const RecordLayout<clsTEST_STYLE>& Layout() const
    {
        static const RecordLayout<clsTEST_STYLE> layout{
            "FONT_STYLE",
            {Column("FONT_STYLE_ID", &clsTEST_STYLE::FONT_STYLE_ID), Column("FONT_STYLE_NM", &clsTEST_STYLE::FONT_STYLE_NM)},
            "",
            "ORDER BY FONT_STYLE_NM"};
        return layout;
    }
};

class clsTEST_DESIGN : public clsRecord<clsTEST_DESIGN> {
public:
    QString LABEL_DESIGN_ID;
    QString LABEL_DESIGN_DESC;
    QString PAPER_WIDTH_NB;
    QString FAVORITE_FG;
    QString FONT_STYLE_ID;
    QString FONT_STYLE_NM;

    // The third argument of Column is the default an insert writes for an empty field: "N" for the
    // flag, "1" for the style. FONT_STYLE_NM is Joined because it is read from the select but is
    // no column of LABEL_DESIGN, so it must stay out of inserts and updates. The inner join also
    // decides which designs can be opened: one without a matching style gives no row.
    const RecordLayout<clsTEST_DESIGN>& Layout() const
    {
        static const RecordLayout<clsTEST_DESIGN> layout{
            "LABEL_DESIGN",
            {Column("LABEL_DESIGN_ID", &clsTEST_DESIGN::LABEL_DESIGN_ID),
             Column("LABEL_DESIGN_DESC", &clsTEST_DESIGN::LABEL_DESIGN_DESC),
             Column("PAPER_WIDTH_NB", &clsTEST_DESIGN::PAPER_WIDTH_NB),
             Column("FAVORITE_FG", &clsTEST_DESIGN::FAVORITE_FG, "N"),
             Column("FONT_STYLE_ID", &clsTEST_DESIGN::FONT_STYLE_ID, "1"),
             Joined("FONT_STYLE_NM", &clsTEST_DESIGN::FONT_STYLE_NM)},
            "SELECT LABEL_DESIGN.*, FONT_STYLE.FONT_STYLE_NM FROM FONT_STYLE INNER JOIN LABEL_DESIGN "
            "ON FONT_STYLE.FONT_STYLE_ID = LABEL_DESIGN.FONT_STYLE_ID",
            "ORDER BY LABEL_DESIGN_DESC"};
        return layout;
    }
    using clsRecord::OpenRecords;
    // Declaring this overload would hide the base's OpenRecords() without arguments, hence the
    // using line above. The key goes into the statement unquoted, so it must be a number as text:
    // "1" gives WHERE LABEL_DESIGN.FONT_STYLE_ID = 1. The table name is needed because both joined
    // tables have a FONT_STYLE_ID.
    Collection<clsTEST_DESIGN> OpenRecords(const QString& rsFONT_STYLE_ID) const
    {
        return RecordsFrom(SelectStatement() + " WHERE LABEL_DESIGN.FONT_STYLE_ID = " + rsFONT_STYLE_ID + " " + Layout().orderBy);
    }
};

class RecordPattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the first gDB() call of a test, which expects the tables and the two
        // styles to be there.
        CreateDatabase(folder.DatabasePath(), kSchema);
    }
    QString Value(const QString& sql) { return gDB().Execute(sql).Text(0); }
    bool IsNull(const QString& sql) { return gDB().Execute(sql).IsNull(0); }

    TempProgramFolder folder;
};

// Key, flag and style stay empty, so saving the design as a new row also exercises the numbering
// and the defaults.
clsTEST_DESIGN NewDesign(const QString& description)
{
    clsTEST_DESIGN design;
    design.LABEL_DESIGN_DESC = description;
    design.PAPER_WIDTH_NB = "8.50";
    return design;
}

} // namespace

TEST_F(RecordPattern, AnEmptyTableNumbersItsFirstRowOneAndCountsNothing)
{
    clsTEST_DESIGN design = NewDesign("Address labels");
    EXPECT_EQ(design.Total(), 0);
    EXPECT_TRUE(design.OpenRecords().IsEmpty());
    // The key set here is replaced: a new row gets its number from the table, and the first one is
    // 1.
    design.LABEL_DESIGN_ID = "77";
    ASSERT_TRUE(design.Save(true));
    EXPECT_EQ(design.LABEL_DESIGN_ID, "1");
    EXPECT_EQ(design.Total(), 1);
}

TEST_F(RecordPattern, ANewRowTakesTheLargestKeyPlusOneWhateverKeysBelowAreFree)
{
    gDB().Execute("INSERT INTO LABEL_DESIGN (LABEL_DESIGN_ID, FONT_STYLE_ID) VALUES ('3', '1')");
    gDB().Execute("INSERT INTO LABEL_DESIGN (LABEL_DESIGN_ID, FONT_STYLE_ID) VALUES ('41', '1')");
    clsTEST_DESIGN design = NewDesign("Shipping");
    // 5 is free, but the largest key is 41, so the row becomes 42 and the object is given that
    // number.
    design.LABEL_DESIGN_ID = "5";
    ASSERT_TRUE(design.Save(true));
    EXPECT_EQ(design.LABEL_DESIGN_ID, "42");
    EXPECT_EQ(Value("SELECT LABEL_DESIGN_DESC FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 42"), "Shipping");
}

TEST_F(RecordPattern, ValuesAreQuotedAndReadBackAsTheyWereWritten)
{
    clsTEST_DESIGN design = NewDesign("Mrs O'Neil's \"party\"");
    design.PAPER_WIDTH_NB = "   ";
    design.FONT_STYLE_ID = "2";
    ASSERT_TRUE(design.Save(true));

    clsTEST_DESIGN read;
    ASSERT_TRUE(read.OpenRecord(design.LABEL_DESIGN_ID));
    EXPECT_EQ(read.LABEL_DESIGN_DESC, "Mrs O'Neil's \"party\"");
    // Blanks are a value of their own, written quoted; the empty field got its default.
    EXPECT_EQ(read.PAPER_WIDTH_NB, "   ");
    EXPECT_EQ(read.FAVORITE_FG, "N");
    EXPECT_EQ(read.FONT_STYLE_ID, "2");
    EXPECT_EQ(read.FONT_STYLE_NM, "Script");
}

TEST_F(RecordPattern, MeasuresKeepTheirTextAndAnEmptyFieldIsStoredAsNull)
{
    clsTEST_DESIGN design = NewDesign("Sheet");
    ASSERT_TRUE(design.Save(true));
    design.LABEL_DESIGN_DESC.clear();
    design.FAVORITE_FG.clear();
    // This update relies on the insert having put the default style into the object. Were
    // FONT_STYLE_ID still empty, Null would be stored, the inner join would find no row and the
    // OpenRecord below would fill nothing.
    ASSERT_TRUE(design.Save(false));
    EXPECT_TRUE(IsNull("SELECT LABEL_DESIGN_DESC FROM LABEL_DESIGN"));
    // An update gives no defaults: the empty flag is stored as Null and reads as empty.
    EXPECT_TRUE(IsNull("SELECT FAVORITE_FG FROM LABEL_DESIGN"));

    clsTEST_DESIGN read;
    read.OpenRecord(design.LABEL_DESIGN_ID);
    // The column is TEXT, so the trailing zero survives; a numeric column would give 8.5.
    EXPECT_EQ(read.PAPER_WIDTH_NB, "8.50");
    EXPECT_EQ(read.FAVORITE_FG, "");
    EXPECT_EQ(read.LABEL_DESIGN_ID, design.LABEL_DESIGN_ID);
    EXPECT_FALSE(clsTEST_DESIGN::FlagIsSet(read.FAVORITE_FG));
}

TEST_F(RecordPattern, OpeningAKeyWithoutARowLeavesTheObjectAsItWas)
{
    clsTEST_DESIGN design = NewDesign("Kept");
    design.LABEL_DESIGN_ID = "9";
    EXPECT_FALSE(design.OpenRecord("123"));
    EXPECT_EQ(design.LABEL_DESIGN_DESC, "Kept");
    EXPECT_EQ(design.LABEL_DESIGN_ID, "9");
    // A key without a row is told by the return value alone, with no message.
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(RecordPattern, ADesignWhoseStyleIsMissingIsNeitherOpenedNorListedButCounted)
{
    // With references checked, SQLite would refuse the next insert, as there is no style 99.
    gDB().Execute("PRAGMA foreign_keys = OFF");
    gDB().Execute("INSERT INTO LABEL_DESIGN VALUES (1, 'Orphan', '8.5', 'N', 99)");
    clsTEST_DESIGN design;
    EXPECT_FALSE(design.OpenRecord("1"));
    EXPECT_EQ(design.LABEL_DESIGN_DESC, "");
    EXPECT_TRUE(design.OpenRecords().IsEmpty());
    // The count does not go through the join, so it can be larger than the list.
    EXPECT_EQ(design.Total(), 1);
}

TEST_F(RecordPattern, ListsComeInTheClassOrderFilteredAsAsked)
{
    // Saved out of order and in mixed case on purpose: the NOCASE column sorts apple, Mango,
    // Zebra, where a binary comparison would put apple last. These three get style 1 by default.
    for (const char* name : {"Zebra", "apple", "Mango"}) {
        clsTEST_DESIGN design = NewDesign(name);
        design.Save(true);
    }
    clsTEST_DESIGN other = NewDesign("Other style");
    other.FONT_STYLE_ID = "2";
    other.Save(true);

    QStringList names;
    for (const clsTEST_DESIGN& d : clsTEST_DESIGN().OpenRecords("1"))
        names.append(d.LABEL_DESIGN_DESC);
    EXPECT_EQ(names, QStringList({"apple", "Mango", "Zebra"}));
    EXPECT_EQ(clsTEST_DESIGN().OpenRecords().Count(), 4);
    // Items are numbered from 1.
    EXPECT_EQ(clsTEST_DESIGN().OpenRecords("2").Item(1).FONT_STYLE_NM, "Script");
}

TEST_F(RecordPattern, SavingChangesOfARowThatIsGoneIsNotASuccess)
{
    clsTEST_DESIGN design = NewDesign("Gone");
    ASSERT_TRUE(design.Save(true));
    ASSERT_TRUE(design.Delete(design.LABEL_DESIGN_ID));
    // Delete leaves the object's fields alone, so the key is still set and the update runs, but it
    // matches no row. Save must report that, or the change would be lost silently.
    design.LABEL_DESIGN_DESC = "Changed";
    EXPECT_FALSE(design.Save(false));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "The record was not saved: it no longer exists in the database.");
    EXPECT_EQ(Ui().shown[0].style, vb::OKOnly);
    EXPECT_EQ(design.Total(), 0);
}

TEST_F(RecordPattern, DeletingAStyleThatADesignUsesIsRefusedInTheProgramsWords)
{
    clsTEST_DESIGN design = NewDesign("Uses style 2");
    design.FONT_STYLE_ID = "2";
    ASSERT_TRUE(design.Save(true));

    clsTEST_STYLE style;
    // The reference from LABEL_DESIGN stops the delete; ENVELOPE_DESIGN refers to styles too but
    // is empty here.
    EXPECT_FALSE(style.Delete("2"));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Cannot delete.  Label designs are associated with this style.");
    EXPECT_EQ(style.Total(), 2);

    // A style nobody uses goes, and a key without a row is no error.
    EXPECT_TRUE(style.Delete("1"));
    EXPECT_TRUE(style.Delete("555"));
    EXPECT_EQ(style.Total(), 1);
    // Still the one message from the refused delete: the two later ones showed nothing.
    EXPECT_EQ(Ui().shown.size(), 1u);
}

TEST_F(RecordPattern, ADuplicateIsShownAsDuplicateRecordFound)
{
    clsTEST_STYLE style;
    // Differs from the shipped 'Default' in case alone, which the NOCASE UNIQUE column counts as
    // equal.
    style.FONT_STYLE_NM = "default";
    EXPECT_FALSE(style.Save(true));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Duplicate record found.");
    // The failed insert keeps the number it was given.
    EXPECT_EQ(style.FONT_STYLE_ID, "3");
}

TEST_F(RecordPattern, AnEmptyKeyShowsTheDatabaseErrorAndFails)
{
    clsTEST_DESIGN design;
    // Unlike a key that has no row, an empty key is an error, and these three calls show one
    // message apiece.
    EXPECT_FALSE(design.OpenRecord(""));
    EXPECT_FALSE(design.Delete(""));
    EXPECT_FALSE(design.Save(false));
    EXPECT_EQ(Ui().shown.size(), 3u);
}

TEST_F(RecordPattern, ATotalThatCannotBeReadIsZeroAndSilentUnlessTheClassSaysOtherwise)
{
    gDB().Execute("DROP TABLE LABEL_DESIGN");
    // Total turns the error into 0 without a message, while OpenRecords on the same missing table
    // returns an empty list and shows one.
    EXPECT_EQ(clsTEST_DESIGN().Total(), 0);
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_TRUE(clsTEST_DESIGN().OpenRecords().IsEmpty());
    EXPECT_EQ(Ui().shown.size(), 1u);
}

namespace {

// A contact of the sibling product's database: read only, with a whole-number code.
class clsTEST_CONTACT : public clsRecord<clsTEST_CONTACT> {
public:
    QString CONTACT_ID;
    QString LAST_NM;
    // An int has no way to hold Null, so a row with Null here cannot be read; a QString field
    // reads Null as empty.
    int FRIEND_OF_CD = 0;

    // One connection shared by the tests and outliving them, so a test that uses it must close it
    // before its temporary folder goes.
    static clsDB& Sibling()
    {
        static clsDB db;
        return db;
    }
    // Takes the place of the base's DB(), so that reading, saving and counting go to the sibling
    // database instead of gDB().
    clsDB& DB() const { return Sibling(); }
    const RecordLayout<clsTEST_CONTACT>& Layout() const
    {
        static const RecordLayout<clsTEST_CONTACT> layout{
            "CONTACT",
            {Column("CONTACT_ID", &clsTEST_CONTACT::CONTACT_ID), Column("LAST_NM", &clsTEST_CONTACT::LAST_NM),
             Column("FRIEND_OF_CD", &clsTEST_CONTACT::FRIEND_OF_CD)},
            "",
            "ORDER BY CONTACT_ID"};
        return layout;
    }
    // Hands rows to the reader as they are read instead of collecting them, and returns false if a
    // row fails; rows handed over before that stay delivered.
    bool EachContact(const std::function<void(clsTEST_CONTACT&)>& reader) const
    {
        return EachRecordFrom(SelectStatement() + " " + Layout().orderBy, reader);
    }
};

// Four contacts, the third without a code, in a database the program may only read.
void CreateSibling(const QTemporaryDir& dir)
{
    clsTEST_CONTACT::Sibling().Database = CreateDatabase(dir.filePath("sibling.db"), R"(
        CREATE TABLE CONTACT (CONTACT_ID INTEGER PRIMARY KEY, LAST_NM TEXT, FRIEND_OF_CD INTEGER);
        INSERT INTO CONTACT VALUES (1, 'Lee', 1);
        INSERT INTO CONTACT VALUES (2, 'Nash', 3);
        INSERT INTO CONTACT VALUES (3, 'Orr', NULL);
        INSERT INTO CONTACT VALUES (4, 'Park', 2);)");
    // Does not hinder the filling above, which CreateDatabase has finished by now.
    clsTEST_CONTACT::Sibling().ReadOnly = true;
}

} // namespace

TEST_F(RecordPattern, ASiblingClassReadsItsOwnDatabaseAndAWholeNumberFieldRefusesNull)
{
    QTemporaryDir dir;
    CreateSibling(dir);

    const Collection<clsTEST_CONTACT> contacts = clsTEST_CONTACT().OpenRecords();
    // Rows come by CONTACT_ID, so Lee and Nash are kept, Orr's Null ends the reading with one
    // message, and Park is not reached although its row is sound.
    ASSERT_EQ(contacts.Count(), 2);
    EXPECT_EQ(contacts.Item(2).LAST_NM, "Nash");
    EXPECT_EQ(contacts.Item(2).FRIEND_OF_CD, 3);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Invalid use of Null");

    clsTEST_CONTACT contact;
    contact.LAST_NM = "New";
    EXPECT_FALSE(contact.Save(true));
    EXPECT_EQ(Ui().shown.back().prompt, "Cannot update.  Database or object is read-only.");
    // Counting reads no fields, so the Null code does not matter and the count is 4.
    EXPECT_EQ(clsTEST_CONTACT().Total(), 4);
    clsTEST_CONTACT::Sibling().CloseConnection();
}

TEST_F(RecordPattern, RowsHandedOverOneAtATimeEndAtARowThatCannotBeRead)
{
    QTemporaryDir dir;
    CreateSibling(dir);

    QStringList read;
    EXPECT_FALSE(clsTEST_CONTACT().EachContact(
        [&](clsTEST_CONTACT& contact) { read.append(contact.LAST_NM + QString::number(contact.FRIEND_OF_CD)); }));
    EXPECT_EQ(read, QStringList({"Lee1", "Nash3"}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Invalid use of Null");
    clsTEST_CONTACT::Sibling().CloseConnection();
    // Cleared so that the check at the end speaks for the second reading alone.
    Ui().shown.clear();

    // Changed while the connection is closed, so the Execute below opens it for writing.
    // CreateSibling sets the flag again for the next test that needs it.
    clsTEST_CONTACT::Sibling().ReadOnly = false;
    clsTEST_CONTACT::Sibling().Execute("UPDATE CONTACT SET FRIEND_OF_CD = 2 WHERE CONTACT_ID = 3");
    read.clear();
    EXPECT_TRUE(clsTEST_CONTACT().EachContact([&](clsTEST_CONTACT& contact) { read.append(contact.LAST_NM); }));
    EXPECT_EQ(read, QStringList({"Lee", "Nash", "Orr", "Park"}));
    EXPECT_TRUE(Ui().shown.empty());
    clsTEST_CONTACT::Sibling().CloseConnection();
}
