#include "sources/modGiver.h"

#include "sources/clsCONTACT.h"
#include "sources/clsCONTACT_GLD.h"
#include "sources/clsINVITE.h"
#include "sources/clsINVITE_GLD.h"

namespace {

// A fresh record per lookup, so that a row whose giver is gone never shows the previous row's.
template <class Contact>
Giver FromContact(const Contact& contact)
{
    Giver giver;
    giver.isContact = true;
    if (contact.CONTACT_ID.isEmpty())
        return giver;
    giver.displayName = contact.LastFirstMiddleSuffix();
    giver.envelopeName = contact.TitleFirstMiddleLastSuffix();
    giver.address = contact.ADDRESS_TX;
    return giver;
}

template <class Invite>
Giver FromInvite(const QString& inviteId)
{
    Invite invite;
    Giver giver;
    if (!invite.OpenRecord(inviteId))
        return giver;
    giver.displayName = invite.DISPLAY_AS_TX;
    giver.envelopeName = invite.OUTER_ENVELOPE_TX;
    giver.address = invite.OUTER_ENVELOPE_ADDRESS_TX;
    return giver;
}

} // namespace

namespace modGiver {

Giver Hearth(const QString& contactId, const QString& inviteId)
{
    if (contactId.isEmpty())
        return FromInvite<clsINVITE>(inviteId);
    clsCONTACT contact;
    contact.OpenRecord(contactId, QString(), QString(), QString());
    return FromContact(contact);
}

Giver Gilded(const QString& contactId, const QString& inviteId, const QString& occasionId)
{
    if (contactId.isEmpty())
        return FromInvite<clsINVITE_GLD>(inviteId);
    clsCONTACT_GLD contact;
    contact.OpenRecord(contactId, QString(), QString(), QString(), occasionId);
    return FromContact(contact);
}

} // namespace modGiver
