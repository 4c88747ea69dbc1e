#pragma once
// Stand-in for the question whether Outlook is installed: this platform has no Outlook
// automation, so the answer is always no and the source tree shows no Outlook root.
namespace modOutlook {

bool OutlookInstalled();

} // namespace modOutlook
