// Starting the program: the database, the splash window and the frame with the main window.
#include "app/clsSourceTree.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/mdiMain.h"
#include "app/modSubMain.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "core/clsLANG_TEXT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/clsUserDatabase.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "platform/RegistryHelper.h"
#include "sources/modCommand.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Reads the row straight from the text table through a record of its own rather than through
// gLangText(), so tests can compare a caption with what the database holds instead of repeating
// the wording. The answer depends on which database is open at the time of the call.
QString BaseText(int number)
{
    clsLANG_TEXT text;
    text.OpenRecord(QString::number(number));
    return text.LANG_TEXT_TX;
}

// Closes whichever of the two windows is there, so it can be called in any state: after a refused
// start with neither, after Main alone with just the splash, or after the frame has opened.
void CloseEverything()
{
    if (frmSplash::Exists())
        frmSplash::Instance().close();
    if (mdiMain::Exists())
        mdiMain::Instance().close();
    // Qt carries out deleteLater() only when an event loop gets to it. Sending the deferred
    // deletions here makes them happen at once, so that no window of this start is still alive
    // when the next case asks Exists().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Follows a good start through two stages. Main returns true with just the splash on screen; the
// frame and its main window come later, while the event loop runs inside the waits.
TEST(Startup, AGoodDatabaseShowsTheSplashThenTheFrameWithTheMainWindow)
{
    TempProgramFolder folder(true);
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));

    EXPECT_EQ(gReleaseKey, QStringLiteral("Software\\OruSoftware\\Quenbrook\\Release 6.0"));
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("Release"), QString()), QStringLiteral("6.0.0"));
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, QStringLiteral("AppPath"), QString()), folder.Path());
    ASSERT_TRUE(frmSplash::Exists());
    EXPECT_TRUE(frmSplash::Instance().isVisible());
    // Main must return before the frame is made. Nothing has run the event loop since, so a frame
    // found here would have been opened by Main itself.
    EXPECT_FALSE(mdiMain::Exists());

    // qWaitFor handles events while it polls, which is what lets the program go on from the splash
    // to the frame. The time is an upper limit and not a delay: the wait ends as soon as the
    // condition holds.
    ASSERT_TRUE(QTest::qWaitFor([] { return mdiMain::Exists() && mdiMain::Instance().isVisible(); }, kHangBackstopMs));
    // The splash is waited for separately, because it may still exist when the frame becomes
    // visible. If it has already gone, this returns at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmSplash::Exists(); }, kHangBackstopMs));
    frmMain* main = mdiMain::Instance().MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // The captions are compared with rows 115 and 131 of the text table, so a change of wording in
    // the database does not break the test, while a caption left unfilled does.
    EXPECT_EQ(main->lblAddressLists->text(), BaseText(115));
    EXPECT_EQ(mdiMain::Instance().linkHelp->Caption(), BaseText(131));
    EXPECT_TRUE(Ui().shown.empty());
    CloseEverything();
}

TEST(Startup, AMissingDatabaseIsReportedAndNoWindowOpens)
{
    TempProgramFolder folder(false);
    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));

    // This has to be an ASSERT: with no message recorded, the test must stop here, since front()
    // of an empty container is undefined.
    ASSERT_EQ(Ui().shown.size(), 1u);
    const ShownMessage& message = Ui().shown.front();
    EXPECT_EQ(message.prompt, QStringLiteral("Unable to connect to database: ") + folder.DatabasePath()
                                  + QStringLiteral("\r\n\r\nThe file does not exist.\r\n\r\nPlease e-mail: support@orusoftware.com"));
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
    // These 44 bytes lack the header string that an SQLite file begins with, so the file exists
    // and can be read but is not a database.
    file.write("these are not the tables you are looking for");
    // QFile buffers what is written. Closing it puts the bytes on disk before Main opens the same
    // path.
    file.close();
    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.startsWith(QStringLiteral("Unable to connect to database: ")));
    EXPECT_FALSE(frmSplash::Exists());
}

TEST(Startup, ADatabaseOfANewerVersionStartsReadOnlyAfterOneMessage)
{
    TempProgramFolder folder(true);
    // SQLite keeps user_version in the file's header, so the 99 outlasts the connection. It stands
    // far above the version of the shipped database and makes this file look like one from a later
    // program.
    gDB().Execute(QStringLiteral("PRAGMA user_version = 99"));
    // The connection is closed so that Main has to open the file afresh and meet the changed
    // version there.
    gDB().CloseConnection();
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));

    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains(QStringLiteral("newer version")));
    EXPECT_TRUE(gDB().ReadOnly);
    // Read-only has to hold for the connection and not merely be noted in the flag: a write
    // through gDB() must throw rather than appear to succeed.
    EXPECT_THROW(gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT VALUES (1, 'Neighbours')")), DbError);
    EXPECT_TRUE(frmSplash::Exists());
    CloseEverything();
}

TEST(Startup, AFileOfAnotherProgramAtTheUsersPathOrNamedByTheRedirectIsRefusedAndLeftAsItWas)
{
    // Each arranges the user's folder and gives the file the program is to refuse.
    const struct {
        const char* name;
        std::function<QString(TempProgramFolder&)> arrange;
    } cases[] = {
        {"a Jet file at the user's path", [](TempProgramFolder& f) {
             QFile::copy(JetSample(QStringLiteral("nwind.mdb")), f.DatabasePath());
             return f.DatabasePath(); }},
        {"an SQLite file at the user's path", [](TempProgramFolder& f) {
             return CreateDatabase(f.DatabasePath(), QStringLiteral("CREATE TABLE x(a);")); }},
        {"an SQLite file named by the redirect", [](TempProgramFolder& f) {
             // The redirect is a small text file holding the path of the database to use. The
             // message must name the file it points to, guests.sqlite, and not the redirect, so
             // that path is returned.
             const QString other = CreateDatabase(f.Path() + QStringLiteral("/guests.sqlite"), QStringLiteral("CREATE TABLE GUEST (NAME TEXT);"));
             QFile connect(f.Path() + QStringLiteral("/Database/quenbrook.connect"));
             if (connect.open(QIODevice::WriteOnly))
                 connect.write(other.toUtf8());
             return other; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder(false);
        // The program's own folder ships the new database, which must neither take the file's place
        // nor bring the file up to date.
        clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
        const QString refused = c.arrange(folder);
        // Taken after the case has put its files in place, so a difference found later comes from
        // the start itself, be it a changed file or a new one beside it.
        const auto before = FolderSnapshot(folder.Path());

        // The second start shows that the first left nothing behind that alters the answer: the
        // same file must be refused again with the same words.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            // Messages pile up in the list from one start to the next. Without clearing it, the
            // second round would count two and fail the check for exactly one.
            Ui().shown.clear();
            EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
            ASSERT_EQ(Ui().shown.size(), 1u);
            EXPECT_TRUE(Ui().shown.front().prompt.startsWith(QStringLiteral("Unable to connect to database: ") + refused
                                                             + QStringLiteral("\r\n\r\nIt is not a Quenbrook database.")))
                << Ui().shown.front().prompt.toStdString();
            EXPECT_EQ(FolderSnapshot(folder.Path()), before);
            EXPECT_FALSE(frmSplash::Exists());
        }
    }
}

TEST(Startup, ADamagedDatabaseOfTheWindowsVersionIsReportedAndLeftAsItWas)
{
    TempProgramFolder folder(false);
    QFile sample(JetSample(QStringLiteral("nwind.mdb")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QFile cut(folder.DatabasePath());
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Keeps the first 1,000,000 bytes of a Jet sample: the beginning is genuine, so the file can
    // be taken for a Jet database, but the rest is cut off. The size check further down also
    // proves that the sample was at least that long.
    cut.write(sample.read(1000000));
    cut.close();

    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.startsWith(QStringLiteral("Unable to connect to database: ") + folder.DatabasePath()));
    EXPECT_EQ(QFileInfo(folder.DatabasePath()).size(), 1000000);
    // A failed import must leave neither of these two files beside the database. Finding one would
    // mean that start-up had begun to replace the user's file before it knew that the old one
    // could be read.
    EXPECT_FALSE(QFileInfo::exists(folder.DatabasePath() + QStringLiteral(".jet-imported")));
    EXPECT_FALSE(QFileInfo::exists(folder.DatabasePath() + QStringLiteral(".new")));
    EXPECT_FALSE(frmSplash::Exists());
}

TEST(Startup, ADatabaseOfTheWindowsVersionWhoseReaderCrashedIsReportedWithTheReasonAndLeftAsItWas)
{
    TempProgramFolder folder(false);
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
    ASSERT_TRUE(QFile::copy(JetSample(QStringLiteral("nwind.mdb")), folder.DatabasePath()));
    const auto before = FolderSnapshot(folder.Path());
    // The Jet reader is a program run with arguments, so a test can put another in its place. Here
    // the test's helper is told to crash, while the sample itself is whole.
    clsJetFile::SetReader({QB_TEST_CHILD, {"crash"}});

    EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.startsWith(QStringLiteral("Unable to connect to database: ") + folder.DatabasePath()
                                                     + QStringLiteral("\r\n\r\nThe reader of Jet files crashed while reading the file.")))
        << Ui().shown.front().prompt.toStdString();
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
    EXPECT_FALSE(frmSplash::Exists());
}

namespace {

// Replaces whatever the file held, and the bytes reach the disk when the QFile goes out of scope.
// An ASSERT leaves just the function it stands in, and needs that function to return void: if the
// file cannot be opened, the test is marked as failed but the caller carries on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One way start-up can meet a faulty program folder or settings store.
struct StartCase {
    const char* name;
    // Readies the program folder (which holds a good database) and the settings store folder; gives
    // the path the message must name, empty when no message is expected.
    std::function<QString(TempProgramFolder&, const QString& store)> arrange;
    // What the one message says besides the path.
    QString says;
    // The value Main must return. It also decides whether the splash must exist afterwards, and
    // whether the message must open with the words about the database connection or may merely
    // contain the expected text.
    bool starts = false;
    // Another program holds the database's write lock while the program starts.
    bool locked = false;
    // What goes wrong here would hang the start rather than fail it.
    bool mayHang = false;
};

// Points the program at another database. The user's own file is removed first, so that the
// redirect is what start-up finds in the folder. Returns the path of the redirect itself, for
// cases where it is the thing at fault; cases about the file it names ignore this and return that
// file's path.
QString Connect(TempProgramFolder& folder, const QByteArray& line)
{
    QFile::remove(folder.DatabasePath());
    const QString connect = folder.Path() + "/Database/quenbrook.connect";
    WriteFile(connect, line);
    return connect;
}

} // namespace

TEST(Startup, EveryFaultBeforeTheFirstWindowIsToldOnceAndChangesNoFile)
{
    const QString notOurs = "It is not a Quenbrook database.";
    const QString keptForTheRun = "Changes made now are kept until the program ends.";
    // Fields left out at the end of an entry keep their defaults: start refused, no lock, no risk
    // of hanging. The busy database, for example, ends in false, true, which means that the start
    // is refused while another connection holds the lock.
    std::vector<StartCase> cases = {
        {"empty redirect", [](TempProgramFolder& f, const QString&) { return Connect(f, ""); },
         "This file, which names the database, is empty or cannot be read."},
        {"redirect that names itself", [](TempProgramFolder& f, const QString&) {
             // The redirect is taken one step only: the file it names is opened as a database.
             // Here that is the redirect again, a line of text, so the message speaks of a damaged
             // file and the start does not go round in circles.
             return Connect(f, (f.Path() + "/Database/quenbrook.connect").toUtf8()); },
         "The file is damaged or is not a database."},
        {"redirect to a foreign SQLite file", [](TempProgramFolder& f, const QString&) {
             const QString other = CreateDatabase(f.Path() + "/Database/guests.sqlite", "CREATE TABLE GUEST (GUEST_ID INTEGER, NAME TEXT);");
             Connect(f, other.toUtf8());
             return other; }, notOurs},
        {"program database without its interface texts", [](TempProgramFolder& f, const QString&) {
             // The folder comes with its good database already open. The connection is closed
             // before a table is dropped from that same file, so that Main meets a proper SQLite
             // database with one needed table gone.
             gDB().CloseConnection();
             return CreateDatabase(f.DatabasePath(), "DROP TABLE LANG_TEXT;"); }, notOurs},
        {"program database without font styles", [](TempProgramFolder& f, const QString&) {
             gDB().CloseConnection();
             return CreateDatabase(f.DatabasePath(), "DROP TABLE FONT_STYLE;"); }, notOurs},
        {"database another program is writing", [](TempProgramFolder& f, const QString&) { return f.DatabasePath(); },
         "The database is in use by another program.", false, true},
        {"settings store missing", [](TempProgramFolder&, const QString&) { return QString(); }, "", true},
        {"settings store empty", [](TempProgramFolder&, const QString& store) {
             WriteFile(store + "/registry.ini", "");
             return QString(); }, "", true},
        {"earlier settings store truncated", [](TempProgramFolder&, const QString& store) {
             // The JSON breaks off inside a string, as after an interrupted write. The path
             // returned is just the beginning of the new name, because what follows "damaged-" is
             // not fixed; the check looks for it anywhere in the message.
             WriteFile(store + "/registry.json", R"({"Software\\OruSoftware\\Avu": {"AppPath": "/opt/a)");
             return store + "/registry.json.damaged-"; },
         "That file was moved to", true},
        {"settings store is a folder", [](TempProgramFolder&, const QString& store) {
             QDir(store).mkpath("registry.ini");
             return store + "/registry.ini"; }, keptForTheRun, true},
        {"a folder where the settings store's lock goes", [](TempProgramFolder&, const QString& store) {
             // The store itself is good here, but a folder occupies the name of its lock file, so
             // the lock can never be taken. Code that kept waiting for it would never come back,
             // hence the last true, which runs the case in a child process.
             WriteFile(store + "/registry.ini", "[Software]\nOruSoftware\\Quenbrook\\Lang=1\n");
             QDir(store).mkpath("registry.ini.lock");
             return store + "/registry.ini"; }, keptForTheRun, true, false, true},
        {"redirect whose first line is blank", [](TempProgramFolder& f, const QString&) {
             // The second line names a good path, yet the start must be refused: the first line
             // alone counts, and the program must not search further down for something usable.
             return Connect(f, "   \r\n" + f.DatabasePath().toUtf8()); },
         "Its first line, which should name the database, is blank."},
        {"redirect that names a folder", [](TempProgramFolder& f, const QString&) {
             Connect(f, (f.Path() + "/Reports").toUtf8());
             return f.Path() + "/Reports"; },
         "It is a folder, not a database file.\r\n\r\nIt is named by the first line of "},
        {"redirect to a missing file", [](TempProgramFolder& f, const QString&) {
             Connect(f, (f.Path() + "/Avu/Avu.orudata").toUtf8());
             return f.Path() + "/Avu/Avu.orudata"; },
         "The file does not exist.\r\n\r\nIt is named by the first line of "},
    };
    cases.push_back({"redirect to the planner's Jet file", [](TempProgramFolder& f, const QString&) {
                         const QString planner = f.Path() + "/Avu/Database/Avu.orudata";
                         // QFile::copy does not create folders, so the path down to the planner's
                         // file has to be made first.
                         QDir().mkpath(QFileInfo(planner).absolutePath());
                         QFile::copy(JetSample(QStringLiteral("nwind.mdb")), planner);
                         Connect(f, planner.toUtf8());
                         return planner; },
                     notOurs});
    cases.push_back({"a Jet file of another program at the user's path", [](TempProgramFolder& f, const QString&) {
                         gDB().CloseConnection();
                         // QFile::copy refuses to overwrite. If the good database were still
                         // there, the copy would fail and the program would start normally.
                         QFile::remove(f.DatabasePath());
                         QFile::copy(JetSample(QStringLiteral("nwind.mdb")), f.DatabasePath());
                         return f.DatabasePath(); },
                     notOurs});
    // Permissions do not bind the superuser, who reads any file.
    if (geteuid() != 0) {
        cases.push_back({"unreadable redirect", [](TempProgramFolder& f, const QString&) {
                             // The redirect is written first and loses its permissions afterwards,
                             // since a file without them could not be opened for writing. The path
                             // inside must play no part, because the program cannot read it.
                             const QString connect = Connect(f, "/elsewhere/quenbrook.orudata");
                             QFile::setPermissions(connect, QFileDevice::Permissions());
                             return connect; },
                         "This file, which names the database, is empty or cannot be read."});
    }
    // Runs one case from beginning to end in folders of its own. The order matters: the case
    // prepares both folders, then the settings store is opened on what it finds, then the snapshot
    // is taken, and only then does the program start. A failed ASSERT ends this case alone, and
    // the loop goes on to the next.
    const auto start = [](const StartCase& c) {
        Ui().shown.clear();
        TempProgramFolder folder(true);
        QTemporaryDir store;
        const QString names = c.arrange(folder, store.path());
        ResetRegistry(store.filePath("registry.ini"));
        // Covers the program folder alone. The settings store lies in a separate temporary folder,
        // where start-up may well write, for instance when it moves a damaged store aside.
        const auto before = FolderSnapshot(folder.Path());

        sqlite3* holder = nullptr;
        if (c.locked) {
            // A second connection, made directly with SQLite, plays the other program. In a
            // database with a rollback journal, BEGIN EXCLUSIVE keeps out readers as well as
            // writers, and it is held until Main has returned.
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(folder.DatabasePath()).constData(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // The program's exit code is 1 whenever this is false.
        EXPECT_EQ(modSubMain::Main({QStringLiteral("quenbrook")}), c.starts);
        // Nothing was written under the lock, so rolling back leaves the file as it was for the
        // snapshot comparison below.
        if (holder) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }

        if (names.isEmpty()) {
            EXPECT_TRUE(Ui().shown.empty());
        } else {
            ASSERT_EQ(Ui().shown.size(), 1u);
            const ShownMessage& message = Ui().shown.front();
            EXPECT_EQ(message.title, "Quenbrook");
            EXPECT_EQ(message.style, vb::OKOnly | vb::Exclamation);
            EXPECT_TRUE(message.prompt.contains(names)) << message.prompt.toStdString();
            EXPECT_TRUE(message.prompt.contains(c.says)) << message.prompt.toStdString();
            // A refused start has a fixed form: the words about the connection, the path, a blank
            // line and then the reason. A start that succeeds with a warning puts the path inside
            // a sentence, so for it the two checks above have to do.
            if (!c.starts) {
                EXPECT_TRUE(message.prompt.startsWith("Unable to connect to database: " + names + "\r\n\r\n" + c.says));
            }
        }
        EXPECT_EQ(frmSplash::Exists(), c.starts);
        EXPECT_EQ(FolderSnapshot(folder.Path()), before);
        CloseEverything();
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A hang in this process would stop the whole test run. In a child it ends at the time
        // limit and counts as a failure of this one case.
        if (c.mayHang)
            InChildWithTimeLimit(60, [&] { start(c); });
        else
            start(c);
    }
}

TEST(Startup, AReadOnlySettingsStoreStartsTheProgramWithItsValuesAndLeavesItAsItWas)
{
    TempProgramFolder folder(true);
    QTemporaryDir store;
    const QString path = store.filePath("registry.ini");
    WriteFile(path, "[Software]\nOruSoftware\\Quenbrook\\Lang=1\n");
    QFile::setPermissions(path, QFile::ReadOwner);
    // The folder loses its write permission too, because in a writable folder a read-only file can
    // still be replaced by a new one of the same name. The execute permission stays, since without
    // it nothing inside could be reached.
    QFile::setPermissions(store.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(path).isWritable())
        GTEST_SKIP() << "file permissions do not bind this user";
    const auto before = FolderSnapshot(store.path());
    ResetRegistry(path);
    EXPECT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains("kept until the program ends"));
    // The release was set during this start and could not be saved, yet it reads back: the store
    // keeps changes in memory when it cannot write them.
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, "Release", ""), "6.0.0");
    EXPECT_EQ(FolderSnapshot(store.path()), before);
    // The temporary folder can delete its contents at the end of the test only if it is writable
    // again.
    QFile::setPermissions(store.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CloseEverything();
}

// What start-up meets before the interface texts are loaded is told once they are, in the user's
// language; when the database cannot be opened there are no texts, and it is told in English.
TEST(Startup, AGermanUserIsToldOfASettingsStoreThatCannotBeWrittenInGerman)
{
    for (const bool databaseThere : {true, false}) {
        SCOPED_TRACE(databaseThere);
        Ui().shown.clear();
        // The texts are global and outlast a start. Without emptying them, the second round would
        // still have the German ones loaded by the first and would not show the English message.
        gLangText().SetTexts({});
        TempProgramFolder folder(databaseThere);
        QTemporaryDir store;
        const QString path = store.filePath("registry.ini");
        WriteFile(path, "[Software]\nOruSoftware\\Quenbrook\\Lang=2\n");
        // A folder in place of the lock file keeps the store from being written, while its
        // language setting, 2 for German, can still be read.
        QDir(store.path()).mkpath("registry.ini.lock");
        ResetRegistry(path);

        EXPECT_EQ(modSubMain::Main({QStringLiteral("quenbrook")}), databaseThere);
        // Without a database there are two messages, and their order is fixed: the one about the
        // settings, held back until it is known whether texts can be loaded, and then the one
        // about the connection.
        ASSERT_EQ(Ui().shown.size(), databaseThere ? 1u : 2u);
        EXPECT_EQ(Ui().shown[0].prompt,
                  databaseThere ? QString::fromUtf8("Die Einstellungen können nicht in %1 gespeichert werden.\r\n\r\n"
                                                    "Änderungen, die Sie jetzt vornehmen, bleiben bis zum Ende des Programms erhalten.")
                                      .arg(path)
                                : QString("The settings cannot be saved to %1.\r\n\r\nChanges made now are kept until the program ends.")
                                      .arg(path));
        EXPECT_EQ(Ui().shown[0].style, vb::OKOnly | vb::Exclamation);
        if (!databaseThere) {
            EXPECT_TRUE(Ui().shown[1].prompt.startsWith("Unable to connect to database: "));
        }
        CloseEverything();
    }
}

// A German user's questions have Qt's own buttons in German from the start.
TEST(Startup, AGermanUserStartsWithQtsOwnWordsInGerman)
{
    TempProgramFolder folder(true);
    gApp().SetLang("2");
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    // The question comes from the program's own texts, but the button captions come from Qt's
    // translation. Checking both shows that start-up loaded the two for the same language. The
    // ampersand in a caption marks its shortcut letter.
    modGeneral::ShowMessage(gLangText().GetText(8), vb::YesNoCancel | vb::Question);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, QString::fromUtf8("Möchten Sie die Änderungen speichern?"));
    EXPECT_EQ(Ui().shown[0].buttons, QStringList({"&Ja", "&Nein", "Abbrechen"}));
    CloseEverything();
}

// A database that could not be brought up to date lacks the texts this version added: the user is
// told in German all the same, with the shipped database's words.
TEST(Startup, ADatabaseThatCannotBeUpdatedIsToldInTheUsersLanguage)
{
    gLangText().SetTexts({});
    TempProgramFolder folder(true);
    // Texts from 180 upwards are removed from both tables and the version is set back to 1, which
    // gives a database from before those texts were added. Text 207, asked for below, is among
    // them.
    gDB().Execute(QStringLiteral("DELETE FROM LANG_TEXT_TO_LANG WHERE LANG_TEXT_ID >= 180"));
    gDB().Execute(QStringLiteral("DELETE FROM LANG_TEXT WHERE LANG_TEXT_ID >= 180"));
    gDB().Execute(QStringLiteral("PRAGMA user_version = 1"));
    // The file must be closed before it is made read-only: permissions are checked when a file is
    // opened, so a connection already open could go on writing.
    gDB().CloseConnection();
    QFile::setPermissions(folder.DatabasePath(), QFile::ReadOwner | QFile::ReadGroup);
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
    gApp().SetLang("2");
    const auto before = FolderSnapshot(folder.Path() + "/Database");

    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt,
              QString::fromUtf8("Ihre Datenbank konnte nicht für diese Version von Quenbrook aktualisiert werden und blieb "
                                "unverändert (die Datei ist schreibgeschützt). Sie wird schreibgeschützt geöffnet.\r\n\r\n")
                  + folder.DatabasePath());
    EXPECT_EQ(Ui().shown[0].style, vb::OKOnly | vb::Exclamation);
    EXPECT_TRUE(gDB().ReadOnly);
    // The user's database lost this text above and could not be updated, so the words can have
    // come only from the shipped one.
    EXPECT_EQ(gLangText().GetText(207), QString::fromUtf8("Diese Namen passen nicht: Etiketten werden nur bis %1 nummeriert."));
    EXPECT_EQ(FolderSnapshot(folder.Path() + "/Database"), before);
    EXPECT_TRUE(frmSplash::Exists());
    QFile::setPermissions(folder.DatabasePath(), QFile::ReadOwner | QFile::WriteOwner);
    CloseEverything();
}

// A program killed while it updated the user's database left the file half-written: the next
// start undoes that and finishes the update.
TEST(Startup, ADatabaseWhoseUpdateWasCutShortIsUpToDateAfterOneStart)
{
    gLangText().SetTexts({});
    TempProgramFolder folder(true);
    const QString path = folder.DatabasePath();
    // A row of the user's own, committed before the interrupted write deletes it. Finding it again
    // after the start proves that the write was undone and not merely covered by the update.
    gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (1, 'Neighbours')"));
    gDB().Execute(QStringLiteral("DELETE FROM LANG_TEXT_TO_LANG WHERE LANG_TEXT_ID >= 180"));
    gDB().Execute(QStringLiteral("DELETE FROM LANG_TEXT WHERE LANG_TEXT_ID >= 180"));
    gDB().Execute(QStringLiteral("PRAGMA user_version = 1"));
    gDB().CloseConnection();
    // The unfinished change leaves traces that can be recognised: copies of the texts with numbers
    // above 100000, and an empty list table. If the update were run on this state without undoing
    // it first, the copies would still be counted below.
    ASSERT_TRUE(CutShortWrite(path, QStringLiteral("INSERT INTO LANG_TEXT SELECT LANG_TEXT_ID + 100000, LANG_CONSTANT_TX, "
                                                   "'half done' FROM LANG_TEXT; DELETE FROM MY_LIST_DICT")));
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
    gApp().SetLang("2");

    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_FALSE(gDB().ReadOnly);
    // The expected version is read from the shipped database itself, so the test still holds when
    // that version is raised.
    EXPECT_EQ(gDB().Execute(QStringLiteral("PRAGMA user_version")).Text(0),
              QString::number(clsUserDatabase::Version(QStringLiteral(QB_PROGRAM_DATABASE))));
    EXPECT_EQ(gDB().Execute(QStringLiteral("SELECT MY_LIST_TX FROM MY_LIST_DICT")).Text(0), QStringLiteral("Neighbours"));
    EXPECT_EQ(gDB().Execute(QStringLiteral("SELECT COUNT(*) FROM LANG_TEXT WHERE LANG_TEXT_ID > 100000")).Text(0), QStringLiteral("0"));
    EXPECT_EQ(gLangText().GetText(207), QString::fromUtf8("Diese Namen passen nicht: Etiketten werden nur bis %1 nummeriert."));
    CloseEverything();
}

// A change cut short can only be undone where the program may write the file, its folder and the
// journal beside the file. Where it may not, every start says so in the user's language and ends,
// the change still to be undone, naming the journal where that alone cannot be written; once all
// can be written, the next start undoes it and opens the user's rows.
TEST(Startup, ADatabaseWhoseChangeWasCutShortWhereItCannotBeUndoneIsExplainedInTheUsersLanguage)
{
    const QString fileAndFolder = QString::fromUtf8(
        "Eine Änderung an der Datei wurde abgebrochen und muss rückgängig gemacht werden, bevor die Datei gelesen werden "
        "kann; dazu müssen die Datei und ihr Ordner beschreibbar sein.");
    const QString journal = QString::fromUtf8(
        "Eine Änderung an der Datei wurde abgebrochen und muss rückgängig gemacht werden, bevor die Datei gelesen werden "
        "kann; dazu muss die Datei „%1“ geschrieben werden, die nicht beschreibbar ist.");
    // Each value takes write permission from just one of the three things needed for undoing a
    // change, while the other two keep it. That shows which of them is missed and which reason is
    // given.
    enum class ReadOnly { File, Folder, Journal };
    const struct {
        const char* name;
        ReadOnly readOnly;
        QString reason;
    } cases[] = {
        {"the file is read-only", ReadOnly::File, fileAndFolder},
        {"the folder cannot be written, the file and its journal can", ReadOnly::Folder, fileAndFolder},
        {"the journal cannot be written, the file and its folder can", ReadOnly::Journal, journal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ui().shown.clear();
        TempProgramFolder folder(true);
        const QString path = folder.DatabasePath();
        const QString database = QFileInfo(path).absolutePath();
        gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (1, 'Neighbours')"));
        gDB().CloseConnection();
        // Every text is overwritten as well, so a message or caption taken from the half-written
        // state would read "half done" instead of a proper sentence.
        ASSERT_TRUE(CutShortWrite(path, QStringLiteral("DELETE FROM MY_LIST_DICT; UPDATE LANG_TEXT SET LANG_TEXT_TX = 'half done'")));
        clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
        gApp().SetLang("2");
        switch (c.readOnly) {
        case ReadOnly::File: QFile::setPermissions(path, QFile::ReadOwner); break;
        // Without write permission on its folder a journal cannot be deleted, and deleting it is
        // what completes the undoing. The execute permission stays, so that the files inside can
        // still be opened.
        case ReadOnly::Folder: QFile::setPermissions(database, QFile::ReadOwner | QFile::ExeOwner); break;
        case ReadOnly::Journal: QFile::setPermissions(path + "-journal", QFile::ReadOwner); break;
        }
        // Only the names are kept. They show whether the journal is still there after each refused
        // start, and whether anything was added.
        const QStringList files = QDir(database).entryList(QDir::Files);

        InChildWithTimeLimit(120, [&] {
            // If permissions did not bind the child process, the undoing would succeed and the
            // refusals expected below would not come about.
            ASSERT_TRUE(BoundByFilePermissions());
            // Refusing once must not use up the journal: the second start has to find the same
            // unfinished change and give the same explanation.
            for (int start = 0; start < 2; ++start) {
                SCOPED_TRACE(start);
                Ui().shown.clear();
                EXPECT_FALSE(modSubMain::Main({QStringLiteral("quenbrook")}));
                ASSERT_EQ(Ui().shown.size(), 1u);
                // The reason is copied because replace() changes the string it is called on. The
                // text about the file and its folder holds no %1, so it passes through unchanged;
                // the one about the journal receives that file's path.
                EXPECT_EQ(Ui().shown[0].prompt.toStdString(),
                          ("Unable to connect to database: " + path + "\r\n\r\n" + QString(c.reason).replace("%1", path + "-journal")
                           + "\r\n\r\nPlease e-mail: support@orusoftware.com")
                              .toStdString());
                EXPECT_EQ(Ui().shown[0].style, vb::OKOnly | vb::Exclamation);
                EXPECT_FALSE(frmSplash::Exists());
                EXPECT_EQ(QDir(database).entryList(QDir::Files), files);
            }
        });

        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(path + "-journal", QFile::ReadOwner | QFile::WriteOwner);
        Ui().shown.clear();
        // With the permissions back, the same files must recover without further help: the user's
        // row is there again, no text reads "half done", and the journal has gone.
        ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
        EXPECT_TRUE(Ui().shown.empty());
        EXPECT_EQ(gDB().Execute(QStringLiteral("SELECT MY_LIST_TX FROM MY_LIST_DICT")).Text(0), QStringLiteral("Neighbours"));
        EXPECT_EQ(gDB().Execute(QStringLiteral("SELECT COUNT(*) FROM LANG_TEXT WHERE LANG_TEXT_TX = 'half done'")).Text(0), "0");
        EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
        CloseEverything();
    }
}

// A planner's Jet file whose reader was stopped is no damaged database: the user is told why, in
// their language, and the file is read again at the next start.
TEST(Startup, APlannersFileWhoseReaderWasStoppedIsToldInTheUsersLanguageAndReadAgainAtTheNextStart)
{
    TempProgramFolder folder(true);
    clsApp::SetProgramFolder(QStringLiteral(QB_PROGRAM_DIR));
    gApp().SetLang("2");
    const QString planner = folder.Path() + "/AvuGLD.orudata";
    ASSERT_TRUE(QFile::copy(JetSample("nwind.mdb"), planner));
    // The settings store tells the program where the planner's database lies. The user's own
    // database is good in this test, so each start succeeds and the planner's file is the one
    // thing there is to report.
    gRegistry().SaveValue(kAvuGldKey, "DatabasePath", planner);
    // Nothing is ever put at this path, so trying to run it as the reader must fail.
    const QString missing = folder.Path() + "/quenbrook-jetreader";
    const struct {
        const char* name;
        clsJetFile::Reader reader;
        QString tag;
        QString why;
    } cases[] = {
        {"the reader crashes", {QB_TEST_CHILD, {"crash"}}, "Datenbank-Leseprogramm abgestürzt",
         "Das Programm, das Jet-Dateien liest, ist dabei abgestürzt; die Datei ist daher möglicherweise beschädigt."},
        {"the reader takes far more memory than the file needs", {QB_TEST_CHILD, {"grow"}},
         "Datenbank nicht lesbar, wahrscheinlich beschädigt",
         "Das Lesen erforderte weit mehr Speicher, als eine Datei dieser Größe braucht; sie ist daher wahrscheinlich beschädigt."},
        {"the reader is not there", {missing, {}}, "Datenbank-Leseprogramm fehlt",
         "Das Programm, das Jet-Dateien liest (" + missing + "), konnte nicht gestartet werden. Eine erneute Installation "
         "von Quenbrook stellt es wieder her."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ui().shown.clear();
        clsJetFile::SetReader(c.reader);
        ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_EQ(Ui().shown[0].prompt, "Die Datenbank von Avu Gilded Edition (" + planner + ") konnte nicht gelesen werden: "
                                            + c.why + "\r\n\r\nIhre Namen werden ausgelassen; die Datei wird beim nächsten "
                                                      "Start erneut gelesen.");
        EXPECT_EQ(Ui().shown[0].style, vb::OKOnly | vb::Exclamation);
        // A tree built afresh after the start shows the short form of the same problem beside the
        // planner's name. The long explanation belongs to the message alone.
        clsSourceTree tree;
        tree.LoadSourceTree();
        ASSERT_FALSE(tree.roots.empty());
        EXPECT_EQ(tree.roots[0].text, "Avu Gilded Edition (" + c.tag + ")");
        CloseEverything();
    }

    // Nothing remembers the refusal: read again, the file turns out to be some other program's.
    Ui().shown.clear();
    // With the real reader back, the sample can be read and turns out not to be the planner's.
    // That is no longer a failure of reading, so no message appears, and the reason is to be had
    // from GildedProblem() alone. A remembered refusal would still give the old reason here.
    clsJetFile::SetReader({QB_JET_READER, {}});
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook")}));
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_EQ(modCommand::GildedProblem(), "not an Avu Gilded Edition database");
    CloseEverything();
}

// An inch has 1440 twips, so the result is 1440 divided by the dots per inch: 1440 / 96 = 15, 1440
// / 120 = 12 and 1440 / 144 = 10. A resolution of 0 cannot be divided by and gives 15, the same as
// 96.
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
    // Differs from the right wording in its capitals alone, so the comparison that finds the
    // change has to be case-sensitive.
    gDB().Execute(QStringLiteral("UPDATE LANG_TEXT SET LANG_TEXT_TX = 'top lines' WHERE LANG_TEXT_ID = 41"));
    frmSplash::CorrectBaseTexts();
    EXPECT_EQ(BaseText(41), QStringLiteral("Top Lines"));
    EXPECT_EQ(BaseText(42), QStringLiteral("Bottom Lines"));

    // From here on, an update that reaches a row of the table fails with an error. The trigger is
    // temporary: it belongs to this connection and is not stored in the file. The second call
    // finds both texts right, so it must get through without setting it off.
    gDB().Execute(QStringLiteral("CREATE TEMP TRIGGER no_writes BEFORE UPDATE ON LANG_TEXT BEGIN SELECT RAISE(FAIL, 'written'); END"));
    frmSplash::CorrectBaseTexts();
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(SplashWindow, AReadOnlyDatabaseStartsWithoutAMessage)
{
    TempProgramFolder folder(true);
    // Text 42 is given a wrong capital on purpose, so that there is something to correct and the
    // read-only state is what prevents it.
    gDB().Execute(QStringLiteral("UPDATE LANG_TEXT SET LANG_TEXT_TX = 'Bottom lines' WHERE LANG_TEXT_ID = 42"));
    gDB().CloseConnection();
    // The flag is set between closing and opening because the new connection is to be opened
    // read-only.
    gDB().ReadOnly = true;
    ASSERT_TRUE(gDB().OpenConnection(true));

    frmSplash::CorrectBaseTexts();
    EXPECT_TRUE(Ui().shown.empty());
    // The wrong text stays as it is: on a read-only database the correction is given up without a
    // message, and the program can still start.
    EXPECT_EQ(BaseText(42), QStringLiteral("Bottom lines"));
}
