#pragma once
// Which country an address is in: an address book names it as its user writes it, in whatever
// language ("Deutschland", "Alemanha", "ドイツ", "Germany"), or by its ISO code ("DE", "DEU").
// The names come from ICU, which knows every country's name in every language it ships: the
// names most address books write are read the first time a name is looked up, all others the
// first time a name is not among those.
#include <QString>

namespace modCountry {

// The ISO 3166 code of two capital letters of the country the text names, ignoring case,
// accents, dots and extra blanks; empty when it names none.
QString CodeOf(const QString& country);

// The country of the user's own locale (the system's), as CodeOf gives it; empty for a locale
// of no country.
QString HomeCode();

} // namespace modCountry
