/*
 * Runs the contact list, its count and the single-contact lookup against a test database and
 * compares the results with fixed contact ids and field values. A parameterised suite passes each
 * table row to OpenRecords and Total, so membership, order and count are checked together. The
 * other tests use a plain fixture for field values, missing related records, a caller's own order
 * or condition, and lookups by key. Messages shown to the user collect in Ui().shown, which the
 * tests read to tell a quiet result from a reported one.
 */
#include "sources/clsCONTACT.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

// One row of the filter table: the arguments for OpenRecords and Total, and the list they must
// give.
struct ContactFilterCase {
    int e;
    // An empty text leaves the numbered filter in force; other text takes its place. Filter 1 with
    // LAST_NM = 'Dunn' gives 7,8,6 instead of the seven contacts of filter 1 itself.
    const char* customWhere;
    const char* contacts; // CONTACT_IDs in list order
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const ContactFilterCase& c, std::ostream* os)
{
    *os << FilterCaseName(c.e, c.customWhere);
}

// The database member is rebuilt for each row, so no row depends on a connection left open by
// another.
class HearthContactFilter : public ::testing::TestWithParam<ContactFilterCase> {
protected:
    SiblingDatabases databases;
};

TEST_P(HearthContactFilter, ListsAndCountsItsContactsInOrder)
{
    const ContactFilterCase c = GetParam();
    // The empty last argument asks for the list's own order, which is by name for the filters
    // except 21, which goes by table first.
    const Collection<clsCONTACT> contacts = clsCONTACT().OpenRecords(c.e, QString::fromUtf8(c.customWhere), QString());
    const QString expected = QString::fromUtf8(c.contacts);
    // Joining the ids into one text checks membership, order and duplicates in a single
    // comparison. An empty list joins to an empty text.
    EXPECT_EQ(Keys(contacts, &clsCONTACT::CONTACT_ID).join(QLatin1Char(',')), expected) << "filter " << c.e;
    // Total gets the same filter and condition but no order. It must agree with the list for each
    // row, so a change to one filter's condition has to reach both methods.
    EXPECT_EQ(clsCONTACT().Total(c.e, QString::fromUtf8(c.customWhere)), contacts.Count()) << "filter " << c.e;
}

// The wedding's contacts by name: 14 Hill Guest (no last name), 4 Mary and 3 Paul Abbott, 17 Dana
// Baker, 5 Ann Cole, 7 Beth, 8 Lucy and 6 Sam Dunn, 9 Grace Evans, 10 Leo Fox, 12 Nina and 11 Tom
// Gray, 13 Rose Hill, 15 Ken Ito, 16 Oscar Lane, 1 Jane Miller (bride), 20 Sara Nash, 2 John Parker
// (groom), 19 Ivy and 18 Walter Young.
INSTANTIATE_TEST_SUITE_P(
    Filters, HearthContactFilter,
    ::testing::Values(
        ContactFilterCase{0, "", "14,4,3,17,5,7,8,6,9,10,12,11,13,15,16,1,20,2,19,18"},
        ContactFilterCase{1, "", "4,3,10,16,20,19,18"},
        ContactFilterCase{2, "", "14,5,9,12,11,13"},
        ContactFilterCase{3, "", "7,8,6,15,1,2"},
        ContactFilterCase{4, "", "14,4,3,17,5,9,13,1,20,2,19,18"},
        ContactFilterCase{5, "", "7,8,6,10,12,11,15,16"},
        ContactFilterCase{6, "", "14,4,3,5,9,10,13,15,20,19,18"},
        // no invitation or not sent, without the couple
        ContactFilterCase{7, "", "17,7,8,6,12,11,16"},
        // a NULL address only, not an empty one (11 and 12)
        ContactFilterCase{8, "", "14,10"},
        ContactFilterCase{9, "", "4,3,10,20,19,18"},
        ContactFilterCase{10, "", "14,5,9,13"},
        ContactFilterCase{11, "", "15"},
        ContactFilterCase{12, "", "14,4,3,5,9,13,20,19,18"},
        ContactFilterCase{13, "", "10,15"},
        ContactFilterCase{14, "", "14,4,3,10,13,16,1,20,2,19,18"},
        ContactFilterCase{15, "", "4,3,10,16,20,19,18"},
        ContactFilterCase{16, "", "14,13"},
        ContactFilterCase{17, "", "1,2"},
        ContactFilterCase{18, "", "14,4,3,13,1,20,2,19,18"},
        ContactFilterCase{19, "", "10,16"},
        ContactFilterCase{20, "", "9"},
        // by table number (Head Table 1, Roses 2, Lilies 3), then reply number, then name
        ContactFilterCase{21, "", "1,2,18,20,4,3,19,16,14,13"},
        ContactFilterCase{22, "", "10"},
        ContactFilterCase{23, "", "13,1,20,2,18"},
        ContactFilterCase{24, "", "14,4,3,17,7,8,6,10,13,15,1,20,2,19,18"},
        ContactFilterCase{25, "", "5,9,12,11,16"},
        ContactFilterCase{26, "", "14,4,3,10,13,15,20,19,18"},
        ContactFilterCase{27, "", "5,9"},
        ContactFilterCase{28, "", "14,4,3,10,13,1,20,2,19,18"},
        ContactFilterCase{29, "", "16"},
        ContactFilterCase{30, "", "14,4,7,8,11,15,19,18"},
        ContactFilterCase{31, "", "14,4,8,10,19"},
        ContactFilterCase{32, "", "14,4,3,10,16,1,20,2,19,18"},
        ContactFilterCase{33, "", "13"},
        ContactFilterCase{34, "", "14,4,3,10,16,1,2,19,18"},
        ContactFilterCase{35, "", "13,20"},
        ContactFilterCase{36, "", "5,15"},
        ContactFilterCase{37, "", "14,3,6,10,11,15,16,2,18"},
        ContactFilterCase{38, "", "4,17,5,7,8,9,12,13,1,20,19"},
        ContactFilterCase{39, "", "14,3,10,15,18"},
        ContactFilterCase{40, "", "4,5,9,13,20,19"},
        ContactFilterCase{41, "", "14,3,10,16,2,18"},
        ContactFilterCase{42, "", "4,13,1,20,19"},
        ContactFilterCase{43, "", "14,4,3,17,5,7,6,9,10,12,11,13,15,16,1,20,2,18"},
        ContactFilterCase{44, "", "8,19"},
        ContactFilterCase{45, "", "14,4,3,5,9,10,13,15,20,18"},
        ContactFilterCase{46, "", "19"},
        ContactFilterCase{47, "", "14,4,3,10,13,16,1,20,2,18"},
        ContactFilterCase{48, "", "19"},
        ContactFilterCase{999, "", "10"},
        ContactFilterCase{1000, "", "14,4,3,17,5,7,8,6,9,10,12,11,13,15,16,1,20,2,19,18"},
        // a meal's leaf: everybody with that meal, attending or not
        ContactFilterCase{1000, "CONTACT.MEAL_ID = 3", "4,20"},
        ContactFilterCase{1000, "CONTACT.MEAL_ID = 4", "8,19"},
        // the caller's condition replaces the filter's
        ContactFilterCase{1, "CONTACT.LAST_NM = 'Dunn'", "7,8,6"}));

// Serves the tests that need the database but no table row.
class HearthContacts : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

TEST_F(HearthContacts, AContactIsReadWithItsHouseholdTableMealRoleAndTravel)
{
    // Filter 33 lists contact 13 alone, as its row in the table above shows, which makes Item(1)
    // certain to be Rose.
    const Collection<clsCONTACT> contacts = clsCONTACT().OpenRecords(33, QString(), QString());
    // An assertion rather than an expectation: with an empty list, Item(1) below would have no
    // record to return.
    ASSERT_EQ(contacts.Count(), 1);
    const clsCONTACT& rose = contacts.Item(1);
    EXPECT_EQ(rose.CONTACT_ID, QStringLiteral("13"));
    EXPECT_EQ(rose.TITLE_TX, QStringLiteral("Mrs."));
    EXPECT_EQ(rose.FIRST_NM, QStringLiteral("Rose"));
    EXPECT_EQ(rose.MIDDLE_NM, QStringLiteral("Anne"));
    EXPECT_EQ(rose.LAST_NM, QStringLiteral("Hill"));
    // Qt treats a null and an empty QString as equal, so this and the similar checks below accept
    // either.
    EXPECT_EQ(rose.SUFFIX_TX, QString());
    EXPECT_EQ(rose.NICK_NM, QString());
    EXPECT_EQ(rose.ADDRESS_TX, QStringLiteral("5 River Way\r\nPeoria, IL 61602"));
    // The stored line break becomes a comma and a blank, while ADDRESS_TX itself keeps the break.
    EXPECT_EQ(rose.ADDRESS_TX_NO_CRLF(), QStringLiteral("5 River Way, Peoria, IL 61602"));
    EXPECT_EQ(rose.CITY_TX, QStringLiteral("Peoria"));
    EXPECT_EQ(rose.STATE_TX, QStringLiteral("IL"));
    EXPECT_EQ(rose.STATE_FULL_TX, QString());
    EXPECT_EQ(rose.ZIP_TX, QStringLiteral("61602"));
    EXPECT_EQ(rose.COUNTRY_TX, QStringLiteral("USA"));
    EXPECT_EQ(rose.PHONE_TX, QStringLiteral("555-0113"));
    EXPECT_EQ(rose.EMAIL_TX, QStringLiteral("rose.o'hill@example.com"));
    EXPECT_EQ(rose.FRIEND_OF_CD, 2);
    EXPECT_EQ(rose.AB_LIST_CD, QStringLiteral("A"));
    EXPECT_EQ(rose.ROLE_ID, QStringLiteral("3"));
    EXPECT_EQ(rose.ROLE_TX, QStringLiteral("Maid of Honor"));
    EXPECT_EQ(rose.INVITE_ID, QStringLiteral("7"));
    // The two invitation ids differ, 7 and 107, so a mix-up of the columns would be noticed.
    EXPECT_EQ(rose.INVITE_RSVP_ID, QStringLiteral("107"));
    EXPECT_EQ(rose.DISPLAY_AS_TX, QStringLiteral("Hill, Mrs. Rose and Guest"));
    EXPECT_EQ(rose.OUTER_ENVELOPE_TX, QStringLiteral("Mrs. Rose Anne Hill"));
    EXPECT_EQ(rose.INNER_ENVELOPE_TX, QStringLiteral("Mrs. Hill and Guest"));
    EXPECT_EQ(rose.INVITE_SENT_FG, QStringLiteral("Y"));
    EXPECT_EQ(rose.RSVP_RECEIVED_FG, QStringLiteral("Y"));
    EXPECT_EQ(rose.PRIMARY_CONTACT_FG, QStringLiteral("Y"));
    EXPECT_EQ(rose.ATTENDING_FG, QStringLiteral("Y"));
    EXPECT_EQ(rose.DINING_TABLE_ID, QStringLiteral("3"));
    EXPECT_EQ(rose.DINING_TABLE_NB, QStringLiteral("3"));
    EXPECT_EQ(rose.DINING_TABLE_NM, QStringLiteral("Lilies"));
    EXPECT_EQ(rose.MEAL_ID, QStringLiteral("2"));
    EXPECT_EQ(rose.MEAL_TX, QStringLiteral("Grilled Salmon"));
    EXPECT_EQ(rose.GUEST_OF_ID, QString());
    EXPECT_EQ(rose.GUEST_OF_FIRST_NM, QString());
    EXPECT_EQ(rose.GUEST_OF_LAST_NM, QString());
    EXPECT_EQ(rose.SORT_ORDER_NB, QStringLiteral("13"));
    EXPECT_EQ(rose.OUT_OF_TOWNER_FG, QStringLiteral("N"));
    // Nothing here sets the full name, so reading the record must have filled it: title, first,
    // middle and last name, with no trailing separator for the missing suffix.
    EXPECT_EQ(rose.FULL_NAME(), QStringLiteral("Mrs. Rose Anne Hill"));
}

TEST_F(HearthContacts, MissingHouseholdTableMealRoleAndHostReadAsEmpty)
{
    const Collection<clsCONTACT> all = clsCONTACT().OpenRecords(0, QString(), QString());
    // These pointers refer to elements of the list above, so it must stay alive and unchanged
    // while they are used.
    const clsCONTACT* bride = nullptr;
    const clsCONTACT* guest = nullptr;
    const clsCONTACT* orphan = nullptr;
    const clsCONTACT* ann = nullptr;
    for (const clsCONTACT& c : all) {
        if (c.CONTACT_ID == QLatin1String("1")) bride = &c;
        if (c.CONTACT_ID == QLatin1String("14")) guest = &c;
        if (c.CONTACT_ID == QLatin1String("16")) orphan = &c;
        if (c.CONTACT_ID == QLatin1String("5")) ann = &c;
    }
    // Stops the test if one of the four was not listed, before the pointers are followed.
    ASSERT_TRUE(bride && guest && orphan && ann);
    EXPECT_EQ(bride->ROLE_TX, QStringLiteral("Bride"));
    // The bride has no invitation, yet she is listed; the invitation's fields are just empty. A
    // join that demanded an invitation would drop her.
    EXPECT_EQ(bride->INVITE_ID, QString());
    EXPECT_EQ(bride->DISPLAY_AS_TX, QString());
    EXPECT_EQ(bride->INVITE_SENT_FG, QString());
    EXPECT_EQ(bride->DINING_TABLE_NM, QStringLiteral("Head Table"));

    EXPECT_EQ(guest->GUEST_OF_ID, QStringLiteral("13"));
    // The host's name is put together from the host's first and last name, found through
    // GUEST_OF_ID 13.
    EXPECT_EQ(guest->GUEST_OF_FULL_NM(), QStringLiteral("Rose Hill"));
    EXPECT_EQ(guest->FirstLast(), QStringLiteral("Hill Guest"));

    // the host was deleted from the planner: the guest is still listed
    EXPECT_EQ(orphan->GUEST_OF_ID, QStringLiteral("99"));
    EXPECT_EQ(orphan->GUEST_OF_FIRST_NM, QString());
    EXPECT_EQ(orphan->GUEST_OF_LAST_NM, QString());
    EXPECT_EQ(orphan->INVITE_RSVP_ID, QString());

    EXPECT_EQ(ann->ROLE_TX, QString());
    EXPECT_EQ(ann->DINING_TABLE_ID, QString());
    EXPECT_EQ(ann->MEAL_TX, QString());
    EXPECT_EQ(ann->FULL_NAME(), QStringLiteral("Dr. Ann B Cole, Jr"));
}

TEST_F(HearthContacts, AContactWithoutFriendOfCodeDoesNotCutTheListShort)
{
    const Collection<clsCONTACT> all = clsCONTACT().OpenRecords(0, QString(), QString());
    ASSERT_EQ(all.Count(), 20);
    // By name the list starts 14, 4, 3, 17, so Dana Baker is fourth. The missing code reads as 0.
    EXPECT_EQ(all.Item(4).CONTACT_ID, QStringLiteral("17"));
    EXPECT_EQ(all.Item(4).FRIEND_OF_CD, 0);
    EXPECT_EQ(all.Item(4).FULL_NAME(), QStringLiteral("Dana Baker"));
    // The next contact has her own code again, so the 0 does not carry over and reading goes on to
    // the twentieth record.
    EXPECT_EQ(all.Item(5).FRIEND_OF_CD, 2);
    EXPECT_EQ(all.Item(20).CONTACT_ID, QStringLiteral("18"));
    // One message for the whole list, not an empty result.
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains(QStringLiteral("friend-of code")));

    // a list without such a contact says nothing
    Ui().shown.clear();
    // Filter 1 does not list contact 17, so no message is due. The records are dropped because
    // only the silence matters here.
    clsCONTACT().OpenRecords(1, QString(), QString());
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(HearthContacts, TheCallersOrderReplacesTheNameOrder)
{
    const Collection<clsCONTACT> contacts =
        clsCONTACT().OpenRecords(21, QString(), QStringLiteral("CONTACT.SORT_ORDER_NB DESC"));
    // The same ten contacts as in the row for filter 21, which start 1,2,18 there. The order
    // argument changes the sequence and leaves the selection alone.
    EXPECT_EQ(Keys(contacts, &clsCONTACT::CONTACT_ID).join(QLatin1Char(',')), QStringLiteral("20,19,18,16,14,13,4,3,2,1"));
}

TEST_F(HearthContacts, AFaultyConditionShowsTheDatabasesMessageAndListsNothing)
{
    // The failed query ends in an empty list and one message that names the faulty column, so a
    // caller sees a count of 0 and nothing to catch.
    EXPECT_EQ(clsCONTACT().OpenRecords(0, QStringLiteral("NO_SUCH_COLUMN = 1"), QString()).Count(), 0);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains(QStringLiteral("NO_SUCH_COLUMN")));
    EXPECT_EQ(clsCONTACT().Total(0, QStringLiteral("NO_SUCH_COLUMN = 1")), 0);
    // Still one: Total answers 0 for the same faulty condition without a second message, so the
    // user is not told twice when list and count are asked for together.
    EXPECT_EQ(Ui().shown.size(), 1u);
}

TEST_F(HearthContacts, OpenRecordLooksUpByTheLastKeyGiven)
{
    clsCONTACT c;
    c.OpenRecord(QStringLiteral("3"), QString(), QString(), QString());
    EXPECT_EQ(c.FULL_NAME(), QStringLiteral("Mr. Paul James Abbott"));
    EXPECT_EQ(c.DISPLAY_AS_TX, QStringLiteral("Abbott, Mr. and Mrs. Paul"));
    EXPECT_EQ(c.FRIEND_OF_CD, 1);

    c.OpenRecord(QString(), QStringLiteral("2"), QString(), QString());
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("2"));
    EXPECT_EQ(c.NICK_NM, QStringLiteral("Jack"));

    // The address contains an apostrophe, which has to be escaped if it is put into the text of
    // the query; otherwise it would end the quoted value early.
    c.OpenRecord(QString(), QString(), QStringLiteral("rose.o'hill@example.com"), QString());
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("13"));

    // Two keys are given and the later one decides: the result is contact 14, whose host is 13,
    // and not contact 7.
    c.OpenRecord(QStringLiteral("7"), QString(), QString(), QStringLiteral("13"));
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("14"));
    EXPECT_EQ(c.GUEST_OF_FIRST_NM, QStringLiteral("Rose"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(HearthContacts, OpenRecordWithoutKeyOrMatchLeavesTheContactAsItWas)
{
    clsCONTACT c;
    c.OpenRecord(QStringLiteral("5"), QString(), QString(), QString());
    // Without a key nothing is read and the earlier contact stays.
    c.OpenRecord(QString(), QString(), QString(), QString());
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("5"));
    c.OpenRecord(QStringLiteral("404"), QString(), QString(), QString());
    // A failed lookup leaves the old fields too, and shows no message. A caller who reuses an
    // object must compare CONTACT_ID with the key to know whether the new contact was found.
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("5"));
    EXPECT_EQ(c.LAST_NM, QStringLiteral("Cole"));
    EXPECT_EQ(c.FULL_NAME(), QStringLiteral("Dr. Ann B Cole, Jr"));
    // Checked before contact 17 is read, so it covers just the three lookups above.
    EXPECT_TRUE(Ui().shown.empty());

    // a contact without friend-of code is read, with 0 for the code
    c.OpenRecord(QStringLiteral("17"), QString(), QString(), QString());
    EXPECT_EQ(c.LAST_NM, QStringLiteral("Baker"));
    EXPECT_EQ(c.FRIEND_OF_CD, 0);
}

} // namespace
