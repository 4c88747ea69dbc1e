#include "sources/clsCLIENT.h"
#include "sources/clsOCCASION.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

class PlannerBook : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

TEST_F(PlannerBook, OccasionsComeByDateThenNameWithTheirClient)
{
    const auto occasions = clsOCCASION().OpenRecords();
    ASSERT_TRUE(occasions.has_value());
    QStringList captions;
    for (const clsOCCASION& o : *occasions)
        captions.append(o.CLIENT_NM_OCCASION_TX());
    // an occasion without a date sorts first; the one whose contract lost its client is absent
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Brown, Open House"), QStringLiteral("Acme Corp, Gala"),
                                     QStringLiteral("Smith, Reception"), QStringLiteral("Smith, Wedding"),
                                     QStringLiteral("Acme Corp, Autumn Dinner")}));
}

TEST_F(PlannerBook, AnOccasionIsReadWithItsContractAndClient)
{
    clsOCCASION wedding;
    wedding.OpenRecord(QStringLiteral("1"));
    EXPECT_EQ(wedding.OCCASION_ID, QStringLiteral("1"));
    EXPECT_EQ(wedding.OCCASION_TX, QStringLiteral("Wedding"));
    EXPECT_EQ(wedding.OCCASION_START_DT, QStringLiteral("2026-06-20"));
    EXPECT_EQ(wedding.OCCASION_END_DT, QStringLiteral("2026-06-20"));
    EXPECT_EQ(wedding.CONTRACT_ID, QStringLiteral("1"));
    EXPECT_EQ(wedding.CONTRACT_NB, QStringLiteral("C-1001"));
    EXPECT_EQ(wedding.CLIENT_ID, QStringLiteral("1"));
    EXPECT_EQ(wedding.CLIENT_NM, QStringLiteral("Smith"));
    EXPECT_EQ(wedding.CLIENT_STATUS_ID, QStringLiteral("1"));

    clsOCCASION lost;
    lost.OpenRecord(QStringLiteral("4"));
    lost.OpenRecord(QString());
    EXPECT_EQ(lost.OCCASION_TX, QString());
    lost.CLIENT_NM = QStringLiteral("Smith");
    EXPECT_EQ(lost.CLIENT_NM_OCCASION_TX(), QStringLiteral("Smith, "));
}

TEST_F(PlannerBook, ClientsAreCountedAndListedByStatus)
{
    struct Case {
        int e;
        int total;
        QStringList listed;
    };
    // clients 5 and 6 have a status or type the dictionaries do not know: counted, never listed
    const std::vector<Case> cases{{0, 6, {"2", "3", "4", "1"}}, {1, 3, {"2", "1"}}, {2, 1, {"3"}},
                                  {3, 1, {"4"}},                 {4, 6, {"2", "3", "4", "1"}}, {-1, 6, {"2", "3", "4", "1"}}};
    for (const Case& c : cases) {
        const auto clients = clsCLIENT().OpenRecords(c.e, QString(), QStringLiteral("CLIENT_NM"));
        ASSERT_TRUE(clients.has_value());
        EXPECT_EQ(Keys(*clients, &clsCLIENT::CLIENT_ID), c.listed) << "status " << c.e;
        EXPECT_EQ(clsCLIENT().Total(c.e, QString()), c.total) << "status " << c.e;
    }
    EXPECT_EQ(clsCLIENT().Total(0, QStringLiteral("CLIENT.CLIENT_NM Like 'S%'")), 1);
}

TEST_F(PlannerBook, AClientCarriesAddressesTypeAndStatus)
{
    const auto smith = clsCLIENT().OpenRecords(0, QStringLiteral("CLIENT.CLIENT_ID = 1"), QStringLiteral("CLIENT_NM"));
    ASSERT_TRUE(smith.has_value());
    ASSERT_EQ(smith->Count(), 1);
    const clsCLIENT& c = smith->Item(1);
    EXPECT_EQ(c.CLIENT_NM, QStringLiteral("Smith"));
    EXPECT_EQ(c.CONTACT_NM, QStringLiteral("Noah Smith"));
    EXPECT_EQ(c.BILLING_CONTACT_NM, QStringLiteral("Helen Smith"));
    EXPECT_EQ(c.MAILING_ADDRESS_TX_NO_CRLF(), QStringLiteral("1 Main Street, Townsville"));
    EXPECT_EQ(c.BILLING_ADDRESS_TX_NO_CRLF(), QStringLiteral("PO Box 12, Townsville,"));
    EXPECT_EQ(c.PHONE_TX, QStringLiteral("555-0301"));
    EXPECT_EQ(c.MOBILE_TX, QStringLiteral("555-0302"));
    EXPECT_EQ(c.WORK_TX, QStringLiteral("555-0303"));
    EXPECT_EQ(c.FAX_TX, QString());
    EXPECT_EQ(c.EMAIL_TX, QStringLiteral("smith@example.com"));
    EXPECT_EQ(c.WEB_SITE_TX, QString());
    EXPECT_EQ(c.CLIENT_TYPE_ID, QStringLiteral("1"));
    EXPECT_EQ(c.CLIENT_TYPE_TX, QStringLiteral("Individual"));
    EXPECT_EQ(c.CLIENT_STATUS_ID, QStringLiteral("1"));
    EXPECT_EQ(c.CLIENT_STATUS_TX, QStringLiteral("Active"));
    EXPECT_EQ(c.NOTES_TX, QStringLiteral("Wedding and reception"));

    // A lone line feed breaks the line on the label, so the one-line form shows it as a comma too.
    const auto lee = clsCLIENT().OpenRecords(3, QString(), QStringLiteral("CLIENT_NM"));
    EXPECT_EQ(lee->Item(1).MAILING_ADDRESS_TX_NO_CRLF(), QStringLiteral("3 Bay Street, Seaview"));
}

TEST_F(PlannerBook, AListThatFailsGivesNoListAndSaysWhy)
{
    EXPECT_FALSE(clsCLIENT().OpenRecords(0, QString(), QString()).has_value());
    EXPECT_EQ(Ui().shown.size(), 1u);
    SiblingDatabases noPlanner(QStringLiteral("hearth_notent"), QStringLiteral("gilded_notent"));
    EXPECT_FALSE(clsOCCASION().OpenRecords().has_value());
    EXPECT_EQ(Ui().shown.size(), 2u);
}

} // namespace
