#pragma once
// Reads the cards of a vCard file (versions 2.1, 3.0 and 4.0): folded lines joined, quoted-
// printable values decoded in their character set (UTF-8 unless a CHARSET says otherwise), and
// structured values split into their components with their escapes undone.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace modVCard {

struct VCardProperty {
    // Upper case, without a group prefix ("item1.ADR" gives "ADR").
    QString name;
    // The TYPE values in lower case; a 2.1 card's bare parameters ("HOME", "WORK") count as types.
    QStringList types;
    // The value decoded into text, its escapes still in place.
    QString value;
};

struct VCard {
    std::vector<VCardProperty> properties;

    // The first property of the name, or null.
    const VCardProperty* First(const QString& name) const;
};

// Every complete card of a file, in the file's order. A card that is not closed by its END line
// before the next card begins, or before the file ends, is left out; the cards around it stay.
std::vector<VCard> ParseCards(const QByteArray& bytes);

// The components of a structured value (N, ADR), split at the semicolons that are not escaped,
// each with its escapes undone.
QStringList Components(const QString& value);

// A text value with "\,", "\;", "\\" undone and "\n" as a line break; every line break is CR LF.
QString Unescape(const QString& value);

} // namespace modVCard
