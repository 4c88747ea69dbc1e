#include "sources/clsEVENT.h"
#include "sources/clsINVITE_WIDGET.h"
#include "sources/clsMEAL_DICT.h"
#include "tests/sources/SiblingDatabases.h"

#include <gtest/gtest.h>

namespace {

class EventsAndWidgets : public ::testing::Test {
protected:
    SiblingDatabases databases;
};

TEST_F(EventsAndWidgets, EventsComeInDateOrderWhateverTheTextFormOfTheirDate)
{
    // stored as "2026-05-02", "2026-06-19T19:30:00", "2026-06-20T09:00" and "2026-06-20 16:00:00"
    EXPECT_EQ(Keys(clsEVENT().OpenRecords(QString()), &clsEVENT::EVENT_ID), (QStringList{"2", "3", "4", "1"}));
}

TEST_F(EventsAndWidgets, EventsOfOneDayWhateverTheirTime)
{
    const auto day = [](const QString& date) { return Keys(clsEVENT().OpenRecords(date), &clsEVENT::EVENT_ID); };
    EXPECT_EQ(day(QStringLiteral("2026-06-20")), (QStringList{"4", "1"}));
    EXPECT_EQ(day(QStringLiteral("6/20/2026")), (QStringList{"4", "1"}));
    EXPECT_EQ(day(QStringLiteral("2026-06-19 10:00")), QStringList{"3"});
    EXPECT_EQ(day(QStringLiteral("2026-05-02")), QStringList{"2"});
    EXPECT_TRUE(day(QStringLiteral("2026-01-01")).isEmpty());
    EXPECT_TRUE(day(QStringLiteral("#1/1/2026# OR 1=1")).isEmpty());
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(EventsAndWidgets, AnEventCarriesItsPlaceAndContact)
{
    const Collection<clsEVENT> wedding = clsEVENT().OpenRecords(QStringLiteral("2026-06-20"));
    ASSERT_EQ(wedding.Count(), 2);
    const clsEVENT& e = wedding.Item(2);
    EXPECT_EQ(e.EVENT_TX, QStringLiteral("Wedding"));
    EXPECT_EQ(e.EVENT_DT, QStringLiteral("2026-06-20 16:00:00"));
    EXPECT_EQ(e.ADDRESS_TX, QStringLiteral("1 Chapel Hill"));
    EXPECT_EQ(e.CITY_TX, QStringLiteral("Springfield"));
    EXPECT_EQ(e.STATE_TX, QStringLiteral("IL"));
    EXPECT_EQ(e.ZIP_TX, QStringLiteral("62701"));
    EXPECT_EQ(e.COUNTRY_TX, QStringLiteral("USA"));
    EXPECT_EQ(e.CONTACT_NM, QStringLiteral("Rev. Moore"));
    EXPECT_EQ(e.PHONE_TX, QStringLiteral("555-0201"));
    EXPECT_EQ(e.FAX_TX, QStringLiteral("555-0202"));
    EXPECT_EQ(e.EMAIL_TX, QStringLiteral("chapel@example.com"));
    EXPECT_EQ(e.WEB_SITE_TX, QStringLiteral("www.example.com/chapel"));
    EXPECT_EQ(e.NOTES_TX, QStringLiteral("Ceremony and reception"));
}

TEST_F(EventsAndWidgets, OnlyEventsWithEntriesHaveAWidgetList)
{
    const auto events = clsINVITE_WIDGET().OpenEvents();
    ASSERT_TRUE(events.has_value());
    EXPECT_EQ(Keys(*events, &clsINVITE_WIDGET::EVENT_ID), (QStringList{"3", "1"}));
    EXPECT_EQ(Keys(*events, &clsINVITE_WIDGET::EVENT_TX), (QStringList{"Rehearsal Dinner", "Wedding"}));
}

TEST_F(EventsAndWidgets, AnEntryNamesItsContactElseItsHousehold)
{
    const auto entries = clsINVITE_WIDGET().OpenRecords(QStringLiteral("1"), false);
    ASSERT_TRUE(entries.has_value());
    QStringList lines;
    for (const clsINVITE_WIDGET& w : *entries)
        lines.append(QStringList{w.INVITE_WIDGET_ID, w.DISPLAY_AS_TX, w.OUTER_ENVELOPE_TX, w.OUTER_ENVELOPE_ADDRESS_TX_Text(false),
                                 QString::number(w.NUMBER_INVITED_NB)}
                         .join(QLatin1Char('|')));
    // the entry whose contact was deleted (3) is empty, not the previous entry's
    EXPECT_EQ(lines, (QStringList{QStringLiteral("3||||1"),
                                  QStringLiteral("1|Abbott, Paul James|Mr. Paul James Abbott|12 Oak Street, Springfield, IL 62701|1"),
                                  QStringLiteral("2|Abbott, Mr. and Mrs. Paul|Mr. and Mrs. Paul Abbott|12 Oak Street, Springfield, IL 62701|0"),
                                  QStringLiteral("4|Cole, Ann B, Jr|Dr. Ann B Cole, Jr|4 Harbor Road, Portland, ME 04101|1")}));
    const clsINVITE_WIDGET& household = entries->Item(3);
    EXPECT_EQ(household.EVENT_ID, QStringLiteral("1"));
    EXPECT_EQ(household.EVENT_TX, QStringLiteral("Wedding"));
    EXPECT_EQ(household.INVITE_ID, QStringLiteral("1"));
    EXPECT_EQ(household.CONTACT_ID, QString());
    EXPECT_EQ(household.OUTER_ENVELOPE_ADDRESS_TX_Text(true), QStringLiteral("12 Oak Street\r\nSpringfield, IL 62701"));
    EXPECT_EQ(clsINVITE_WIDGET().Total(QStringLiteral("1")), 4);
    EXPECT_EQ(clsINVITE_WIDGET().GetTotalContacts(QStringLiteral("1")), 3);
}

TEST_F(EventsAndWidgets, EntriesOfAnEventThatIsGoneAreCountedNotListed)
{
    EXPECT_EQ(clsINVITE_WIDGET().Total(QStringLiteral("9")), 1);
    EXPECT_EQ(clsINVITE_WIDGET().OpenRecords(QStringLiteral("9"), false)->Count(), 0);
    EXPECT_FALSE(clsINVITE_WIDGET().OpenRecords(QStringLiteral("9 9"), false).has_value());
    EXPECT_EQ(Ui().shown.size(), 1u);
}

TEST_F(EventsAndWidgets, MealsAsTheDatabaseHoldsThem)
{
    const Collection<clsMEAL_DICT> meals = clsMEAL_DICT().OpenRecords();
    EXPECT_EQ(Keys(meals, &clsMEAL_DICT::MEAL_ID), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Keys(meals, &clsMEAL_DICT::MEAL_TX),
              (QStringList{"Beef Tenderloin", "Grilled Salmon", "Vegetarian Risotto", "Child's Plate"}));
}

} // namespace
