#pragma once
// One contact of the user's address books, with the four texts the names list takes of it: the
// full name, the home and business addresses as lines joined by CR LF, and an id of its own.
#include "sources/modVCard.h"

#include <QString>

class clsOutlookContact {
public:
    QString FullName;
    QString HomeAddress;
    QString BusinessAddress;
    QString EntryID;

    // The contact of a card: FN, else the parts of N; the ADR of type home (else the first ADR)
    // and of type work; the UID, else the file's path and the card's position in it (from 1).
    static clsOutlookContact FromCard(const modVCard::VCard& card, const QString& filePath, int position);

    // An ADR value as address lines: the street, then "locality, region postal-code", then the
    // country, each only when it holds something.
    static QString AddressLines(const QString& adrValue);
};
