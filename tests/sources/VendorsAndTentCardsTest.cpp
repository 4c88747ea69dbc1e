/*
 * Checks how vendors and tent cards are read from the two planner databases, in which order they
 * come, and how counts relate to lists. The fixture points both connections at test databases
 * before a test body runs. The body then calls OpenRecords on a temporary record object, compares
 * key fields with the expected order, and compares Total with a fixed number, because a count may
 * exceed its list. The last test does without the fixture, since it needs databases that have no
 * tent cards.
 */
#include "sources/clsTENTCARD.h"
#include "sources/clsTENTCARD_GLD.h"
#include "sources/clsVENDOR.h"
#include "sources/clsVENDOR_GLD.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so the connections are set up before the
// body and closed again after it.
class VendorsAndTentCards : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

TEST_F(VendorsAndTentCards, HearthVendorsByNameWithTheirAddressOnOneLine)
{
    const Collection<clsVENDOR> vendors = clsVENDOR().OpenRecords();
    EXPECT_EQ(Keys(vendors, &clsVENDOR::VENDOR_NM),
              (QStringList{"Amber Photography", "Cake Castle", "Petal Pushers", "Sound Waves DJ"}));
    EXPECT_EQ(clsVENDOR().Total(), 4);
    QStringList lines;
    for (const clsVENDOR& v : vendors)
        lines.append(v.ADDRESS_TX_NO_CRLF());
    // The lines follow the name order above. Commas at either end of an address are kept, as in ",
    // 15 Baker Street,", and a vendor without an address gives an empty text.
    EXPECT_EQ(lines, (QStringList{"7 Lens Lane, Chatham, IL 62629", ", 15 Baker Street,",
                                  "200 Garden Row, Springfield, IL 62701", ""}));
    // Item counts from 1, so Item(3) is the third name in the list, Petal Pushers.
    const clsVENDOR& petals = vendors.Item(3);
    EXPECT_EQ(petals.VENDOR_ID, QStringLiteral("1"));
    EXPECT_EQ(petals.CITY_TX, QStringLiteral("Springfield"));
    EXPECT_EQ(petals.STATE_TX, QStringLiteral("IL"));
    EXPECT_EQ(petals.ZIP_TX, QStringLiteral("62701"));
    EXPECT_EQ(petals.COUNTRY_TX, QStringLiteral("USA"));
    EXPECT_EQ(petals.CONTACT_NM, QStringLiteral("Iris Bloom"));
    EXPECT_EQ(vendors.Item(4).CONTACT_NM, QString());
}

TEST_F(VendorsAndTentCards, GildedVendorsByCategoryForTheBookOrAnOccasion)
{
    // An empty occasion asks for the whole vendor book. The order is category first, then name:
    // Bouquet Bar comes before Petal Pushers among the florists.
    const Collection<clsVENDOR_GLD> all = clsVENDOR_GLD().OpenRecords(QString());
    // the vendor whose category is unknown is counted, not listed
    EXPECT_EQ(Keys(all, &clsVENDOR_GLD::VENDOR_NM), (QStringList{"Fine Foods", "Bouquet Bar", "Petal Pushers", "Amber Photography"}));
    EXPECT_EQ(Keys(all, &clsVENDOR_GLD::VENDOR_CATEGORY_TX), (QStringList{"Caterer", "Florist", "Florist", "Photographer"}));
    EXPECT_EQ(clsVENDOR_GLD().Total(), 5);
    EXPECT_EQ(all.Item(1).VENDOR_ID, QStringLiteral("2"));
    EXPECT_EQ(all.Item(1).CONTACT_NM, QStringLiteral("Chef Marco"));
    EXPECT_EQ(all.Item(1).VENDOR_CATEGORY_ID, QStringLiteral("2"));
    EXPECT_EQ(all.Item(1).ADDRESS_TX_NO_CRLF(), QStringLiteral("8 Market Square, Springfield, IL 62701,"));

    // a vendor booked twice is listed and counted twice
    EXPECT_EQ(Keys(clsVENDOR_GLD().OpenRecords(QStringLiteral("1")), &clsVENDOR_GLD::VENDOR_ID), (QStringList{"2", "2", "1"}));
    // The count is 4 while the list above has three entries, so Total cannot stand in for the
    // length of the list.
    EXPECT_EQ(clsVENDOR_GLD().TotalByOccasion(QStringLiteral("1")), 4);
    EXPECT_EQ(Keys(clsVENDOR_GLD().OpenRecords(QStringLiteral("2")), &clsVENDOR_GLD::VENDOR_ID), (QStringList{"5", "3"}));
    EXPECT_EQ(clsVENDOR_GLD().TotalByOccasion(QStringLiteral("6")), 0);
}

TEST_F(VendorsAndTentCards, TentCardsByTableNumberThenSortText)
{
    ASSERT_TRUE(clsTENTCARD().TablesExists());
    const Collection<clsTENTCARD> cards = clsTENTCARD().OpenRecords();
    EXPECT_EQ(Keys(cards, &clsTENTCARD::TENTCARD_ID), (QStringList{"3", "4", "2", "1", "5"}));
    // the card whose table is gone is counted, not listed
    EXPECT_EQ(clsTENTCARD().Total(), 6);
    // The table's id (1) and its number (2) differ here, so reading one for the other would fail
    // the checks below.
    const clsTENTCARD& mary = cards.Item(3);
    EXPECT_EQ(mary.TENTCARD_TX, QStringLiteral("Mrs. Mary Abbott"));
    EXPECT_EQ(mary.TENTCARD_SORT_TX, QStringLiteral("Abbott Mary"));
    EXPECT_EQ(mary.DINING_TABLE_ID, QStringLiteral("1"));
    EXPECT_EQ(mary.DINING_TABLE_NB, QStringLiteral("2"));
    EXPECT_EQ(mary.DINING_TABLE_NM, QStringLiteral("Roses"));

    ASSERT_TRUE(clsTENTCARD_GLD().TablesExists());
    const Collection<clsTENTCARD_GLD> wedding = clsTENTCARD_GLD().OpenRecords(QStringLiteral("1"));
    EXPECT_EQ(Keys(wedding, &clsTENTCARD_GLD::TENTCARD_ID), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(Keys(wedding, &clsTENTCARD_GLD::DINING_TABLE_NM), (QStringList{"Head Table", "Roses", "Roses"}));
    EXPECT_EQ(clsTENTCARD_GLD().Total(QStringLiteral("1")), 3);
    EXPECT_EQ(Keys(clsTENTCARD_GLD().OpenRecords(QStringLiteral("2")), &clsTENTCARD_GLD::TENTCARD_TX), QStringList{"Ms. Vera Quist"});
    EXPECT_EQ(clsTENTCARD_GLD().Total(QStringLiteral("2")), 1);
}

TEST(TentCardsMissing, ADatabaseWithoutTentCardsIsDetectedQuietly)
{
    // Replaces the default database names for this test only; the destructor closes both
    // connections at the end of the body.
    SiblingDatabases older(QStringLiteral("hearth_notent"), QStringLiteral("gilded_notent"));
    EXPECT_FALSE(clsTENTCARD().TablesExists());
    EXPECT_FALSE(clsTENTCARD_GLD().TablesExists());
    EXPECT_EQ(clsTENTCARD().Total(), 0);
    EXPECT_EQ(clsTENTCARD_GLD().Total(QStringLiteral("1")), 0);
    EXPECT_TRUE(Ui().shown.empty());
}

} // namespace
