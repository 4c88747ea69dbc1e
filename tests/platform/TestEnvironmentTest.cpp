// What every test runs in: nothing it does reaches the settings of the user who runs it.
#include "platform/UiRunner.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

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
    // It keeps the folder as a URL, in which a per cent sign of the path reads %25.
    const QString lastVisited = qtProject.value(QStringLiteral("FileDialog/lastVisited")).toString();
    EXPECT_EQ(QUrl(lastVisited).toLocalFile(), folder.path()) << lastVisited.toStdString();
}

namespace {
// Set in a child process that stands for a test waiting on what never comes.
const char* const kWaitingChild = "QB_WAITING_CHILD";
} // namespace

// Runs in a child process only, and waits there far longer than its parent lets it.
TEST(TestEnvironmentInAChild, WaitsWithoutWorking)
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
        RunChildTests(QStringLiteral("TestEnvironmentInAChild.WaitsWithoutWorking"), {run}, 120, 2);
    }
    // A child that ended by itself, having run no test or passed, would say so instead; on a busy
    // machine the bound may end this one before it has started its test.
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("a child that waits"), std::string::npos) << message;
    EXPECT_NE(message.find("the child was ended after 2 s of the wall clock"), std::string::npos) << message;
}

namespace {
// Set in a child process that stands for a test ending as the value tells: "fail", "abort",
// "spin" or "kill".
const char* const kEndingChild = "QB_ENDING_CHILD";

// Ends this process as a crash does, leaving no core file behind whatever the system's setting.
[[noreturn]] void Crash()
{
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    std::abort();
}
} // namespace

// Runs in a child process only, and ends there as its parent tells it.
TEST(TestEnvironmentInAChild, EndsAsTold)
{
    const QByteArray ending = qgetenv(kEndingChild);
    if (ending.isEmpty())
        GTEST_SKIP() << "started by TestEnvironment.AChildTestIsToldByHowItEnded";
    if (ending == "abort")
        Crash();
    // As the memory killer or a user ends it, well before its bound of processor time.
    if (ending == "kill")
        std::raise(SIGKILL);
    if (ending == "spin") {
        volatile unsigned long turns = 0;
        for (;;)
            turns = turns + 1;
    }
    ADD_FAILURE() << "as told";
}

// A child that crashed is told from one that failed, and both from one its bound ended, which
// the same signal as another's ends.
TEST(TestEnvironment, AChildTestIsToldByHowItEnded)
{
    const struct {
        const char* ending;
        int cpuSeconds;
        const char* told;
    } cases[] = {
        {"fail", 120, "the child failed: it exited with code 1:"},
        {"abort", 120, "the child was ended by SIGABRT (Aborted):"},
        {"spin", 1, "the child was ended after 1 s of processor time (SIGKILL):"},
        {"kill", 120, "the child was ended by SIGKILL (Killed) after "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        ChildTestRun run{std::string("a child told to ") + c.ending};
        run.environment.insert(QString::fromLatin1(kEndingChild), QString::fromLatin1(c.ending));
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                                     &failures);
            // The wall clock only backs the processor time up, on a machine however busy.
            RunChildTests(QStringLiteral("TestEnvironmentInAChild.EndsAsTold"), {run}, c.cpuSeconds, 300);
        }
        ASSERT_EQ(failures.size(), 1);
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find(run.story), std::string::npos) << message;
        EXPECT_NE(message.find(c.told), std::string::npos) << message;
    }
}

// A step run in a child of its own is told the same way: one that crashed from one that hung.
TEST(TestEnvironment, AStepInAChildIsToldByHowItEnded)
{
    const struct {
        const char* story;
        std::function<void()> step;
        const char* told;
    } cases[] = {
        {"abort", Crash, "the step's child process was ended by SIGABRT (Aborted)"},
        // It hangs holding a temporary folder, which only the program that started it can remove.
        {"hang",
         [] {
             const QTemporaryDir held;
             pause();
         },
         "the step hung and was ended after 1 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                                     &failures);
            InChildWithTimeLimit(1, c.step);
        }
        ASSERT_EQ(failures.size(), 1);
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find(c.told), std::string::npos) << message;
    }
}
