// The program in the graphical sessions of Linux desktops, on real displays the test starts: a
// Wayland compositor without X (weston, headless), and the same with an X server (Xvfb) beside
// it, as GNOME and KDE run on Wayland. On Wayland alone the windows open there; where X is there
// too they keep to X, unless the user names Wayland.
#include "platform/QbApplication.h"
#include "tests/support/OutsidePrograms.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Set in a child started on the displays its test started, to the platform its windows must open
// on; the tests' main leaves the platform to the program there.
const char* const kDisplayChild = "QB_DISPLAY_CHILD";

// A display server started for a test and ended with it.
class DisplayServer {
public:
    DisplayServer(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        mProcess.setProcessEnvironment(environment);
        mProcess.start(program, arguments);
    }
    ~DisplayServer()
    {
        mProcess.terminate();
        if (!mProcess.waitForFinished(10000)) {
            mProcess.kill();
            mProcess.waitForFinished(-1);
        }
    }
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    // Waits until the server is ready, as ready() tells, or has ended. A server waits without
    // working until it is asked: the wall clock bounds the wait, far beyond a start on a busy
    // machine. What went wrong where it is not ready.
    std::string WaitUntilReady(const std::function<bool()>& ready)
    {
        const bool done = QTest::qWaitFor([&] { return ready() || mProcess.state() == QProcess::NotRunning; }, kHangBackstopMs);
        if (done && ready())
            return {};
        return mProcess.program().toStdString() + (done ? " ended before it was ready: " : " was not ready after " + std::to_string(kHangBackstopMs / 1000) + " s: ")
               + mProcess.readAllStandardError().toStdString();
    }
    QProcess& Process() { return mProcess; }

private:
    QProcess mProcess;
};

// The environment of a child that runs in a session with none of this one's displays.
QProcessEnvironment WithoutDisplays()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// The environment weston needs to run from the folder the test command unpacked its package into:
// its build looks for its own library, its shell and the shell's programs where the package
// installs them. The library comes through the loader's path, the rest through the map of modules
// kept elsewhere that weston reads (WESTON_MODULE_MAP, "name=path;..."). The backends are of its
// libraries' package, installed, and found where they are.
void RunFromUnpacked(const OutsideProgram& weston, QProcessEnvironment& environment)
{
    if (weston.unpacked.isEmpty())
        return;
    QStringList libraries;
    QStringList modules;
    for (const QFileInfo& architecture : QDir(weston.unpacked + QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir own(architecture.filePath() + QStringLiteral("/weston"));
        if (!own.exists())
            continue;
        libraries << own.path();
        for (const QFileInfo& module : own.entryInfoList({QStringLiteral("*.so")}, QDir::Files))
            modules << module.fileName() + QLatin1Char('=') + module.filePath();
        for (const QFileInfo& client : QDir(architecture.filePath()).entryInfoList({QStringLiteral("weston-*")}, QDir::Files | QDir::Executable))
            modules << client.fileName() + QLatin1Char('=') + client.filePath();
    }
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries.join(QLatin1Char(':')));
    environment.insert(QStringLiteral("WESTON_MODULE_MAP"), modules.join(QLatin1Char(';')));
}

} // namespace

TEST(WindowPlatform, XWhereverTheSessionHasItAndWhatTheUserNamesAlways)
{
    struct Case {
        const char* session;
        QStringList set;
        QByteArray platform;
    };
    const Case cases[] = {
        {"X alone", {"DISPLAY=:0"}, "xcb;wayland"},
        {"GNOME on Wayland", {"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"}, "xcb;wayland"},
        {"KDE on Wayland", {"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE"}, "xcb;wayland"},
        {"KDE on Wayland, an empty QT_QPA_PLATFORM", {"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM="}, "xcb;wayland"},
        {"Wayland alone", {"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}, ""},
        {"KDE on Wayland, the user naming Wayland", {"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}, ""},
        {"X alone, the user naming X", {"DISPLAY=:0", "QT_QPA_PLATFORM=xcb"}, ""},
        {"no session", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session);
        QProcessEnvironment environment;
        for (const QString& variable : c.set)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        EXPECT_EQ(WindowPlatform(environment), c.platform);
    }
}

// The program starts from its own command line, as in a session of the user's desktop (the
// planner's command line, a name dragged onto the sheet and Preview, told by PrintJob), in a
// child for each session, on a compositor without X and on one with X beside it.
TEST(DisplaySessions, TheWindowsWorkOnWaylandAloneAndKeepToXBesideIt)
{
    const OutsideProgram westonProgram = FindProgram(QStringLiteral("weston"));
    const OutsideProgram xvfbProgram = FindProgram(QStringLiteral("Xvfb"));
    ASSERT_FALSE(westonProgram.path.isEmpty()) << westonProgram.missing.toStdString();
    ASSERT_FALSE(xvfbProgram.path.isEmpty()) << xvfbProgram.missing.toStdString();
    const QString& weston = westonProgram.path;
    const QString& xvfb = xvfbProgram.path;

    // Wayland's sockets are in the session's runtime folder, which only its user may enter. A
    // socket's path holds 108 bytes: the folder is one of the short /tmp, not of the tests'
    // temporary folder, which lies as deep as the clone does.
    QTemporaryDir runtime(QStringLiteral("/tmp/quenbrook-runtime-XXXXXX"));
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment session = WithoutDisplays();
    session.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // A sanitized build's leak check leaves what the desktop's libraries keep to their makers,
    // here alone: no other test loads them. The path is quoted: LeakSanitizer parts its options at
    // blanks and colons. Mesa's driver, which its EGL library loads for Qt's Wayland platform and
    // unloads at the end, keeps no frame pointers, and is gone when the leaks are looked for: only
    // the stack that the slow unwinder follows through the EGL library names them.
    session.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=\"" QB_SOURCE_DIR "/tests/support/desktop_libraries.supp\""
                                                                  ":fast_unwind_on_malloc=0"));
    const QString socket = QStringLiteral("quenbrook-test");
    QProcessEnvironment compositorSession = session;
    RunFromUnpacked(westonProgram, compositorSession);
    DisplayServer compositor(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socket,
                                      QStringLiteral("--no-config"), QStringLiteral("--width=1920"), QStringLiteral("--height=1080")},
                             compositorSession);
    const QString socketPath = runtime.filePath(socket);
    const std::string compositorFault = compositor.WaitUntilReady([&] { return QFileInfo(socketPath).exists(); });
    ASSERT_EQ(compositorFault, "");
    // Xvfb writes the number of the display it took, a free one, once it takes connections.
    DisplayServer x(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24")},
                    session);
    const std::string xFault = x.WaitUntilReady([&] { return x.Process().canReadLine(); });
    ASSERT_EQ(xFault, "");
    const QString display = QStringLiteral(":") + QString::fromLatin1(x.Process().readLine().trimmed());

    struct Session {
        std::string story;
        bool withX;
        const char* desktop;
        QStringList arguments;
        const char* platform;
    };
    const Session sessions[] = {
        {"Wayland alone (a compositor without X)", false, nullptr, {}, "wayland"},
        {"GNOME on Wayland, X beside it", true, "GNOME", {}, "xcb"},
        {"KDE on Wayland, X beside it", true, "KDE", {}, "xcb"},
        {"KDE on Wayland, X beside it, the user naming Wayland (-platform wayland)", true, "KDE",
         {QStringLiteral("-platform"), QStringLiteral("wayland")}, "wayland"},
    };
    std::vector<ChildTestRun> runs;
    for (const Session& s : sessions) {
        ChildTestRun& run = runs.emplace_back(ChildTestRun{s.story, session, s.arguments});
        run.environment.insert(QString::fromLatin1(kDisplayChild), QString::fromLatin1(s.platform));
        run.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        run.environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        if (s.withX)
            run.environment.insert(QStringLiteral("DISPLAY"), display);
        if (s.desktop)
            run.environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString::fromLatin1(s.desktop));
    }
    RunChildTests(QStringLiteral("DisplaySessionInAChild.*:PrintJob.FromThePlannersCommandLineToTheOpenedLabelSheet"), runs);
}

// Runs in a child on the displays DisplaySessions starts.
TEST(DisplaySessionInAChild, TheWindowsOpenOnThePlatformChosenForTheSession)
{
    if (!qEnvironmentVariableIsSet(kDisplayChild))
        GTEST_SKIP() << "started by DisplaySessions on the displays it starts";
    EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable(kDisplayChild));
    // Qt read what the program chose as it started: the programs this one starts, the word
    // processor that opens its documents among them, choose their own.
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}
