#pragma once
// The entries of an event's widget list in the sibling planner's Hearth edition: each names a
// contact or a whole household (the invitee), addressed for the envelope.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

#include <optional>

class clsINVITE_WIDGET : public clsRecord<clsINVITE_WIDGET> {
public:
    QString INVITE_WIDGET_ID;
    QString EVENT_ID;
    QString EVENT_TX;
    QString INVITE_ID;
    QString CONTACT_ID;
    QString DISPLAY_AS_TX;
    QString OUTER_ENVELOPE_TX;
    QString OUTER_ENVELOPE_ADDRESS_TX;
    // 1 for an entry that names a contact, 0 for a household.
    int NUMBER_INVITED_NB = 0;

    // The address block as stored, or on one line (line breaks made ", ", nothing trimmed).
    QString OUTER_ENVELOPE_ADDRESS_TX_Text(bool UseCrLf) const;
    // The event's entries, counted in the table itself; 0 after an error, without a message.
    int Total(const QString& rsEVENT_ID) const;
    // How many of the event's entries name a contact.
    int GetTotalContacts(const QString& rsEVENT_ID) const;
    // One entry per event that has entries, carrying only EVENT_ID and EVENT_TX, by date;
    // nothing after an error (shown).
    std::optional<Collection<clsINVITE_WIDGET>> OpenEvents() const;
    // The event's entries by invitee; the second argument has no effect. Nothing after an error
    // (shown).
    std::optional<Collection<clsINVITE_WIDGET>> OpenRecords(const QString& rsEVENT_ID, bool rbGetNUMBER_INVITED_NB) const;

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsINVITE_WIDGET>& Layout() const;
};
