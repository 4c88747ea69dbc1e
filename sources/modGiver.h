#pragma once
// The person or household a gift or a widget entry names, as the envelope addresses them: the
// contact when the row names one, else the household of its invitation.
#include <QString>

struct Giver {
    QString displayName;  // by last name, or the household's display name
    QString envelopeName; // title, names and suffix, or the household's outer-envelope name
    QString address;      // the contact's address, or that of the household's primary contact
    bool isContact = false;
};

namespace modGiver {

// Hearth edition. Empty texts when nothing is found.
Giver Hearth(const QString& contactId, const QString& inviteId);
// Gilded edition: the contact is looked up in the given occasion.
Giver Gilded(const QString& contactId, const QString& inviteId, const QString& occasionId);

} // namespace modGiver
