#pragma once
// Whether the contacts root belongs in the source tree: the user's vCard address books stand in
// for Outlook on this platform, so the root appears when the contact store holds a card.
namespace modOutlook {

bool OutlookInstalled();

} // namespace modOutlook
