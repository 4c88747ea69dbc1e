/*
 * Checks which words clsLineChoices offers for a node's kind, which of them it chooses, and how
 * the choice is saved and read back. Each test passes a node key to Fill, Reload or LoadNames,
 * then compares the two item lists, the two indexes and the global gTableNumberMode, which Fill
 * sets as a side effect. The saved choice lives in the registry under one name per line and kind,
 * and the fixture's Saved and Save reach those values directly. So a test can see what Reload
 * wrote, or plant a value before Fill reads it. The last test covers the column captions built
 * from the chosen words.
 */
#include "app/clsLineChoices.h"
#include "app/clsNamesList.h"
#include "platform/RegistryHelper.h"
#include "tests/app/AppFixtures.h"

namespace {

class LineChoices : public MainWindowModel {
protected:
    clsLineChoices choices;
    // The default "(unset)" cannot be mistaken for an index, so a test can tell that nothing was
    // written from a saved "0".
    static QString Saved(const QString& name) { return gRegistry().GetValue(clsLineChoices::SettingsKey(), name, "(unset)"); }
    // Takes text rather than a number so that a test can also plant what Reload would not write,
    // such as "x".
    static void Save(const QString& name, const char* value)
    {
        gRegistry().SaveValue(clsLineChoices::SettingsKey(), name, QString::fromUtf8(value));
    }
};

struct FirstUseCase {
    const char* kind;
    QStringList line1;
    QStringList lines2;
    const char* lines2Chosen;
};

// GoogleTest finds this overload through the parameter's namespace and names a failing case by its
// kind instead of dumping the struct's bytes.
void PrintTo(const FirstUseCase& c, std::ostream* os)
{
    *os << c.kind;
}

class FirstUse : public LineChoices, public ::testing::WithParamInterface<FirstUseCase> {};

TEST_P(FirstUse, OffersTheKindsWordsWithTheFirstLineOneAndTheSecondLinesTwoChosen)
{
    const FirstUseCase c = GetParam();
    ASSERT_TRUE(choices.Fill(QString::fromUtf8(c.kind)));
    EXPECT_EQ(choices.line1Items, c.line1);
    EXPECT_EQ(choices.lines2Items, c.lines2);
    EXPECT_EQ(choices.line1Index, 0);
    // The default goes by position, not by word: index 1 is the first entry after "(none)". For "
    // TentcardsGLD" that is "Table Number", because the kind offers no "Address".
    EXPECT_EQ(choices.lines2Index, 1);
    EXPECT_EQ(choices.lines2Items.at(choices.lines2Index).toStdString(), c.lines2Chosen);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FirstUse,
    ::testing::Values(
        FirstUseCase{" Clients", {"Contact Name", "Billing Name"}, {"(none)", "Address", "Billing Address"}, "Address"},
        FirstUseCase{" ContactsHRT", {"Name"}, {"(none)", "Address"}, "Address"},
        FirstUseCase{" Widgets", {"Name"}, {"(none)", "Address"}, "Address"},
        FirstUseCase{" InvitationsGLD", {"Outer Envelope", "Inner Envelope"}, {"(none)", "Address"}, "Address"},
        FirstUseCase{" AttendeesHRT", {"Name"}, {"(none)", "Address", "Table Number", "Table Label"}, "Address"},
        FirstUseCase{" TentcardsGLD", {"Name"}, {"(none)", "Table Number", "Table Label"}, "Table Number"},
        FirstUseCase{" GiftsHRT", {"Name"}, {"(none)", "Address"}, "Address"},
        FirstUseCase{" Master_Vendors", {"Name"}, {"(none)", "Address", "Address (No Attn:)"}, "Address"},
        FirstUseCase{" Microsoft_Outlook", {"Name"}, {"(none)", "Home Address", "Business Address"}, "Home Address"},
        FirstUseCase{" My_Lists", {"Line 1"}, {"(none)", "Lines 2+"}, "Lines 2+"}));

TEST_F(LineChoices, ReloadKeepsTheChoiceForEveryNodeOfTheKindAndTheTableNumberFlagFollowsIt)
{
    ASSERT_TRUE(choices.Fill(QStringLiteral(" AttendeesHRT")));
    EXPECT_FALSE(gTableNumberMode);
    choices.OpenPanel();
    // Among "(none)", "Address", "Table Number" and "Table Label", index 2 is the table number.
    choices.lines2Index = 2;
    choices.Reload(QStringLiteral(" AttendeesHRT"));
    EXPECT_FALSE(choices.panelShown);
    EXPECT_EQ(Saved(QStringLiteral("Lines2 AttendeesHRT")), QStringLiteral("2"));
    EXPECT_EQ(Saved(QStringLiteral("Line1 AttendeesHRT")), QStringLiteral("0"));

    // The reload loads the names again, which fills the choices from what was saved.
    clsNamesList list;
    // The key is that of a single node below the kind, while the choice was made for "
    // AttendeesHRT". It is found again because the registry names hold the kind only.
    list.LoadNames(QStringLiteral("998 AttendeesHRT 1"), false, choices);
    EXPECT_TRUE(gTableNumberMode);
    EXPECT_EQ(list.rows.front().lines2.left(7), QStringLiteral("Table #"));

    // The Gilded attendees keep their own choice; a contacts leaf clears the flag.
    ASSERT_TRUE(choices.Fill(QStringLiteral(" AttendeesGLD")));
    EXPECT_EQ(choices.lines2Index, 1);
    EXPECT_FALSE(gTableNumberMode);
    ASSERT_TRUE(choices.Fill(QStringLiteral(" AttendeesHRT")));
    EXPECT_TRUE(gTableNumberMode);
    ASSERT_TRUE(choices.Fill(QStringLiteral(" ContactsHRT")));
    EXPECT_FALSE(gTableNumberMode);
}

TEST_F(LineChoices, TableNumberOfTentCardsIsNotTableNumberMode)
{
    // Set beforehand, so that the test proves Fill clears the flag and does not merely leave it
    // alone.
    gTableNumberMode = true;
    ASSERT_TRUE(choices.Fill(QStringLiteral(" TentcardsHRT")));
    EXPECT_EQ(choices.lines2Items.at(choices.lines2Index), QStringLiteral("Table Number"));
    EXPECT_FALSE(gTableNumberMode);
}

TEST_F(LineChoices, CancelWritesNothingAndKeepsTheUnsavedChoiceUntilTheNextFill)
{
    ASSERT_TRUE(choices.Fill(QStringLiteral(" ContactsHRT")));
    choices.OpenPanel();
    EXPECT_TRUE(choices.panelShown);
    choices.lines2Index = 0;
    choices.Cancel();
    EXPECT_FALSE(choices.panelShown);
    EXPECT_EQ(choices.lines2Index, 0);
    // Cancel hides the panel but leaves index 0 in memory. Since the registry still has no value,
    // the next Fill returns to the default, index 1.
    EXPECT_EQ(Saved(QStringLiteral("Lines2 ContactsHRT")), QStringLiteral("(unset)"));
    ASSERT_TRUE(choices.Fill(QStringLiteral(" ContactsHRT")));
    EXPECT_EQ(choices.lines2Index, 1);
}

TEST_F(LineChoices, ASavedValueTheListCannotHoldStopsTheFillWhereItIs)
{
    gTableNumberMode = true;
    Save(QStringLiteral("Line1 AttendeesHRT"), "x");
    EXPECT_FALSE(choices.Fill(QStringLiteral(" AttendeesHRT")));
    EXPECT_EQ(choices.line1Index, -1);
    EXPECT_EQ(choices.lines2Index, -1);
    EXPECT_TRUE(gTableNumberMode);

    Save(QStringLiteral("Line1 AttendeesHRT"), "0");
    Save(QStringLiteral("Lines2 AttendeesHRT"), "4");
    EXPECT_FALSE(choices.Fill(QStringLiteral(" AttendeesHRT")));
    EXPECT_EQ(choices.line1Index, 0);
    EXPECT_EQ(choices.lines2Index, -1);

    // -1 is a valid saved value and means that nothing is chosen.
    Save(QStringLiteral("Lines2 AttendeesHRT"), "-1");
    EXPECT_TRUE(choices.Fill(QStringLiteral(" AttendeesHRT")));
    EXPECT_EQ(choices.lines2Index, -1);

    // A kind without words makes Fill return false, and it must not leave the attendees' words of
    // the previous fill behind.
    EXPECT_FALSE(choices.Fill(QStringLiteral(" Output")));
    EXPECT_TRUE(choices.line1Items.isEmpty());
    EXPECT_TRUE(choices.lines2Items.isEmpty());
}

TEST_F(LineChoices, NothingChosenCountsAsAnyOtherIndexWhereTheRowTestsForTheFirst)
{
    // Contacts show the address unless the empty choice is made; attendees show nothing.
    Save(QStringLiteral("Lines2 ContactsHRT"), "-1");
    Save(QStringLiteral("Lines2 AttendeesHRT"), "-1");
    clsNamesList list;
    list.LoadNames(QStringLiteral("1 ContactsHRT"), false, choices);
    EXPECT_FALSE(list.rows.front().lines2.isEmpty());
    list.LoadNames(QStringLiteral("15 AttendeesHRT"), false, choices);
    EXPECT_TRUE(list.rows.front().lines2.isEmpty());
    EXPECT_TRUE(list.rows.front().ADDRESS_BOTTOM_TX.isEmpty());
}

TEST_F(LineChoices, ColumnCaptionsCarryTheChosenWordsExceptForMyLists)
{
    ASSERT_TRUE(choices.Fill(QStringLiteral(" ContactsHRT")));
    EXPECT_EQ(choices.ColumnHeaders(QStringLiteral("0 ContactsHRT")),
              std::make_pair(QStringLiteral("Line 1: Name"), QStringLiteral("Lines 2+: Address")));
    ASSERT_TRUE(choices.Fill(QStringLiteral(" My_Lists")));
    EXPECT_EQ(choices.ColumnHeaders(QStringLiteral("4 My_Lists")), std::make_pair(QStringLiteral("Line 1"), QStringLiteral("Lines 2+")));

    choices.lines2Index = -1;
    // Without a chosen word the caption keeps its colon and the blank after it.
    EXPECT_EQ(choices.ColumnHeaders(QStringLiteral("0 ContactsHRT")).second, QStringLiteral("Lines 2+: "));
    // Returning the number as text makes the result show which texts were asked for. When text 18
    // cannot be had, the exception stays inside ColumnHeaders and both captions fall back to the
    // bare texts 41 and 42.
    choices.Text = [](int number) -> QString {
        if (number == 18)
            throw QbError(QStringLiteral("no text"));
        return QString::number(number);
    };
    EXPECT_EQ(choices.ColumnHeaders(QStringLiteral("0 ContactsHRT")), std::make_pair(QStringLiteral("41"), QStringLiteral("42")));
}

} // namespace
