#include "core/clsDB.h"
#include "core/modCollation.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace {

// Names as a guest list holds them, in the order of their character codes.
const QStringList kNames{"Adler", "Zoë", "adams", "de la Cruz", "Dean", "elodie", "Éric", "Ørsted", "Östberg",
                         "Oscar", "zeta", "Élodie & Mathieu Garnier", "Eloise"};

// The order the user's collation gives; until a test says otherwise, it is the test program's
// (C, whose order is the one every language refines).
const QStringList kRootOrder{"adams", "Adler", "de la Cruz", "Dean", "elodie", "Élodie & Mathieu Garnier", "Eloise", "Éric",
                             "Ørsted", "Oscar", "Östberg", "zeta", "Zoë"};

QStringList Sorted(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return modCollation::LessThan(a, b); });
    return names;
}

// Sorting by the collation of a locale, named as the C library names it, for the length of a test.
class SortingIn {
public:
    explicit SortingIn(const char* locale) { modCollation::UseLocale(locale); }
    ~SortingIn() { modCollation::UseLocale("C"); }
};

// Set in the child process that the environment test starts, to the names in the order expected.
const char* const kCollationChild = "QB_COLLATION_CHILD";

// The names read back through a statement of the program's own dialect.
QStringList Column(clsDB& db, const QString& sql)
{
    QStringList values;
    for (Recordset rs = db.Execute(sql); !rs.AtEnd(); rs.MoveNext())
        values.append(rs.Text(0));
    return values;
}

} // namespace

TEST(NameOrder, AccentedLettersSortBesideTheirBaseLetterAndCapitalsMakeNoDifference)
{
    EXPECT_EQ(Sorted(kNames), kRootOrder);
    EXPECT_EQ(modCollation::Compare(u"anna", u"ANNA"), 0);
    EXPECT_LT(modCollation::Compare(u"Elodie", u"Élodie"), 0);
    EXPECT_LT(modCollation::Compare(u"Élodie", u"Eloise"), 0);
}

TEST(NameOrder, NamesSortAsTheUsersCollationSortsThem)
{
    struct Case {
        const char* locale;
        QStringList names;
        QStringList sorted;
    };
    const Case cases[] = {
        // Swedish letters come after Z; German sorts Ö as O.
        {"sv_SE.UTF-8", {"Östberg", "Zetterlund", "Olsson", "Åkesson"}, {"Olsson", "Zetterlund", "Åkesson", "Östberg"}},
        {"de_DE.UTF-8", {"Östberg", "Zetterlund", "Olsson", "Åkesson"}, {"Åkesson", "Olsson", "Östberg", "Zetterlund"}},
        // Spanish keeps Ñ a letter of its own, after N; its traditional order keeps CH and LL too.
        {"es_ES.UTF-8", {"Pérez", "Peña", "Penton", "Luna", "Llamas"}, {"Llamas", "Luna", "Penton", "Peña", "Pérez"}},
        {"es_ES.UTF-8@collation=traditional", {"Chávez", "Cuevas", "Llamas", "Luna"}, {"Cuevas", "Chávez", "Luna", "Llamas"}},
        {"en_US.UTF-8", {"Pérez", "Peña", "Penton"}, {"Peña", "Penton", "Pérez"}},
        // The German phone book spells Ü as UE.
        {"de_DE@collation=phonebook", {"Muller", "Mukherjee", "Müller"}, {"Müller", "Mukherjee", "Muller"}},
        // Serbian sorts its Cyrillic names first, and in its Latin script Č after C.
        {"sr_RS", {"Čović", "Ana", "Cvetković", "Ана"}, {"Ана", "Ana", "Čović", "Cvetković"}},
        {"sr_RS.UTF-8@latin", {"Čović", "Ana", "Cvetković", "Ана"}, {"Ana", "Cvetković", "Čović", "Ана"}},
        // A modifier that chooses nothing of the order leaves the language's.
        {"de_DE@euro", {"Östberg", "Zetterlund", "Olsson"}, {"Olsson", "Östberg", "Zetterlund"}},
        {"POSIX", {"Zoë", "adams", "Éric"}, {"adams", "Éric", "Zoë"}},
    };
    for (const Case& c : cases) {
        const SortingIn collation(c.locale);
        EXPECT_EQ(Sorted(c.names), c.sorted) << c.locale;
    }
}

// Runs in a child process started with the environment a case of the test below gives it.
TEST(NameOrderOfTheEnvironmentInAChild, NamesSortByTheCollationTheProgramStartedWith)
{
    if (!qEnvironmentVariableIsSet(kCollationChild))
        GTEST_SKIP() << "started by NameOrder.NamesSortByTheCollationTheEnvironmentNamesForTheCLibrary";
    // The test program sorts by a collation of its own; the program by the environment's.
    modCollation::UseLocale(QByteArray());
    const QString expected = qEnvironmentVariable(kCollationChild);
    QStringList names = expected.split(QLatin1Char('|'));
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(Sorted(names).join(QLatin1Char('|')).toStdString(), expected.toStdString());

    QTemporaryDir dir;
    QString inserts;
    for (const QString& name : names)
        inserts += QStringLiteral("INSERT INTO PERSON (LAST_NM) VALUES ('%1');\n").arg(name);
    clsDB file;
    file.Database = CreateDatabase(dir.filePath("guests.db"), "CREATE TABLE PERSON (LAST_NM TEXT COLLATE NOCASE);\n" + inserts);
    EXPECT_EQ(Column(file, "SELECT LAST_NM FROM PERSON ORDER BY LAST_NM").join(QLatin1Char('|')).toStdString(), expected.toStdString());
}

TEST(NameOrder, NamesSortByTheCollationTheEnvironmentNamesForTheCLibrary)
{
    const QStringList czech{"Cyril", "Čapek", "Hruby", "Chrudim", "Ivan"};
    const QStringList english{"Čapek", "Chrudim", "Cyril", "Hruby", "Ivan"};
    struct Case {
        const char* story;
        std::vector<std::pair<const char*, const char*>> variables;
        QStringList sorted;
    };
    const Case cases[] = {
        {"LC_COLLATE goes before LANG", {{"LANG", "en_US.UTF-8"}, {"LC_COLLATE", "cs_CZ.UTF-8"}}, czech},
        {"LC_ALL goes before LC_COLLATE", {{"LC_ALL", "cs_CZ.UTF-8"}, {"LC_COLLATE", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"}}, czech},
        {"an empty variable counts as unset", {{"LC_ALL", ""}, {"LC_COLLATE", ""}, {"LANG", "cs_CZ.UTF-8"}}, czech},
        {"the language of messages plays no part",
         {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "cs_CZ.UTF-8"}, {"LANGUAGE", "cs"}}, english},
        {"keywords choose the language's other collation", {{"LANG", "en_US.UTF-8"}, {"LC_COLLATE", "es_ES@collation=traditional"}},
         {"Cuevas", "Chávez", "Luna", "Llamas"}},
        {"a modifier chooses the script", {{"LC_ALL", "sr_RS.UTF-8@latin"}}, {"Ana", "Cvetković", "Čović", "Ана"}},
    };
    std::vector<ChildTestRun> runs;
    for (const Case& c : cases) {
        ChildTestRun& run = runs.emplace_back(ChildTestRun{c.story});
        for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG", "LC_MESSAGES", "LANGUAGE"})
            run.environment.remove(QString::fromLatin1(variable));
        for (const auto& [variable, value] : c.variables)
            run.environment.insert(QString::fromLatin1(variable), QString::fromUtf8(value));
        run.environment.insert(QString::fromLatin1(kCollationChild), c.sorted.join(QLatin1Char('|')));
    }
    RunChildTests(QStringLiteral("NameOrderOfTheEnvironmentInAChild.*"), runs);
}

TEST(NameOrder, PlainNamesCompareAsEachLanguageOrdersThemToo)
{
    // Names of plain letters, digits and the punctuation names carry compare without asking ICU
    // each time: where a language orders such characters its own way (Danish "aa" after "z",
    // Czech "ch" after "h", Lithuanian "y" beside "i", Turkish dotless "I", Thai blanks and
    // punctuation that weigh nothing), they still compare as it orders them, in the program and
    // in every statement.
    const QStringList names{"Aarhus", "Zeeland", "Chrudim", "Hruby", "Cihak", "Yvonne", "Ivan", "Jonas", "Irmak", "ilker",
                            "Ann", "Ann Lee", "Anna", "ANNA", "ann2", "Ann10", "Sara", "Zoe", "Zsolt", "Szabo", "Oe",
                            "O'Brien", "OBrien", "O Brien", "O-Brien", "Lee, Ann", "Lee Ann", "Lee-Ann", "St. John",
                            "St John", "Saint John", "Ann & Bob", "Ann (Bob)", "Ann.", "Ann-", "Ann'", "Ann,", "Müller",
                            "Mueller", "Muller", "Dr. Lee", "Dr Lee", "D'Arcy", "Darcy", "#1 Fan", "Ann_Lee", "Ann@Lee"};
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    modCollation::Register(db);
    sqlite3_stmt* order = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT CASE WHEN ?1 < ?2 COLLATE NAME_ORDER THEN -1 WHEN ?1 = ?2 COLLATE NAME_ORDER THEN 0 ELSE 1 END",
                                 -1, &order, nullptr),
              SQLITE_OK);
    const auto inStatements = [order](const QString& a, const QString& b) {
        const QByteArray textA = a.toUtf8();
        const QByteArray textB = b.toUtf8();
        sqlite3_bind_text(order, 1, textA.constData(), static_cast<int>(textA.size()), SQLITE_STATIC);
        sqlite3_bind_text(order, 2, textB.constData(), static_cast<int>(textB.size()), SQLITE_STATIC);
        const int result = sqlite3_step(order) == SQLITE_ROW ? sqlite3_column_int(order, 0) : 99;
        sqlite3_reset(order);
        return result;
    };
    // Each collation as the C library names it, and as ICU does.
    const std::pair<const char*, const char*> collations[] = {
        {"C", ""}, {"de", "de"}, {"da", "da"}, {"cs", "cs"}, {"lt", "lt"}, {"et", "et"}, {"tr", "tr"}, {"hu", "hu"},
        {"th", "th"}, {"sv", "sv"}, {"fr_CA", "fr_CA"}, {"es", "es"}, {"ja", "ja"},
        {"es_ES.UTF-8@collation=traditional", "es_ES@collation=traditional"}, {"de_DE@collation=phonebook", "de_DE@collation=phonebook"},
        {"sr_RS@latin", "sr_Latn_RS"}, {"en_US@colNumeric=yes", "en_US@colNumeric=yes"}, {"en_US@colAlternate=shifted", "en_US@colAlternate=shifted"},
        {"da_DK@colCaseFirst=upper", "da_DK@colCaseFirst=upper"}, {"en_US@colReorder=Grek-Latn", "en_US@colReorder=Grek-Latn"}};
    for (const auto& [language, icuLocale] : collations) {
        const SortingIn sorting(language);
        UErrorCode status = U_ZERO_ERROR;
        UCollator* icu = ucol_open(icuLocale, &status);
        ASSERT_TRUE(U_SUCCESS(status)) << language;
        ucol_setStrength(icu, UCOL_SECONDARY);
        for (const QString& a : names) {
            for (const QString& b : names) {
                const UCollationResult order = ucol_strcoll(icu, QStringView(a).utf16(), static_cast<int32_t>(a.size()), QStringView(b).utf16(),
                                                            static_cast<int32_t>(b.size()));
                const int expected = order == UCOL_LESS ? -1 : order == UCOL_GREATER ? 1 : 0;
                EXPECT_EQ(modCollation::Compare(a, b), expected) << language << ": " << a.toStdString() << " / " << b.toStdString();
                EXPECT_EQ(inStatements(a, b), expected) << language << ": " << a.toStdString() << " / " << b.toStdString();
            }
        }
        ucol_close(icu);
    }
    sqlite3_finalize(order);
    sqlite3_close(db);
}

TEST(NameOrder, EveryKindOfConnectionOrdersNamesAsTheProgramSortsThem)
{
    QTemporaryDir dir;
    QString inserts;
    for (const QString& name : kNames)
        inserts += QStringLiteral("INSERT INTO PERSON (LAST_NM) VALUES ('%1');\n").arg(name);
    clsDB file;
    file.Database = CreateDatabase(dir.filePath("guests.db"),
                                   "CREATE TABLE PERSON (PERSON_ID INTEGER PRIMARY KEY, LAST_NM TEXT COLLATE NOCASE);\n" + inserts);
    EXPECT_EQ(Column(file, "SELECT LAST_NM FROM PERSON ORDER BY LAST_NM"), kRootOrder);
    EXPECT_EQ(Column(file, "SELECT LAST_NM, PERSON_ID FROM PERSON ORDER BY 1 DESC").first(), "Zoë");

    QFile csv(dir.filePath("guests.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(("Name\r\n" + kNames.join("\r\n") + "\r\n").toUtf8());
    csv.close();
    clsDB folder;
    folder.Database = dir.path();
    ASSERT_TRUE(folder.OpenConnection(false));
    EXPECT_EQ(Column(folder, "SELECT Name FROM guests.csv ORDER BY Name"), kRootOrder);
}
