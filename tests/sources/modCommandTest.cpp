#include "core/Globals.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"
#include "sources/modCommand.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CommandCase {
    const char* line;
    bool hearth;
    bool gilded;
    int type;
    int record;
    int occasion;
};

// A case is named by its line, quoted: lines that differ by a blank stay apart.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(QString::fromUtf8(c.line));
}

void ClearCommandGlobals()
{
    gCmdAvuHRT = false;
    gCmdAvuGLD = false;
    gCmdType = 7777;
    gCmdRecordID = 7777;
    gCmdOccasionID = 7777;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, SetsTheGlobalsTheLineNames)
{
    const CommandCase c = GetParam();
    ClearCommandGlobals();
    modCommand::ReadCommandLine(QString::fromUtf8(c.line));
    EXPECT_EQ(gCmdAvuHRT, c.hearth);
    EXPECT_EQ(gCmdAvuGLD, c.gilded);
    EXPECT_EQ(gCmdType, c.type);
    EXPECT_EQ(gCmdRecordID, c.record);
    EXPECT_EQ(gCmdOccasionID, c.occasion);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLine,
    ::testing::Values(
        CommandCase{"", false, false, -1, -1, -1},
        CommandCase{"1,5,7", true, false, 5, 7, -1},
        CommandCase{"1,6,3,4", true, false, 6, 3, 4},
        CommandCase{"1,6,3,4,9", true, false, 6, 3, -1},
        CommandCase{"2,12,17,0", false, true, 12, 0, 17},
        CommandCase{"2,12,17,0,8", false, true, 12, 0, 17},
        CommandCase{"1, 5, 7", true, false, 5, 7, -1},
        CommandCase{"1,5 ,7 ,  4  ", true, false, 5, 7, 4},
        CommandCase{"1,007,7", true, false, 7, 7, -1},
        // the edition part must be exactly the digit
        CommandCase{" 1,5,7", false, false, -1, -1, -1},
        CommandCase{"1 ,5,7", false, false, -1, -1, -1},
        CommandCase{"01,5,7", false, false, -1, -1, -1},
        CommandCase{"1.0,5,7", false, false, -1, -1, -1},
        CommandCase{"3,1,2,3", false, false, -1, -1, -1},
        CommandCase{"x", false, false, -1, -1, -1},
        // too few parts or a part that is no whole number: the edition is known, no list is chosen
        CommandCase{"1", true, false, -1, -1, -1},
        CommandCase{"1,5", true, false, -1, -1, -1},
        CommandCase{"2,12,17", false, true, -1, -1, -1},
        CommandCase{"1,5,7 OR 1=1", true, false, -1, -1, -1},
        CommandCase{"2,12,17) OR (1=1,0", false, true, -1, -1, -1},
        CommandCase{"1,5,7.5", true, false, -1, -1, -1},
        CommandCase{"1,5,0x1F", true, false, -1, -1, -1},
        CommandCase{"1,5,", true, false, -1, -1, -1},
        CommandCase{"1,5,2147483648", true, false, -1, -1, -1},
        CommandCase{"1,5,7,x", true, false, -1, -1, -1},
        // parts that are not read do not matter
        CommandCase{"1,5,7,x,y", true, false, 5, 7, -1},
        CommandCase{"2,12,17,0,x", false, true, 12, 0, 17},
        CommandCase{"1,-5,2147483647", true, false, -5, 2147483647, -1}));

// An install of the sibling planner in a temporary folder.
class PlannerInstall {
public:
    QString Folder(const QString& name)
    {
        QDir(mRoot.path()).mkpath(name + QStringLiteral("/Database"));
        return mRoot.filePath(name);
    }
    QString WithProgram(const QString& name)
    {
        const QString folder = Folder(name);
        Write(folder + QStringLiteral("/Avu.exe"), QByteArray());
        return folder;
    }
    static QString AddDatabase(const QString& folder, const QString& fixture = QStringLiteral("hearth"))
    {
        const QString path = folder + QStringLiteral("/Database/Avu.orudata");
        QFile::copy(FixtureDatabase(fixture), path);
        return path;
    }
    static void Redirect(const QString& folder, const QByteArray& text)
    {
        Write(folder + QStringLiteral("/Database/Avu.connect"), text);
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString Root() const { return mRoot.path(); }

private:
    QTemporaryDir mRoot;
};

class SiblingDatabaseLookup : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (clsDB* db : {&gDBAvuHRT(), &gDBAvuGLD()}) {
            db->CloseConnection();
            db->Database.clear();
        }
    }
    static void StartWith(const QString& appPath, const QString& gildedPath = QString())
    {
        gRegistry().SaveValue(kAvuKey, QStringLiteral("AppPath"), appPath);
        gRegistry().SaveValue(kAvuGldKey, QStringLiteral("DatabasePath"), gildedPath);
        modCommand::ReadCommandLine(QString());
    }
    PlannerInstall install;
};

TEST_F(SiblingDatabaseLookup, AnInstalledPlannersDatabaseIsOpenedReadOnly)
{
    const QString folder = install.WithProgram(QStringLiteral("Avu"));
    const QString database = PlannerInstall::AddDatabase(folder);
    PlannerInstall::Redirect(folder, QByteArray("/nowhere\r\n"));
    StartWith(folder);
    EXPECT_EQ(gDBAvuHRT().Database, database);
    EXPECT_TRUE(gDBAvuHRT().IsOpen());
    EXPECT_EQ(gDBAvuHRT().Execute(QStringLiteral("SELECT COUNT(*) FROM CONTACT")).Text(0), QStringLiteral("20"));
    EXPECT_THROW(gDBAvuHRT().Execute(QStringLiteral("DELETE FROM CONTACT")), DbError);
}

TEST_F(SiblingDatabaseLookup, ARedirectFileLeadsToAnotherFolder)
{
    const QString first = install.WithProgram(QStringLiteral("Avu"));
    const QString second = install.Folder(QStringLiteral("Shared"));
    const QString third = install.Folder(QStringLiteral("Server"));
    PlannerInstall::Redirect(first, second.toUtf8() + "\r\nignored\r\n");
    PlannerInstall::Redirect(second, third.toUtf8());
    const QString database = PlannerInstall::AddDatabase(third);
    StartWith(first);
    EXPECT_EQ(gDBAvuHRT().Database, database);
    EXPECT_TRUE(gDBAvuHRT().IsOpen());
}

TEST_F(SiblingDatabaseLookup, FindsNoDatabaseWhereThereIsNone)
{
    const QString bare = install.WithProgram(QStringLiteral("Bare"));
    StartWith(bare);
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());

    // the database without the planner's program file
    const QString noProgram = install.Folder(QStringLiteral("NoProgram"));
    PlannerInstall::AddDatabase(noProgram);
    StartWith(noProgram);
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());

    StartWith(QStringLiteral("   "));
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());
    EXPECT_TRUE(gDBAvuGLD().Database.isEmpty());
}

TEST_F(SiblingDatabaseLookup, RedirectsThatLoopOrLeadNowhereEnd)
{
    const QString a = install.WithProgram(QStringLiteral("A"));
    const QString b = install.Folder(QStringLiteral("B"));
    PlannerInstall::Redirect(a, b.toUtf8());
    PlannerInstall::Redirect(b, a.toUtf8() + "/../A/");
    StartWith(a);
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());

    const QString self = install.WithProgram(QStringLiteral("Self"));
    PlannerInstall::Redirect(self, self.toUtf8());
    EXPECT_EQ(modCommand::AvuDatabasePath(self), self + QStringLiteral("/Database/Avu.orudata"));

    const QString empty = install.WithProgram(QStringLiteral("Empty"));
    PlannerInstall::Redirect(empty, QByteArray());
    StartWith(empty);
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());

    // a chain of new folders that never reaches a database
    QString previous = install.WithProgram(QStringLiteral("Chain0"));
    const QString start = previous;
    for (int i = 1; i <= 40; ++i) {
        const QString next = install.Folder(QStringLiteral("Chain%1").arg(i));
        PlannerInstall::Redirect(previous, next.toUtf8());
        previous = next;
    }
    PlannerInstall::AddDatabase(previous);
    StartWith(start);
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());
}

TEST_F(SiblingDatabaseLookup, TheGildedDatabaseIsTheTrimmedSettingWhenTheFileExists)
{
    StartWith(QString(), QStringLiteral("  ") + FixtureDatabase(QStringLiteral("gilded")) + QStringLiteral("  "));
    EXPECT_EQ(gDBAvuGLD().Database, FixtureDatabase(QStringLiteral("gilded")));
    EXPECT_TRUE(gDBAvuGLD().IsOpen());
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());

    StartWith(QString(), install.Root() + QStringLiteral("/missing.orudata"));
    EXPECT_TRUE(gDBAvuGLD().Database.isEmpty());
}

TEST_F(SiblingDatabaseLookup, AFileThatIsNoDatabaseDoesNotStopTheStart)
{
    const QString folder = install.WithProgram(QStringLiteral("Broken"));
    PlannerInstall::Write(folder + QStringLiteral("/Database/Avu.orudata"), QByteArray("not a database at all, just text"));
    StartWith(folder, folder + QStringLiteral("/Database/Avu.orudata"));
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());
    EXPECT_TRUE(gDBAvuGLD().Database.isEmpty());
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(SiblingDatabaseLookup, AJetFileIsReadAndCheckedAndADamagedOneDoesNotStopTheStart)
{
    const QString sample = JetSample(QStringLiteral("nwind.mdb"));
    const QString folder = install.WithProgram(QStringLiteral("FromWindows"));
    QFile whole(sample);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    PlannerInstall::Write(folder + QStringLiteral("/Database/Avu.orudata"), whole.read(1000000));
    StartWith(folder, sample);
    EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());
    EXPECT_EQ(modCommand::HearthProblem(), QStringLiteral("database damaged"));
    // The Jet sample opens and is read, and is then told apart from a planner's book.
    EXPECT_TRUE(gDBAvuGLD().Database.isEmpty());
    EXPECT_EQ(modCommand::GildedProblem(), QStringLiteral("not an Avu Gilded Edition database"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(SiblingDatabaseLookup, AnIncompleteCopyCutAtAPageBoundaryIsListedAsDamaged)
{
    const QString sample = JetSample(QStringLiteral("nwind.mdb"));
    QFile whole(sample);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    for (const int pages : {10, 700}) {
        SCOPED_TRACE(pages);
        const QString folder = install.WithProgram(QStringLiteral("Cut%1").arg(pages));
        PlannerInstall::Write(folder + QStringLiteral("/Database/Avu.orudata"), bytes.left(pages * 2048));
        StartWith(folder, folder + QStringLiteral("/Database/Avu.orudata"));
        EXPECT_TRUE(gDBAvuHRT().Database.isEmpty());
        EXPECT_EQ(modCommand::HearthProblem(), QStringLiteral("database damaged"));
        EXPECT_EQ(modCommand::GildedProblem(), QStringLiteral("database damaged"));
    }
    EXPECT_TRUE(Ui().shown.empty());
}

} // namespace
