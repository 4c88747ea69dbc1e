#pragma once
// The one order of names: as the user's language sorts them, an accented letter beside its base
// letter and capitals ignored, as the Windows version's database sorted them. SQL statements ask
// for it by the name kName (the Jet dialect layer gives every ORDER BY term of the program's
// statements to it, and every connection has it registered), and code that sorts names itself
// compares them through Compare.
#include <QLocale>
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

// Names sort as the locale's language sorts them from now on. Until this is called they sort as
// the language of the default locale (the system's) at their first comparison.
void UseLocale(const QLocale& locale);

} // namespace modCollation
