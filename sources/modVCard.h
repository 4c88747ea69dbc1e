#pragma once
// Reads the cards of a vCard file (versions 2.1, 3.0 and 4.0): folded lines joined, quoted-
// printable values decoded in their character set (UTF-8 unless a CHARSET says otherwise), and
// structured values split into their components with their escapes undone. An address book can
// be an export of a hundred megabytes, mostly pictures: only the properties the caller uses are
// kept, and the file is read in one pass.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace modVCard {

// A used property's value longer than this makes its card a broken one.
constexpr qsizetype kMaxValueBytes = 1024 * 1024;

struct VCardProperty {
    // The group prefix as written ("item1" of "item1.ADR"), or empty.
    QString group;
    // Upper case, without its group prefix ("item1.ADR" gives "ADR").
    QString name;
    // The TYPE values in lower case; a 2.1 card's bare parameters ("HOME", "WORK") count as types.
    QStringList types;
    // The value decoded into text, its escapes still in place.
    QString value;
    // The LABEL parameter, which gives a 4.0 address its lines as written for the post, its
    // escapes undone and every line break CR LF; empty without one.
    QString label;
};

struct VCard {
    // 2.1 knows no "\n" escape.
    bool version21 = false;
    std::vector<VCardProperty> properties;

    // The first property of the name, or null.
    const VCardProperty* First(const QString& name) const;
    // The first property of the name in the group (compared ignoring case), or null; a property
    // without a group has none.
    const VCardProperty* InGroup(const QString& name, const QString& group) const;
    // A text value with its escapes undone; every line break is CR LF.
    QString Text(const VCardProperty& property) const;
    // The components of a structured value (N, ADR), split at the semicolons that are not
    // escaped, each with its escapes undone.
    QStringList Components(const VCardProperty& property) const;
};

// Every complete card of a file's bytes, in the file's order, with the properties of the names
// given (upper case, without group) and its VERSION. A file with a byte-order mark is decoded as
// that text first. A card that is not closed by its END line before the next card begins, or
// before the file ends, is left out, and so is a card whose used value is longer than
// kMaxValueBytes; the cards around them stay. A 2.1 card nested in an AGENT property (on the lines
// after it, or begun on the AGENT line itself) belongs to that property up to its own END, and is
// not a card of the file.
std::vector<VCard> ParseCards(const QByteArray& bytes, const QSet<QString>& used);

} // namespace modVCard
