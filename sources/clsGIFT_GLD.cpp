/*
 * Lists and counts the gifts of one occasion of the Gilded edition by thank-you state. Both paths
 * build their condition in WhereClause, which adds the occasion to each statement, even one with a
 * caller's clause. The list is read in full first, then each gift gets its giver's name, envelope
 * name and address from modGiver.
 */
#include "sources/clsGIFT_GLD.h"

#include "sources/modGiver.h"

namespace {
// Shared by the list and the count, so both leave out a gift whose occasion has no row. The
// closing blank separates it from the condition that follows.
const QString kFrom = QStringLiteral("FROM GIFT INNER JOIN OCCASION ON GIFT.OCCASION_ID = OCCASION.OCCASION_ID ");
} // namespace

const RecordLayout<clsGIFT_GLD>& clsGIFT_GLD::Layout() const
{
    static const RecordLayout<clsGIFT_GLD> layout{
        QStringLiteral("GIFT"),
        {Column(QStringLiteral("GIFT_ID"), &clsGIFT_GLD::GIFT_ID),
         Column(QStringLiteral("OCCASION_ID"), &clsGIFT_GLD::OCCASION_ID),
         Joined(QStringLiteral("OCCASION_TX"), &clsGIFT_GLD::OCCASION_TX),
         Column(QStringLiteral("INVITE_ID"), &clsGIFT_GLD::INVITE_ID),
         Column(QStringLiteral("CONTACT_ID"), &clsGIFT_GLD::CONTACT_ID),
         Column(QStringLiteral("GIFT_TX"), &clsGIFT_GLD::GIFT_TX),
         Column(QStringLiteral("THANK_YOU_SENT_FG"), &clsGIFT_GLD::THANK_YOU_SENT_FG)},
        QStringLiteral("SELECT GIFT.*, OCCASION.OCCASION_TX ") + kFrom,
        QStringLiteral("ORDER BY GIFT.GIFT_ID")};
    return layout;
}

QString clsGIFT_GLD::OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF() const
{
    return modGeneral::TrimBlanks(modGeneral::OneLine(OUTER_ENVELOPE_ADDRESS_TX));
}

Collection<clsGIFT_GLD> clsGIFT_GLD::OpenRecords(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE) const
{
    Collection<clsGIFT_GLD> gifts = RecordsFrom(SelectStatement() + WhereClause(e, rsOCCASION_ID, rsCUSTOM_WHERE)
                                                + QLatin1Char(' ') + Layout().orderBy);
    // Each giver is looked up in the gift's own occasion, the one being listed.
    for (clsGIFT_GLD& gift : gifts) {
        const Giver giver = modGiver::Gilded(gift.CONTACT_ID, gift.INVITE_ID, gift.OCCASION_ID);
        gift.GIFT_GIVER_NM = giver.displayName;
        gift.OUTER_ENVELOPE_TX = giver.envelopeName;
        gift.OUTER_ENVELOPE_ADDRESS_TX = giver.address;
    }
    return gifts;
}

int clsGIFT_GLD::Total(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE) const
{
    return CountFrom(QStringLiteral("SELECT COUNT(GIFT.GIFT_ID) ") + kFrom + WhereClause(e, rsOCCASION_ID, rsCUSTOM_WHERE));
}

QString clsGIFT_GLD::WhereClause(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE)
{
    QString q;
    if (!rsCUSTOM_WHERE.isEmpty())
        q = rsCUSTOM_WHERE;
    else if (e == 1)
        q = QStringLiteral("WHERE GIFT.THANK_YOU_SENT_FG = 'Y'");
    else if (e == 2)
        q = QStringLiteral("WHERE GIFT.THANK_YOU_SENT_FG = 'N'");
    // The occasion is added last, after WHERE when there is no filter and after AND otherwise: e =
    // 2 with occasion 5 gives WHERE GIFT.THANK_YOU_SENT_FG = 'N' AND GIFT.OCCASION_ID = 5, and e =
    // 0 gives just WHERE GIFT.OCCASION_ID = 5.
    return q + (q.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) + QStringLiteral(" GIFT.OCCASION_ID = ")
           + rsOCCASION_ID;
}
