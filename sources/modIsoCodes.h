#pragma once
// The countries' names that Debian's iso-codes package holds: each country's name, everyday name
// and official name in English (its table of ISO 3166-1) and their translations into some 150
// languages (its gettext catalogues, read here directly, as gettext only translates a text into
// the user's language, where every translation of every name is wanted).
#include <QString>
#include <QStringList>

#include <vector>

namespace modIsoCodes {

struct CountryName {
    QString name;
    // The ISO 3166 code of two capital letters.
    QString code;
};

// Every name of every country in the catalogues of the first shared-data folder (".../share",
// as XDG_DATA_DIRS lists them) that holds the table, its English names first; none where no
// folder holds it. A catalogue that cannot be read, or is damaged, is passed over.
std::vector<CountryName> CountryNames(const QStringList& dataFolders);

} // namespace modIsoCodes
