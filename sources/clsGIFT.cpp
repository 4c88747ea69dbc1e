/*
 * Lists and counts the gifts of the Hearth edition by thank-you state. OpenRecords works in two
 * passes: one statement reads and sorts the gifts, then modGiver is asked for each gift's giver
 * and the three giver fields are filled in place. Those fields are not in the layout, so reading a
 * row does not fill them.
 */
#include "sources/clsGIFT.h"

#include "sources/modGiver.h"

namespace {
// The RIGHT JOINs keep a gift that has no contact or no household, while the INNER JOIN drops one
// without an event. The closing blank lets a WHERE clause follow directly.
const QString kSelect = QStringLiteral(
    "SELECT GIFT.*, EVENT.EVENT_TX, IIf(IsNull(GIFT.CONTACT_ID), INVITE.DISPLAY_AS_TX,CONTACT.LAST_NM) AS DISPLAY_NM "
    "FROM INVITE RIGHT JOIN (EVENT INNER JOIN (CONTACT RIGHT JOIN GIFT ON CONTACT.CONTACT_ID = GIFT.CONTACT_ID) ON "
    "EVENT.EVENT_ID = GIFT.EVENT_ID) ON INVITE.INVITE_ID = GIFT.INVITE_ID ");
} // namespace

const RecordLayout<clsGIFT>& clsGIFT::Layout() const
{
    static const RecordLayout<clsGIFT> layout{
        QStringLiteral("GIFT"),
        {Column(QStringLiteral("GIFT_ID"), &clsGIFT::GIFT_ID),
         Column(QStringLiteral("EVENT_ID"), &clsGIFT::EVENT_ID),
         Joined(QStringLiteral("EVENT_TX"), &clsGIFT::EVENT_TX),
         Column(QStringLiteral("INVITE_ID"), &clsGIFT::INVITE_ID),
         Column(QStringLiteral("CONTACT_ID"), &clsGIFT::CONTACT_ID),
         Column(QStringLiteral("GIFT_TX"), &clsGIFT::GIFT_TX),
         Column(QStringLiteral("THANK_YOU_SENT_FG"), &clsGIFT::THANK_YOU_SENT_FG),
         Column(QStringLiteral("NOTES_TX"), &clsGIFT::NOTES_TX)},
        kSelect};
    return layout;
}

QString clsGIFT::OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF() const
{
    return modGeneral::OneLine(OUTER_ENVELOPE_ADDRESS_TX);
}

Collection<clsGIFT> clsGIFT::OpenRecords(int e, const QString& rsCUSTOM_WHERE) const
{
    // The sort expression repeats DISPLAY_NM of kSelect, so the two must change together;
    // GIFT_GIVER_NM is filled too late to sort by.
    Collection<clsGIFT> gifts = RecordsFrom(kSelect + WhereClause(e, rsCUSTOM_WHERE) + QLatin1Char(' ')
                                            + QStringLiteral("ORDER BY IIf(IsNull(GIFT.CONTACT_ID), INVITE.DISPLAY_AS_TX,CONTACT.LAST_NM)"));
    for (clsGIFT& gift : gifts) {
        const Giver giver = modGiver::Hearth(gift.CONTACT_ID, gift.INVITE_ID);
        gift.GIFT_GIVER_NM = giver.displayName;
        gift.OUTER_ENVELOPE_TX = giver.envelopeName;
        gift.OUTER_ENVELOPE_ADDRESS_TX = giver.address;
    }
    return gifts;
}

int clsGIFT::Total(int e, const QString& rsCUSTOM_WHERE) const
{
    // CONTACT and INVITE are not joined here, so a caller's clause for a count may name only GIFT
    // and EVENT columns.
    return CountFrom(QStringLiteral("SELECT COUNT(GIFT.GIFT_ID) FROM GIFT INNER JOIN EVENT ON GIFT.EVENT_ID = EVENT.EVENT_ID ")
                     + WhereClause(e, rsCUSTOM_WHERE));
}

QString clsGIFT::WhereClause(int e, const QString& rsCUSTOM_WHERE)
{
    if (!rsCUSTOM_WHERE.isEmpty())
        return rsCUSTOM_WHERE;
    if (e == 1)
        return QStringLiteral("WHERE GIFT.THANK_YOU_SENT_FG = 'Y'");
    if (e == 2)
        return QStringLiteral("WHERE GIFT.THANK_YOU_SENT_FG = 'N'");
    return QString();
}
