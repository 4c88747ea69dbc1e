#include "tests/support/TestSupport.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/ChildProcess.h"
#include "platform/FileHelper.h"
#include "platform/QbApplication.h"
#include "platform/RegistryHelper.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
// The texts of a window's buttons, where the window lays them out.
QStringList ButtonTexts(const QWidget& window)
{
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            texts << button->text();
    }
    return texts;
}

// A signal by its name, as a child it ended is told: "SIGSEGV".
std::string SignalName(int signal)
{
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation ? "SIG" + std::string(abbreviation) : "signal " + std::to_string(signal);
}

// A signal by its name and what it stands for: "SIGSEGV (Segmentation fault)".
std::string SignalStory(int signal)
{
    return SignalName(signal) + " (" + strsignal(signal) + ")";
}
} // namespace

// The box and the chooser the program would show are built, as the Qt runner builds them, and
// what they say is kept; none of them is shown.
int ScriptedUi::MessageBox(const QString& prompt, int style, const QString& title)
{
    shown.push_back({prompt, style, title, ButtonTexts(*UiRunner::NewMessageBox(prompt, style, title))});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (style & 0x0F) {
    case vb::OKOnly: return vb::OK;
    case vb::YesNo: return vb::No;
    default: return vb::Cancel;
    }
}

int ScriptedUi::ExecDialog(QDialog* dialog)
{
    if (dialogs.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className();
        return QDialog::Rejected;
    }
    auto script = std::move(dialogs.front());
    dialogs.pop_front();
    return script(dialog);
}

QAction* ScriptedUi::ExecMenu(QMenu* menu, const QPoint&)
{
    if (menuPicks.empty())
        return nullptr;
    const QString pick = menuPicks.front();
    menuPicks.pop_front();
    if (pick.isEmpty())
        return nullptr;
    // Entries of sub-menus are found too, as a user reaches them through their parent.
    const std::function<QAction*(QMenu*)> find = [&](QMenu* level) -> QAction* {
        for (QAction* action : level->actions()) {
            if (action->text() == pick && !action->menu())
                return action;
            if (QMenu* sub = action->menu()) {
                if (QAction* found = find(sub))
                    return found;
            }
        }
        return nullptr;
    };
    if (QAction* action = find(menu)) {
        action->trigger();
        return action;
    }
    ADD_FAILURE() << "menu has no entry " << pick.toStdString();
    return nullptr;
}

QString ScriptedUi::OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    {
        const std::unique_ptr<QFileDialog> chooser = UiRunner::NewOpenFileDialog(parent, caption, folder, filter);
        ShownFileChooser seen{chooser->windowTitle(), chooser->nameFilters(), {}, ButtonTexts(*chooser)};
        for (const QLabel* label : chooser->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                seen.labels << label->text();
        }
        fileChoosers.push_back(seen);
    }
    if (fileNames.empty())
        return QString();
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QColor ScriptedUi::ChooseColor(QWidget*, const QColor&)
{
    if (colors.empty())
        return QColor();
    const QColor colour = colors.front();
    colors.pop_front();
    return colour;
}

int ScriptedUi::ExecDrag(QDrag* drag)
{
    return onDrag ? onDrag(drag) : Qt::IgnoreAction;
}

namespace {
ScriptedUi* gScripted = nullptr;
} // namespace

ScriptedUi& Ui()
{
    return *gScripted;
}

QStringList& OpenedTargets()
{
    static QStringList targets;
    return targets;
}

// Before each test: a new scripted runner, a settings store of its own, no opened targets, the
// English interface texts, which the running program has from start-up on, and the build's reader
// of Jet files.
class FreshEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        auto ui = std::make_unique<ScriptedUi>();
        gScripted = ui.get();
        SetUiRunner(std::move(ui));
        mStore = std::make_unique<QTemporaryDir>();
        ResetRegistry(mStore->filePath(QStringLiteral("registry.json")), mStore->filePath(QStringLiteral("machine.json")));
        // A user who has been offered the feature tour and the forums: a test that opens the main
        // window meets no offer unless it clears these.
        gRegistry().SaveValue(kSettingsKey, QStringLiteral("ShownFeatureTour"), QStringLiteral("1"));
        gRegistry().SaveValue(kAvuKey, QStringLiteral("ShownForums"), QStringLiteral("1"));
        // The user's own address books are never read: the default contact store is empty.
        qputenv("XDG_DATA_HOME", mStore->filePath(QStringLiteral("data")).toLocal8Bit());
        OpenedTargets().clear();
        gLangText().SetTexts(ProgramTexts());
        UseQtTranslations(QLocale::English);
        // Jet files are read by the build's reader: the test programs do not live beside it.
        clsJetFile::SetReader({QStringLiteral(QB_JET_READER), {}});
        FileHelper::SetOpener([](const QString& target, const FileHelper::Failed&) {
            OpenedTargets().append(target);
            return true;
        });
    }

private:
    std::unique_ptr<QTemporaryDir> mStore;
};

void InstallFreshEnvironment()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironment);
}

TempProgramFolder::TempProgramFolder(bool withDatabase) : mPreviousData(qgetenv("QUENBROOK_DATA"))
{
    QDir root(mDir.path());
    root.mkpath(QStringLiteral("Database"));
    root.mkpath(QStringLiteral("Reports"));
    root.mkpath(QStringLiteral("Support"));
    if (withDatabase) {
        if (!QFile::copy(QStringLiteral(QB_PROGRAM_DATABASE), DatabasePath()))
            ADD_FAILURE() << "cannot copy the program database";
        QFile::setPermissions(DatabasePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    // The folder stands for both the program's own folder and the user's.
    clsApp::SetProgramFolder(mDir.path());
    qputenv("QUENBROOK_DATA", QFile::encodeName(mDir.path()));
    // The program database of this folder is the one gDB opens on its next statement.
    gDB().CloseConnection();
    gDB().Database = DatabasePath();
    gDB().ReadOnly = false;
}

TempProgramFolder::~TempProgramFolder()
{
    gDB().CloseConnection();
    gDB().Database.clear();
    gDB().ReadOnly = false;
    clsApp::SetProgramFolder(QString());
    qputenv("QUENBROOK_DATA", mPreviousData);
}

QString TempProgramFolder::DatabasePath() const
{
    return mDir.filePath(QStringLiteral("Database/quenbrook.orudata"));
}

QString FixtureDatabase(const QString& name)
{
    return QStringLiteral(QB_TEST_DATA_DIR) + QLatin1Char('/') + name + QStringLiteral(".db");
}

QString FixturePath(const QString& relative)
{
    return QStringLiteral(QB_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

QString JetSample(const QString& name)
{
    return FixturePath(QStringLiteral("jet/") + name);
}

QString CreateDatabase(const QString& path, const QString& script)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "cannot create " << path.toStdString();
    char* error = nullptr;
    if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << "script failed: " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return path;
}

bool CutShortWrite(const QString& path, const QString& sql)
{
    QFile file(path);
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QProcess child;
    child.start(QStringLiteral(QB_TEST_CHILD), {QStringLiteral("midwrite"), path, sql});
    const bool written = child.waitForReadyRead(kHangBackstopMs) && child.readAll() == "written";
    child.kill();
    child.waitForFinished(kHangBackstopMs);
    if (!written || QFileInfo(path + QStringLiteral("-journal")).size() == 0 || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() != before;
}

std::optional<ProcessEntry> Process(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // pid (name) state parent ...: the name may hold anything, brackets and blanks too.
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (open < 0 || close < open || fields.size() < 2 || fields[0].isEmpty())
        return std::nullopt;
    return ProcessEntry{pid, QString::fromLocal8Bit(line.mid(open + 1, close - open - 1)), fields[0][0], fields[1].toLongLong()};
}

std::vector<ProcessEntry> Processes()
{
    std::vector<ProcessEntry> processes;
    const QStringList numbers = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& number : numbers) {
        bool isNumber = false;
        const qint64 pid = number.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        if (const std::optional<ProcessEntry> process = Process(pid))
            processes.push_back(*process);
    }
    return processes;
}

QString ShellWord(const QString& path)
{
    return QLatin1Char('\'') + QString(path).replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

QMap<QString, QByteArray> FolderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, QFileInfo(path).isDir() ? QByteArray("<folder>")
                           : file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

QHash<int, QString> ProgramTexts(int language)
{
    QHash<int, QString> texts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QB_PROGRAM_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open the program database";
        sqlite3_close(db);
        return texts;
    }
    const QByteArray sql = QStringLiteral("SELECT LANG_TEXT.LANG_TEXT_ID, COALESCE(TRANSLATED_TX, LANG_TEXT_TX) FROM LANG_TEXT "
                                          "LEFT JOIN LANG_TEXT_TO_LANG ON LANG_TEXT.LANG_TEXT_ID = LANG_TEXT_TO_LANG.LANG_TEXT_ID "
                                          "AND LANG_ID = %1")
                               .arg(language)
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            texts.insert(sqlite3_column_int(statement, 0),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return texts;
}

void InChildWithTimeLimit(unsigned seconds, const std::function<void()>& step)
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int partsBefore = result.total_part_count();
    // A child the clock or a crash ends never cleans up after itself: what it leaves in its
    // temporary folder goes with this one's.
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        alarm(seconds);
        step();
        bool failed = false;
        for (int i = partsBefore; i < result.total_part_count(); ++i)
            failed = failed || result.GetTestPartResult(i).failed();
        std::fflush(nullptr);
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        ADD_FAILURE() << "the step hung and was ended after " << seconds << " s";
    else if (WIFSIGNALED(status))
        ADD_FAILURE() << "the step's child process was ended by " << SignalStory(WTERMSIG(status));
    else
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the step failed in its child process";
}

void RunChildTests(const QString& filter, const std::vector<ChildTestRun>& runs, int cpuSeconds, int wallSeconds)
{
    if (wallSeconds <= 0)
        wallSeconds = 3 * cpuSeconds;
    // Each child writes into a file of its own: one whose pipe no one reads while another child is
    // waited for would wait with it, and be taken for one that waits by itself. Each has its
    // temporary folder here too: a child a signal ends never cleans up after itself.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QStringList arguments = QStringList{QStringLiteral("--gtest_filter=") + filter};
    std::vector<std::unique_ptr<ChildProcess::Started>> children;
    for (const ChildTestRun& run : runs) {
        const QString name = QString::number(children.size());
        ASSERT_TRUE(QDir(scratch.path()).mkdir(name));
        QProcessEnvironment environment = run.environment;
        environment.insert(QStringLiteral("TMPDIR"), scratch.filePath(name));
        QList<QByteArray> entries;
        for (const QString& entry : environment.toStringList())
            entries.append(entry.toLocal8Bit());
        QFile output(scratch.filePath(name + QStringLiteral(".out")));
        ASSERT_TRUE(output.open(QIODevice::WriteOnly));
        auto& child = children.emplace_back(std::make_unique<ChildProcess::Started>(
            QCoreApplication::applicationFilePath(), arguments + run.arguments, entries, output.handle(), output.handle()));
        ASSERT_GE(child->Pid(), 0) << run.story;
        // The bound counts the child's work, which a busy machine does not stretch: past it the
        // system ends the child. It counts all the work the child has done, so it holds from the
        // child's start though it comes a moment after, and the child's number is its own until
        // it is reaped.
        const rlimit limit{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds)};
        ASSERT_EQ(prlimit(child->Pid(), RLIMIT_CPU, &limit, nullptr), 0) << run.story << ": " << std::strerror(errno);
    }
    // A child that waits without working (on a lock, or a dialog no one answers) takes no processor
    // time: the wall clock ends it, at a bound a child that works reaches only on a machine far too
    // busy to test. The children run side by side, so the bound runs for them all at once.
    const QDeadlineTimer deadline{std::chrono::seconds(wallSeconds)};
    static const QRegularExpression passed(QStringLiteral("^\\[  PASSED  \\] (\\d+) tests?\\.$"), QRegularExpression::MultilineOption);
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(runs[i].story);
        ChildProcess::Started& child = *children[i];
        bool waited = false;
        while (!(waited = child.EndsWithin(static_cast<int>(deadline.remainingTime()))) && !deadline.hasExpired()) {
        }
        if (!waited)
            child.Kill();
        const ChildProcess::Ending ending = child.Reap();
        QFile file(scratch.filePath(QString::number(i) + QStringLiteral(".out")));
        const std::string output = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        if (!waited) {
            ADD_FAILURE() << "the child was ended after " << wallSeconds
                          << " s of the wall clock without ending itself: it waits without working (on a lock, or a dialog no one "
                             "answers):\n"
                          << output;
        } else if (WIFSIGNALED(ending.status)) {
            // The system ends a child at its bound of processor time, a hard one, with SIGKILL; so
            // do the memory killer and a user: the time the system held against the bound tells
            // which.
            const int signal = WTERMSIG(ending.status);
            const std::string work = QString::number(ending.workMilliseconds / 1000.0, 'f', 2).toStdString();
            if (signal == SIGKILL && ending.chargedMilliseconds >= 1000LL * cpuSeconds)
                ADD_FAILURE() << "the child was ended after " << cpuSeconds << " s of processor time (" << SignalName(signal) << "):\n"
                              << output;
            else if (signal == SIGKILL)
                ADD_FAILURE() << "the child was ended by " << SignalStory(signal) << " after " << work
                              << " s of processor time, short of its bound of " << cpuSeconds << " s:\n"
                              << output;
            else
                ADD_FAILURE() << "the child was ended by " << SignalStory(signal) << ":\n" << output;
        } else if (WEXITSTATUS(ending.status) != 0) {
            ADD_FAILURE() << "the child failed: it exited with code " << WEXITSTATUS(ending.status) << ":\n" << output;
        } else {
            const QRegularExpressionMatch count = passed.match(QString::fromStdString(output));
            EXPECT_TRUE(count.hasMatch() && count.captured(1).toInt() > 0 && output.find("[  SKIPPED ]") == std::string::npos)
                << "the child passed none of the tests " << filter.toStdString() << ", or skipped one:\n" << output;
        }
    }
}

bool BoundByFilePermissions()
{
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
        data[CAP_TO_INDEX(power)].permitted &= ~CAP_TO_MASK(power);
        data[CAP_TO_INDEX(power)].inheritable &= ~CAP_TO_MASK(power);
    }
    return syscall(SYS_capset, &header, data) == 0;
}
