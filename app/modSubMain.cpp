#include "app/modSubMain.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "platform/RegistryHelper.h"

#include <QGuiApplication>
#include <QScreen>

namespace modSubMain {

int TwipsPerPixel(double dotsPerInch)
{
    if (dotsPerInch <= 0)
        return 15;
    return modNumber::RoundInt(1440.0 / dotsPerInch);
}

bool Main(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    gReleaseKey = kSettingsKey + QLatin1Char('\\') + gApp().Release();
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("Release"), gApp().MajorMinorRevision());
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("AppPath"), gApp().ProgramFolder());

    const QScreen* screen = QGuiApplication::primaryScreen();
    gTwipsPerPixelX = TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
    gTwipsPerPixelY = TwipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96.0);
    return true;
}

} // namespace modSubMain
