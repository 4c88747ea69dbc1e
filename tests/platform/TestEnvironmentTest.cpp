// What every test runs in: nothing it does reaches the settings of the user who runs it.
#include "platform/UiRunner.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <thread>

TEST(TestEnvironment, AFileChooserKeepsItsHistoryInTheTestsOwnConfigFolderNotTheUsers)
{
    // Qt's file dialogs remember the last folder and the folders visited in QtProject.conf of the
    // config folder, where the user's real dialogs keep theirs; the scripted chooser builds its
    // dialog as the program does, and the dialog saves them when it goes.
    QTemporaryDir folder;
    Ui().fileNames.push_back(QString());
    EXPECT_TRUE(gUi().OpenFileName(nullptr, QStringLiteral("Import"), folder.path(), QStringLiteral("*.csv")).isEmpty());

    const QSettings qtProject(QSettings::UserScope, QStringLiteral("QtProject"));
    const QString users = QDir::homePath() + QStringLiteral("/.config/");
    EXPECT_FALSE(qtProject.fileName().startsWith(users)) << qtProject.fileName().toStdString();
    EXPECT_TRUE(QFile::exists(qtProject.fileName())) << qtProject.fileName().toStdString();
    EXPECT_TRUE(qtProject.value(QStringLiteral("FileDialog/lastVisited")).toString().endsWith(folder.path()))
        << qtProject.value(QStringLiteral("FileDialog/lastVisited")).toString().toStdString();
}

namespace {
// Set in a child process that stands for a test waiting on what never comes.
const char* const kWaitingChild = "QB_WAITING_CHILD";
} // namespace

// Runs in a child process only, and waits there far longer than its parent lets it.
TEST(TestEnvironmentChild, WaitsWithoutWorking)
{
    if (!qEnvironmentVariableIsSet(kWaitingChild))
        GTEST_SKIP() << "started by TestEnvironment.AChildTestThatWaitsWithoutWorkingIsEndedByTheWallClock";
    std::this_thread::sleep_for(std::chrono::minutes(10));
}

TEST(TestEnvironment, AChildTestThatWaitsWithoutWorkingIsEndedByTheWallClock)
{
    ChildTestRun run{"a child that waits"};
    run.environment.insert(QString::fromLatin1(kWaitingChild), QStringLiteral("1"));
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                                 &failures);
        // Seconds here; minutes by default.
        RunChildTests(QStringLiteral("TestEnvironmentChild.WaitsWithoutWorking"), {run}, 120, 2);
    }
    // A child that ended by itself, having run no test or passed, would say so instead; on a busy
    // machine the bound may end this one before it has started its test.
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("a child that waits"), std::string::npos) << message;
    EXPECT_NE(message.find("the child was ended after 2 s of the wall clock"), std::string::npos) << message;
}
