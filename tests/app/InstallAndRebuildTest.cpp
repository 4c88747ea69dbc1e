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
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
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

// The processes whose environment holds the entry given (NAME=value), as each was started: the
// program a launcher started with that environment, whichever program it runs by now. One that
// has ended has none.
QList<pid_t> StartedWith(const QByteArray& entry)
{
    QList<pid_t> started;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString process = processes.next();
        bool number = false;
        const pid_t pid = QFileInfo(process).fileName().toInt(&number);
        QFile environment(process + QStringLiteral("/environ"));
        if (number && environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(entry))
            started << pid;
    }
    return started;
}

} // namespace

// The menu entry starts the installed program as the desktop's menus start it (GLib's launcher,
// gio launch, which looks up the program the entry names more strictly than the entry's
// validator reads it), headless, on a user folder of its own, from a prefix whose path holds a
// per cent sign (the tests' temporary folder holds one) and from one whose path holds none.
TEST(InstalledProgram, ItsMenuEntryStartsItWhereverThePrefixIs)
{
    const OutsideProgram validator = FindProgram(QStringLiteral("desktop-file-validate"));
    const OutsideProgram launcher = FindProgram(QStringLiteral("gio"));
    ASSERT_FALSE(launcher.path.isEmpty()) << launcher.missing.toStdString();
    QTemporaryDir withPerCent;
    QTemporaryDir withoutPerCent(QStringLiteral("/tmp/quenbrook-prefix-XXXXXX"));
    ASSERT_TRUE(withPerCent.isValid() && withoutPerCent.isValid());
    ASSERT_TRUE(withPerCent.path().contains(QLatin1Char('%')));
    for (const QString& prefix : {withPerCent.path(), withoutPerCent.filePath(QStringLiteral("Ann's $HOME – Prüfung"))}) {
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

        QTemporaryDir data;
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
        EXPECT_EQ(launch.exitCode(), 0) << [&] {
            QFile file(said);
            return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        }();
        // What the launcher started carries the user folder given it; it ends at once where the
        // program the entry names could not be started.
        const QByteArray mark = "QUENBROOK_DATA=" + QFile::encodeName(data.path());
        const QString database = data.filePath(QStringLiteral("Database/quenbrook.orudata"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(database) || StartedWith(mark).isEmpty(); }, kHangBackstopMs));
        const QList<pid_t> started = StartedWith(mark);
        ASSERT_FALSE(started.isEmpty()) << "the menu entry started nothing that still runs";
        const QString executable = QFileInfo(prefix + QStringLiteral("/bin/quenbrook")).canonicalFilePath();
        EXPECT_TRUE(std::any_of(started.begin(), started.end(), [&](pid_t pid) {
            return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == executable;
        })) << "what the menu entry started is not the installed program";
        for (const pid_t pid : started)
            ::kill(pid, SIGKILL);
        EXPECT_TRUE(QTest::qWaitFor([&] { return StartedWith(mark).isEmpty(); }, kHangBackstopMs));
        EXPECT_EQ(QFile(database).size(), QFile(prefix + QStringLiteral("/share/quenbrook/Database/quenbrook.orudata")).size());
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
