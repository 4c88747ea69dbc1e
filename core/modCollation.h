#pragma once
// The one order of names: as the user's collation sorts them, an accented letter beside its base
// letter and capitals ignored, as the Windows version's database sorted them. SQL statements ask
// for it by the name kName (the Jet dialect layer gives every ORDER BY term of the program's
// statements to it, and every connection has it registered), and code that sorts names itself
// compares them through Compare.
#include <QByteArray>
#include <QStringView>

struct sqlite3;

namespace modCollation {

inline constexpr const char* kName = "NAME_ORDER";

// Below zero when a sorts before b, zero when they sort alike, above zero otherwise.
int Compare(QStringView a, QStringView b);
inline bool LessThan(QStringView a, QStringView b)
{
    return Compare(a, b) < 0;
}

// Registers the collation kName on a connection.
void Register(sqlite3* db);

// Names sort by the collation of a locale named as the C library names it from now on:
// language[_territory][.codeset][@modifier], such as "cs_CZ.UTF-8" or "sr_RS@latin", or with ICU's
// keywords, such as "de_DE@collation=phonebook". A null name is the collation the environment
// names for the C library (LC_ALL, else LC_COLLATE, else LANG), which names sort by until this is
// called, decided at their first comparison.
void UseLocale(const QByteArray& name);

} // namespace modCollation
