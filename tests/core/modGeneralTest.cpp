/*
 * Pins down helpers for text, SQL quoting, time stamps, key filtering, help topics, message boxes
 * and window dragging. The text helpers are called directly with literal values, while keys and
 * mouse moves go as events to real Qt widgets. Message boxes and help pages are checked through
 * the records Ui() and OpenedTargets(), and the exact counts expected hold only if those records
 * start empty in each test. The texts in gLangText() are global, so the message box tests set them
 * up themselves instead of relying on what ran before.
 */
#include "core/modGeneral.h"

#include "core/Globals.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modWindowParts.h"
#include "platform/UiRunner.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace modGeneral;

TEST(SQLQuote, QuotesTextDoublesQuotesAndTurnsEmptyIntoTheDefault)
{
    EXPECT_EQ(SQLQuote("O'Neil", "NULL"), "'O''Neil'");
    EXPECT_EQ(SQLQuote("", "NULL"), "NULL");
    // Blanks are text: only a string of length zero is replaced by the default.
    EXPECT_EQ(SQLQuote("   ", "NULL"), "'   '");
    // The five quotes in the text become ten, and the enclosing pair makes twelve.
    EXPECT_EQ(SQLQuote("Kid's ''party''"), "'Kid''s ''''party'''''");
}

TEST(TextHelpers, BeforeAndAfterASeparator)
{
    EXPECT_EQ(TextBefore("  Smith , John ", ","), "Smith");
    EXPECT_EQ(TextAfter("  Smith , John ", ","), "John");
    // Trimming happens only when the separator is found. Without one, TextBefore hands the text
    // back with its blanks and TextAfter gives an empty string.
    EXPECT_EQ(TextBefore("  no separator  ", ","), "  no separator  ");
    EXPECT_EQ(TextAfter("  no separator  ", ","), "");
    EXPECT_EQ(TextBefore("line one\r\nline two", "\r\n"), "line one");
    // The split is at the first separator, so later ones stay in the second part.
    EXPECT_EQ(TextAfter("a,b,c", ","), "b,c");
    // Only blanks are trimmed here; a leading tab belongs to the text.
    EXPECT_EQ(TextBefore("\tTab, x", ","), "\tTab");
}

TEST(TextHelpers, TrimCrLfRemovesOneRunOfBreaksAtEachEndAndNothingFurtherIn)
{
    // The blank ends the first run of breaks, so the second break counts as content and stays.
    EXPECT_EQ(TrimCrLf("\r\n \r\nabc"), "\r\nabc");
    // Blanks go on both sides of the outer breaks, but the empty line between name and street is
    // kept.
    EXPECT_EQ(TrimCrLf("  \r\n\r\n  Ann Lee\r\n\r\n12 Oak St  \r\n\r\n  "), "Ann Lee\r\n\r\n12 Oak St");
    EXPECT_EQ(TrimCrLf("abc\r\n \r\n"), "abc\r\n");
    EXPECT_EQ(TrimCrLf(""), "");
    // At the end only the last blank goes; the break and the blank before it stay, unlike with
    // TrimCrLf.
    EXPECT_EQ(TrimLeadingCrLf("  \r\n\r\nabc \r\n "), "abc \r\n");
}

// One rule for every kind of line break a stored text may hold, wherever it is split into lines.
TEST(TextHelpers, EveryKindOfLineBreakEndsALineAlike)
{
    const QString ls(QChar(QChar::LineSeparator));
    const QString ps(QChar(QChar::ParagraphSeparator));
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"CR LF", "Ann\r\nLee", {"Ann", "Lee"}},
        {"lone LF and CR", "Ann\nLee\rLeeds", {"Ann", "Lee", "Leeds"}},
        {"line separator, twice", "Ann" + ls + "Bob" + ls + "Cy", {"Ann", "Bob", "Cy"}},
        {"paragraph separator", "1 Rue de la Paix" + ps + "75002 Paris", {"1 Rue de la Paix", "75002 Paris"}},
        // How some databases write a field's line breaks.
        {"vertical tab", "7 Vertical\vTab Street\vVT Town", {"7 Vertical", "Tab Street", "VT Town"}},
        {"form feed", "Ann\fLee", {"Ann", "Lee"}},
        {"NEL", QString("Ann") + QChar(0x85) + "Lee", {"Ann", "Lee"}},
        {"a tab breaks no line", "Ann\tLee", {"Ann\tLee"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"a break at the end", "a" + ls, {"a", ""}},
        {"no break", "Ann Lee", {"Ann Lee"}},
        {"empty", "", {""}},
    };
    // One list of expected lines serves all three helpers, so they must agree on what a break is.
    // For "a\n\rb" the lines are a, an empty one and b, and OneLine gives "a, , b".
    for (const auto& c : cases) {
        EXPECT_EQ(modGeneral::Lines(c.text), c.lines) << c.name;
        EXPECT_EQ(modGeneral::WithCrLf(c.text), c.lines.join("\r\n")) << c.name;
        EXPECT_EQ(modGeneral::OneLine(c.text), c.lines.join(", ")) << c.name;
    }
    // A mixed run of separators and CR LF counts as one run at the end. The separator between the
    // names stays as it was and is not turned into CR LF.
    EXPECT_EQ(TrimCrLf(ls + " Ann" + ls + "Lee " + ps + "\r\n"), "Ann" + ls + "Lee");
}

TEST(TextHelpers, WhatPrintsOfATextLeavesOutWhatPrintsNothingThenTrimsItAsTheSheetDoes)
{
    const QString nel(QChar(0x85));
    const struct {
        const char* name;
        QString text;
        QString printed;
    } cases[] = {
        {"an empty last field", "Hauptstr. 5\r\n79098 Freiburg\r\n", "Hauptstr. 5\r\n79098 Freiburg"},
        {"C0, DEL and C1", QString("A\x07nn\x1b L\x7f") + QChar(0x80) + "e" + QChar(0x9f) + "e", "Ann Lee"},
        {"a control alone on the last line", "Ann Lee\r\n \x1b", "Ann Lee"},
        {"a control between two breaks at the start", "\r\n\x07\r\nAnn", "Ann"},
        {"tabs and every kind of break stay", "Ann\tLee" + nel + "Leeds\vUK", "Ann\tLee" + nel + "Leeds\vUK"},
        {"a blank between two leading breaks stays, as TrimCrLf keeps it", "\r\n \r\nabc", "\r\nabc"},
        {"nothing but controls", "\x1b\x07", ""},
    };
    // Controls must go before the trimming. In "Ann Lee\r\n \x1b" the escape would otherwise
    // shield the blank and the break before it, and an empty last line would remain.
    for (const auto& c : cases)
        EXPECT_EQ(PrintedText(c.text), c.printed) << c.name;
    // Almost every address has nothing to leave out or trim: it costs no copy.
    const QString address = "Ann Lee\r\n1 Elm St";
    // QString shares its buffer between copies until one is changed, so equal data pointers show
    // that the same buffer came back.
    EXPECT_EQ(PrintedText(address).constData(), address.constData());
}

TEST(TimeStamp, TwoDigitFieldsOnATwentyFourHourClock)
{
    // Each field is padded to two digits, 9:05:03 giving 090503, so stamps of one day sort as text
    // in the order of time.
    EXPECT_EQ(TimeStamp(QDateTime(QDate(2008, 3, 2), QTime(9, 5, 3))), "2008-03-02_090503");
    EXPECT_EQ(TimeStamp(QDateTime(QDate(2008, 3, 2), QTime(21, 5, 3))), "2008-03-02_210503");
}

TEST(NumericKeyPress, FiltersKeysAgainstTheBoxText)
{
    struct Case {
        const char* text;
        // The number of selected characters, which the key would replace. With all 3 of "1.5"
        // selected a new point passes; with 0 it is refused because the box already has one. A
        // second minus is refused even when "-1" is wholly selected.
        int selected;
        char key;
        bool percent, decimal, minus, comma;
        bool passes;
    } cases[] = {
        {"", 0, '7', false, false, false, false, true},
        {"12", 0, 'a', true, true, true, true, false},
        {"12", 0, '%', true, false, false, false, true},
        {"12%", 0, '%', true, false, false, false, false},
        {"12", 0, '%', false, false, false, false, false},
        {"1,2", 0, ',', false, false, false, true, true},
        {"-1", 2, '-', false, false, true, false, false},
        {"1", 0, '-', false, false, true, false, true},
        {"", 0, '.', false, false, false, false, true},
        {"1", 0, '.', false, false, false, false, false},
        {"1.5", 3, '.', false, true, false, false, true},
        {"1.5", 0, '.', false, true, false, false, false},
        {"15", 0, '\r', true, true, true, true, false},
        {"15", 0, 8, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // NumericKeyPress reports a refusal by setting the key to 0, so each case needs a variable
        // of its own that can be changed. Backspace (8) passes, while Enter is refused.
        int key = c.key;
        NumericKeyPress(c.text, c.selected, key, c.percent, c.decimal, c.minus, c.comma);
        EXPECT_EQ(key != 0, c.passes) << c.text << " + " << c.key;
    }
}

TEST(NumericKeyPress, TypingIntoAMeasureBoxDropsRefusedKeys)
{
    QLineEdit box;
    new NumericKeyFilter(&box, false, true, false, false);
    // The x and the second point are dropped, which leaves 8, point, 5 and 1.
    QTest::keyClicks(&box, "8x.5.1");
    EXPECT_EQ(box.text(), "8.51");
}

TEST(NumericKeyPress, ACommaInAMeasureBoxTypesTheDecimalPointOnce)
{
    QLineEdit box;
    new NumericKeyFilter(&box, false, true, false, false);
    // The first comma becomes the point. The second comma and the final point are refused because
    // the box already holds one.
    QTest::keyClicks(&box, "0,5,1.");
    EXPECT_EQ(box.text(), "0.51");
    // With everything selected the old point is about to be replaced, so the comma may become a
    // point again.
    box.selectAll();
    QTest::keyClicks(&box, ",25");
    EXPECT_EQ(box.text(), ".25");

    // A box that takes no decimal point still refuses the comma, and one that takes commas keeps it.
    QLineEdit whole;
    new NumericKeyFilter(&whole, false, false, false, false);
    QTest::keyClicks(&whole, "1,2");
    EXPECT_EQ(whole.text(), "12");
    // When commas are allowed the key stays a comma, even though the decimal flag is on as well.
    int key = ',';
    NumericKeyPress("1", 0, key, false, true, false, true);
    EXPECT_EQ(key, ',');
}

TEST(NumericKeyPress, ControlKeysInAMeasureBoxEditOrReachTheWindow)
{
    QDialog window;
    auto* box = new QLineEdit(&window);
    new NumericKeyFilter(box, false, true, false, false);
    box->setText("8.51");
    // Delete removes the character after the cursor, so the cursor must stand before the 8.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), ".51");
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), ".5");
    bool closed = false;
    // QDialog answers Escape by emitting rejected. The key gets there only if neither the filter
    // nor the line edit keeps it.
    QObject::connect(&window, &QDialog::rejected, [&] { closed = true; });
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(closed);
}

TEST(Help, TopicsOpenTheHelpPageWithTheTopicPath)
{
    ShowHelpTopic(6);
    ShowHelpTopic(2);
    // The entries are indexed below, so a missing one has to stop the test here.
    ASSERT_EQ(OpenedTargets().size(), 2);
    EXPECT_TRUE(OpenedTargets()[0].endsWith("/help/quenbrook/quenbrook.htm??#creating_your_quenbrook/names/applying_names_to_labels.htm"));
    // Topic 2 has no path of its own: the address ends right after the #.
    EXPECT_TRUE(OpenedTargets()[1].endsWith("/help/quenbrook/quenbrook.htm??#"));
    EXPECT_TRUE(OpenedTargets()[0].startsWith("https://"));
}

TEST(FormRegistryKey, IsTheReleaseKeyAndTheWindowName)
{
    gReleaseKey = "Software\\OruSoftware\\Quenbrook\\Release 6.0";
    QWidget window;
    // The object name is the last part of the key, so renaming a window moves its settings to
    // another key, and two windows of one name would share theirs.
    window.setObjectName("frmProducts");
    EXPECT_EQ(FormRegistryKey(&window), "Software\\OruSoftware\\Quenbrook\\Release 6.0\\frmProducts");
}

// Gives each test a program title (text 1) and a delete title (text 7), and empties the global
// texts afterwards so that they don't reach other tests.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { gLangText().SetTexts({{1, "Quenbrook"}, {7, "Delete"}}); }
    void TearDown() override { gLangText().SetTexts({}); }
};

TEST_F(MessageBoxTest, TitleIsTheDeleteTextForPromptsThatBeginWithDelete)
{
    // The match ignores case and needs only the start, so "deleted it" counts. "Del" is too short,
    // and in " Delete" the blank comes first.
    for (const QString& prompt : {QString("Delete Product?"), QString("deleted it"), QString("DELETE")})
        ShowMessage(prompt, vb::YesNo | vb::Question);
    for (const QString& prompt : {QString("Save changes?"), QString("Del"), QString(" Delete")})
        ShowMessage(prompt, vb::OKOnly);
    ASSERT_EQ(Ui().shown.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ui().shown[i].title, "Delete") << i;
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(Ui().shown[i].title, "Quenbrook") << i;
}

TEST_F(MessageBoxTest, ReturnsTheAnswer)
{
    // Answers are handed out in order, one for each box shown.
    Ui().answers = {vb::Yes, vb::Cancel};
    EXPECT_EQ(ShowMessage("Save changes?", vb::YesNoCancel | vb::Question), vb::Yes);
    EXPECT_EQ(ShowMessage("Save changes?", vb::YesNoCancel | vb::Question), vb::Cancel);
    EXPECT_EQ(Ui().shown[0].style, vb::YesNoCancel | vb::Question);
}

TEST_F(MessageBoxTest, DatabaseRefusalsAndDuplicatesAreShownInTheProgramsWords)
{
    struct Case {
        const char* database;
        const char* shown;
    } cases[] = {
        {"The record cannot be deleted or changed because table 'LABEL_DESIGN' includes related records.",
         "Cannot delete.  Label designs are associated with this style."},
        {"because table 'ENVELOPE_DESIGN' includes related records.", "Cannot delete.  Envelope designs are associated with this style."},
        {"because table 'TENT_CARD_DESIGN' includes related records.", "Cannot delete.  Tent card designs are associated with this style."},
        {"would create dUpLiCaTe values in the index", "Duplicate record found."},
        {"'LABEL_DESIGN' includes related records and a duplicate", "Cannot delete.  Label designs are associated with this style."},
        {"table 'label_design' includes related records.", "table 'label_design' includes related records."},
    };
    // The table name must match in its exact case, so 'label_design' is shown unchanged, while
    // "duplicate" is found in any case. Related records are looked for first: the text that holds
    // both signs gets the message about label designs.
    for (const Case& c : cases)
        ShowError(DbError(c.database));
    // Rewording applies to DbError only. A QbError is already in the program's own words and is
    // shown as it is, even with "Duplicate" in it.
    ShowError(QbError("Cannot add 'Duplicate' to the list"));
    ASSERT_EQ(Ui().shown.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Ui().shown[i].prompt, cases[i].shown);
        EXPECT_EQ(Ui().shown[i].style, vb::OKOnly);
    }
    EXPECT_EQ(Ui().shown.back().prompt, "Cannot add 'Duplicate' to the list");
}

TEST(MessageBox, BeforeTheTextsAreLoadedTheMessageStillReachesTheUser)
{
    // The fixture's title reads "Quenbrook" too, so only an empty text table shows that the title
    // does not depend on loaded texts.
    gLangText().SetTexts({});
    ShowMessage("Unable to read the settings", vb::OKOnly);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].title, "Quenbrook");
}

namespace {
// Delivers a mouse event at once. The button argument is the one that changed, none for a move,
// and buttons are those held down. The global position is worked out from where the target stands
// now, so the same local point means another screen position once the window has moved.
void Send(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

TEST(DragForm, OnlyAPressOnTheBackgroundOrAHandleMovesTheWindowAndReleasingEndsTheMove)
{
    QDialog window;
    modWindowParts::FramelessDialog(&window, QSize(300, 200));
    auto* header = new QWidget(&window);
    header->setGeometry(0, 0, 300, 30);
    auto* link = new QLabel(QStringLiteral("Edit"), &window); // ignores presses, as links do
    link->setGeometry(10, 50, 60, 20);
    auto* button = new QPushButton(QStringLiteral("Apply"), &window);
    button->setGeometry(10, 100, 80, 30);
    // Qt passes a press that the label ignores on to the window. DragForm must tell such a press
    // from one on the bare background, or links would drag the window.
    DragForm(&window, {header});
    window.move(100, 100);
    window.show();

    struct Case {
        const char* what;
        QWidget* target;
        QPoint at;
        bool moves;
    } cases[] = {{"the link", link, {5, 5}, false},
                 {"the button", button, {5, 5}, false},
                 {"the header", header, {5, 5}, true},
                 {"the background", &window, {200, 150}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same place, whether or not the one before moved the window.
        window.move(100, 100);
        const QPoint at = c.at;
        Send(c.target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // The pointer goes 30 right and 20 down from the press, so a window that follows it ends
        // at 130, 120.
        Send(c.target, QEvent::MouseMove, at + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.pos(), c.moves ? QPoint(130, 120) : QPoint(100, 100));
        Send(c.target, QEvent::MouseButtonRelease, at + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        // After the release the window no longer follows the pointer.
        const QPoint after = window.pos();
        // The left button is still given as held, so a window that went by the button state alone
        // would move here. The release itself must have ended the drag.
        Send(c.target, QEvent::MouseMove, at + QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.pos(), after);
    }
}
