#include "core/Globals.h"
#include "platform/RegistryHelper.h"
#include "sources/clsGIFT.h"
#include "sources/clsGIFT_GLD.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

class Gifts : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

// "gift|giver|envelope|one-line address" for each gift, in list order.
template <class Gift>
QStringList Lines(const Collection<Gift>& gifts)
{
    QStringList lines;
    for (const Gift& g : gifts)
        lines.append(QStringList{g.GIFT_TX, g.GIFT_GIVER_NM, g.OUTER_ENVELOPE_TX, g.OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF()}.join(QLatin1Char('|')));
    return lines;
}

TEST_F(Gifts, HearthGiftsComeWithTheirGiverByGiver)
{
    const Collection<clsGIFT> gifts = clsGIFT().OpenRecords(0, QString());
    // gifts without event (6) or whose event is gone (7) are left out; a giver who is gone (4),
    // or no giver at all (9), gives empty texts and sorts first
    EXPECT_EQ(Lines(gifts),
              (QStringList{QStringLiteral("Picture frame|||"), QStringLiteral("Card|||"),
                           QStringLiteral("Stand mixer|Abbott, Mary|Mrs. Mary Abbott|12 Oak Street, Springfield, IL 62701"),
                           QStringLiteral("Crystal vase|Abbott, Paul James|Mr. Paul James Abbott|12 Oak Street, Springfield, IL 62701"),
                           QStringLiteral("Cookbook|Cole, Dr. Ann|Dr. Ann B Cole, Jr|4 Harbor Road, Portland, ME 04101"),
                           QStringLiteral("Towel set|Dunn Family|Mr. and Mrs. Sam Dunn\r\nMiss Lucy Dunn|30 Pine Lane, Decatur, IL 62521"),
                           QStringLiteral("Bottle of wine|Hill, Rose Anne|Mrs. Rose Anne Hill|5 River Way, Peoria, IL 61602")}));
    EXPECT_EQ(clsGIFT().Total(0, QString()), 7);

    const clsGIFT& mixer = gifts.Item(3);
    EXPECT_EQ(mixer.GIFT_ID, QStringLiteral("1"));
    EXPECT_EQ(mixer.EVENT_ID, QStringLiteral("2"));
    EXPECT_EQ(mixer.EVENT_TX, QStringLiteral("Bridal Shower"));
    EXPECT_EQ(mixer.INVITE_ID, QStringLiteral("1"));
    EXPECT_EQ(mixer.CONTACT_ID, QStringLiteral("4"));
    EXPECT_EQ(mixer.THANK_YOU_SENT_FG, QStringLiteral("Y"));
    EXPECT_EQ(mixer.NOTES_TX, QStringLiteral("Red"));
    EXPECT_EQ(mixer.OUTER_ENVELOPE_ADDRESS_TX, QStringLiteral("12 Oak Street\r\nSpringfield, IL 62701"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(Gifts, HearthFiltersAndTheEventClause)
{
    const auto ids = [](int e, const QString& clause) { return Keys(clsGIFT().OpenRecords(e, clause), &clsGIFT::GIFT_ID); };
    EXPECT_EQ(ids(1, QString()), (QStringList{"4", "1", "5"}));
    EXPECT_EQ(clsGIFT().Total(1, QString()), 3);
    EXPECT_EQ(ids(2, QString()), (QStringList{"9", "3", "2", "8"}));
    EXPECT_EQ(clsGIFT().Total(2, QString()), 4);
    EXPECT_EQ(ids(3, QString()).size(), 7);
    EXPECT_EQ(clsGIFT().Total(3, QString()), 7);
    // the event leaf's clause replaces the thank-you filter
    EXPECT_EQ(ids(1, QStringLiteral("WHERE EVENT.EVENT_ID = 1")), (QStringList{"4", "9", "3", "5"}));
    EXPECT_EQ(clsGIFT().Total(3, QStringLiteral("WHERE EVENT.EVENT_ID = 1")), 4);
    EXPECT_EQ(clsGIFT().Total(3, QStringLiteral("WHERE EVENT.EVENT_ID = 4")), 0);
}

TEST_F(Gifts, GildedGiftsOfTheOccasionWithTheirGiver)
{
    const Collection<clsGIFT_GLD> gifts = clsGIFT_GLD().OpenRecords(0, QStringLiteral(" 1"), QString());
    EXPECT_EQ(Lines(gifts),
              (QStringList{QStringLiteral("Stand mixer|Abbott, Paul James|Mr. Paul James Abbott|12 Oak Street, Springfield, IL 62701"),
                           QStringLiteral("Cookbook|Cole, Dr. Ann|Dr. Ann B Cole, Jr|4 Harbor Road, Portland, ME 04101"),
                           QStringLiteral("Picture frame|||"),
                           QStringLiteral("Wine glasses|Cole, Ann B, Jr|Dr. Ann B Cole, Jr|4 Harbor Road, Portland, ME 04101")}));
    EXPECT_EQ(clsGIFT_GLD().Total(0, QStringLiteral(" 1"), QString()), 4);
    EXPECT_EQ(gifts.Item(1).OCCASION_ID, QStringLiteral("1"));
    EXPECT_EQ(gifts.Item(1).OCCASION_TX, QStringLiteral("Wedding"));
    EXPECT_EQ(gifts.Item(1).INVITE_ID, QStringLiteral("1"));
    EXPECT_EQ(gifts.Item(1).CONTACT_ID, QStringLiteral("3"));
    EXPECT_EQ(gifts.Item(1).THANK_YOU_SENT_FG, QStringLiteral("Y"));

    EXPECT_EQ(Keys(clsGIFT_GLD().OpenRecords(1, QStringLiteral("1"), QString()), &clsGIFT_GLD::GIFT_ID), QStringList{"1"});
    EXPECT_EQ(clsGIFT_GLD().Total(2, QStringLiteral("1"), QString()), 3);
    EXPECT_EQ(clsGIFT_GLD().Total(0, QStringLiteral("1"), QStringLiteral("WHERE GIFT.GIFT_TX Like 'C%'")), 1);
    // a gift whose occasion is gone is neither listed nor counted
    EXPECT_EQ(clsGIFT_GLD().Total(0, QStringLiteral("99"), QString()), 0);
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(Gifts, AGildedGiverIsFoundInTheOccasionListedNotTheOneLastOpen)
{
    // the planner last had the wedding open; the reception's guest gave the vase
    gRegistry().SaveValue(kAvuGldKey, QStringLiteral("OCCASION_ID"), QStringLiteral("1"));
    const Collection<clsGIFT_GLD> reception = clsGIFT_GLD().OpenRecords(0, QStringLiteral("2"), QString());
    EXPECT_EQ(Lines(reception),
              (QStringList{QStringLiteral("Crystal vase|Quist, Vera|Ms. Vera Quist|6 Dock Street, Harbor City"),
                           QStringLiteral("Towels|Abbott, Mr. Paul|Mr. Paul Abbott|12 Oak Street, Springfield, IL 62701")}));

    // no occasion last open at all: still found, and no message per gift
    gRegistry().SaveValue(kAvuGldKey, QStringLiteral("OCCASION_ID"), QString());
    EXPECT_EQ(clsGIFT_GLD().OpenRecords(0, QStringLiteral("2"), QString()).Item(1).GIFT_GIVER_NM, QStringLiteral("Quist, Vera"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(GiftAddresses, TheHearthLineKeepsItsBlanksTheGildedOneDoesNot)
{
    clsGIFT hearth;
    hearth.OUTER_ENVELOPE_ADDRESS_TX = QStringLiteral(" 1 Main Street\r\nTownsville ");
    EXPECT_EQ(hearth.OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF(), QStringLiteral(" 1 Main Street, Townsville "));
    clsGIFT_GLD gilded;
    gilded.OUTER_ENVELOPE_ADDRESS_TX = hearth.OUTER_ENVELOPE_ADDRESS_TX;
    EXPECT_EQ(gilded.OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF(), QStringLiteral("1 Main Street, Townsville"));
}

} // namespace
