#include "sources/clsINVITE.h"
#include "sources/clsINVITE_GLD.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

struct InviteFilterCase {
    int e;
    const char* households; // INVITE_IDs in display-name order
};

void PrintTo(const InviteFilterCase& c, std::ostream* os)
{
    *os << FilterCaseName(c.e);
}

class HearthInvitationFilter : public ::testing::TestWithParam<InviteFilterCase> {
protected:
    SiblingDatabases databases;
};

TEST_P(HearthInvitationFilter, ListsAndCountsOneRowPerPrimaryContact)
{
    const InviteFilterCase c = GetParam();
    const Collection<clsINVITE> invites = clsINVITE().OpenRecords(c.e, true, QString());
    EXPECT_EQ(Keys(invites, &clsINVITE::INVITE_ID).join(QLatin1Char(',')), QString::fromUtf8(c.households)) << "filter " << c.e;
    EXPECT_EQ(clsINVITE().Total(c.e), invites.Count()) << "filter " << c.e;
}

// Households by display name: 1 Abbott, 2 Cole, 3 Dunn (two primary contacts), 4 Evans (none, so
// never listed), 5 Fox, 6 Gray, 7 Hill, 8 Ito, 10 Nash, 9 Young.
INSTANTIATE_TEST_SUITE_P(
    Filters, HearthInvitationFilter,
    ::testing::Values(InviteFilterCase{0, "1,2,3,3,5,6,7,8,10,9"}, InviteFilterCase{1, "1,2,5,7,8,10,9"},
                      InviteFilterCase{2, "3,3,6"}, InviteFilterCase{3, "1,5,7,10,9"}, InviteFilterCase{4, "2,8"},
                      InviteFilterCase{5, "1,5,10,9"}, InviteFilterCase{6, "2,6,7"}, InviteFilterCase{7, "3,3,8"},
                      InviteFilterCase{8, "5"}, InviteFilterCase{9, "1,3,3,5,7,8,10,9"}, InviteFilterCase{10, "2,6"},
                      InviteFilterCase{11, "1,5,10,9"}, InviteFilterCase{12, "2,7"}, InviteFilterCase{13, "8"},
                      InviteFilterCase{14, "1,5,7,8,10,9"}, InviteFilterCase{15, "2"},
                      InviteFilterCase{16, "1,2,7,10,9"}, InviteFilterCase{17, "3,3,5,6,8"},
                      InviteFilterCase{18, "1,2,7,10,9"}, InviteFilterCase{19, "5,8"}));

class GildedInvitationFilter : public ::testing::TestWithParam<InviteFilterCase> {
protected:
    SiblingDatabases databases;
};

TEST_P(GildedInvitationFilter, ListsAndCountsTheOccasionsHouseholds)
{
    const InviteFilterCase c = GetParam();
    // the main window passes the occasion with a blank before it
    const Collection<clsINVITE_GLD> invites = clsINVITE_GLD().OpenRecords(c.e, QStringLiteral(" 1"), QString(), true);
    EXPECT_EQ(Keys(invites, &clsINVITE_GLD::INVITE_ID).join(QLatin1Char(',')), QString::fromUtf8(c.households)) << "filter " << c.e;
    EXPECT_EQ(clsINVITE_GLD().Total(c.e, QStringLiteral(" 1")), invites.Count()) << "filter " << c.e;
}

// The wedding's households: 1 Abbott, 2 Cole, 3 Dunn (two primary contacts), 4 Evans (none),
// 8 Fox, 5 Gray, 6 Hill, 7 Young; the reception's (20 to 22) never show.
INSTANTIATE_TEST_SUITE_P(
    Filters, GildedInvitationFilter,
    ::testing::Values(InviteFilterCase{0, "1,2,3,3,8,5,6,7"}, InviteFilterCase{1, "1,2,6,7"},
                      InviteFilterCase{2, "3,3,8,5"}, InviteFilterCase{3, "1,6"}, InviteFilterCase{4, "2,7"},
                      InviteFilterCase{5, "1,8,7"}, InviteFilterCase{6, "2,5,6"}, InviteFilterCase{7, "3,3"},
                      InviteFilterCase{8, "8"}, InviteFilterCase{9, "1,3,3,8,6,7"}, InviteFilterCase{10, "2,5"},
                      InviteFilterCase{11, "1,2,6,7"}, InviteFilterCase{12, "3,3,8,5"}));

class Invitations : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

TEST_F(Invitations, AHouseholdIsReadWithItsPrimaryContactsAddress)
{
    clsINVITE dunn;
    ASSERT_TRUE(dunn.OpenRecord(QStringLiteral("3")));
    EXPECT_EQ(dunn.INVITE_ID, QStringLiteral("3"));
    EXPECT_EQ(dunn.INVITE_RSVP_ID, QStringLiteral("104"));
    EXPECT_EQ(dunn.DISPLAY_AS_TX, QStringLiteral("Dunn Family"));
    EXPECT_EQ(dunn.OUTER_ENVELOPE_TX, QStringLiteral("Mr. and Mrs. Sam Dunn\r\nMiss Lucy Dunn"));
    EXPECT_EQ(dunn.INNER_ENVELOPE_TX, QStringLiteral("Sam, Beth and Lucy"));
    EXPECT_EQ(dunn.OUTER_ENVELOPE_ADDRESS_TX, QStringLiteral("30 Pine Lane\r\nDecatur, IL 62521"));
    EXPECT_EQ(dunn.OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF(), QStringLiteral("30 Pine Lane, Decatur, IL 62521"));

    clsINVITE_GLD hill;
    ASSERT_TRUE(hill.OpenRecord(QStringLiteral("6")));
    EXPECT_EQ(hill.INVITE_RSVP_ID, QStringLiteral("6"));
    EXPECT_EQ(hill.DISPLAY_AS_TX, QStringLiteral("Hill, Mrs. Rose and Guest"));
    EXPECT_EQ(hill.OUTER_ENVELOPE_TX, QStringLiteral("Mrs. Rose Anne Hill"));
    EXPECT_EQ(hill.INNER_ENVELOPE_TX, QStringLiteral("Mrs. Hill and Guest"));
    EXPECT_EQ(hill.OUTER_ENVELOPE_ADDRESS_TX, QStringLiteral("5 River Way\r\nPeoria, IL 61602"));
    EXPECT_EQ(hill.OUTER_ENVELOPE_ADDRESS_NO_CRLF(), QStringLiteral("5 River Way, Peoria, IL 61602"));

    // any occasion's household
    ASSERT_TRUE(hill.OpenRecord(QStringLiteral("21")));
    EXPECT_EQ(hill.DISPLAY_AS_TX, QStringLiteral("Quist, Ms. Vera"));
}

TEST_F(Invitations, AListedHouseholdCarriesEveryField)
{
    const Collection<clsINVITE> young = clsINVITE().OpenRecords(0, true, QStringLiteral("INVITE.INVITE_ID = 9"));
    ASSERT_EQ(young.Count(), 1);
    EXPECT_EQ(young.Item(1).INVITE_RSVP_ID, QStringLiteral("109"));
    EXPECT_EQ(young.Item(1).DISPLAY_AS_TX, QStringLiteral("Young, Judge Walter"));
    EXPECT_EQ(young.Item(1).OUTER_ENVELOPE_TX, QStringLiteral("The Honorable Walter Young, Sr."));
    EXPECT_EQ(young.Item(1).INNER_ENVELOPE_TX, QStringLiteral("Judge Young and Ivy"));
    EXPECT_EQ(young.Item(1).OUTER_ENVELOPE_ADDRESS_TX, QStringLiteral("PO Box 7\r\n"));
    EXPECT_EQ(young.Item(1).OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF(), QStringLiteral("PO Box 7,"));

    const Collection<clsINVITE_GLD> abbott = clsINVITE_GLD().OpenRecords(0, QStringLiteral("1"), QStringLiteral("INVITE.INVITE_ID = 1"), true);
    ASSERT_EQ(abbott.Count(), 1);
    EXPECT_EQ(abbott.Item(1).INVITE_RSVP_ID, QStringLiteral("5"));
    EXPECT_EQ(abbott.Item(1).DISPLAY_AS_TX, QStringLiteral("Abbott, Mr. and Mrs. Paul"));
    EXPECT_EQ(abbott.Item(1).OUTER_ENVELOPE_TX, QStringLiteral("Mr. and Mrs. Paul Abbott"));
    EXPECT_EQ(abbott.Item(1).INNER_ENVELOPE_TX, QStringLiteral("Mr. and Mrs. Abbott"));
    EXPECT_EQ(abbott.Item(1).OUTER_ENVELOPE_ADDRESS_TX, QStringLiteral("12 Oak Street\r\nSpringfield, IL 62701"));
}

TEST_F(Invitations, ACustomConditionReplacesTheFilterButKeepsThePrimaryContact)
{
    const Collection<clsINVITE> hill = clsINVITE().OpenRecords(5, true, QStringLiteral("INVITE.INVITE_ID = 7"));
    EXPECT_EQ(Keys(hill, &clsINVITE::INVITE_ID), QStringList{QStringLiteral("7")});
    EXPECT_EQ(hill.Item(1).OUTER_ENVELOPE_ADDRESS_TX, QStringLiteral("5 River Way\r\nPeoria, IL 61602"));

    const Collection<clsINVITE_GLD> gray =
        clsINVITE_GLD().OpenRecords(1, QStringLiteral("1"), QStringLiteral("CONTACT.LAST_NM = 'Gray'"), true);
    EXPECT_EQ(Keys(gray, &clsINVITE_GLD::INVITE_ID), QStringList{QStringLiteral("5")});
    EXPECT_EQ(gray.Item(1).OUTER_ENVELOPE_ADDRESS_TX, QString());
}

TEST_F(Invitations, HouseholdsMayComeByReplyNumber)
{
    const Collection<clsINVITE> byReply = clsINVITE().OpenRecords(0, false, QString());
    EXPECT_EQ(Keys(byReply, &clsINVITE::INVITE_ID).join(QLatin1Char(',')), QStringLiteral("2,5,3,3,1,6,7,8,9,10"));
    const Collection<clsINVITE_GLD> gilded = clsINVITE_GLD().OpenRecords(0, QStringLiteral("1"), QString(), false);
    EXPECT_EQ(Keys(gilded, &clsINVITE_GLD::INVITE_ID).join(QLatin1Char(',')), QStringLiteral("2,5,3,3,1,6,7,8"));
}

TEST_F(Invitations, OpenRecordReadsNothingWithoutKeyPrimaryContactOrRow)
{
    clsINVITE invite;
    ASSERT_TRUE(invite.OpenRecord(QStringLiteral("1")));
    EXPECT_FALSE(invite.OpenRecord(QString()));
    EXPECT_FALSE(invite.OpenRecord(QStringLiteral("4"))); // no primary contact
    EXPECT_FALSE(invite.OpenRecord(QStringLiteral("404")));
    EXPECT_EQ(invite.INVITE_ID, QStringLiteral("1"));
    EXPECT_EQ(invite.DISPLAY_AS_TX, QStringLiteral("Abbott, Mr. and Mrs. Paul"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(Invitations, AnOccasionThatIsGoneIsCountedButNotListed)
{
    EXPECT_EQ(clsINVITE_GLD().Total(0, QStringLiteral("99")), 1);
    EXPECT_EQ(clsINVITE_GLD().OpenRecords(0, QStringLiteral("99"), QString(), true).Count(), 0);
    EXPECT_EQ(clsINVITE_GLD().Total(0, QStringLiteral("2")), 3);
}

TEST(InvitationCounts, AHearthCountThatFailsSaysSoAndAGildedOneStaysSilent)
{
    SiblingDatabases databases(QStringLiteral("hearth_notent"), QStringLiteral("gilded_notent"));
    EXPECT_EQ(clsINVITE().Total(0), 0);
    EXPECT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(clsINVITE_GLD().Total(0, QStringLiteral("1")), 0);
    EXPECT_EQ(Ui().shown.size(), 1u);
}

} // namespace
