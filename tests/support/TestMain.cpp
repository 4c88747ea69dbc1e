#include "platform/QbApplication.h"

#include <gtest/gtest.h>

void InstallFreshEnvironment();

int main(int argc, char** argv)
{
    // Windows are driven headless; nothing may block on a real screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QbApplication app(argc, argv);
    InstallFreshEnvironment();
    return RUN_ALL_TESTS();
}
