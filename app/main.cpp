#include "app/modSubMain.h"
#include "core/modWindowParts.h"
#include "platform/QbApplication.h"

int main(int argc, char** argv)
{
    QbApplication app(argc, argv);
    QbApplication::setApplicationName(QStringLiteral("Quenbrook"));
    QbApplication::setOrganizationName(QStringLiteral("OruSoftware"));
    modWindowParts::KeepWindowsOnScreen();
    if (!modSubMain::Main(app.arguments()))
        return 1;
    if (QApplication::topLevelWidgets().isEmpty())
        return 1;
    return app.exec();
}
