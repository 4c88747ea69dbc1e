#pragma once
// One contact of the user's address books, with the four texts the names list takes of it: the
// full name, the home and business addresses as lines joined by CR LF (as the card itself formats
// an address where it does, else put together from its parts), and an id of its own.
#include "sources/modVCard.h"

#include <QSet>
#include <QString>
#include <QStringList>

class clsOutlookContact {
public:
    QString FullName;
    QString HomeAddress;
    QString BusinessAddress;
    QString EntryID;

    // The card properties a contact is made of; a card reader can pass over all others.
    static const QSet<QString>& CardProperties();

    // The contact of a card: FN, else the parts of N; the home and work addresses; the file's path
    // and the card's position in it (from 1) as its id, which two cards of a book never share,
    // while their UIDs may.
    static clsOutlookContact FromCard(const modVCard::VCard& card, const QString& filePath, int position);

    // The components of an ADR as address lines, in the order of the address's country
    // (modAddressOrder): the country of the ISO code given where it is one, else the country the
    // address names in any language or by its code, else, for an address without a country, the
    // user's own.
    static QString AddressLines(const QStringList& components, const QString& countryCode = QString());
};
