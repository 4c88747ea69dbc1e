// What every test runs in: nothing it does reaches the settings of the user who runs it.
#include "platform/UiRunner.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(qtProject.value(QStringLiteral("FileDialog/lastVisited")).toString().endsWith(folder.path()))
        << qtProject.value(QStringLiteral("FileDialog/lastVisited")).toString().toStdString();
}
