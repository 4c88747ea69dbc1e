#include "core/clsApp.h"

#include "core/Globals.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(clsApp, DatabasePathPrefersTheFileThenTheRedirectFirstLineAsWritten)
{
    TempProgramFolder folder;
    const QString db = folder.Path() + "/Database/quenbrook.orudata";
    const QString redirect = folder.Path() + "/Database/quenbrook.connect";
    EXPECT_EQ(gApp().DatabasePath(), db);

    WriteFile(redirect, "/srv/shared/quenbrook.orudata  \r\nsecond line\r\n");
    EXPECT_EQ(gApp().DatabasePath(), "/srv/shared/quenbrook.orudata  ");

    WriteFile(db, "");
    EXPECT_EQ(gApp().DatabasePath(), db);
}

TEST(clsApp, AnEmptyRedirectFileIsAnError)
{
    TempProgramFolder folder;
    WriteFile(folder.Path() + "/Database/quenbrook.connect", "");
    EXPECT_THROW(gApp().DatabasePath(), QbError);
}

TEST(clsApp, FoldersAndVersion)
{
    TempProgramFolder folder;
    QDir(folder.Path()).rmdir("Reports");
    EXPECT_EQ(gApp().ReportPath(), folder.Path() + "/Reports");
    EXPECT_TRUE(QDir(folder.Path() + "/Reports").exists());
    EXPECT_EQ(gApp().ReportPath(), folder.Path() + "/Reports");
    EXPECT_EQ(gApp().SupportPath(), folder.Path() + "/Support/");
    EXPECT_EQ(gApp().MajorMinor(), "6.0");
    EXPECT_EQ(gApp().MajorMinorRevision(), "6.0.0");
    EXPECT_EQ(gApp().Release(), "Release 6.0");
}

TEST(clsApp, WithoutTheDataVariableTheUsersDataAndDocumentsFoldersAreUsed)
{
    QTemporaryDir home;
    const QByteArray data = qgetenv("QUENBROOK_DATA");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("QUENBROOK_DATA");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    QDir().mkpath(home.filePath("config"));
    WriteFile(home.filePath("config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(home.filePath("Papers")) + "\"\n");
    QDir().mkpath(home.filePath("Papers"));

    EXPECT_EQ(gApp().UserFolder(), home.filePath("share/Quenbrook"));
    EXPECT_EQ(gApp().DatabasePath(), home.filePath("share/Quenbrook/Database/quenbrook.orudata"));
    EXPECT_EQ(gApp().ReportPath(), home.filePath("Papers/Quenbrook"));
    EXPECT_TRUE(QDir(home.filePath("Papers/Quenbrook")).exists());

    qputenv("QUENBROOK_DATA", data);
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_CONFIG_HOME", configHome);
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
}

TEST(clsApp, SettingsReadTheirDefaultsAndWriteWhatTheyAreGiven)
{
    // A first start: nothing stored yet.
    QTemporaryDir empty;
    ResetRegistry(empty.filePath("registry.json"), empty.filePath("machine.json"));
    EXPECT_EQ(gApp().Lang(), "1");
    EXPECT_EQ(gApp().Delimiter(), ",");
    EXPECT_EQ(gApp().ReturnAddressTop(), "");
    EXPECT_FALSE(gApp().ShownFeatureTour());
    gApp().SetLang("3");
    gApp().SetDelimiter(";");
    gApp().SetReturnAddressBottom("12 Oak St\r\nSpringfield");
    gApp().SetShownFeatureTour(true);
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, "Lang", ""), "3");
    EXPECT_EQ(gApp().Delimiter(), ";");
    EXPECT_EQ(gApp().ReturnAddressBottom(), "12 Oak St\r\nSpringfield");
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, "ShownFeatureTour", ""), "1");
    EXPECT_TRUE(gApp().ShownFeatureTour());
}

TEST(clsApp, ForumOfferLivesUnderTheSiblingKeyAndOccasionIsOnlyRead)
{
    gApp().SetShownForums(true);
    EXPECT_EQ(gRegistry().GetValue(kAvuKey, "ShownForums", ""), "1");
    EXPECT_EQ(gRegistry().GetValue(kSettingsKey, "ShownForums", "absent"), "absent");
    gRegistry().SaveValue(kAvuGldKey, "OCCASION_ID", "7");
    EXPECT_EQ(gApp().OCCASION_ID(), "7");
}

TEST(clsApp, StoredFlagsAndNudgesAreReadForgivingly)
{
    struct Case {
        const char* stored;
        bool flag;
    } flags[] = {{"1", true}, {"0", false}, {"-1", true}, {"True", true}, {"False", false}, {"garbage", false}, {"", false}};
    for (const Case& c : flags) {
        gRegistry().SaveValue(kSettingsKey, "ShownFeatureTour", c.stored);
        EXPECT_EQ(gApp().ShownFeatureTour(), c.flag) << c.stored;
    }
    gRegistry().SaveValue(kSettingsKey, "NudgeTopLabel", "0.125");
    gRegistry().SaveValue(kSettingsKey, "NudgeLeftLabel", "-0.05");
    gRegistry().SaveValue(kSettingsKey, "NudgeTopEnvelope", "a lot");
    EXPECT_FLOAT_EQ(gApp().NudgeTopLabel(), 0.125f);
    EXPECT_FLOAT_EQ(gApp().NudgeLeftLabel(), -0.05f);
    EXPECT_FLOAT_EQ(gApp().NudgeTopEnvelope(), 0.0f);
    EXPECT_FLOAT_EQ(gApp().NudgeLeftTentcard(), 0.0f);
}
