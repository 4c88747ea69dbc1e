#include "sources/clsMicrosoft.h"

#include "platform/RegistryHelper.h"
#include "sources/clsContactStore.h"

QString clsMicrosoft::MicrosoftAppPath(int MicrosoftApp) const
{
    if (MicrosoftApp != Outlook)
        return QString();
    try {
        const clsContactStore store;
        return store.HasCards() ? store.Root() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

bool clsMicrosoft::MailToIsOutlook() const
{
    try {
        const QString command = gRegistry().GetRootValue(RegistryHelper::HKEY_LOCAL_MACHINE,
                                                         QStringLiteral("SOFTWARE\\Classes\\mailto\\shell\\open\\command"),
                                                         QString(), QString());
        return command.toUpper().contains(QLatin1String("OUTLOOK.EXE"));
    } catch (const std::exception&) {
        return false;
    }
}
