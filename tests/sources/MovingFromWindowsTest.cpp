// A user coming from Windows follows the README: copies the planner's folder and its Gilded
// database, then writes the README's example into the settings store. The demo's planner folders
// stand in for the copies from Windows.
#include "sources/modCommand.h"
#include "tests/support/TestSupport.h"

#include "platform/RegistryHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ReadmeSection(const QString& heading)
{
    QFile readme(QStringLiteral(QB_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("## ") + heading);
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    return start < 0 ? QString() : text.mid(start, end < 0 ? -1 : end - start);
}

bool CopyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

} // namespace

TEST(MovingFromWindows, TheReadmesStepsMakeBothPlannerEditionsAppear)
{
    const QString section = ReadmeSection(QStringLiteral("Moving from Windows"));
    // The example: from its section line to the blank line after it, without its indent.
    const qsizetype open = section.indexOf(QStringLiteral("        [Software]"));
    const qsizetype close = section.indexOf(QStringLiteral("\n\n"), open);
    ASSERT_TRUE(open > 0 && close > open) << "no store example in the README";
    QStringList example;
    for (const QString& line : section.mid(open, close - open).split(QLatin1Char('\n')))
        example << line.trimmed();
    QTemporaryDir home;

    // Step 1: the copies, where the README's example puts them.
    const QString demo = QStringLiteral(QB_DEMO_DIR);
    ASSERT_TRUE(CopyFile(demo + "/Avu/Avu.exe", home.filePath("Avu/Avu.exe")));
    ASSERT_TRUE(CopyFile(demo + "/Avu/Database/Avu.orudata", home.filePath("Avu/Database/Avu.orudata")));
    ASSERT_TRUE(CopyFile(demo + "/AvuGLD/AvuGLD.orudata", home.filePath("AvuGLD/AvuGLD.orudata")));
    // Step 2: the example, as it stands, with the user's home folder.
    QFile store(gRegistry().UserStorePath());
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    QString text = example.join(QLatin1Char('\n')) + QLatin1Char('\n');
    store.write(text.replace(QStringLiteral("/home/you"), home.path()).toUtf8());
    store.close();

    modCommand::ReadCommandLine(QString());
    EXPECT_EQ(gDBAvuHRT().Database, home.filePath("Avu/Database/Avu.orudata"));
    EXPECT_EQ(gDBAvuGLD().Database, home.filePath("AvuGLD/AvuGLD.orudata"));
    for (clsDB* db : {&gDBAvuHRT(), &gDBAvuGLD()}) {
        EXPECT_TRUE(db->IsOpen());
        EXPECT_NE(db->Execute(QStringLiteral("SELECT COUNT(*) FROM CONTACT")).Text(0), QStringLiteral("0"));
        db->CloseConnection();
        db->Database.clear();
    }
}
