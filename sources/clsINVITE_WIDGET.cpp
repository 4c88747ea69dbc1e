#include "sources/clsINVITE_WIDGET.h"

#include "sources/modGiver.h"

const RecordLayout<clsINVITE_WIDGET>& clsINVITE_WIDGET::Layout() const
{
    static const RecordLayout<clsINVITE_WIDGET> layout{
        QStringLiteral("INVITE_WIDGET"),
        {Column(QStringLiteral("INVITE_WIDGET_ID"), &clsINVITE_WIDGET::INVITE_WIDGET_ID),
         Column(QStringLiteral("EVENT_ID"), &clsINVITE_WIDGET::EVENT_ID),
         Joined(QStringLiteral("EVENT_TX"), &clsINVITE_WIDGET::EVENT_TX),
         Column(QStringLiteral("INVITE_ID"), &clsINVITE_WIDGET::INVITE_ID),
         Column(QStringLiteral("CONTACT_ID"), &clsINVITE_WIDGET::CONTACT_ID)}};
    return layout;
}

QString clsINVITE_WIDGET::OUTER_ENVELOPE_ADDRESS_TX_Text(bool UseCrLf) const
{
    return UseCrLf ? OUTER_ENVELOPE_ADDRESS_TX : modGeneral::OneLine(OUTER_ENVELOPE_ADDRESS_TX);
}

int clsINVITE_WIDGET::Total(const QString& rsEVENT_ID) const
{
    return CountFrom(QStringLiteral("SELECT Count(*) FROM INVITE_WIDGET WHERE EVENT_ID = ") + rsEVENT_ID);
}

int clsINVITE_WIDGET::GetTotalContacts(const QString& rsEVENT_ID) const
{
    int total = 0;
    if (const auto entries = OpenRecords(rsEVENT_ID, true)) {
        for (const clsINVITE_WIDGET& entry : *entries)
            total += entry.NUMBER_INVITED_NB;
    }
    return total;
}

std::optional<Collection<clsINVITE_WIDGET>> clsINVITE_WIDGET::OpenEvents() const
{
    // The entry fields an event does not have are selected empty. Events are in date order
    // whatever text form the planner stored their date in.
    bool failed = false;
    Collection<clsINVITE_WIDGET> events = RecordsFrom(
        QStringLiteral("SELECT Null AS INVITE_WIDGET_ID, EVENT.EVENT_ID, EVENT.EVENT_TX, Null AS INVITE_ID, "
                       "Null AS CONTACT_ID FROM EVENT INNER JOIN INVITE_WIDGET ON EVENT.EVENT_ID = INVITE_WIDGET.EVENT_ID "
                       "GROUP BY EVENT.EVENT_ID, EVENT.EVENT_TX, EVENT.EVENT_DT "
                       "ORDER BY Format(EVENT.EVENT_DT, 'yyyy-mm-dd hh:nn:ss')"),
        &failed);
    if (failed)
        return std::nullopt;
    return events;
}

std::optional<Collection<clsINVITE_WIDGET>> clsINVITE_WIDGET::OpenRecords(const QString& rsEVENT_ID, bool) const
{
    bool failed = false;
    Collection<clsINVITE_WIDGET> entries = RecordsFrom(
        QStringLiteral("SELECT INVITE_WIDGET.*, EVENT.EVENT_TX, IIf(IsNull(INVITE_WIDGET.CONTACT_ID), "
                       "INVITE.DISPLAY_AS_TX, CONTACT.LAST_NM) AS DISPLAY_NM FROM INVITE RIGHT JOIN (CONTACT RIGHT JOIN "
                       "(EVENT INNER JOIN INVITE_WIDGET ON EVENT.EVENT_ID = INVITE_WIDGET.EVENT_ID) ON CONTACT.CONTACT_ID = "
                       "INVITE_WIDGET.CONTACT_ID) ON INVITE.INVITE_ID = INVITE_WIDGET.INVITE_ID WHERE INVITE_WIDGET.EVENT_ID = ")
            + rsEVENT_ID
            + QStringLiteral(" ORDER BY IIf(IsNull(INVITE_WIDGET.CONTACT_ID), INVITE.DISPLAY_AS_TX, CONTACT.LAST_NM)"),
        &failed);
    if (failed)
        return std::nullopt;
    for (clsINVITE_WIDGET& entry : entries) {
        const Giver invitee = modGiver::Hearth(entry.CONTACT_ID, entry.INVITE_ID);
        entry.DISPLAY_AS_TX = invitee.displayName;
        entry.OUTER_ENVELOPE_TX = invitee.envelopeName;
        entry.OUTER_ENVELOPE_ADDRESS_TX = invitee.address;
        entry.NUMBER_INVITED_NB = invitee.isContact ? 1 : 0;
    }
    return entries;
}
