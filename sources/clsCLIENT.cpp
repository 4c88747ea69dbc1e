/*
 * Lists and counts clients from the planner's database. OpenRecords and Total both take their
 * condition from WhereClause, but each puts it behind a SELECT of its own: the list joins the type
 * and status dictionaries, the count reads CLIENT alone. Layout ties the columns of the list to
 * the fields.
 */
#include "sources/clsCLIENT.h"

namespace {
// The inner joins leave out a client whose type or status has no dictionary row, so a list can be
// shorter than Total.
const QString kSelect = QStringLiteral(
    "SELECT CLIENT.*, CLIENT_TYPE_DICT.CLIENT_TYPE_TX, CLIENT_STATUS_DICT.CLIENT_STATUS_TX "
    "FROM CLIENT_TYPE_DICT INNER JOIN (CLIENT_STATUS_DICT INNER JOIN CLIENT ON CLIENT_STATUS_DICT.CLIENT_STATUS_ID = "
    "CLIENT.CLIENT_STATUS_ID) ON CLIENT_TYPE_DICT.CLIENT_TYPE_ID = CLIENT.CLIENT_TYPE_ID ");

// The modGeneral:: qualifier reaches the helper of the same name; without it this function would
// call itself.
QString OneLine(const QString& address)
{
    return modGeneral::TrimCrLf(modGeneral::OneLine(address));
}
} // namespace

const RecordLayout<clsCLIENT>& clsCLIENT::Layout() const
{
    static const RecordLayout<clsCLIENT> layout{
        QStringLiteral("CLIENT"),
        {Column(QStringLiteral("CLIENT_ID"), &clsCLIENT::CLIENT_ID),
         Column(QStringLiteral("CLIENT_NM"), &clsCLIENT::CLIENT_NM),
         Column(QStringLiteral("CONTACT_NM"), &clsCLIENT::CONTACT_NM),
         Column(QStringLiteral("BILLING_CONTACT_NM"), &clsCLIENT::BILLING_CONTACT_NM),
         Column(QStringLiteral("MAILING_ADDRESS_TX"), &clsCLIENT::MAILING_ADDRESS_TX),
         Column(QStringLiteral("BILLING_ADDRESS_TX"), &clsCLIENT::BILLING_ADDRESS_TX),
         Column(QStringLiteral("PHONE_TX"), &clsCLIENT::PHONE_TX),
         Column(QStringLiteral("MOBILE_TX"), &clsCLIENT::MOBILE_TX),
         Column(QStringLiteral("WORK_TX"), &clsCLIENT::WORK_TX),
         Column(QStringLiteral("FAX_TX"), &clsCLIENT::FAX_TX),
         Column(QStringLiteral("EMAIL_TX"), &clsCLIENT::EMAIL_TX),
         Column(QStringLiteral("WEB_SITE_TX"), &clsCLIENT::WEB_SITE_TX),
         Column(QStringLiteral("CLIENT_TYPE_ID"), &clsCLIENT::CLIENT_TYPE_ID),
         Joined(QStringLiteral("CLIENT_TYPE_TX"), &clsCLIENT::CLIENT_TYPE_TX),
         Column(QStringLiteral("CLIENT_STATUS_ID"), &clsCLIENT::CLIENT_STATUS_ID),
         Joined(QStringLiteral("CLIENT_STATUS_TX"), &clsCLIENT::CLIENT_STATUS_TX),
         Column(QStringLiteral("NOTES_TX"), &clsCLIENT::NOTES_TX)},
        kSelect};
    return layout;
}

QString clsCLIENT::MAILING_ADDRESS_TX_NO_CRLF() const
{
    return OneLine(MAILING_ADDRESS_TX);
}

QString clsCLIENT::BILLING_ADDRESS_TX_NO_CRLF() const
{
    return OneLine(BILLING_ADDRESS_TX);
}

std::optional<Collection<clsCLIENT>> clsCLIENT::OpenRecords(int e, const QString& rsCUSTOM_WHERE,
                                                            const QString& rsCUSTOM_ORDER_BY) const
{
    // Tells a failed read (nullopt) from a status that simply has no clients (an empty
    // collection).
    bool failed = false;
    Collection<clsCLIENT> clients =
        RecordsFrom(kSelect + WhereClause(e, rsCUSTOM_WHERE) + QStringLiteral("ORDER BY ") + rsCUSTOM_ORDER_BY, &failed);
    if (failed)
        return std::nullopt;
    return clients;
}

int clsCLIENT::Total(int e, const QString& rsCUSTOM_WHERE) const
{
    // With no dictionary joined, a custom condition can name only CLIENT columns here.
    return CountFrom(QStringLiteral("SELECT COUNT(*) FROM CLIENT ") + WhereClause(e, rsCUSTOM_WHERE));
}

// A custom condition replaces the status. Status 2 gives "WHERE CLIENT.CLIENT_STATUS_ID = 2 "; 0
// or 4 gives one space, hence all clients. The closing space keeps the ORDER BY that follows
// apart.
QString clsCLIENT::WhereClause(int e, const QString& rsCUSTOM_WHERE)
{
    if (!rsCUSTOM_WHERE.isEmpty())
        return QStringLiteral("WHERE ") + rsCUSTOM_WHERE + QLatin1Char(' ');
    if (e >= 1 && e <= 3)
        return QStringLiteral("WHERE CLIENT.CLIENT_STATUS_ID = %1 ").arg(e);
    return QStringLiteral(" ");
}
