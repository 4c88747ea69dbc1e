/*
 * Reads households with their envelope texts from INVITE joined to CONTACT, which supplies the
 * address. The join yields one row per contact of a household, so the primary contact matters to
 * the reads: OpenRecord names it in its own condition, while Total and OpenRecords hand its column
 * to modInviteFilter.
 */
#include "sources/clsINVITE.h"

#include "sources/modInviteFilter.h"

namespace {
const QString kSelect = QStringLiteral(
    "SELECT INVITE.INVITE_ID, INVITE.INVITE_RSVP_ID, INVITE.DISPLAY_AS_TX, INVITE.OUTER_ENVELOPE_TX, "
    "INVITE.INNER_ENVELOPE_TX, INVITE.INVITE_SENT_FG, INVITE.RSVP_RECEIVED_FG, INVITE.AUTO_UPDATE_FG, "
    "CONTACT.ADDRESS_TX, CONTACT.AB_LIST_CD ");
// An invite without a contact does not appear at all, because the join is an INNER JOIN.
const QString kFrom = QStringLiteral("FROM INVITE INNER JOIN CONTACT ON INVITE.INVITE_ID = CONTACT.INVITE_ID ");
const QString kPrimary = QStringLiteral("CONTACT.PRIMARY_CONTACT_FG");
} // namespace

const RecordLayout<clsINVITE>& clsINVITE::Layout() const
{
    static const RecordLayout<clsINVITE> layout{
        QStringLiteral("INVITE"),
        {Column(QStringLiteral("INVITE_ID"), &clsINVITE::INVITE_ID),
         Column(QStringLiteral("INVITE_RSVP_ID"), &clsINVITE::INVITE_RSVP_ID),
         Column(QStringLiteral("DISPLAY_AS_TX"), &clsINVITE::DISPLAY_AS_TX),
         Column(QStringLiteral("OUTER_ENVELOPE_TX"), &clsINVITE::OUTER_ENVELOPE_TX),
         Joined(QStringLiteral("ADDRESS_TX"), &clsINVITE::OUTER_ENVELOPE_ADDRESS_TX),
         Column(QStringLiteral("INNER_ENVELOPE_TX"), &clsINVITE::INNER_ENVELOPE_TX)},
        kSelect + kFrom,
        QString(),
        1,
        true};
    return layout;
}

QString clsINVITE::OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF() const
{
    return modInviteFilter::AddressOnOneLine(OUTER_ENVELOPE_ADDRESS_TX);
}

int clsINVITE::Total(int e) const
{
    // No clause of the caller's is passed, so the count matches OpenRecords only when that list
    // has none either.
    return CountFrom(QStringLiteral("SELECT COUNT(INVITE.INVITE_ID) ") + kFrom + WhereClause(e, QString()));
}

bool clsINVITE::OpenRecord(const QString& rsINVITE_ID)
{
    if (rsINVITE_ID.isEmpty())
        return false;
    // Without the primary contact test the row could carry the address of another member of the
    // household.
    return OpenRecordFrom(kSelect + kFrom + QStringLiteral("WHERE CONTACT.PRIMARY_CONTACT_FG = 'Y' AND INVITE.INVITE_ID = ")
                          + rsINVITE_ID);
}

Collection<clsINVITE> clsINVITE::OpenRecords(int e, bool OrderByLastName, const QString& rsCUSTOM_WHERE) const
{
    // The name order sorts by the whole DISPLAY_AS_TX, not by a last-name column.
    const QString order = OrderByLastName ? QStringLiteral("ORDER BY INVITE.DISPLAY_AS_TX")
                                          : QStringLiteral("ORDER BY INVITE.INVITE_RSVP_ID");
    return RecordsFrom(kSelect + kFrom + WhereClause(e, rsCUSTOM_WHERE) + QLatin1Char(' ') + order);
}

QString clsINVITE::WhereClause(int e, const QString& rsCUSTOM_WHERE)
{
    return modInviteFilter::WhereText(e, false, rsCUSTOM_WHERE, kPrimary);
}
