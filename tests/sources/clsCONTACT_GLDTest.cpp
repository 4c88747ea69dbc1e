/*
 * Checks the contact lists of the edition that keeps several occasions, where invitation, table,
 * meal and travel belong to a contact's part in one occasion. Table rows go through OpenRecords
 * and Total with an occasion, a filter, an optional condition and a choice about the couple; the
 * remaining tests read single fields, compare occasions and look up one contact. A lookup without
 * an occasion argument takes the occasion from the registry, so those tests save that setting
 * first. The last test covers texts derived from codes and needs no database.
 */
#include "core/Globals.h"
#include "platform/RegistryHelper.h"
#include "sources/clsCONTACT_GLD.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

// One row of the filter table, with the occasion left out because the test passes the same one for
// all rows.
struct GildedContactCase {
    int e;
    // Matters only for some filters. Filter 14 gives 12,4,3,8,9,11,13,17,16 when true and has 2,1
    // before 17 when false, but filter 0 lists the couple even when true.
    bool excludeCouple;
    const char* customWhere;
    const char* contacts; // CONTACT_IDs in list order
};

// Must stay in the namespace of the struct for GoogleTest to find it when it prints a row.
void PrintTo(const GildedContactCase& c, std::ostream* os)
{
    *os << FilterCaseName(c.e, c.customWhere);
    // Some filters appear twice, once for each value of the flag, and this ending tells the two
    // rows apart in the output.
    if (!c.excludeCouple)
        *os << " with the couple";
}

// Each row gets its own fixture object and therefore freshly set connections.
class GildedContactFilter : public ::testing::TestWithParam<GildedContactCase> {
protected:
    SiblingDatabases databases;
};

TEST_P(GildedContactFilter, ListsAndCountsTheOccasionsContacts)
{
    const GildedContactCase c = GetParam();
    const QString custom = QString::fromUtf8(c.customWhere);
    // the main window passes the occasion with a blank before it
    const Collection<clsCONTACT_GLD> contacts =
        clsCONTACT_GLD().OpenRecords(c.e, QStringLiteral(" 1"), custom, c.excludeCouple, QString());
    // One joined text compares ids, order and duplicates together; the rows with no contacts
    // expect an empty text.
    EXPECT_EQ(Keys(contacts, &clsCONTACT_GLD::CONTACT_ID).join(QLatin1Char(',')), QString::fromUtf8(c.contacts)) << "filter " << c.e;
    // Total takes the occasion with the same leading blank and must apply the same filter,
    // condition and couple rule as the list. It has no order argument.
    EXPECT_EQ(clsCONTACT_GLD().Total(c.e, QStringLiteral(" 1"), custom, c.excludeCouple), contacts.Count()) << "filter " << c.e;
}

// The wedding's contacts by name: 12 Hill Guest (no last name), 4 Mary and 3 Paul Abbott, 14 Dana
// Baker, 5 Ann Cole, 7 Beth and 6 Sam Dunn, 8 Grace Evans, 9 Leo Fox, 10 Tom Gray, 11 Rose Hill,
// 13 Oscar Lane, 2 Noah Smith (groom), 1 Emma Stone (bride), 17 Ivy and 16 Walter Young. Vera Quist
// (15) is a guest of the reception only.
INSTANTIATE_TEST_SUITE_P(
    Filters, GildedContactFilter,
    ::testing::Values(
        GildedContactCase{0, true, "", "12,4,3,14,5,7,6,8,9,10,11,13,2,1,17,16"},
        GildedContactCase{1, true, "", "4,3,9,13,17,16"},
        GildedContactCase{2, true, "", "12,5,8,10,11"},
        GildedContactCase{3, true, "", "7,6,2,1"},
        GildedContactCase{4, true, "", "12,4,3,14,5,8,11,2,1,17,16"},
        GildedContactCase{5, true, "", "7,6,9,10,13"},
        GildedContactCase{6, true, "", "12,4,3,5,8,11,17,16"},
        // the couple stays in the filters that are not about attendance
        GildedContactCase{7, true, "", "14,7,6,9,10,13,2,1"},
        GildedContactCase{8, true, "", "12,9"},
        GildedContactCase{9, true, "", "4,3,17,16"},
        GildedContactCase{10, true, "", "12,5,8,11"},
        GildedContactCase{11, true, "", ""},
        GildedContactCase{12, true, "", "12,4,3,5,8,11,17,16"},
        GildedContactCase{14, true, "", "12,4,3,8,9,11,13,17,16"},
        GildedContactCase{14, false, "", "12,4,3,8,9,11,13,2,1,17,16"},
        GildedContactCase{15, true, "", "4,3,9,13,17,16"},
        GildedContactCase{16, true, "", "12,8,11"},
        GildedContactCase{17, true, "", ""},
        GildedContactCase{17, false, "", "2,1"},
        GildedContactCase{18, true, "", "12,4,3,8,11,17,16"},
        GildedContactCase{19, true, "", "9,13"},
        GildedContactCase{20, true, "", "5"},
        GildedContactCase{21, true, "", "12,4,3,8,11,13,17,16"},
        GildedContactCase{21, false, "", "12,4,3,8,11,13,2,1,17,16"},
        GildedContactCase{22, true, "", "9"},
        GildedContactCase{23, true, "", "11,2,1,16"},
        GildedContactCase{24, true, "", "12,4,3,14,7,6,9,11,13,2,1,17,16"},
        GildedContactCase{25, true, "", "5,8,10"},
        GildedContactCase{26, true, "", "12,4,3,11,17,16"},
        GildedContactCase{27, true, "", "5,8"},
        GildedContactCase{28, true, "", "12,4,3,9,11,13,2,1,17,16"},
        GildedContactCase{29, true, "", "8"},
        GildedContactCase{30, true, "", "12,4,3,8,9,13,2,1,17,16"},
        GildedContactCase{31, true, "", "11"},
        GildedContactCase{32, true, "", "12,4,3,9,13,2,1,17,16"},
        GildedContactCase{33, true, "", "8,11"},
        GildedContactCase{35, true, "", "12,3,6,9,10,13,2,16"},
        GildedContactCase{36, true, "", "4,14,5,7,8,11,1,17"},
        GildedContactCase{41, true, "", "12,4,3,14,5,7,6,8,9,10,11,13,2,1,16"},
        GildedContactCase{42, true, "", "17"},
        GildedContactCase{999, true, "", "9,17"},
        // numbers without a filter list everybody
        GildedContactCase{34, true, "", "12,4,3,14,5,7,6,8,9,10,11,13,2,1,17,16"},
        GildedContactCase{1000, true, "", "12,4,3,14,5,7,6,8,9,10,11,13,2,1,17,16"},
        // the caller's condition replaces the filter, and the couple is left out of it when asked
        GildedContactCase{1, true, "OCCASION_TO_CONTACT.MEAL_ID = 2", "11"},
        GildedContactCase{1, false, "OCCASION_TO_CONTACT.MEAL_ID = 2", "11,1"}));

// For the tests that name their own occasion and filter instead of taking a table row.
class GildedContacts : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

TEST_F(GildedContacts, AContactIsReadWithWhatTheOccasionKeepsAboutThem)
{
    // Filter 31 lists contact 11 alone. The occasion comes without the leading blank here, so both
    // spellings are accepted.
    const Collection<clsCONTACT_GLD> travellers = clsCONTACT_GLD().OpenRecords(31, QStringLiteral("1"), QString(), true, QString());
    // Guards Item(1) below against an empty list.
    ASSERT_EQ(travellers.Count(), 1);
    const clsCONTACT_GLD& rose = travellers.Item(1);
    EXPECT_EQ(rose.CONTACT_ID, QStringLiteral("11"));
    EXPECT_EQ(rose.TITLE_TX, QStringLiteral("Mrs."));
    EXPECT_EQ(rose.FIRST_NM, QStringLiteral("Rose"));
    EXPECT_EQ(rose.MIDDLE_NM, QStringLiteral("Anne"));
    EXPECT_EQ(rose.LAST_NM, QStringLiteral("Hill"));
    EXPECT_EQ(rose.SUFFIX_TX, QString());
    EXPECT_EQ(rose.NICK_NM, QString());
    EXPECT_EQ(rose.ADDRESS_TX, QStringLiteral("5 River Way\r\nPeoria, IL 61602"));
    EXPECT_EQ(rose.PHONE_TX, QStringLiteral("555-0113"));
    EXPECT_EQ(rose.EMAIL_TX, QStringLiteral("rose.o'hill@example.com"));
    EXPECT_EQ(rose.FRIEND_OF_CD, 2);
    // Worked out from the code just above: 2 stands for the groom's side.
    EXPECT_EQ(rose.FRIEND_OF_TX(), QStringLiteral("Groom"));
    EXPECT_EQ(rose.AB_LIST_CD, QStringLiteral("A"));
    EXPECT_EQ(rose.ROLE_ID, QStringLiteral("3"));
    EXPECT_EQ(rose.ROLE_TX, QStringLiteral("Maid of Honor"));
    EXPECT_EQ(rose.GUEST_OF_ID, QString());
    EXPECT_EQ(rose.OUT_OF_TOWNER_FG, QStringLiteral("N"));
    EXPECT_EQ(rose.NOTES_TX, QString());
    EXPECT_EQ(rose.INVITE_ID, QStringLiteral("6"));
    EXPECT_EQ(rose.INVITE_RSVP_ID, QStringLiteral("6"));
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
    EXPECT_EQ(rose.FLIGHT_ID, QStringLiteral("1"));
    EXPECT_EQ(rose.FLIGHT_NB, QStringLiteral("455"));
    EXPECT_EQ(rose.FLIGHT_NM, QStringLiteral("United 455"));
    EXPECT_EQ(rose.DEPARTS_AIRPORT_NM, QStringLiteral("ORD"));
    // Flight times are kept as text in the form year-month-day and time, not as a date type, so an
    // exact text comparison works.
    EXPECT_EQ(rose.DEPARTS_DT, QStringLiteral("2026-06-18 09:15:00"));
    EXPECT_EQ(rose.ARRIVES_AIRPORT_NM, QStringLiteral("PDX"));
    EXPECT_EQ(rose.ARRIVES_DT, QStringLiteral("2026-06-18 11:40:00"));
    EXPECT_EQ(rose.HOTEL_ID, QStringLiteral("2"));
    EXPECT_EQ(rose.HOTEL_NB, QStringLiteral("H2"));
    EXPECT_EQ(rose.HOTEL_NM, QStringLiteral("Riverside Inn"));
    EXPECT_EQ(rose.SORT_ORDER_NB, QStringLiteral("11"));
    EXPECT_EQ(rose.FULL_NAME(), QStringLiteral("Mrs. Rose Anne Hill"));
    // The stored flag N has two derived forms, the word No and the number 0.
    EXPECT_EQ(rose.OUT_OF_TOWNER_FG_Text(), QStringLiteral("No"));
    EXPECT_EQ(rose.OUT_OF_TOWNER_FG_VALUE(), 0);
}

TEST_F(GildedContacts, EachOccasionListsItsOwnGuests)
{
    const Collection<clsCONTACT_GLD> reception = clsCONTACT_GLD().OpenRecords(0, QStringLiteral("2"), QString(), true, QString());
    // Contact 15 belongs to this occasion and not to the first, while 3 and 5 belong to both.
    EXPECT_EQ(Keys(reception, &clsCONTACT_GLD::CONTACT_ID).join(QLatin1Char(',')), QStringLiteral("3,5,15"));
    // Item(1) is contact 3, whose invitation is 20 here but 1 in the first occasion. Reading the
    // invitation without regard to the occasion would give the wrong one.
    EXPECT_EQ(reception.Item(1).INVITE_ID, QStringLiteral("20"));
    EXPECT_EQ(reception.Item(1).DINING_TABLE_NM, QStringLiteral("Reception Table"));
    // An occasion without guests gives an empty list and a count of 0.
    EXPECT_EQ(clsCONTACT_GLD().OpenRecords(0, QStringLiteral("6"), QString(), true, QString()).Count(), 0);
    EXPECT_EQ(clsCONTACT_GLD().Total(0, QStringLiteral("6"), QString(), true), 0);
}

TEST_F(GildedContacts, AContactWithoutFriendOfCodeDoesNotEmptyTheList)
{
    const Collection<clsCONTACT_GLD> all = clsCONTACT_GLD().OpenRecords(0, QStringLiteral("1"), QString(), true, QString());
    // All sixteen are listed although the fourth has no code: reading continues past that record.
    ASSERT_EQ(all.Count(), 16);
    EXPECT_EQ(all.Item(4).LAST_NM, QStringLiteral("Baker"));
    EXPECT_EQ(all.Item(4).FRIEND_OF_CD, 0);
    // The code 0 has no word, so the text is empty.
    EXPECT_EQ(all.Item(4).FRIEND_OF_TX(), QString());
    // The missing code is reported once for the list.
    ASSERT_EQ(Ui().shown.size(), 1u);
}

TEST_F(GildedContacts, OpenRecordLooksInTheOccasionGivenElseTheOneLastOpen)
{
    clsCONTACT_GLD vera;
    // The fifth argument names the occasion, so the registry setting is not needed for this
    // lookup.
    vera.OpenRecord(QStringLiteral("15"), QString(), QString(), QString(), QStringLiteral("2"));
    EXPECT_EQ(vera.FULL_NAME(), QStringLiteral("Ms. Vera Quist"));
    EXPECT_EQ(vera.INVITE_ID, QStringLiteral("21"));

    // Stands for the occasion last open. The calls below leave out the fifth argument and
    // therefore search in occasion 1.
    gRegistry().SaveValue(kAvuGldKey, QStringLiteral("OCCASION_ID"), QStringLiteral("1"));
    // A new object, so that an empty CONTACT_ID after the first lookup can only mean that nothing
    // was read.
    clsCONTACT_GLD c;
    c.OpenRecord(QStringLiteral("15"), QString(), QString(), QString());
    EXPECT_EQ(c.CONTACT_ID, QString()); // not a guest of the wedding
    c.OpenRecord(QStringLiteral("3"), QString(), QString(), QString());
    // Invitation 1 shows that the saved occasion was used; in occasion 2 the same contact has
    // invitation 20.
    EXPECT_EQ(c.INVITE_ID, QStringLiteral("1"));
    // With both a contact and a host given, the host decides: the result is contact 12, the guest
    // of 11, and not contact 3.
    c.OpenRecord(QStringLiteral("3"), QString(), QString(), QStringLiteral("11"));
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("12"));
    EXPECT_EQ(c.FirstLast(), QStringLiteral("Hill Guest"));
    EXPECT_EQ(c.GUEST_OF_FULL_NM(), QStringLiteral("Rose Hill"));
    // The apostrophe in the address must not break the lookup.
    c.OpenRecord(QString(), QString(), QStringLiteral("rose.o'hill@example.com"), QString());
    EXPECT_EQ(c.CONTACT_ID, QStringLiteral("11"));
    c.OpenRecord(QString(), QStringLiteral("1"), QString(), QString());
    EXPECT_EQ(c.FIRST_NM, QStringLiteral("Emma"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(GildedContacts, WithoutAnOccasionNothingIsLookedUpAndNothingIsShown)
{
    // An empty text, blanks only, and text that is more than a number: none of them counts as an
    // occasion. Contact 3 is a guest of occasions 1 and 2, so finding nobody is due to the setting
    // and not to the key.
    for (const QString& setting : {QString(), QStringLiteral("   "), QStringLiteral("1 OR 1=1")}) {
        gRegistry().SaveValue(kAvuGldKey, QStringLiteral("OCCASION_ID"), setting);
        // Created anew in each pass, so a contact read under one setting could not hide the result
        // of the next.
        clsCONTACT_GLD c;
        c.OpenRecord(QStringLiteral("3"), QString(), QString(), QString());
        // The setting is added to the failure text because the three passes share this line.
        EXPECT_EQ(c.CONTACT_ID, QString()) << qPrintable(setting);
    }
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(GildedContactTexts, FriendOfAndOutOfTownWords)
{
    clsCONTACT_GLD c;
    // Codes 1 to 3 have words; 0 and 4, on either side of that range, give an empty text.
    for (const auto& [code, text] : std::vector<std::pair<int, const char*>>{{0, ""}, {1, "Bride"}, {2, "Groom"}, {3, "Both of us"}, {4, ""}}) {
        c.FRIEND_OF_CD = code;
        EXPECT_EQ(c.FRIEND_OF_TX(), QString::fromUtf8(text));
    }
    // The flag is compared with regard to case: a small y counts as No.
    c.OUT_OF_TOWNER_FG = QStringLiteral("y");
    EXPECT_EQ(c.OUT_OF_TOWNER_FG_Text(), QStringLiteral("No"));
    // Writing -1 stores Y, but reading gives 1, so the number does not come back as it was
    // written. Compare with 0 rather than with the value passed in.
    c.SetOUT_OF_TOWNER_FG_VALUE(-1);
    EXPECT_EQ(c.OUT_OF_TOWNER_FG, QStringLiteral("Y"));
    EXPECT_EQ(c.OUT_OF_TOWNER_FG_Text(), QStringLiteral("Yes"));
    EXPECT_EQ(c.OUT_OF_TOWNER_FG_VALUE(), 1);
    c.SetOUT_OF_TOWNER_FG_VALUE(0);
    EXPECT_EQ(c.OUT_OF_TOWNER_FG, QStringLiteral("N"));
}

} // namespace
