#include "app/modNameRows.h"

#include "core/modGeneral.h"
#include "sources/clsCLIENT.h"
#include "sources/clsCONTACT.h"
#include "sources/clsCONTACT_GLD.h"
#include "sources/clsGIFT.h"
#include "sources/clsGIFT_GLD.h"
#include "sources/clsINVITE.h"
#include "sources/clsINVITE_GLD.h"
#include "sources/clsINVITE_WIDGET.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "sources/clsOutlookContact.h"
#include "sources/clsTENTCARD.h"
#include "sources/clsTENTCARD_GLD.h"
#include "sources/clsVENDOR.h"
#include "sources/clsVENDOR_GLD.h"

namespace modNameRows {

namespace {

// A row whose Line 1 and top text are the same.
clsNameRow Row(const QString& id, const QString& line1)
{
    clsNameRow row;
    row.id = id;
    row.line1 = line1;
    row.ADDRESS_TOP_TX = line1;
    return row;
}

// A row whose Line 1 is the one-line form of a text of several lines, kept whole on the label.
clsNameRow RowOfLines(const QString& id, const QString& lines)
{
    clsNameRow row = Row(id, modGeneral::OneLine(lines));
    // Row has already put the one-line form here as well, so this must come after that call to
    // restore the line breaks.
    row.ADDRESS_TOP_TX = lines;
    return row;
}

// Sets both forms of the lower lines together: the first is the single line for the list, the
// second the label's text with its breaks. A builder that skips this call leaves both as a new row
// has them.
void SetLines2(clsNameRow& row, const QString& shown, const QString& bottom)
{
    row.lines2 = shown;
    row.ADDRESS_BOTTOM_TX = bottom;
}

// "Table #" runs straight into the number; a guest without a table gets the words alone.
QString TableNumber(const QString& number)
{
    return QStringLiteral("Table #") + number;
}

// Works for a record class that offers CONTACT_ID, FULL_NAME(), ADDRESS_TX and
// ADDRESS_TX_NO_CRLF(); renaming one of these in only one of the two classes stops the build.
template <class Contact>
clsNameRow Contact_(const Contact& record, LineChoice choice)
{
    clsNameRow row = Row(record.CONTACT_ID, record.FULL_NAME());
    if (choice.lines2 != 0)
        SetLines2(row, record.ADDRESS_TX_NO_CRLF(), record.ADDRESS_TX);
    return row;
}

// Here the index selects between different texts, so it is matched exactly: a value outside 1 to 3
// leaves the lower lines unset instead of falling back to the address as Contact_ does.
template <class Contact>
clsNameRow Attendee_(const Contact& record, LineChoice choice)
{
    clsNameRow row = Row(record.CONTACT_ID, record.FULL_NAME());
    switch (choice.lines2) {
    case 1: SetLines2(row, record.ADDRESS_TX_NO_CRLF(), record.ADDRESS_TX); break;
    case 2:
        SetLines2(row, TableNumber(record.DINING_TABLE_NB), TableNumber(record.DINING_TABLE_NB));
        // For table "12" the list and label read "Table #12", while the sort field gets the bare
        // "12". The other choices leave the sort field as Row returned it.
        row.SORT_ORDER_NB = record.DINING_TABLE_NB;
        break;
    case 3: SetLines2(row, record.DINING_TABLE_NM, record.DINING_TABLE_NM); break;
    default: break;
    }
    return row;
}

// The one-line address comes in as an argument because the two invitation classes name that method
// differently; callers therefore compute it even when the choice leaves it unused.
template <class Invite>
clsNameRow Invitation_(const Invite& record, const QString& addressOnOneLine, LineChoice choice)
{
    clsNameRow row = RowOfLines(record.INVITE_ID, choice.line1 == 0 ? record.OUTER_ENVELOPE_TX : record.INNER_ENVELOPE_TX);
    if (choice.lines2 != 0)
        SetLines2(row, addressOnOneLine, record.OUTER_ENVELOPE_ADDRESS_TX);
    // Set under every line choice, unlike the table number in Attendee_.
    row.SORT_ORDER_NB = record.INVITE_RSVP_ID;
    return row;
}

// Shows the table as Attendee_ does, but under indexes 1 and 2, and without passing the number on
// as a sort value.
template <class TentCard>
clsNameRow TentCard_(const TentCard& record, LineChoice choice)
{
    clsNameRow row = RowOfLines(record.TENTCARD_ID, record.TENTCARD_TX);
    if (choice.lines2 == 1)
        SetLines2(row, TableNumber(record.DINING_TABLE_NB), TableNumber(record.DINING_TABLE_NB));
    else if (choice.lines2 == 2)
        SetLines2(row, record.DINING_TABLE_NM, record.DINING_TABLE_NM);
    return row;
}

template <class Gift>
clsNameRow Gift_(const Gift& record, LineChoice choice)
{
    clsNameRow row = Row(record.GIFT_ID, record.OUTER_ENVELOPE_TX);
    if (choice.lines2 != 0)
        SetLines2(row, record.OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF(), record.OUTER_ENVELOPE_ADDRESS_TX);
    return row;
}

// The two address choices differ only on the label; the list shows the same one-line address for
// both.
template <class Vendor>
clsNameRow Vendor_(const Vendor& record, LineChoice choice)
{
    clsNameRow row = Row(record.VENDOR_ID, record.VENDOR_NM);
    if (choice.lines2 == 1) {
        // Contact "Sales Desk" gives "Attn: Sales Desk", a line break and the address. With no
        // contact the whole attention line is dropped, so no bare "Attn: " is printed.
        const QString bottom = record.CONTACT_NM.isEmpty()
                                   ? record.ADDRESS_TX
                                   : QStringLiteral("Attn: ") + record.CONTACT_NM + QStringLiteral("\r\n") + record.ADDRESS_TX;
        SetLines2(row, record.ADDRESS_TX_NO_CRLF(), bottom);
    } else if (choice.lines2 == 2) {
        SetLines2(row, record.ADDRESS_TX_NO_CRLF(), record.ADDRESS_TX);
    }
    return row;
}

} // namespace

// The templates exist only in this file, so callers need no more than the header's forward
// declarations, and a further record class needs its own overload here.
clsNameRow ContactRow(const clsCONTACT& record, LineChoice choice) { return Contact_(record, choice); }
clsNameRow ContactRow(const clsCONTACT_GLD& record, LineChoice choice) { return Contact_(record, choice); }
clsNameRow AttendeeRow(const clsCONTACT& record, LineChoice choice) { return Attendee_(record, choice); }
clsNameRow AttendeeRow(const clsCONTACT_GLD& record, LineChoice choice) { return Attendee_(record, choice); }

clsNameRow InvitationRow(const clsINVITE& record, LineChoice choice)
{
    return Invitation_(record, record.OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF(), choice);
}

clsNameRow InvitationRow(const clsINVITE_GLD& record, LineChoice choice)
{
    return Invitation_(record, record.OUTER_ENVELOPE_ADDRESS_NO_CRLF(), choice);
}

clsNameRow TentCardRow(const clsTENTCARD& record, LineChoice choice) { return TentCard_(record, choice); }
clsNameRow TentCardRow(const clsTENTCARD_GLD& record, LineChoice choice) { return TentCard_(record, choice); }
clsNameRow GiftRow(const clsGIFT& record, LineChoice choice) { return Gift_(record, choice); }
clsNameRow GiftRow(const clsGIFT_GLD& record, LineChoice choice) { return Gift_(record, choice); }
clsNameRow VendorRow(const clsVENDOR& record, LineChoice choice) { return Vendor_(record, choice); }
clsNameRow VendorRow(const clsVENDOR_GLD& record, LineChoice choice) { return Vendor_(record, choice); }

// One method supplies both forms: its result for false goes to the list, its result for true to
// the label.
clsNameRow WidgetRow(const clsINVITE_WIDGET& record, LineChoice choice)
{
    clsNameRow row = Row(record.INVITE_WIDGET_ID, record.OUTER_ENVELOPE_TX);
    if (choice.lines2 != 0)
        SetLines2(row, record.OUTER_ENVELOPE_ADDRESS_TX_Text(false), record.OUTER_ENVELOPE_ADDRESS_TX_Text(true));
    return row;
}

clsNameRow ClientRow(const clsCLIENT& record, LineChoice choice)
{
    clsNameRow row = Row(record.CLIENT_ID, choice.line1 == 0 ? record.CONTACT_NM : record.BILLING_CONTACT_NM);
    if (choice.lines2 == 1)
        SetLines2(row, record.MAILING_ADDRESS_TX_NO_CRLF(), record.MAILING_ADDRESS_TX);
    else if (choice.lines2 == 2)
        SetLines2(row, record.BILLING_ADDRESS_TX_NO_CRLF(), record.BILLING_ADDRESS_TX);
    return row;
}

clsNameRow MyListRow(const clsMY_LIST_ITEM& record, LineChoice choice)
{
    clsNameRow row = RowOfLines(record.MY_LIST_ITEM_ID, record.MY_LIST_ITEM_LINE1);
    if (choice.lines2 != 0)
        SetLines2(row, record.MY_LIST_ITEM_LINE2_NOCRLF(), record.MY_LIST_ITEM_LINE2);
    return row;
}

clsNameRow ContactFolderRow(const clsOutlookContact& record, LineChoice choice)
{
    clsNameRow row = Row(record.EntryID, record.FullName);
    const QString address = choice.lines2 == 1 ? record.HomeAddress
                            : choice.lines2 == 2 ? record.BusinessAddress
                                                 : QString();
    // Runs for every choice; an index other than 1 or 2 passes an empty address.
    SetLines2(row, modGeneral::OneLine(address), address);
    return row;
}

} // namespace modNameRows
