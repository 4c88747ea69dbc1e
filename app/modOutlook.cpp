/*
 * Reports true when clsMicrosoft returns a non-empty path for Outlook.
 */
#include "app/modOutlook.h"

#include "sources/clsMicrosoft.h"

namespace modOutlook {

bool OutlookInstalled()
{
    return !clsMicrosoft().MicrosoftAppPath(clsMicrosoft::Outlook).isEmpty();
}

} // namespace modOutlook
