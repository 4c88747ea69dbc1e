// Writes one value into a settings store, leaving every other value as it is:
//   qb_setting <store file> <key path> <value name> <value>
// The demo build points its store at the planner's files with it.
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "tools/ToolSupport.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: qb_setting <store file> <key path> <value name> <value>\n");
        return 2;
    }
    SetUiRunner(std::make_unique<ConsoleUi>());
    RegistryHelper store(arguments[1], QString());
    store.SaveValue(arguments[2], arguments[3], arguments[4]);
    return store.GetValue(arguments[2], arguments[3], QString()) == arguments[4] ? 0 : 1;
}
