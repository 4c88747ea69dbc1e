// The application frame and the main window: language, placement, splitters and the bottom bar.
#include "app/frmAbout.h"
#include "app/frmForums.h"
#include "app/frmLang.h"
#include "app/clsMyListActions.h"
#include "app/clsSourcePanes.h"
#include "app/frmMain.h"
#include "app/frmMain_99_Forums.h"
#include "app/frmSplash.h"
#include "app/mdiMain.h"
#include "app/modNodeKey.h"
#include "app/modPlacement.h"
#include "app/modSubMain.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "platform/RegistryHelper.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/sources/SiblingDatabases.h"
#include "tests/support/TestSupport.h"

#include <QGuiApplication>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

// The program started as far as its frame, without waiting for the splash.
class FrameTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a program
    // that did not start.
    void SetUp() override
    {
        ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
        frmSplash::Instance().close();
    }
    void TearDown() override
    {
        // Instance() is asked for only where a frame exists, since a test may have closed it
        // already.
        if (mdiMain::Exists())
            mdiMain::Instance().close();
        // Windows waiting for deferred deletion go here, while the temporary folder still exists:
        // GoogleTest runs TearDown before it destroys the fixture's members.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    mdiMain& OpenFrame()
    {
        mdiMain& frame = mdiMain::Instance();
        frame.show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the frame.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        return frame;
    }
    // The words of one text in one language, straight from the database.
    static QString Text(int number, const QString& language)
    {
        // Language 1 is the base: its words are in LANG_TEXT itself, while those of the other
        // languages are translation records found by text number and language. Text(131, "2")
        // therefore reads the translation, Text(131, "1") the base row.
        if (language == QStringLiteral("1")) {
            const Recordset rs = gDB().Execute(QStringLiteral("SELECT LANG_TEXT_TX FROM LANG_TEXT WHERE LANG_TEXT_ID = ") + QString::number(number));
            return rs.Text(QStringLiteral("LANG_TEXT_TX"));
        }
        clsLANG_TEXT_TO_LANG text;
        text.OpenRecord(QString::number(number), language);
        return text.TRANSLATED_TX;
    }
    // A member, so the folder is in place before SetUp starts the program and outlives TearDown.
    TempProgramFolder mFolder{true};
};

} // namespace

TEST_F(FrameTest, PickingALanguageRetextsTheFrameAndTheMainWindowAtOnce)
{
    mdiMain& frame = OpenFrame();
    frmMain* main = frame.MainWindow();
    ASSERT_NE(main, nullptr);

    // The pick is queued first, because linkLang_Click runs the menu and takes the answer before
    // it returns.
    Ui().menuPicks.push_back(QStringLiteral("Deutsch"));
    frame.linkLang_Click();

    EXPECT_EQ(gApp().Lang(), QStringLiteral("2"));
    EXPECT_EQ(frame.linkHelp->Caption(), Text(131, QStringLiteral("2")));
    EXPECT_EQ(frame.linkAbout->Caption(), Text(132, QStringLiteral("2")));
    EXPECT_EQ(frame.linkUpdates->Caption(), Text(133, QStringLiteral("2")));
    EXPECT_EQ(main->lblAddressLists->text(), Text(115, QStringLiteral("2")));
    // The heading names the node on show (the tree's first, My Lists, current since the tree took
    // the focus) in the new words.
    EXPECT_EQ(main->lblNames->text(), Text(141, QStringLiteral("2")) + QStringLiteral(" (0)"));
    EXPECT_EQ(main->linkEditLines->Caption(), Text(117, QStringLiteral("2")));
    EXPECT_EQ(main->cmdReload->text(), Text(120, QStringLiteral("2")));
    EXPECT_EQ(main->lvw->headerItem()->text(1), Text(41, QStringLiteral("2")));
    // Guards the comparisons above: if both languages had the same word here, the check of the
    // Help link would pass without a switch.
    EXPECT_NE(Text(131, QStringLiteral("2")), Text(131, QStringLiteral("1")));
    // Qt's own words of a question too.
    modGeneral::ShowMessage(gLangText().GetText(8), vb::YesNoCancel | vb::Question);
    EXPECT_EQ(Ui().shown.back().buttons, QStringList({"&Ja", "&Nein", "Abbrechen"}));

    // Going back shows that the German words, Qt's own among them, are replaced again and not
    // merely added once.
    Ui().menuPicks.push_back(QStringLiteral("English"));
    frame.linkLang_Click();
    EXPECT_EQ(gApp().Lang(), QStringLiteral("1"));
    EXPECT_EQ(main->lblAddressLists->text(), Text(115, QStringLiteral("1")));
    EXPECT_EQ(frame.linkHelp->Caption(), Text(131, QStringLiteral("1")));
    modGeneral::ShowMessage(gLangText().GetText(8), vb::YesNoCancel | vb::Question);
    EXPECT_EQ(Ui().shown.back().buttons, QStringList({"&Yes", "&No", "Cancel"}));
}

// The sheet's Style link follows the switch at once, not only when the next product loads.
TEST_F(FrameTest, PickingALanguageRecaptionsTheSheetsStyleLinkAtOnce)
{
    mdiMain& frame = OpenFrame();
    frmMain* main = frame.MainWindow();
    ASSERT_NE(main, nullptr);
    // Pins the caption before the switch, so that the German one below can't have been there from
    // the start.
    ASSERT_EQ(main->usrLabelDesign1->StyleCaption(), QStringLiteral("Font Style: Standard"));

    Ui().menuPicks.push_back(QStringLiteral("Deutsch"));
    frame.linkLang_Click();
    EXPECT_EQ(main->usrLabelDesign1->StyleCaption(), QStringLiteral("Schriftstil: Standard"));
    Ui().menuPicks.push_back(QString::fromUtf8("Français"));
    frame.linkLang_Click();
    // The comparison is exact, down to the no-break space that French sets before a colon.
    EXPECT_EQ(main->usrLabelDesign1->StyleCaption(), QString::fromUtf8("Style de police\u00A0: Standard"));
}

TEST_F(FrameTest, ALanguageThatLacksSomeTranslationsShowsTheBaseTextsForThem)
{
    // Taken out before the frame opens. Texts 115 and 131 now have no row in language 3, while 117
    // and 132 keep theirs.
    gDB().Execute(QStringLiteral("DELETE FROM LANG_TEXT_TO_LANG WHERE LANG_ID = 3 AND LANG_TEXT_ID IN (115, 131)"));
    mdiMain& frame = OpenFrame();
    frmMain* main = frame.MainWindow();

    Ui().menuPicks.push_back(QStringLiteral("Español"));
    frame.linkLang_Click();

    // A missing translation falls back silently, without a message to the user.
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_EQ(main->lblAddressLists->text(), Text(115, QStringLiteral("1")));
    EXPECT_EQ(frame.linkHelp->Caption(), Text(131, QStringLiteral("1")));
    // These two still have translations, so the fallback works text by text and does not turn the
    // whole window back to the base language.
    EXPECT_EQ(main->linkEditLines->Caption(), Text(117, QStringLiteral("3")));
    EXPECT_EQ(frame.linkAbout->Caption(), Text(132, QStringLiteral("3")));
}

TEST_F(FrameTest, TheBottomBarOpensTheUpdatesPageAndTheMakersSite)
{
    mdiMain& frame = OpenFrame();
    emit frame.linkUpdates->Click();
    QTest::mouseClick(frame.imgOruSoftware, Qt::LeftButton);
    // Compares the whole list, so the order counts and a page opened twice would fail. The
    // picture's target is the address made from an empty path.
    EXPECT_EQ(OpenedTargets(), QStringList({modGeneral::WebAddress(QStringLiteral("/quenbrook/updates")),
                                            modGeneral::WebAddress(QString())}));
}

TEST_F(FrameTest, AFirstStartOpensMaximisedAndClosingStoresThePlacement)
{
    mdiMain& frame = OpenFrame();
    EXPECT_TRUE(frame.isMaximized());
    frame.close();
    const QString key = modGeneral::FormRegistryKey(QStringLiteral("mdiMain"));
    // State 2 is the maximised window; the placement test below stores 0 for a normal one.
    EXPECT_EQ(gRegistry().GetValue(key, QStringLiteral("WindowState"), QString()), QStringLiteral("2"));
    EXPECT_FALSE(gRegistry().GetValue(key, QStringLiteral("Width"), QString()).isEmpty());
}

TEST_F(FrameTest, APlacementStoredOffTheScreenIsBroughtBackIntoView)
{
    const QString key = modGeneral::FormRegistryKey(QStringLiteral("mdiMain"));
    // The values are twips and are stored before OpenFrame, as the frame reads them on its way up.
    // At 15 twips a pixel, Left 60000 is pixel 4000 and the 7500 of Width is 500 pixels.
    gRegistry().SaveValue(key, QStringLiteral("Left"), QStringLiteral("60000"));
    gRegistry().SaveValue(key, QStringLiteral("Top"), QStringLiteral("45000"));
    gRegistry().SaveValue(key, QStringLiteral("Width"), QStringLiteral("7500"));
    gRegistry().SaveValue(key, QStringLiteral("Height"), QStringLiteral("7500"));
    gRegistry().SaveValue(key, QStringLiteral("WindowState"), QStringLiteral("0"));
    mdiMain& frame = OpenFrame();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_FALSE(frame.isMaximized());
    // The whole window must lie on the screen, not just a part of it that could be grabbed.
    EXPECT_TRUE(screen.contains(frame.geometry())) << frame.geometry().x() << "," << frame.geometry().y();
    // Bringing the window back moves it but leaves its stored width alone.
    EXPECT_EQ(frame.width(), 7500 / gTwipsPerPixelX);
}

TEST(Placement, StoredValuesAreTakenOnlyWhenTheyMakeAWindow)
{
    struct Case {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        bool taken;
    };
    // Each refused row spoils one value. A small negative position such as -100 is taken while
    // -150 is not; a size of 3000 is taken while 2999 is not; an empty or non-numeric text refuses
    // the whole rectangle.
    const Case cases[] = {
        {"500", "500", "9000", "7000", true},
        {"-100", "-100", "3000", "3000", true},
        {"-150", "500", "9000", "7000", false}, // dragged partly off the left edge
        {"500", "500", "2999", "7000", false},
        {"", "500", "9000", "7000", false},
        {"abc", "500", "9000", "7000", false},
        {"500", "500", "4000", "4000", true},   // raised to the frame's least size later
    };
    for (const Case& c : cases) {
        // The result is an optional: empty where the four texts make no usable rectangle.
        const auto rect = modPlacement::StoredRectTwips(c.left, c.top, c.width, c.height);
        EXPECT_EQ(rect.has_value(), c.taken) << c.left << " " << c.width;
    }
}

TEST(Placement, AWindowIsMovedAndShrunkOntoTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    EXPECT_EQ(modPlacement::BringIntoView(QRect(100, 100, 600, 400), screen), QRect(100, 100, 600, 400));
    // Moved just far enough to fit: 1280 - 600 gives x 680 and 1024 - 400 gives y 624, with the
    // size kept.
    EXPECT_EQ(modPlacement::BringIntoView(QRect(2000, 1500, 600, 400), screen), QRect(680, 624, 600, 400));
    // Each axis is handled by itself: x goes from -3000 to 0, while y, already in range, stays at
    // 50.
    EXPECT_EQ(modPlacement::BringIntoView(QRect(-3000, 50, 600, 400), screen), QRect(0, 50, 600, 400));
    // Larger than the screen both ways, so the size is cut to 1280 by 1024, which leaves 0,0 as
    // the one possible corner.
    EXPECT_EQ(modPlacement::BringIntoView(QRect(10, 10, 2560, 1400), screen), QRect(0, 0, 1280, 1024));
}

TEST_F(FrameTest, WithoutStoredSplittersTheMainWindowUsesItsDefaultsAndStoresThemOnClosing)
{
    mdiMain& frame = OpenFrame();
    frmMain* main = frame.MainWindow();
    // The default is 3100 twips, which at 15 twips a pixel is 206.67 and so rounds to pixel 207.
    EXPECT_EQ(main->imgSplitter1->x(), qRound(3100.0 / gTwipsPerPixelX));
    // From here the four checks follow the row from left to right: tree, first splitter, names
    // list, second splitter and product area, each starting where the one before it ends.
    EXPECT_EQ(main->tree->x() + main->tree->width(), main->imgSplitter1->x());
    EXPECT_EQ(main->lvw->x(), main->imgSplitter1->x() + main->imgSplitter1->width());
    EXPECT_EQ(main->lvw->x() + main->lvw->width(), main->imgSplitter2->x());
    EXPECT_EQ(main->picProduct->x(), main->imgSplitter2->x() + main->imgSplitter2->width());
    // Read now, because closing the frame takes the main window and its splitters away.
    const int second = main->imgSplitter2->x();

    frame.close();
    // What is stored is the pixel position turned back into twips, not the default itself: at 15
    // twips a pixel, 207 pixels become 3105 and not 3100.
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("Splitter1"), QString()),
              QString::number(qRound(3100.0 / gTwipsPerPixelX) * gTwipsPerPixelX));
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("Splitter2"), QString()), QString::number(second * gTwipsPerPixelX));
}

TEST_F(FrameTest, SplittersStoredOutsideTheWindowAreBroughtBackIntoView)
{
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("Splitter1"), QStringLiteral("90000"));
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("Splitter2"), QStringLiteral("120000"));
    mdiMain& frame = OpenFrame();
    frmMain* main = frame.MainWindow();
    // The same right-hand limit, 442 pixels, that stops a drag of this splitter.
    EXPECT_LE(main->imgSplitter1->x(), 442);
    EXPECT_LE(main->imgSplitter2->x() + main->imgSplitter2->width(), main->width());
    // Both splitters being inside the window isn't enough: the panes beside them must keep some
    // width.
    EXPECT_GT(main->picProduct->width(), 0);
    EXPECT_GT(main->lvw->width(), 0);
}

TEST_F(FrameTest, DraggingTheLeftSplitterStopsAtItsLimits)
{
    mdiMain& frame = OpenFrame();
    frmMain* main = frame.MainWindow();
    QLabel* splitter = main->imgSplitter1;
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(2, 10));
    // Built by hand so that the event carries the left button as held and can lie far outside the
    // splitter. A move names no button as its cause, hence NoButton before the held LeftButton.
    QMouseEvent farLeft(QEvent::MouseMove, QPointF(-1000, 10), splitter->mapToGlobal(QPointF(-1000, 10)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &farLeft);
    // The left limit is 1200 twips, which is 80 pixels at 15 twips a pixel.
    EXPECT_EQ(splitter->x(), qRound(1200.0 / gTwipsPerPixelX));
    // Positions are relative to the splitter, which has moved by now, so the global point is
    // worked out afresh.
    QMouseEvent farRight(QEvent::MouseMove, QPointF(2000, 10), splitter->mapToGlobal(QPointF(2000, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &farRight);
    EXPECT_EQ(splitter->x(), 442);
    // The tree is resized during the drag, before the button is released.
    EXPECT_EQ(main->tree->width(), 442 - main->tree->x());
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(2, 10));
}

namespace {

// Reads the menu the frame pops up before picking from it as the scripted runner does.
class MenuReader : public ScriptedUi {
public:
    // Copies the entries before handing the menu on, because they have to be read while the menu
    // is up. The base class then picks from it or not, as the script says.
    QAction* ExecMenu(QMenu* menu, const QPoint& screenPos) override
    {
        for (QAction* action : menu->actions())
            entries.push_back({action->isSeparator() ? QStringLiteral("-") : action->text(), action->isChecked(), !action->icon().isNull()});
        return ScriptedUi::ExecMenu(menu, screenPos);
    }
    struct Entry {
        QString text;
        bool checked;
        // True where the action has an icon, which for a language is its flag.
        bool flag;
    };
    std::vector<Entry> entries;
};

} // namespace

TEST_F(FrameTest, TheLanguageMenuListsEveryLanguageWithItsFlagAndChecksTheCurrentOne)
{
    mdiMain& frame = OpenFrame();
    auto reader = std::make_unique<MenuReader>();
    // Kept as a plain pointer because SetUiRunner takes the ownership; it stays usable as long as
    // that runner is the one in place.
    MenuReader* menu = reader.get();
    SetUiRunner(std::move(reader));
    frame.linkLang_Click();

    // Four languages, a separator and the translations item. ASSERT, since the lines below index
    // into the list.
    ASSERT_EQ(menu->entries.size(), 6u);
    const QStringList languages = {QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Français")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu->entries[i].text, languages[i]);
        EXPECT_TRUE(menu->entries[i].flag);
        // Exactly one entry may be checked: the expectation is true for English and false for the
        // other three.
        EXPECT_EQ(menu->entries[i].checked, languages[i] == QStringLiteral("English"));
    }
    EXPECT_EQ(menu->entries[4].text, QStringLiteral("-"));
    EXPECT_EQ(menu->entries[5].text, Text(119, QStringLiteral("1")));
    EXPECT_FALSE(menu->entries[5].flag);
}

TEST_F(FrameTest, TheForumPageTakesTheMainWindowsPlaceAndGivesItBack)
{
    mdiMain& frame = OpenFrame();
    QTest::mouseClick(frame.imgForums, Qt::LeftButton);
    ASSERT_NE(frame.ForumPage(), nullptr);
    // The two pages replace each other: while the forum page exists, the frame has no main window
    // to return.
    EXPECT_EQ(frame.MainWindow(), nullptr);
    frame.ForumPage()->txtName->setText(QStringLiteral("ann"));
    frame.ForumPage()->txtPassword->setText(QStringLiteral("s3cret"));

    QTest::mouseClick(frame.ForumPage()->linkQuenbrook->CaptionLabel(), Qt::LeftButton);
    // The way back is not awaited by the click, so the test runs the event loop until the new main
    // window is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.MainWindow() != nullptr; }, kHangBackstopMs));
    EXPECT_EQ(frame.ForumPage(), nullptr);

    QTest::mouseClick(frame.imgForums, Qt::LeftButton);
    ASSERT_NE(frame.ForumPage(), nullptr);
    // This is a new page, as ForumPage() was null in between, so both texts were kept outside the
    // page.
    EXPECT_EQ(frame.ForumPage()->txtName->text(), "ann");
    EXPECT_EQ(frame.ForumPage()->txtPassword->text(), "s3cret");
}

// The forum invitation stays open over the frame while the user goes to the forum page and back;
// its Forums button then still opens the forum page.
TEST_F(FrameTest, TheForumInvitationReachesTheMainWindowShownNow)
{
    mdiMain& frame = OpenFrame();
    ASSERT_NE(frame.MainWindow(), nullptr);
    // Makes the forum offer due again, so that the activation sent below brings up the invitation.
    gApp().SetShownForums(false);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(frame.MainWindow(), &activate);
    // Found among the frame's children and not the main window's, which is what lets it outlive
    // that window. The QPointer would turn null if it were deleted.
    QPointer<frmForums> invitation = frame.findChild<frmForums*>();
    ASSERT_FALSE(invitation.isNull());

    QTest::mouseClick(frame.imgForums, Qt::LeftButton);
    ASSERT_NE(frame.ForumPage(), nullptr);
    QTest::mouseClick(frame.ForumPage()->linkQuenbrook->CaptionLabel(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.MainWindow() != nullptr; }, kHangBackstopMs));
    ASSERT_FALSE(invitation.isNull());

    // The main window that made the offer has been replaced by now, so the request must reach its
    // successor.
    QTest::mouseClick(invitation->imgForums, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.ForumPage() != nullptr; }, kHangBackstopMs));
    EXPECT_EQ(frame.MainWindow(), nullptr);
}

// The main window's helpers filter the events of its tree, names list and line lists and read the
// window as they do. A widget's destructor still sends events through its filters: the helpers
// are gone before the first of those widgets goes, whichever way the window goes.
TEST_F(FrameTest, TheMainWindowsHelpersAreGoneBeforeItsWidgets)
{
    mdiMain& frame = OpenFrame();
    // The order matters: closing ends the frame, so it has to be the second round. The first round
    // ends with a new main window, which the second one fetches again.
    for (const bool toTheForumPage : {true, false}) {
        SCOPED_TRACE(toTheForumPage ? "forum page" : "closing");
        frmMain* main = frame.MainWindow();
        ASSERT_NE(main, nullptr);
        // QPointers turn null when their object is destroyed, so they tell later whether a helper
        // is still alive without touching it.
        const QPointer<QObject> panes(main->sourcePanes.get());
        const QPointer<QObject> actions(main->myListActions.get());
        int widgetsGone = 0;
        bool helperLeft = false;
        // The casts give the list one element type, as the four members are pointers to different
        // widget classes.
        for (QWidget* widget : {static_cast<QWidget*>(main->tree), static_cast<QWidget*>(main->lvw),
                                static_cast<QWidget*>(main->cboLine1), static_cast<QWidget*>(main->cboLines2)})
            QObject::connect(widget, &QObject::destroyed, [&] {
                ++widgetsGone;
                // Once true it stays true, so a helper alive at the end of any one widget is
                // reported even if it is gone by the next. The handler uses this round's locals by
                // reference, so the widgets must go within the round.
                helperLeft = helperLeft || panes || actions;
            });
        if (toTheForumPage) {
            QTest::mouseClick(frame.imgForums, Qt::LeftButton);
            QTest::mouseClick(frame.ForumPage()->linkQuenbrook->CaptionLabel(), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return frame.MainWindow() != nullptr; }, kHangBackstopMs));
        } else {
            frame.close();
        }
        // Without this count the next check could pass for the wrong reason: if no widget had been
        // destroyed, no handler would have run and helperLeft would still be false.
        EXPECT_EQ(widgetsGone, 4);
        EXPECT_FALSE(helperLeft);
    }
}

namespace {
// Marks the child process; without it the cases below skip themselves, as they would prove little
// under ordinary memory handling.
const char* const kFreedMemoryChild = "QB_FREED_MEMORY_CHILD";

// The frame's cases that only a child of the test below runs.
class FrameTestInAChild : public FrameTest {};
} // namespace

// Closing the program and going to the forum page delete the main window mid-session. Where glibc
// overwrites at once every block freed (no per-thread cache keeps one as it was), a read of a freed
// widget on the way crashes instead of passing unseen, and a crash at closing would lose the
// placement the frame stores last.
TEST(FreedMemory, ClosingTheProgramAndGoingToTheForumPageReadNothingFreed)
{
    // Each in a child of its own, so that a crash in one leaves the other to run and be told.
    for (const char* test : {"ClosingStoresThePlacementWhereFreedMemoryIsOverwritten",
                             "TheForumsPictureOpensTheForumPageWhereFreedMemoryIsOverwritten"}) {
        ChildTestRun run{test};
        run.environment.insert(QString::fromLatin1(kFreedMemoryChild), QStringLiteral("1"));
        // glibc reads its tunables when a process starts, so they can only be given to a new one.
        // A count of 0 turns the per-thread cache off, and perturb fills freed blocks with the
        // byte 165, so that a pointer read from there no longer leads to the old object.
        run.environment.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.tcache_count=0:glibc.malloc.perturb=165"));
        RunChildTests(QStringLiteral("FrameTestInAChild.") + QString::fromLatin1(test), {run});
    }
}

TEST_F(FrameTestInAChild, ClosingStoresThePlacementWhereFreedMemoryIsOverwritten)
{
    if (!qEnvironmentVariableIsSet(kFreedMemoryChild))
        GTEST_SKIP() << "started by FreedMemory";
    mdiMain& frame = OpenFrame();
    ASSERT_NE(frame.MainWindow(), nullptr);
    frame.close();
    const QString key = modGeneral::FormRegistryKey(QStringLiteral("mdiMain"));
    // The same outcome as for a first start under ordinary memory: the placement is stored in full
    // even here.
    EXPECT_EQ(gRegistry().GetValue(key, QStringLiteral("WindowState"), QString()), QStringLiteral("2"));
    EXPECT_FALSE(gRegistry().GetValue(key, QStringLiteral("Width"), QString()).isEmpty());
}

TEST_F(FrameTestInAChild, TheForumsPictureOpensTheForumPageWhereFreedMemoryIsOverwritten)
{
    if (!qEnvironmentVariableIsSet(kFreedMemoryChild))
        GTEST_SKIP() << "started by FreedMemory";
    mdiMain& frame = OpenFrame();
    ASSERT_NE(frame.MainWindow(), nullptr);
    QTest::mouseClick(frame.imgForums, Qt::LeftButton);
    EXPECT_NE(frame.ForumPage(), nullptr);
    EXPECT_EQ(frame.MainWindow(), nullptr);
}

TEST_F(FrameTest, AboutAndTheTranslationsItemOpenTheirWindows)
{
    mdiMain& frame = OpenFrame();
    QStringList opened;
    // Each queued copy answers one dialog: it notes the class name and closes the dialog as
    // rejected, so neither window really runs.
    const auto record = [&](QDialog* dialog) {
        opened << dialog->metaObject()->className();
        return int(QDialog::Rejected);
    };
    Ui().dialogs.push_back(record);
    QTest::mouseClick(frame.linkAbout->CaptionLabel(), Qt::LeftButton);
    Ui().dialogs.push_back(record);
    // The menu is picked from by its text, so the item is named by the interface text in the
    // current language.
    Ui().menuPicks.push_back(gLangText().GetText(119));
    frame.linkLang_Click();
    EXPECT_EQ(opened, QStringList({"frmAbout", "frmLang"}));
}

namespace {

// What the user does in the main window between two picks of a language.
using Steps = std::function<void(frmMain&)>;

struct SwitchCase {
    const char* story;
    const char* before; // the language picked first; empty keeps English
    // Run twice, on the frame's window and on a fresh one, so the steps may rely on nothing but
    // the window they are given.
    Steps steps;
    const char* after;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its story;
// without it the parameter would be printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.story;
}

// Clicks go to the viewport, whose coordinates visualItemRect uses, and the item is scrolled into
// view first because a rectangle outside the viewport can't be clicked. An ASSERT here leaves this
// helper only: the caller goes on, with the failure recorded.
void ClickNode(frmMain& main, const QString& key)
{
    QTreeWidgetItem* item = main.sourcePanes->TreeItem(key);
    ASSERT_NE(item, nullptr) << key.toStdString();
    main.tree->scrollToItem(item);
    QTest::mouseClick(main.tree->viewport(), Qt::LeftButton, Qt::NoModifier, main.tree->visualItemRect(item).center());
    ASSERT_EQ(main.tree->currentItem(), item) << key.toStdString();
}

void ClickFirstName(frmMain& main)
{
    // The list must have been filled by an earlier step, as there is no first item to click
    // otherwise.
    ASSERT_GT(main.lvw->topLevelItemCount(), 0);
    QTest::mouseClick(main.lvw->viewport(), Qt::LeftButton, Qt::NoModifier,
                      main.lvw->visualItemRect(main.lvw->topLevelItem(0)).center());
}

QString HearthRoot()
{
    return modNodeKey::NodeKey(modNodeKey::kRootMarker, modNodeKey::kAVUHRT);
}

// Every caption of the main window made of interface texts, each named, and the tree's own nodes.
QStringList Captions(frmMain& main)
{
    // Puts all entries and the current one into a single text: a list of A and B with B on show
    // gives "A|B chosen B". A lost, doubled or reordered entry thus shows as well as a wrong word.
    const auto items = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts.join(QLatin1Char('|')) + QStringLiteral(" chosen ") + list->currentText();
    };
    // Each text is prefixed with the place it comes from, so that a difference names the caption
    // at fault.
    QStringList shown{QStringLiteral("lists: ") + main.lblAddressLists->text(),
                      QStringLiteral("manage: ") + main.linkManage->Caption(),
                      QStringLiteral("heading: ") + main.lblNames->text(),
                      QStringLiteral("edit lines: ") + main.linkEditLines->Caption(),
                      QStringLiteral("column 2: ") + main.lvw->headerItem()->text(1),
                      QStringLiteral("column 3: ") + main.lvw->headerItem()->text(2),
                      QStringLiteral("line 1: ") + main.lblLine1->text() + QStringLiteral(" = ") + items(main.cboLine1),
                      QStringLiteral("lines 2: ") + main.lblLines2->text() + QStringLiteral(" = ") + items(main.cboLines2),
                      QStringLiteral("buttons: ") + main.cmdReload->text() + QStringLiteral(", ") + main.cmdCancel->text(),
                      QStringLiteral("loading: ") + main.lblLoading->text(),
                      QStringLiteral("product: ") + main.linkProduct->Caption(),
                      QStringLiteral("preview: ") + main.cmdPreview->text(),
                      QStringLiteral("sheet: ") + main.usrLabelDesign1->StyleCaption() + QStringLiteral(", ") + main.usrLabelDesign1->PageCaption()};
    // Top-level nodes only; nodes below them are not compared.
    for (int i = 0; i < main.tree->topLevelItemCount(); ++i)
        shown.append(QStringLiteral("node: ") + main.tree->topLevelItem(i)->text(0));
    return shown;
}

class LanguageSwitch : public FrameTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The optional holds the databases back until the program has started; a plain member
        // would be built before SetUp.
        mPlanners.emplace();
        // Added before a test opens the frame, so the tree has the node "7 My_Lists" that one of
        // the cases clicks.
        gDB().Execute("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (7, 'Work')");
        gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ITEM_LINE2, MY_LIST_ID) "
                      "VALUES (4, 'Boss', '9 Office Park', 7)");
    }
    void PickLanguage(mdiMain& frame, const char* language)
    {
        // Goes through the link's icon with a real click, where other tests call linkLang_Click
        // themselves.
        Ui().menuPicks.push_back(QString::fromUtf8(language));
        QTest::mouseClick(frame.linkLang->IconLabel(), Qt::LeftButton);
    }
    std::optional<SiblingDatabases> mPlanners;
};

} // namespace

// A switch of language shows every caption as a window opened in that language shows it after
// the same clicks: no word of the former language stays, and nothing is lost or added.
TEST_P(LanguageSwitch, ShowsEveryCaptionAsAWindowOpenedInTheNewLanguage)
{
    const SwitchCase& c = GetParam();
    mdiMain& frame = OpenFrame();
    // An empty name skips the first pick, so the steps run in English, the language the program
    // starts in.
    if (*c.before != '\0')
        PickLanguage(frame, c.before);
    frmMain* main = frame.MainWindow();
    ASSERT_NE(main, nullptr);
    c.steps(*main);
    PickLanguage(frame, c.after);

    // Built after the switch, this window has never shown another language and so serves as the
    // model. It gets the same size and the same clicks, which leaves the switch as the one
    // difference.
    frmMain fresh;
    fresh.resize(main->size());
    fresh.show();
    c.steps(fresh);
    // Joined by line breaks into one std::string, for which GoogleTest prints a difference line by
    // line.
    EXPECT_EQ(Captions(*main).join(QLatin1Char('\n')).toStdString(), Captions(fresh).join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheSameClicks, LanguageSwitch,
    ::testing::Values(
        SwitchCase{"a planner's root after a My List", "Fran\u00e7ais",
                   [](frmMain& main) {
                       // The My List comes first so that the switch has to cope with what the
                       // previous node left behind when the root took over.
                       ClickNode(main, QStringLiteral("7 My_Lists"));
                       ClickNode(main, HearthRoot());
                   },
                   "English"},
        SwitchCase{"a planner's root first", "", [](frmMain& main) { ClickNode(main, HearthRoot()); }, "Deutsch"},
        SwitchCase{"a name selected among a planner's contacts", "",
                   [](frmMain& main) {
                       ClickNode(main, QStringLiteral("0 ContactsHRT"));
                       ClickFirstName(main);
                   },
                   "Fran\u00e7ais"},
        SwitchCase{"a choice changed and cancelled", "Deutsch",
                   [](frmMain& main) {
                       ClickNode(main, QStringLiteral("0 ContactsHRT"));
                       QTest::mouseClick(main.linkEditLines->CaptionLabel(), Qt::LeftButton);
                       main.cboLines2->setFocus();
                       // Up moves a combo box to the entry before its current one without opening
                       // the list; Cancel then has to put the former choice back.
                       QTest::keyClick(main.cboLines2, Qt::Key_Up);
                       QTest::mouseClick(main.cmdCancel, Qt::LeftButton);
                   },
                   "English"},
        SwitchCase{"a node without line choices after contacts", "",
                   [](frmMain& main) {
                       ClickNode(main, QStringLiteral("0 ContactsHRT"));
                       // The contacts bring the line choices up, and this node, which has none,
                       // follows them; the key starts with a blank because nothing stands before
                       // it.
                       ClickNode(main, QStringLiteral(" Output Folder"));
                   },
                   "Espa\u00f1ol"}));
