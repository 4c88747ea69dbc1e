// The program installed for every user, and rebuilt: from a temporary prefix it starts on a user
// folder of its own and finds what it ships; a rebuild never reaches the user's database.
#include "app/frmSplash.h"
#include "app/mdiMain.h"
#include "app/modSubMain.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "core/clsUserDatabase.h"
#include "tests/support/OutsidePrograms.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Runs a command to its end; its exit code, or -1 when it could not run, with its output.
int RunCommand(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(kHangBackstopMs))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TEST(InstalledProgram, StartsFromItsPrefixOnAnEmptyUserFolderWithItsSeedAndPictures)
{
    QTemporaryDir prefix;
    QString output;
    ASSERT_EQ(RunCommand(QStringLiteral(QB_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(QB_BINARY_DIR),
                                                     QStringLiteral("--prefix"), prefix.path()}, &output), 0)
        << output.toStdString();

    EXPECT_TRUE(QFile::exists(prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/quenbrook.svg"))));
    // The reader of Jet files sits beside the executable and reads a file's tables for it (started
    // as the program starts it: it reads nothing without the limits the program hands it).
    clsJetFile::SetReader({prefix.filePath(QStringLiteral("bin/quenbrook-jetreader")), {}});
    clsDB read;
    read.Database = JetSample(QStringLiteral("nwind.mdb"));
    read.ReadOnly = true;
    EXPECT_EQ(read.Execute(QStringLiteral("SELECT COUNT(*) FROM Orders")).Text(0), QStringLiteral("830"));

    // In this process, as if it were the installed executable.
    TempProgramFolder userFolder;
    QDir(userFolder.Path()).removeRecursively();
    clsApp::SetProgramFolder(prefix.filePath(QStringLiteral("bin")));
    EXPECT_EQ(gApp().ShippedFolder(), prefix.filePath(QStringLiteral("share/quenbrook")));
    EXPECT_TRUE(QFile::exists(gApp().SupportPath() + QStringLiteral("FromAddress.png")));
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_EQ(gDB().Database, userFolder.Path() + QStringLiteral("/Database/quenbrook.orudata"));
    EXPECT_TRUE(frmSplash::Exists());
    frmSplash::Instance().close();
    if (mdiMain::Exists())
        mdiMain::Instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gDB().CloseConnection();
}

namespace {

// What a launcher started and left to run: with the test's process the reaper of its descendants'
// orphans, a program that a launcher started becomes the test's own child once the launcher ends,
// and is told by its parent, which reads the same at any moment (its environment cannot be read
// while it replaces one program by another). While it lives, what it adopted and what those start
// are ended and collected when it goes, however the test ends.
class Adopted {
public:
    Adopted() { mReaping = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0; }
    ~Adopted()
    {
        EndAll();
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    bool Reaping() const { return mReaping; }

    // The children of the test's process that still run, or with those that ended and wait to be
    // collected.
    static QList<pid_t> Running(bool ended = false)
    {
        QList<pid_t> children;
        for (const ProcessEntry& process : Processes()) {
            if (process.parent == ::getpid() && (ended || process.state != 'Z'))
                children << static_cast<pid_t>(process.pid);
        }
        return children;
    }
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }
    // Whether a process runs with the entry (NAME=value) in its environment.
    static bool RunsWith(qint64 pid, const QByteArray& entry)
    {
        return ReadAll(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0').contains(entry);
    }

    // Ends every child that the launcher left, and collects it; what an ended one started comes to
    // the test in turn.
    static void EndAll()
    {
        for (;;) {
            const QList<pid_t> children = Running();
            if (children.isEmpty())
                break;
            for (const pid_t child : children)
                ::kill(child, SIGKILL);
            for (const pid_t child : children)
                ::waitpid(child, nullptr, 0);
        }
        for (const pid_t child : Running(true))
            ::waitpid(child, nullptr, 0);
    }

private:
    bool mReaping = false;
};

// Fails the test where a program that runs with the entry given in its environment still runs when
// it goes, and ends that program: what a test starts ends with the test.
class NoneOutlives {
public:
    explicit NoneOutlives(QByteArray entry) : mEntry(std::move(entry)) {}
    ~NoneOutlives()
    {
        for (const ProcessEntry& process : Processes()) {
            if (process.state == 'Z' || !Adopted::RunsWith(process.pid, mEntry))
                continue;
            ADD_FAILURE() << "a program that the test started runs on after it: " << process.pid << " (" << process.name.toStdString()
                          << ")";
            ::kill(static_cast<pid_t>(process.pid), SIGKILL);
            if (process.parent == ::getpid())
                ::waitpid(static_cast<pid_t>(process.pid), nullptr, 0);
        }
    }
    NoneOutlives(const NoneOutlives&) = delete;
    NoneOutlives& operator=(const NoneOutlives&) = delete;

private:
    QByteArray mEntry;
};

// The last lines of what a launcher said, a few, each cut short, leaving out every line that sets
// a variable: a launcher that goes wrong may list its whole environment.
std::string LastSaid(const QByteArray& said)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    QStringList kept;
    int leftOut = 0;
    for (const QString& line : QString::fromLocal8Bit(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (assignment.match(line).hasMatch())
            ++leftOut;
        else
            kept << line.left(300);
    }
    const qsizetype shown = 10;
    QString text = kept.mid(std::max<qsizetype>(0, kept.size() - shown)).join(QLatin1Char('\n'));
    if (kept.size() > shown)
        text.prepend(QStringLiteral("(%1 lines before) ").arg(kept.size() - shown));
    if (leftOut > 0)
        text += QStringLiteral(" (%1 lines that set a variable left out)").arg(leftOut);
    return text.toStdString();
}

} // namespace

// The menu entry starts the installed program as the desktop's menus start it (GLib's launcher,
// gio launch, which looks up the program the entry names more strictly than the entry's
// validator reads it), headless, on a user folder of its own, from a prefix whose path holds a
// per cent sign (the tests' temporary folder holds one, beside every other character a folder's
// name may hold), from one whose path holds an equals sign too, and from one whose path holds none.
// The launcher ends once it has started the program, which then starts in its own time.
TEST(InstalledProgram, ItsMenuEntryStartsItWhereverThePrefixIs)
{
    const OutsideProgram validator = FindProgram(QStringLiteral("desktop-file-validate"));
    const OutsideProgram launcher = FindProgram(QStringLiteral("gio"));
    ASSERT_FALSE(launcher.path.isEmpty()) << launcher.missing.toStdString();
    QTemporaryDir withPerCent;
    QTemporaryDir withoutPerCent(QStringLiteral("/tmp/quenbrook-prefix-XXXXXX"));
    ASSERT_TRUE(withPerCent.isValid() && withoutPerCent.isValid());
    ASSERT_TRUE(withPerCent.path().contains(QLatin1Char('%')));
    const QString prefixes[] = {withPerCent.path(), withPerCent.filePath(QStringLiteral("a=b 100%")),
                                withoutPerCent.filePath(QStringLiteral("Ann's $HOME – Prüfung"))};
    for (const QString& prefix : prefixes) {
        SCOPED_TRACE(prefix.toStdString());
        QString output;
        ASSERT_EQ(RunCommand(QStringLiteral(QB_CMAKE_COMMAND),
                             {QStringLiteral("--install"), QStringLiteral(QB_BINARY_DIR), QStringLiteral("--prefix"), prefix}, &output),
                  0)
            << output.toStdString();
        const QString desktopEntry = prefix + QStringLiteral("/share/applications/quenbrook.desktop");
        // Missing, the validator fails the test, and what follows still runs.
        if (validator.path.isEmpty())
            ADD_FAILURE() << validator.missing.toStdString();
        else
            EXPECT_EQ(RunCommand(validator.path, {desktopEntry}, &output), 0) << output.toStdString();

        // The user folder outlives what runs in it: the programs are ended, and the test fails
        // where one runs on, before the folder goes.
        QTemporaryDir data;
        const QByteArray mark = "QUENBROOK_DATA=" + QFile::encodeName(data.path());
        const NoneOutlives noneOutlives(mark);
        const Adopted adopted;
        ASSERT_TRUE(adopted.Reaping()) << "the test cannot adopt what the launcher leaves";
        QProcess launch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QUENBROOK_DATA"), data.path());
        environment.insert(QStringLiteral("QUENBROOK_REGISTRY"), data.filePath(QStringLiteral("registry.json")));
        launch.setProcessEnvironment(environment);
        // Into a file, which the program started inherits: a pipe would close with the launcher,
        // and the program's first message end it.
        const QString said = data.filePath(QStringLiteral("launched.txt"));
        launch.setProcessChannelMode(QProcess::MergedChannels);
        launch.setStandardOutputFile(said);
        launch.start(launcher.path, {QStringLiteral("launch"), desktopEntry});
        ASSERT_TRUE(launch.waitForFinished(kHangBackstopMs));
        const auto saidSoFar = [&] { return LastSaid(Adopted::ReadAll(said)); };
        EXPECT_EQ(launch.exitCode(), 0) << saidSoFar();

        // The installed program runs with the user folder given it and has made its database there,
        // or nothing that the launcher left runs any more.
        const QString executable = QFileInfo(prefix + QStringLiteral("/bin/quenbrook")).canonicalFilePath();
        const QString database = data.filePath(QStringLiteral("Database/quenbrook.orudata"));
        const qint64 shipped = QFile(prefix + QStringLiteral("/share/quenbrook/Database/quenbrook.orudata")).size();
        const auto programRuns = [&] {
            const QList<pid_t> running = Adopted::Running();
            return std::any_of(running.begin(), running.end(), [&](pid_t pid) {
                return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == executable
                       && Adopted::RunsWith(pid, mark);
            });
        };
        const auto started = [&] { return programRuns() && QFile(database).size() == shipped; };
        ASSERT_TRUE(QTest::qWaitFor([&] { return started() || Adopted::Running().isEmpty(); }, kHangBackstopMs))
            << "what the menu entry started neither made its database nor ended";
        ASSERT_TRUE(started()) << "the menu entry started no installed program that runs on the user folder given and made its "
                                  "database there; the launcher said: "
                               << saidSoFar();
    }
}

TEST(UserFolder, ARebuildAfterTheScriptsChangedLeavesTheUsersDatabaseAlone)
{
    TempProgramFolder userFolder;
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
    QDir(userFolder.Path()).removeRecursively();
    clsUserDatabase::PrepareProgramDatabase();
    const QString mine = gApp().DatabasePath();
    gDB().Database = mine;
    gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES ('1', 'Neighbours')"));
    gDB().CloseConnection();
    const QByteArray before = [&] {
        QFile file(mine);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The scripts changed: the build makes the seed anew.
    const QString seed = gApp().SeedDatabasePath();
    const QString script = QStringLiteral(QB_SOURCE_DIR "/core/schema/020_texts.sql");
    const QDateTime seedBuilt = QFileInfo(seed).lastModified();
    const QDateTime scriptWritten = QFileInfo(script).lastModified();
    const auto setWritten = [](const QString& path, const QDateTime& time) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(setWritten(script, QDateTime::currentDateTime()));
    QString output;
    const int built = RunCommand(QStringLiteral(QB_CMAKE_COMMAND), {QStringLiteral("--build"), QStringLiteral(QB_BINARY_DIR),
                                                                    QStringLiteral("--target"), QStringLiteral("qb_program_database")},
                                 &output);
    const QDateTime seedMadeAnew = QFileInfo(seed).lastModified();
    // The build is left as the test found it: the script gets its time back, and so does the seed,
    // made anew of the same scripts, so that nothing made of either is made anew at the next build.
    EXPECT_TRUE(setWritten(script, scriptWritten));
    EXPECT_TRUE(setWritten(seed, seedBuilt));
    ASSERT_EQ(built, 0) << output.toStdString();
    EXPECT_NE(seedMadeAnew, seedBuilt);

    EXPECT_EQ(clsUserDatabase::PrepareProgramDatabase().notice, clsUserDatabase::Result::Notice::None);
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(gDB().Execute(QStringLiteral("SELECT MY_LIST_TX FROM MY_LIST_DICT")).Text(QStringLiteral("MY_LIST_TX")),
              QStringLiteral("Neighbours"));
}
