#pragma once
// How each kind of address record becomes a names-list row under the user's line choices: one
// mapping per kind, so that what is printed for a record can be read off in one place.
#include "app/clsNameRow.h"

class clsCLIENT;
class clsCONTACT;
class clsCONTACT_GLD;
class clsGIFT;
class clsGIFT_GLD;
class clsINVITE;
class clsINVITE_GLD;
class clsINVITE_WIDGET;
class clsMY_LIST_ITEM;
class clsOutlookContact;
class clsTENTCARD;
class clsTENTCARD_GLD;
class clsVENDOR;
class clsVENDOR_GLD;

namespace modNameRows {

// Lines 2+: 0 nothing, any other index the address.
clsNameRow ContactRow(const clsCONTACT& record, LineChoice choice);
clsNameRow ContactRow(const clsCONTACT_GLD& record, LineChoice choice);
// Lines 2+: 1 the address, 2 "Table #" and the table number (which is also the sort number),
// 3 the table's name.
clsNameRow AttendeeRow(const clsCONTACT& record, LineChoice choice);
clsNameRow AttendeeRow(const clsCONTACT_GLD& record, LineChoice choice);
// Line 1: 0 the outer envelope's names, any other index the inner's. Sorted by reply number.
clsNameRow InvitationRow(const clsINVITE& record, LineChoice choice);
clsNameRow InvitationRow(const clsINVITE_GLD& record, LineChoice choice);
// Lines 2+: 1 "Table #" and the table number, 2 the table's name.
clsNameRow TentCardRow(const clsTENTCARD& record, LineChoice choice);
clsNameRow TentCardRow(const clsTENTCARD_GLD& record, LineChoice choice);
clsNameRow GiftRow(const clsGIFT& record, LineChoice choice);
clsNameRow GiftRow(const clsGIFT_GLD& record, LineChoice choice);
// Lines 2+: 1 the address under an attention line for the vendor's contact, 2 the address alone.
clsNameRow VendorRow(const clsVENDOR& record, LineChoice choice);
clsNameRow VendorRow(const clsVENDOR_GLD& record, LineChoice choice);
clsNameRow WidgetRow(const clsINVITE_WIDGET& record, LineChoice choice);
// Line 1: 0 the contact, any other index the billing contact; Lines 2+: 1 the mailing address,
// 2 the billing address.
clsNameRow ClientRow(const clsCLIENT& record, LineChoice choice);
clsNameRow MyListRow(const clsMY_LIST_ITEM& record, LineChoice choice);
// Line 1 is always the full name; Lines 2+: 1 the home address, 2 the business address, any
// other index nothing.
clsNameRow ContactFolderRow(const clsOutlookContact& record, LineChoice choice);

} // namespace modNameRows
