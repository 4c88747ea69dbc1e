#include "sources/clsINVITE_GLD.h"

#include "sources/modInviteFilter.h"

namespace {
const QString kSelect = QStringLiteral(
    "SELECT INVITE.*, CONTACT.PHONE_TX, CONTACT.EMAIL_TX, CONTACT.ADDRESS_TX, CONTACT.AB_LIST_CD, "
    "OCCASION.ETIQUETTE_IS_FORMAL_FG FROM OCCASION INNER JOIN (CONTACT INNER JOIN (INVITE INNER JOIN "
    "OCCASION_TO_CONTACT ON INVITE.INVITE_ID = OCCASION_TO_CONTACT.INVITE_ID) ON CONTACT.CONTACT_ID = "
    "OCCASION_TO_CONTACT.CONTACT_ID) ON OCCASION.OCCASION_ID = INVITE.OCCASION_ID ");
const QString kPrimary = QStringLiteral("OCCASION_TO_CONTACT.PRIMARY_CONTACT_FG");
} // namespace

const RecordLayout<clsINVITE_GLD>& clsINVITE_GLD::Layout() const
{
    static const RecordLayout<clsINVITE_GLD> layout{
        QStringLiteral("INVITE"),
        {Column(QStringLiteral("INVITE_ID"), &clsINVITE_GLD::INVITE_ID),
         Column(QStringLiteral("INVITE_RSVP_ID"), &clsINVITE_GLD::INVITE_RSVP_ID),
         Column(QStringLiteral("DISPLAY_AS_TX"), &clsINVITE_GLD::DISPLAY_AS_TX),
         Column(QStringLiteral("OUTER_ENVELOPE_TX"), &clsINVITE_GLD::OUTER_ENVELOPE_TX),
         Joined(QStringLiteral("ADDRESS_TX"), &clsINVITE_GLD::OUTER_ENVELOPE_ADDRESS_TX),
         Column(QStringLiteral("INNER_ENVELOPE_TX"), &clsINVITE_GLD::INNER_ENVELOPE_TX)},
        kSelect};
    return layout;
}

QString clsINVITE_GLD::OUTER_ENVELOPE_ADDRESS_NO_CRLF() const
{
    return modInviteFilter::AddressOnOneLine(OUTER_ENVELOPE_ADDRESS_TX);
}

bool clsINVITE_GLD::OpenRecord(const QString& rsINVITE_ID)
{
    if (rsINVITE_ID.isEmpty())
        return false;
    return OpenRecordFrom(kSelect + QStringLiteral("WHERE OCCASION_TO_CONTACT.PRIMARY_CONTACT_FG = 'Y' AND INVITE.INVITE_ID = ")
                          + rsINVITE_ID);
}

Collection<clsINVITE_GLD> clsINVITE_GLD::OpenRecords(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                                                     bool OrderByLastName) const
{
    const QString order = OrderByLastName ? QStringLiteral("ORDER BY INVITE.DISPLAY_AS_TX")
                                          : QStringLiteral("ORDER BY INVITE.INVITE_RSVP_ID");
    return RecordsFrom(kSelect + WhereClause(e, rsOCCASION_ID, rsCUSTOM_WHERE) + QLatin1Char(' ') + order);
}

int clsINVITE_GLD::Total(int e, const QString& rsOCCASION_ID) const
{
    return CountFrom(QStringLiteral("SELECT COUNT(INVITE.INVITE_ID) FROM (CONTACT INNER JOIN OCCASION_TO_CONTACT ON "
                                    "CONTACT.CONTACT_ID = OCCASION_TO_CONTACT.CONTACT_ID) INNER JOIN INVITE ON "
                                    "OCCASION_TO_CONTACT.INVITE_ID = INVITE.INVITE_ID ")
                     + WhereClause(e, rsOCCASION_ID, QString()));
}

QString clsINVITE_GLD::WhereClause(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE)
{
    const QString w = modInviteFilter::WhereText(e, true, rsCUSTOM_WHERE, kPrimary);
    return w + (w.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) + QStringLiteral(" INVITE.OCCASION_ID = ")
           + rsOCCASION_ID;
}
