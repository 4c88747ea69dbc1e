#include "core/modCollation.h"
#include "platform/QbApplication.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

void InstallFreshEnvironment();

int main(int argc, char** argv)
{
    // Windows are driven headless; nothing may block on a real screen. A child started on displays
    // its test started (QB_DISPLAY_CHILD) opens them as the program does.
    if (!qEnvironmentVariableIsSet("QB_DISPLAY_CHILD"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test writes the user's settings: Qt's file dialogs, which the scripted choosers build,
    // keep their history and last folder in the config folder, and so would the program's own
    // settings store.
    QTemporaryDir configFolder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
    // No test reaches the user's own database or documents, even one that forgets its own folder.
    QTemporaryDir userFolder;
    qputenv("QUENBROOK_DATA", QFile::encodeName(userFolder.path()));
    // The user's locale decides how an address without a country reads, and the collation of the
    // environment how names sort: every machine runs the tests in the same ones, which a test
    // changes for itself where it matters.
    QLocale::setDefault(QLocale::c());
    modCollation::UseLocale("C");
    ::testing::InitGoogleTest(&argc, argv);
    QbApplication app(argc, argv);
    InstallFreshEnvironment();
    return RUN_ALL_TESTS();
}
