#pragma once
// One contact of the user's address books, with the four texts the names list takes of it: the
// full name, the home and business addresses as lines joined by CR LF, and an id of its own.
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

    // The components of an ADR as address lines: the street, the extended address (an apartment,
    // a suite), the post-office box, then "locality, region postal-code", then the country, each
    // only when it holds something.
    static QString AddressLines(const QStringList& components);
};
