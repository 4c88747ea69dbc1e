#include "app/modOutlook.h"

namespace modOutlook {

bool OutlookInstalled()
{
    return false;
}

} // namespace modOutlook
