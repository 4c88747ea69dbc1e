#pragma once
// What every test stands on: a scripted user interface in place of the modal runners, a settings
// store of its own, a recorder in place of the desktop opener, and a throw-away program folder.
#include "platform/UiRunner.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One message box the program showed, with the texts of the buttons the user reads in it.
struct ShownMessage {
    QString prompt;
    int style = 0;
    QString title;
    QStringList buttons;
};

// One file chooser the program showed: its caption, the kinds of file it offers, and the texts
// of its labels and buttons.
struct ShownFileChooser {
    QString caption;
    QStringList filters;
    QStringList labels;
    QStringList buttons;
};

class ScriptedUi : public UiRunner {
public:
    int MessageBox(const QString& prompt, int style, const QString& title) override;
    int ExecDialog(QDialog* dialog) override;
    QAction* ExecMenu(QMenu* menu, const QPoint& screenPos) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QColor ChooseColor(QWidget* parent, const QColor& initial) override;
    int ExecDrag(QDrag* drag) override;

    // Answers for the next message boxes; without one, OK-only boxes answer OK and questions
    // answer Cancel (or No where there is no Cancel).
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
    // Scripts for the next dialogs: each drives the dialog as a user would and returns its result.
    std::deque<std::function<int(QDialog*)>> dialogs;
    // Texts of the menu entries to pick in the next pop-up menus; "" closes the menu.
    std::deque<QString> menuPicks;
    std::deque<QString> fileNames;
    std::vector<ShownFileChooser> fileChoosers;
    std::deque<QColor> colors;
    std::function<int(QDrag*)> onDrag;
};

// The scripted runner of the running test (reset before each test).
ScriptedUi& Ui();
// Everything the program asked the desktop to open during the running test.
QStringList& OpenedTargets();

// A program folder with Database, Reports and Support, removed after the test; optionally with a
// fresh copy of the built program database. It is the user's folder too (QUENBROOK_DATA), so the
// database there is both the seed and the user's. While it lives, gDB() opens that database.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withDatabase = false);
    ~TempProgramFolder();
    QString Path() const { return mDir.path(); }
    QString DatabasePath() const;

private:
    QByteArray mPreviousData;
    QTemporaryDir mDir;
};

// The path of a test database built from tests/fixtures/<name>/ scripts.
QString FixtureDatabase(const QString& name);
// The path of a file in tests/fixtures.
QString FixturePath(const QString& relative);
// The path of a public Jet sample file in tests/fixtures/jet (nwind.mdb, DateTestDatabase.mdb).
QString JetSample(const QString& name);
// Creates an SQLite database file at path from an SQL script, for a test that needs tables of its
// own; returns the path.
QString CreateDatabase(const QString& path, const QString& script);
// Every file and folder under a folder with its bytes, to show that nothing was written there.
QMap<QString, QByteArray> FolderSnapshot(const QString& folder);
// A path as one word of a shell script, for the stand-in programs the tests write: the temporary
// folder's name holds a space, an apostrophe and a dollar sign, as a user's folders do.
QString ShellWord(const QString& path);
// A process of this machine as /proc tells of it: its number, its program's name, its state ('Z'
// ended and waiting to be collected) and its parent.
struct ProcessEntry {
    qint64 pid = 0;
    QString name;
    char state = 0;
    qint64 parent = 0;
};
// Every process that runs or waits to be collected.
std::vector<ProcessEntry> Processes();
// The process of that number; none where it is gone.
std::optional<ProcessEntry> Process(qint64 pid);
// Runs sql on the database at path in a transaction of a process that is killed once the
// transaction has written into the file: the file is left as a killed update leaves it, its
// journal hot. False when the file was not left so.
bool CutShortWrite(const QString& path, const QString& sql);
// The interface texts of the built program database in a language (1 English), as gLangText()
// holds them once loaded: each translation, else the base text. For a test whose gDB() is not
// the program database.
QHash<int, QString> ProgramTexts(int language = 1);
// How many times longer the tests' programs take in a sanitized build (scripts/test.sh
// --sanitize) than in the normal one, for a test that bounds the time of many of them: the bound
// grows there rather than loosening here.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSanitizedSlowdown = 3;
#else
constexpr unsigned kSanitizedSlowdown = 1;
#endif

// The wall clock's bound on what a test waits for that only a hang keeps from coming: a build or
// an installation, another program's start, answer or end, a window shown. A backstop, minutes
// where seconds are usual, so that a machine busy with other work (a load of 80 on 8 cores) still
// passes; never a measure of speed.
constexpr int kHangBackstopMs = 10 * 60 * 1000;

// Runs a step in a child process that the clock ends after the given seconds, so that a step that
// hangs fails the running test instead of stalling it until CTest gives up. The child tells what
// it finds wrong; the test fails when it did or when it was ended.
void InChildWithTimeLimit(unsigned seconds, const std::function<void()>& step);
// One run of this test program in a child process, for tests that need a process of their own (an
// environment, a screen, what a process reads once): what a failure is told by, its environment
// and its arguments beside the filter. A case that only such a child runs is of a suite whose name
// ends in InAChild, which CTest's list leaves out (tests/CMakeLists.txt); it still skips where it
// finds no sign of the test that starts it, for whoever runs the program by hand.
struct ChildTestRun {
    std::string story;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList arguments;
};
// Runs the tests of this program that the filter names in a child process for each run, side by
// side, each ended after cpuSeconds of processor time, and all of them after wallSeconds of the
// wall clock (three times cpuSeconds when not given), which only a child that waits without
// working reaches. The running test fails where a child fails or is ended, told as what it was
// (its exit code, the signal that ended it, or the bound it reached), and where it passed no test
// or skipped one: a filter that names no test, or a test that finds no sign of its child
// (and skips), ends a child that checked nothing as well as one that passed.
void RunChildTests(const QString& filter, const std::vector<ChildTestRun>& runs, int cpuSeconds = 120, int wallSeconds = 0);
// Makes file permissions bind this process as they bind a user: the superuser gives up the powers
// that pass over them (the process keeps its user), for good, so only a child process of a test
// (InChildWithTimeLimit) calls it. False when they could not be given up.
bool BoundByFilePermissions();
