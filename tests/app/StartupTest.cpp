// Starting the program: the database, the splash window and the frame with the main window.
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/mdiMain.h"
#include "app/modSubMain.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT.h"
#include "core/controls/usrHyperlink.h"
#include "platform/RegistryHelper.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString BaseText(int number)
{
    clsLANG_TEXT text;
    text.OpenRecord(QString::number(number));
    return text.LANG_TEXT_TX;
}

void CloseEverything()
{
    if (frmSplash::Exists())
        frmSplash::Instance().close();
    if (mdiMain::Exists())
        mdiMain::Instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(Startup, AGoodDatabaseShowsTheSplashThenTheFrameWithTheMainWindow)
{
    TempProgramFolder folder(true);
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));

    EXPECT_EQ(gReleaseKey, QStringLiteral("Software\\OruSoftware\\Quenbrook\\Release 6.0"));
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("Release"), QString()), QStringLiteral("6.0.0"));
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("AppPath"), QString()), folder.Path());
    ASSERT_TRUE(frmSplash::Exists());
    EXPECT_TRUE(frmSplash::Instance().isVisible());
    EXPECT_FALSE(mdiMain::Exists());

    ASSERT_TRUE(QTest::qWaitFor([] { return mdiMain::Exists() && mdiMain::Instance().isVisible(); }, 4000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmSplash::Exists(); }, 1000));
    frmMain* main = mdiMain::Instance().MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->lblAddressLists->text(), BaseText(115));
    EXPECT_EQ(mdiMain::Instance().linkHelp->Caption(), BaseText(131));
    EXPECT_TRUE(Ui().shown.empty());
    CloseEverything();
}

TEST(Startup, AMissingDatabaseIsReportedAndNoWindowOpens)
{
    TempProgramFolder folder(false);
    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));

    ASSERT_EQ(Ui().shown.size(), 1u);
    const ShownMessage& message = Ui().shown.front();
    EXPECT_EQ(message.prompt, QStringLiteral("Unable to connect to database: ") + folder.DatabasePath()
                                  + QStringLiteral("\r\n\r\nPlease e-mail: support@orusoftware.com"));
    EXPECT_EQ(message.style, vb::OKOnly | vb::Exclamation);
    EXPECT_EQ(message.title, QStringLiteral("Quenbrook"));
    EXPECT_FALSE(frmSplash::Exists());
    EXPECT_FALSE(mdiMain::Exists());
    // The release is recorded before the database is tried.
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("Release"), QString()), QStringLiteral("6.0.0"));
}

TEST(Startup, AFileThatIsNoDatabaseIsReportedLikeAMissingOne)
{
    TempProgramFolder folder(false);
    QFile file(folder.DatabasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("these are not the tables you are looking for");
    file.close();
    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.startsWith(QStringLiteral("Unable to connect to database: ")));
    EXPECT_FALSE(frmSplash::Exists());
}

TEST(Startup, ADatabaseOfANewerVersionStartsReadOnlyAfterOneMessage)
{
    TempProgramFolder folder(true);
    gDB().Execute(QStringLiteral("PRAGMA user_version = 99"));
    gDB().CloseConnection();
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));

    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains(QStringLiteral("newer version")));
    EXPECT_TRUE(gDB().ReadOnly);
    EXPECT_THROW(gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT VALUES (1, 'Neighbours')")), DbError);
    EXPECT_TRUE(frmSplash::Exists());
    CloseEverything();
}

TEST(Startup, ADatabaseOfTheWindowsVersionIsImportedOnceAndTheProgramStartsOnTheNewOne)
{
    if (JetSample(QStringLiteral("nwind.mdb")).isEmpty())
        GTEST_SKIP() << "the Jet sample files are not on this machine";
    TempProgramFolder folder(false);
    // The user's folder holds the old file; the program's own folder ships the new database.
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
    ASSERT_TRUE(QFile::copy(JetSample(QStringLiteral("nwind.mdb")), folder.DatabasePath()));

    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown.front().prompt.section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("The database of the Windows version (%1) held nothing for this version.").arg(folder.DatabasePath()));
    EXPECT_EQ(Ui().shown.front().style, vb::OKOnly | vb::Information);
    EXPECT_TRUE(QFileInfo::exists(folder.DatabasePath() + QStringLiteral(".jet-imported")));
    EXPECT_FALSE(QFileInfo::exists(folder.DatabasePath() + QStringLiteral(".new")));
    // The new database holds the shipped texts and takes the user's writes.
    EXPECT_EQ(BaseText(115), QStringLiteral("Address Lists"));
    gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES ('1', 'Family')"));
    CloseEverything();

    Ui().shown.clear();
    gDB().CloseConnection();
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    EXPECT_TRUE(Ui().shown.empty());
    CloseEverything();
}

TEST(Startup, ADamagedDatabaseOfTheWindowsVersionIsReportedAndLeftAsItWas)
{
    if (JetSample(QStringLiteral("nwind.mdb")).isEmpty())
        GTEST_SKIP() << "the Jet sample files are not on this machine";
    TempProgramFolder folder(false);
    QFile sample(JetSample(QStringLiteral("nwind.mdb")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QFile cut(folder.DatabasePath());
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(sample.read(1000000));
    cut.close();

    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.startsWith(QStringLiteral("Unable to connect to database: ") + folder.DatabasePath()));
    EXPECT_EQ(QFileInfo(folder.DatabasePath()).size(), 1000000);
    EXPECT_FALSE(QFileInfo::exists(folder.DatabasePath() + QStringLiteral(".jet-imported")));
    EXPECT_FALSE(QFileInfo::exists(folder.DatabasePath() + QStringLiteral(".new")));
    EXPECT_FALSE(frmSplash::Exists());
}

TEST(Startup, TwipsPerPixelFollowTheScreensResolution)
{
    EXPECT_EQ(modSubMain::TwipsPerPixel(96), 15);
    EXPECT_EQ(modSubMain::TwipsPerPixel(120), 12);
    EXPECT_EQ(modSubMain::TwipsPerPixel(144), 10);
    EXPECT_EQ(modSubMain::TwipsPerPixel(0), 15);
}

TEST(SplashWindow, PutsBackAChangedLineTextButWritesNothingWhenTheTextsReadRight)
{
    TempProgramFolder folder(true);
    gDB().Execute(QStringLiteral("UPDATE LANG_TEXT SET LANG_TEXT_TX = 'top lines' WHERE LANG_TEXT_ID = 41"));
    frmSplash::CorrectBaseTexts();
    EXPECT_EQ(BaseText(41), QStringLiteral("Top Lines"));
    EXPECT_EQ(BaseText(42), QStringLiteral("Bottom Lines"));

    gDB().Execute(QStringLiteral("CREATE TEMP TRIGGER no_writes BEFORE UPDATE ON LANG_TEXT BEGIN SELECT RAISE(FAIL, 'written'); END"));
    frmSplash::CorrectBaseTexts();
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(SplashWindow, AReadOnlyDatabaseStartsWithoutAMessage)
{
    TempProgramFolder folder(true);
    gDB().Execute(QStringLiteral("UPDATE LANG_TEXT SET LANG_TEXT_TX = 'Bottom lines' WHERE LANG_TEXT_ID = 42"));
    gDB().CloseConnection();
    gDB().ReadOnly = true;
    ASSERT_TRUE(gDB().OpenConnection(true));

    frmSplash::CorrectBaseTexts();
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_EQ(BaseText(42), QStringLiteral("Bottom lines"));
}
