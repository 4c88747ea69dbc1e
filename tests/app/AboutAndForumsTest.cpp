// The about box, the feature-tour and forum invitations, the forum page and the once-only offers
// the main window makes when it is activated.
#include "app/frmAbout.h"
#include "app/frmFeatureTour.h"
#include "app/frmForums.h"
#include "app/frmMain.h"
#include "app/frmMain_99_Forums.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/controls/usrHyperlink.h"
#include "platform/RegistryHelper.h"
#include "tests/app/AppFixtures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {

// Clicks the caption label and not the control, because QTest hands a mouse event to the very
// widget it is given and looks for no child under the point.
void ClickLink(usrHyperlink* link)
{
    QTest::mouseClick(link->CaptionLabel(), Qt::LeftButton);
}

// The default tells a missing value from one that is stored but empty.
QString StoredPassword()
{
    return gRegistry().GetValue(kAvuKey, QStringLiteral("ForumLoginPassword"), QStringLiteral("<none>"));
}

class AboutAndForums : public ::testing::Test {
protected:
    // At 1440 twips to the inch, 15 twips a pixel is 96 dots an inch; fixing it makes sizes worked
    // out from twips independent of the screen.
    void SetUp() override { gTwipsPerPixelX = gTwipsPerPixelY = 15; }
};

} // namespace

TEST_F(AboutAndForums, TheSealShowsItsWarningAndOnlyTheBackgroundClosesTheAboutBox)
{
    frmAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Quenbrook");
    EXPECT_EQ(about.lblRelease->text(), "Release 6.0.0");

    QTest::mouseClick(about.imgFBI, Qt::LeftButton);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, about.imgFBI->toolTip());
    EXPECT_TRUE(about.isVisible());

    // A plain QLabel leaves a mouse press unaccepted and Qt then offers it to the parent, so a
    // click on the warning must be kept from counting as one on the background.
    QTest::mouseClick(about.lblWarning, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    // Sent to the dialog itself, 5 pixels in from its right edge at half height.
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(about.width() - 5, about.height() / 2));
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutAndForums, TakeTheTourOpensTheTourPageAndCloses)
{
    frmFeatureTour tour;
    tour.show();
    QTest::mouseClick(tour.cmdTour, Qt::LeftButton);
    ASSERT_EQ(OpenedTargets().size(), 1);
    EXPECT_TRUE(OpenedTargets()[0].endsWith("/quenbrook/feature_tour/feature_tour.html")) << OpenedTargets()[0].toStdString();
    EXPECT_FALSE(tour.isVisible());

    frmFeatureTour again;
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    // The one target is still the first dialog's, so Escape opened nothing.
    EXPECT_EQ(OpenedTargets().size(), 1);
}

// Take the Tour is the default button; Enter or Space on a focused Close closes without the tour.
TEST_F(AboutAndForums, EnterOrSpaceOnAFocusedCloseClosesWithoutTheTour)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        frmFeatureTour tour;
        tour.show();
        // Without the focus on Close, Enter would go to the default button and open the tour.
        tour.cmdClose->setFocus();
        QTest::keyClick(tour.cmdClose, key);
        EXPECT_FALSE(tour.isVisible());
        EXPECT_EQ(tour.result(), QDialog::Rejected);
        EXPECT_TRUE(OpenedTargets().isEmpty());
    }
}

TEST_F(AboutAndForums, TheForumButtonAsksForTheForumsAndCloses)
{
    // On the heap because the invitation deletes itself after the click; the QPointer turns null
    // when that has happened.
    auto* invitation = new frmForums;
    QPointer<frmForums> alive(invitation);
    QSignalSpy asked(invitation, &frmForums::ShowForum);
    invitation->show();
    QTest::mouseClick(invitation->imgForums, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    // A deferred deletion waits for the event loop, which a test body doesn't run, so it is
    // carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(AboutAndForums, OnlyWebAddressesReachTheDesktopsBrowser)
{
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://forums.orusoftware.com/topic/12", true},
        {"http://forums.orusoftware.com/", true},
        {"HTTPS://forums.orusoftware.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://forums.orusoftware.com/", false},
        {"mailto:someone@example.com", false},
        {"forums/topic", false},
        {"https:///no-host", false},
    };
    for (const auto& c : cases) {
        // Emptied for each address, so that the count below is 1 or 0 for this address alone.
        OpenedTargets().clear();
        EXPECT_EQ(frmMain_99_Forums::OpenInBrowser(QUrl(QString::fromLatin1(c.address))), c.opened) << c.address;
        EXPECT_EQ(OpenedTargets().size(), c.opened ? 1 : 0) << c.address;
    }
}

TEST_F(AboutAndForums, TheForumPageOpensNothingByItselfAndItsLinksGoThroughTheRules)
{
    frmMain_99_Forums page;
    page.resize(1000, 700);
    page.show();
    EXPECT_TRUE(OpenedTargets().isEmpty());
    EXPECT_TRUE(page.web->toHtml().contains("forums.orusoftware.com"));
    // The text view reaches the page's right edge: its width is the page's 1000 pixels less its
    // own left position.
    EXPECT_EQ(page.web->width(), 1000 - page.web->x());

    ClickLink(page.linkForums);
    ASSERT_EQ(OpenedTargets().size(), 1);
    EXPECT_EQ(OpenedTargets()[0], page.LocationURL().toString());

    // The signals are emitted directly, as clicks on links in the text would do. The file address
    // adds nothing, so the count goes from 1 to 2 and the second entry is the https address.
    emit page.web->anchorClicked(QUrl("file:///home"));
    emit page.web->anchorClicked(QUrl("https://forums.orusoftware.com/register"));
    ASSERT_EQ(OpenedTargets().size(), 2);
    EXPECT_EQ(OpenedTargets()[1], "https://forums.orusoftware.com/register");

    QSignalSpy back(&page, &frmMain_99_Forums::ShowQuenbrook);
    ClickLink(page.linkQuenbrook);
    EXPECT_EQ(back.count(), 1);
}

TEST_F(AboutAndForums, TheUserNameIsKeptInTheStoreAndThePasswordOnlyInMemory)
{
    // Stored before the page is built, because the page takes the old password over while it is
    // being constructed.
    gRegistry().SaveValue(kAvuKey, QStringLiteral("ForumLoginPassword"), QStringLiteral("old secret"));
    {
        frmMain_99_Forums page;
        EXPECT_EQ(page.txtPassword->echoMode(), QLineEdit::Password);
        // A password an earlier version stored is taken over for this run and leaves the file.
        EXPECT_EQ(page.txtPassword->text(), "old secret");
        EXPECT_EQ(StoredPassword(), "<none>");
        page.txtName->setText(QStringLiteral("ann"));
        page.txtPassword->setText(QStringLiteral("s3cret"));
    }
    EXPECT_EQ(gRegistry().GetValue(kAvuKey, QStringLiteral("ForumLoginName"), QString()), "ann");
    EXPECT_EQ(StoredPassword(), "<none>");
    // Reads the file's raw bytes, so the password would be found under whatever name it had been
    // written.
    QFile store(gRegistry().UserStorePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_FALSE(store.readAll().contains("s3cret"));

    // Switching away and back while the program runs keeps both.
    frmMain_99_Forums again;
    EXPECT_EQ(again.txtName->text(), "ann");
    EXPECT_EQ(again.txtPassword->text(), "s3cret");
}

namespace {

// The main window being activated, as the frame's showing it does.
class ActivationOffers : public MainWindowModel {
protected:
    void SetUp() override
    {
        MainWindowModel::SetUp();
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        gLangText().LoadLanguage(QStringLiteral("1"));
    }
    static void Activate(frmMain& window)
    {
        // sendEvent returns after the window has handled the event, so the checks can follow at
        // once, and no window manager has to activate anything.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
    }
};

} // namespace

TEST_F(ActivationOffers, TheTourComesFirstThenTheForumsEachOnlyOnce)
{
    gApp().SetShownFeatureTour(false);
    gApp().SetShownForums(false);
    frmMain window;
    int tours = 0;
    // Answers one modal dialog, counting it if it is the tour, and closes it as rejected.
    Ui().dialogs.push_back([&](QDialog* dialog) {
        tours += qobject_cast<frmFeatureTour*>(dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    Activate(window);
    EXPECT_EQ(tours, 1);
    EXPECT_TRUE(gApp().ShownFeatureTour());
    // One activation makes one offer: the forums' flag stays unset and no invitation exists until
    // the next activation.
    EXPECT_FALSE(gApp().ShownForums());
    EXPECT_TRUE(window.mfrmForums.isNull());

    // The next activation offers the forums without blocking; the one after offers nothing.
    Activate(window);
    ASSERT_FALSE(window.mfrmForums.isNull());
    EXPECT_TRUE(window.mfrmForums->isVisible());
    EXPECT_FALSE(window.mfrmForums->isModal());
    EXPECT_TRUE(gApp().ShownForums());
    // The window passes the invitation's request on as its own ShowForum signal.
    QSignalSpy forum(&window, &frmMain::ShowForum);
    QTest::mouseClick(window.mfrmForums->imgForums, Qt::LeftButton);
    EXPECT_EQ(forum.count(), 1);

    Activate(window);
    EXPECT_TRUE(Ui().dialogs.empty());
    EXPECT_EQ(tours, 1);
}
