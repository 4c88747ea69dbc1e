/*
 * Loads the names list for many kinds of tree node and compares the resulting rows with expected
 * ids, texts and order. A test may save a line choice in gRegistry(), then calls LoadNames with a
 * node key, and reads the outcome from list.rows and from the choices object passed in. The choice
 * has to be saved before the load, because the row texts and sometimes the order depend on it.
 * Most expectations sit in one parameter table; separate tests handle refused keys, repeated ids,
 * changed data, icons, captions and contact card folders. The databases are reached through
 * globals, so tests that write to one first point gDBAvuHRT() at a private copy.
 */
#include "app/clsLineChoices.h"
#include "app/clsNamesList.h"
#include "app/clsSourceTree.h"
#include "app/modNameRows.h"
#include "core/clsDB.h"
#include "platform/RegistryHelper.h"
#include "sources/clsCONTACT.h"
#include "sources/clsContactStore.h"
#include "sources/clsVENDOR_GLD.h"
#include "tests/app/AppFixtures.h"

#include <QFile>

namespace {

// Saves the user's line choices for the kind of a node, as the Edit Lines panel's Reload does.
void ChooseLines(const QString& nodeKey, const char* line1, const char* lines2)
{
    const QString kind = clsSourceTree::SelectedSourceKind(nodeKey);
    if (line1 != nullptr)
        gRegistry().SaveValue(clsLineChoices::SettingsKey(), clsLineChoices::Line1ValueName(kind), QString::fromUtf8(line1));
    if (lines2 != nullptr)
        gRegistry().SaveValue(clsLineChoices::SettingsKey(), clsLineChoices::Lines2ValueName(kind), QString::fromUtf8(lines2));
}

// Joining the ids in list order lets one string comparison check which rows exist, how many there
// are and how they are ordered. An empty list gives an empty string.
QString Keys(const clsNamesList& list)
{
    QStringList ids;
    for (const clsNameRow& row : list.rows)
        ids.append(row.id);
    return ids.join(QLatin1Char(','));
}

// The result points into list.rows, so it must be fetched again after the list is reloaded or
// gains a row. It is null when no row has the id.
const clsNameRow* RowOf(const clsNamesList& list, const QString& id)
{
    for (const clsNameRow& row : list.rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// One load and its expected outcome. The full id list is checked, but the texts of just one row,
// so the probe has to be among the ids.
struct RowCase {
    const char* nodeKey;
    const char* line1;  // saved choice, nullptr: the default
    const char* lines2; // saved choice, nullptr: the default
    const char* ids;    // the rows' ids in list order
    const char* probe;  // the id of the row whose texts are checked
    const char* shown1;
    // This is the one-line form of the lower text: each line break becomes a comma and a blank,
    // and blanks at the end go. "PO Box 7\r\n" is therefore expected as "PO Box 7," with the comma
    // left over. A vendor's attention line is the exception, being absent here.
    const char* shown2;
    const char* top;
    const char* bottom;
    // Compared as text. It is empty where the row has no sort number, even if the shown text
    // contains one: tent card 5 shows "Table #3" with an empty sort value.
    const char* sort;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RowCase. It makes a failing case show its key and choices instead of raw bytes.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.nodeKey << " line1=" << (c.line1 ? c.line1 : "default") << " lines2=" << (c.lines2 ? c.lines2 : "default");
}

class NamesRows : public MainWindowModel, public ::testing::WithParamInterface<RowCase> {};

// Runs once per table entry: saves the choices, loads the node as a leaf, then checks the ids and
// the probe row.
TEST_P(NamesRows, ListTheRecordsWithTheTextsOfTheChosenLines)
{
    const RowCase c = GetParam();
    ChooseLines(QString::fromUtf8(c.nodeKey), c.line1, c.lines2);
    clsLineChoices choices;
    clsNamesList list;
    list.LoadNames(QString::fromUtf8(c.nodeKey), false, choices);

    EXPECT_EQ(Keys(list).toStdString(), c.ids);
    const clsNameRow* row = RowOf(list, QString::fromUtf8(c.probe));
    // A fatal check, because the lines below dereference the pointer. The id comparison above is
    // non-fatal, so a wrong order still lets the texts be reported.
    ASSERT_NE(row, nullptr);
    // The row's key is its id followed by " ID", so row 3 has the key "3 ID".
    EXPECT_EQ(row->Key(), QString::fromUtf8(c.probe) + " ID");
    EXPECT_EQ(row->line1.toStdString(), c.shown1);
    EXPECT_EQ(row->lines2.toStdString(), c.shown2);
    EXPECT_EQ(row->ADDRESS_TOP_TX.toStdString(), c.top);
    EXPECT_EQ(row->ADDRESS_BOTTOM_TX.toStdString(), c.bottom);
    EXPECT_EQ(row->SORT_ORDER_NB.toStdString(), c.sort);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, NamesRows,
    ::testing::Values(
        // Contacts in the source's order (by name); the default Lines 2+ is the address.
        RowCase{"0 ContactsHRT", nullptr, nullptr, "14,4,3,17,5,7,8,6,9,10,12,11,13,15,16,1,20,2,19,18", "3",
                "Mr. Paul James Abbott", "12 Oak Street, Springfield, IL 62701", "Mr. Paul James Abbott",
                "12 Oak Street\r\nSpringfield, IL 62701", ""},
        RowCase{"1 ContactsHRT", nullptr, "0", "4,3,10,16,20,19,18", "3", "Mr. Paul James Abbott", "",
                "Mr. Paul James Abbott", "", ""},
        RowCase{"0 ContactsGLD 1", nullptr, nullptr, "12,4,3,14,5,7,6,8,9,10,11,13,2,1,17,16", "2", "Noah Smith",
                "1 Main Street, Townsville", "Noah Smith", "1 Main Street\r\nTownsville", ""},
        // Invitations: the outer envelope's lines joined on the list, kept on the label; in
        // reply-number order.
        RowCase{"0 InvitationsHRT", nullptr, nullptr, "2,5,3,1,6,7,8,9,10", "3", "Mr. and Mrs. Sam Dunn, Miss Lucy Dunn",
                "30 Pine Lane, Decatur, IL 62521", "Mr. and Mrs. Sam Dunn\r\nMiss Lucy Dunn", "30 Pine Lane\r\nDecatur, IL 62521",
                "104"},
        RowCase{"0 InvitationsHRT", "1", "0", "2,5,3,1,6,7,8,9,10", "3", "Sam, Beth and Lucy", "", "Sam, Beth and Lucy", "",
                "104"},
        RowCase{"0 InvitationsGLD 1", nullptr, nullptr, "2,5,3,1,6,7,8", "7", "The Honorable Walter Young, Sr.", "PO Box 7,",
                "The Honorable Walter Young, Sr.", "PO Box 7\r\n", "7"},
        // Attendees: the address, or the table's number (sorted by it) or its name.
        RowCase{"14 AttendeesHRT", nullptr, nullptr, "14,4,3,10,13,16,1,20,2,19,18", "13", "Mrs. Rose Anne Hill",
                "5 River Way, Peoria, IL 61602", "Mrs. Rose Anne Hill", "5 River Way\r\nPeoria, IL 61602", ""},
        RowCase{"14 AttendeesHRT", nullptr, "2", "10,1,20,2,18,4,3,19,14,13,16", "13", "Mrs. Rose Anne Hill", "Table #3",
                "Mrs. Rose Anne Hill", "Table #3", "3"},
        RowCase{"14 AttendeesHRT", nullptr, "3", "14,4,3,10,13,16,1,20,2,19,18", "1", "Jane Marie Miller", "Head Table",
                "Jane Marie Miller", "Head Table", ""},
        RowCase{"998 AttendeesHRT 4", nullptr, "2", "8,19", "8", "Lucy Dunn", "Table #", "Lucy Dunn", "Table #", ""},
        RowCase{"14 AttendeesGLD 1", nullptr, "2", "9,16,4,3,17,12,8,11,13", "16", "Judge Walter Young, Sr.", "Table #1",
                "Judge Walter Young, Sr.", "Table #1", "1"},
        // Tent cards: the table's number by default, its name as the other choice.
        RowCase{"0 TentcardsHRT", nullptr, nullptr, "3,4,2,1,5", "5", "Mrs. Rose Hill", "Table #3", "Mrs. Rose Hill",
                "Table #3", ""},
        RowCase{"0 TentcardsGLD 1", nullptr, "2", "3,2,1", "3", "Emma Stone", "Head Table", "Emma Stone", "Head Table", ""},
        // Gifts keep the giver's name as it is, line breaks and all.
        RowCase{"3 GiftsHRT 1", nullptr, nullptr, "3,5", "5", "Mr. and Mrs. Sam Dunn\r\nMiss Lucy Dunn",
                "30 Pine Lane, Decatur, IL 62521", "Mr. and Mrs. Sam Dunn\r\nMiss Lucy Dunn", "30 Pine Lane\r\nDecatur, IL 62521",
                ""},
        RowCase{"0 GiftsGLD 1", nullptr, "0", "1,2,6", "6", "Dr. Ann B Cole, Jr", "", "Dr. Ann B Cole, Jr", "", ""},
        // Vendors: the attention line only on the label, and only with a contact.
        RowCase{"0 VendorsHRT", nullptr, nullptr, "4,2,1,3", "1", "Petal Pushers", "200 Garden Row, Springfield, IL 62701",
                "Petal Pushers", "Attn: Iris Bloom\r\n200 Garden Row\r\nSpringfield, IL 62701", ""},
        RowCase{"0 VendorsHRT", nullptr, "2", "4,2,1,3", "1", "Petal Pushers", "200 Garden Row, Springfield, IL 62701",
                "Petal Pushers", "200 Garden Row\r\nSpringfield, IL 62701", ""},
        RowCase{"999 Master_Vendors", nullptr, nullptr, "2,5,1,3", "3", "Amber Photography", "", "Amber Photography", "", ""},
        RowCase{"3 Widgets", nullptr, nullptr, "5,6", "6", "Mrs. Rose Anne Hill", "5 River Way, Peoria, IL 61602",
                "Mrs. Rose Anne Hill", "5 River Way\r\nPeoria, IL 61602", ""},
        // Clients by name; the billing contact with the billing address.
        RowCase{"0 Clients", nullptr, nullptr, "2,3,4,1", "1", "Noah Smith", "1 Main Street, Townsville", "Noah Smith",
                "1 Main Street\r\nTownsville", ""},
        RowCase{"0 Clients", "1", "2", "2,1", "1", "Helen Smith", "PO Box 12, Townsville,", "Helen Smith",
                "PO Box 12\r\nTownsville\r\n", ""},
        // My Lists: an entry with a blank Line 1 gives no row; one without Lines 2+ gives empty ones.
        RowCase{"4 My_Lists", nullptr, nullptr, "1,2", "2", "The Carters, and their dog", "", "The Carters\r\nand their dog", "",
                ""}));

// The second argument of LoadNames marks the node as a branch head. Such a load must return
// without touching the choices, so they are filled with recognisable values first.
TEST_F(MainWindowModel, ABranchHeadListsNothingAndLeavesTheLineChoicesAlone)
{
    clsLineChoices choices;
    choices.line1Items = {QStringLiteral("kept")};
    choices.line1Index = 0;
    clsNamesList list;
    list.LoadNames(QStringLiteral(" ContactsHRT"), true, choices);
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(choices.line1Items, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(choices.line1Index, 0);
}

// Unlike a branch head, a leaf without names clears the choices: the former item goes and the
// index becomes -1. The choices are created anew for each key, so one key's clearing cannot hide
// another's failure.
TEST_F(MainWindowModel, ALeafOfAKindWithoutNamesListsNothingAndOffersNoChoices)
{
    for (const char* key : {"999 AVUHRT", " Output Folder", " Backup Database", "5 OccasionTEMP"}) {
        clsLineChoices choices;
        choices.line1Items = {QStringLiteral("former")};
        clsNamesList list;
        list.LoadNames(QString::fromUtf8(key), false, choices);
        EXPECT_TRUE(list.rows.empty()) << key;
        EXPECT_TRUE(choices.line1Items.isEmpty()) << key;
        EXPECT_EQ(choices.line1Index, -1) << key;
    }
}

// The id after the kind must be a whole number and nothing else. "998 AttendeesHRT 4" lists 8 and
// 19 in the table above, while the same key with more text behind the 4 lists nothing. A missing
// id counts as invalid too: "3 GiftsHRT" gives no rows although "3 GiftsHRT 1" gives two.
TEST_F(MainWindowModel, AMealEventOrOccasionIdThatIsNoWholeNumberListsNothing)
{
    for (const char* key : {"998 AttendeesHRT 4 OR 1=1", "998 AttendeesHRT x", "3 GiftsHRT 1 OR 1=1", "3 GiftsHRT",
                            "0 VendorsGLD 1 OR 1=1", "0 ContactsGLD x", "0 TentcardsGLD", "0 GiftsGLD 1; DROP TABLE GIFT"}) {
        clsLineChoices choices;
        clsNamesList list;
        list.LoadNames(QString::fromUtf8(key), false, choices);
        EXPECT_TRUE(list.rows.empty()) << key;
    }
    // The refusal is silent: no message reaches the user interface for these keys.
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(MainWindowModel, ARecordWhoseIdRepeatsGivesNoSecondRow)
{
    // Occasion 1 booked Fine Foods twice: the source lists it once per booking.
    ASSERT_EQ(clsVENDOR_GLD().OpenRecords(QStringLiteral("1")).Count(), 3);
    // The count of 3 asserted above is the precondition. Without a repeated vendor in the data,
    // the two rows expected below would prove nothing about duplicates.
    clsLineChoices choices;
    clsNamesList list;
    list.LoadNames(QStringLiteral("0 VendorsGLD 1"), false, choices);
    EXPECT_EQ(Keys(list), QStringLiteral("2,1"));
    for (const clsNameRow& row : list.rows)
        EXPECT_FALSE(row.line1.isEmpty());
}

TEST_F(MainWindowModel, ABlankLineOneGivesNoRowWhileLineOneWithTextKeepsItsBlanks)
{
    clsNamesList list;
    clsNameRow blank;
    blank.id = QStringLiteral("1");
    blank.line1 = QStringLiteral("   ");
    blank.lines2 = QStringLiteral("an address");
    EXPECT_FALSE(list.AddNameRow(blank));
    clsNameRow padded = blank;
    // A different id, so that a repeated id cannot influence whether this row is accepted.
    padded.id = QStringLiteral("2");
    padded.line1 = QStringLiteral(" Ann ");
    EXPECT_TRUE(list.AddNameRow(padded));
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows.front().line1, QStringLiteral(" Ann "));
}

// A copy of the Hearth fixture that a test may change.
class ChangedHearth : public MainWindowModel {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own directory and
    // changes never carry over to the next test.
    QTemporaryDir dir;
    void SetUp() override
    {
        MainWindowModel::SetUp();
        const QString path = dir.filePath(QStringLiteral("hearth.db"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no UPDATE runs when the
        // copy could not be made.
        ASSERT_TRUE(QFile::copy(FixtureDatabase(QStringLiteral("hearth")), path));
        // The copy can inherit read-only permissions from the fixture, which would make the
        // updates fail.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The connection is closed before its settings change, so that the next use opens the copy
        // in writable mode rather than continuing on the shared fixture.
        gDBAvuHRT().CloseConnection();
        gDBAvuHRT().ReadOnly = false;
        gDBAvuHRT().Database = path;
    }
};

// Table number 10 tells numeric order from text order. As text, "10" would sort before "2" and put
// 14,13,16 ahead of 4,3,19.
TEST_F(ChangedHearth, AttendeesByTableNumberSortAsNumbersEvenWhenTheLastOneReadHasNoTable)
{
    // The Lilies become table 10, and Walter Young, the last attendee by name, loses his seat.
    gDBAvuHRT().Execute(QStringLiteral("UPDATE DINING_TABLE SET DINING_TABLE_NB = 10 WHERE DINING_TABLE_ID = 3"));
    gDBAvuHRT().Execute(QStringLiteral("UPDATE CONTACT SET DINING_TABLE_ID = NULL WHERE CONTACT_ID = 18"));
    // The table number has to be chosen here, since with the default address choice attendees stay
    // in name order.
    ChooseLines(QStringLiteral("14 AttendeesHRT"), nullptr, "2");
    clsLineChoices choices;
    clsNamesList list;
    list.LoadNames(QStringLiteral("14 AttendeesHRT"), false, choices);
    // The flag belongs to the whole list. It must hold although the last record read, attendee 18,
    // has an empty sort number.
    EXPECT_TRUE(list.sortedBySortNumber);
    // Without a table first, then tables 1, 2 and 10, each in the source's order.
    EXPECT_EQ(Keys(list), QStringLiteral("10,18,1,20,2,4,3,19,14,13,16"));
}

TEST_F(ChangedHearth, InvitationsSortByReplyNumberEvenWhenTheLastOneReadHasNone)
{
    gDBAvuHRT().Execute(QStringLiteral("UPDATE INVITE SET INVITE_RSVP_ID = NULL WHERE INVITE_ID = 10"));
    // As text, "9" would sort after "101"; compared as a number it moves invitation 8 from between
    // 7 and 9 to just behind the one without a number.
    gDBAvuHRT().Execute(QStringLiteral("UPDATE INVITE SET INVITE_RSVP_ID = 9 WHERE INVITE_ID = 8"));
    clsLineChoices choices;
    clsNamesList list;
    list.LoadNames(QStringLiteral("0 InvitationsHRT"), false, choices);
    // Sara Nash (10) has no number now and comes first; Ken Ito's 9 comes before 101.
    EXPECT_EQ(Keys(list), QStringLiteral("10,8,2,5,3,1,6,7,9"));
}

// These are static functions of the key text, so no fixture or database is needed. Ids before and
// after the kind are ignored along with the edition ending, and Outlook folders share the contacts
// icon. A kind that lists no names, such as AVUHRT, still has a drag icon.
TEST(NamesListKeys, RowAndDragIconsFollowTheKindWithoutItsEdition)
{
    EXPECT_EQ(clsNamesList::RowIconKey(QStringLiteral(" ContactsGLD")), QStringLiteral("CONTACTS"));
    EXPECT_EQ(clsNamesList::RowIconKey(QStringLiteral(" Master_Vendors")), QStringLiteral("MASTER_VENDORS"));
    EXPECT_EQ(clsNamesList::RowIconKey(QStringLiteral(" My_Lists")), QStringLiteral("MY_LISTS"));
    EXPECT_EQ(clsNamesList::RowIconKey(QStringLiteral(" Microsoft_Outlook")), QStringLiteral("CONTACTS"));
    EXPECT_EQ(clsNamesList::DragIconKey(QStringLiteral("999 AVUHRT")), QStringLiteral("AVU"));
    EXPECT_EQ(clsNamesList::DragIconKey(QStringLiteral("998 AttendeesHRT 4")), QStringLiteral("ATTENDEES"));
    EXPECT_EQ(clsNamesList::DragIconKey(QStringLiteral(" TentcardsGLD 5")), QStringLiteral("TENTCARDS"));
}

TEST(NamesListKeys, TheHeaderShowsTheNodeAndItsCountThenTheSelection)
{
    EXPECT_EQ(clsNamesList::LoadedCaption(QStringLiteral("All Contacts"), 20), QStringLiteral("All Contacts (20)"));
    // The word between the two counts is supplied by the caller, not built into the caption.
    EXPECT_EQ(clsNamesList::SelectionCaption(QStringLiteral("All Contacts"), 3, QStringLiteral("of"), 20),
              QStringLiteral("All Contacts (3 of 20)"));
}

} // namespace

TEST_F(MainWindowModel, AContactFolderGivesARowPerNamedCardWithTheChosenAddressOfThatCardAlone)
{
    // The list is given the address of this object, so it is declared before the list and outlives
    // it.
    const clsContactStore store(FixturePath(QStringLiteral("contacts")));
    const QString key = QStringLiteral(". Microsoft_Outlook");
    const QString file = FixturePath(QStringLiteral("contacts/phone.vcf"));
    clsLineChoices choices;
    clsNamesList list;
    list.LoadNames(key, false, choices);
    EXPECT_TRUE(list.rows.empty()) << "no store, no folder to open";

    list.contactStore = &store;
    int read = 0;
    // The callback runs for each card read, not for each row made. The nameless card is counted as
    // well, hence four calls for three rows.
    list.cardRead = [&] { ++read; };
    list.LoadNames(key, false, choices);
    // The card without a name gives no row; Bob Brown, read after Zoe's addresses, has none.
    EXPECT_EQ(Keys(list), file + "#1," + file + "#2," + file + "#3");
    EXPECT_EQ(read, 4);
    // The flag does not mean that rows is already ordered by name: Zoe Adams stands first, ahead
    // of Bob Brown, in the order of the cards.
    EXPECT_TRUE(list.sortedByLine1);
    EXPECT_EQ(list.rows[0], (clsNameRow{file + "#1", "Zoe Adams", "12 Elm Street, Springfield, IL 62701, USA", "Zoe Adams",
                                        "12 Elm Street\r\nSpringfield, IL 62701\r\nUSA", ""}));
    // Guards against an address carried over from the card read before, which would give this
    // contact Zoe's address.
    EXPECT_EQ(list.rows[1].lines2, "");
    EXPECT_EQ(list.rows[1].ADDRESS_BOTTOM_TX, "");

    struct {
        const char* lines2;
        const char* bottom;
    } const choicesAndAddresses[] = {{"2", "1 Office Park, Suite 5\r\nChicago, IL 60601"}, {"0", ""}};
    for (const auto& c : choicesAndAddresses) {
        ChooseLines(key, nullptr, c.lines2);
        list.LoadNames(key, false, choices);
        // Looked up again on each pass, because reloading the list invalidates pointers to its
        // former rows.
        const clsNameRow* zoe = RowOf(list, file + "#1");
        ASSERT_NE(zoe, nullptr);
        EXPECT_EQ(zoe->line1, "Zoe Adams") << c.lines2;
        EXPECT_EQ(zoe->ADDRESS_BOTTOM_TX, c.bottom) << c.lines2;
        EXPECT_EQ(RowOf(list, file + "#2")->ADDRESS_BOTTOM_TX, "") << c.lines2;
    }
}

// Row ids contain the file path as well as the card number. With the number alone, the second
// export's cards would repeat the first one's ids and be dropped as duplicates, leaving fewer than
// four contacts.
TEST_F(MainWindowModel, TwoPhoneExportsThatNumberTheirCardsAlikeGiveARowForEveryContact)
{
    const clsContactStore store(FixturePath(QStringLiteral("contacts")));
    clsLineChoices choices;
    clsNamesList list;
    list.contactStore = &store;
    list.LoadNames(QStringLiteral("Phones Microsoft_Outlook"), false, choices);
    QStringList names;
    for (const clsNameRow& row : list.rows)
        names.append(row.line1);
    EXPECT_EQ(names, QStringList({"Alice Archer", "Bob Baker", "Carol Cole", "Dan Drake"}));
}
