#pragma once
// The household filters that both editions' invitation lists share.
#include <QString>

namespace modInviteFilter {

// The condition of filter e ahead of the primary-contact condition; gilded picks the Gilded
// edition's numbering (A and B lists 11 and 12, no combined filters). Empty for 0 and for a number
// the edition does not know (known tells which).
QString FilterText(int e, bool gilded, bool* known);
// The WHERE text that keeps only the primary contact's row of each household: a custom condition
// replaces the filter. primaryColumn is the flag column of the edition.
QString WhereText(int e, bool gilded, const QString& rsCUSTOM_WHERE, const QString& primaryColumn);
// The one-line address: line breaks become ", ", blanks trimmed.
QString AddressOnOneLine(const QString& address);

} // namespace modInviteFilter
