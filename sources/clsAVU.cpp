/*
 * Looks up Avu's install folder in the registry through one shared, stateless object.
 */
#include "sources/clsAVU.h"

#include "core/Globals.h"
#include "platform/RegistryHelper.h"

QString clsAVU::AppPath() const
{
    return gRegistry().GetValue(kAvuKey, QStringLiteral("AppPath"), QString());
}

clsAVU& gAvu()
{
    static clsAVU avu;
    return avu;
}
