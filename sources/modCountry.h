#pragma once
// Which country an address is in: an address book names it as its user writes it, in whatever
// language ("Deutschland", "Alemanha", "ドイツ", "Germany"), by its official name ("République
// française"), or by its ISO code ("DE", "DEU"). The names come from ICU, which knows every
// country's name in every language it ships, from the iso-codes catalogues of the system, which
// add each country's everyday and official names in some 150 languages, and from a short table
// of what neither holds: the names most address books write are read the first time a name is
// looked up, ICU's others the first time a name is not among those, and the catalogues the
// first time a name is not among ICU's.
#include <QString>

namespace modCountry {

// The ISO 3166 code of two capital letters of the country the text names, ignoring case (the
// dotted and dotless i alike), accents, dots, extra blanks and an English article ("The Gambia");
// empty when it names none. Capitals ("AT", "DEU") are read as a code, any other word first as a
// name in any language, then as a code ("deu").
QString CodeOf(const QString& country);

// The ISO 3166 code of two capital letters for a code of two or three letters in any case ("de",
// "DEU"), as a card gives it beside the address; empty for none.
QString FromCode(const QString& code);

// The country of the user's own locale (the system's), as CodeOf gives it; empty for a locale
// of no country.
QString HomeCode();

} // namespace modCountry
