#include "sources/clsOutlookContact.h"
#include "sources/modCountry.h"
#include "sources/modIsoCodes.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct NameCase {
    const char* country;
    const char* code;
};

void ExpectCodes(const std::vector<NameCase>& cases)
{
    for (const NameCase& c : cases)
        EXPECT_EQ(modCountry::CodeOf(QString::fromUtf8(c.country)).toStdString(), c.code) << c.country;
}

TEST(CountryNames, ACountryIsKnownByItsOfficialNameInItsOwnLanguage)
{
    ExpectCodes({
        {"République française", "FR"}, {"Republik Österreich", "AT"}, {"Rzeczpospolita Polska", "PL"},
        {"Schweizerische Eidgenossenschaft", "CH"}, {"Confédération suisse", "CH"}, {"Confederazione Svizzera", "CH"},
        {"Российская Федерация", "RU"}, {"Koninkrijk der Nederlanden", "NL"}, {"Reino de España", "ES"},
        {"Türkiye Cumhuriyeti", "TR"}, {"Ελληνική Δημοκρατία", "GR"}, {"Republika ng Pilipinas", "PH"},
        {"République démocratique du Congo", "CD"}, {"Republic of the Congo", "CG"},
        {"Cộng hòa Xã hội chủ nghĩa Việt Nam", "VN"}, {"Bundesrepublik Deutschland", "DE"},
        {"United States of America", "US"}, {"Estados Unidos Mexicanos", "MX"}, {"Κυπριακή Δημοκρατία", "CY"},
        {"Republiken Finland", "FI"}, {"Großherzogtum Luxemburg", "LU"}, {"Korea, Republic of", "KR"},
        // ... and by the everyday names of the catalogues ICU does not know: Vietnamese "Mỹ".
        {"Mỹ", "US"}, {"臺灣", "TW"}, {"中華民國", "TW"},
    });
    const QString lines = clsOutlookContact::AddressLines(
        {"", "", "12 rue de Rivoli", "Paris", "", "75004", QString::fromUtf8("République française")});
    EXPECT_EQ(lines.split("\r\n").join(" / ").toStdString(), "12 rue de Rivoli / 75004 Paris / République française");
}

TEST(CountryNames, ANameIsKnownInCapitalsAndWithItsEnglishArticle)
{
    ExpectCodes({
        // Turkish and Azerbaijani capitals write i as İ and ı as I, and a keyboard without their
        // letters writes ı as i; German capitals write ß as SS or ẞ.
        {"BİRLEŞİK KRALLIK", "GB"}, {"BATI SAHRA", "EH"}, {"BİRLƏŞMİŞ KRALLIQ", "GB"}, {"Bolqaristan", "BG"},
        {"GROSSHERZOGTUM LUXEMBURG", "LU"}, {"GROẞHERZOGTUM LUXEMBURG", "LU"},
        // An English name with its article, however it is written.
        {"The Philippines", "PH"}, {"the Bahamas", "BS"}, {"THE GAMBIA", "GM"}, {"The United Kingdom", "GB"},
        {"The  United States", "US"}, {"The Netherlands", "NL"},
        // Only the English article: another language's is part of the name.
        {"El Salvador", "SV"}, {"The", ""},
    });
}

// Set in a child process whose shared-data folder is one a test gave it: the iso-codes
// catalogues there, if any, are the only ones it reads.
const char* const kCataloguesChild = "QB_COUNTRY_CATALOGUES_CHILD";

void RunWithDataFolder(const QString& filter, const QString& folder)
{
    ChildTestRun run{filter.toStdString()};
    run.environment.insert(QString::fromLatin1(kCataloguesChild), QStringLiteral("1"));
    run.environment.insert(QStringLiteral("XDG_DATA_DIRS"), folder);
    run.environment.insert(QStringLiteral("XDG_DATA_HOME"), folder);
    RunChildTests(filter, {run});
}

// Runs in a child process whose shared-data folders hold no iso-codes catalogues.
TEST(CountryNamesWithoutCataloguesInAChild, CountriesAreKnownThroughIcuAndTheHandWrittenNames)
{
    if (!qEnvironmentVariableIsSet(kCataloguesChild))
        GTEST_SKIP() << "started by CountryNames without the catalogues";
    ExpectCodes({
        {"Deutschland", "DE"}, {"Германия", "DE"}, {"ドイツ", "DE"}, {"DEU", "DE"}, {"한국", "KR"},
        {"Cộng hòa Xã hội chủ nghĩa Việt Nam", "VN"}, {"République française", ""}, {"Nigeri", ""},
        // Every name of the program's own table before it read the catalogues, known still.
        {"Bundesrepublik Deutschland", "DE"}, {"United States of America", "US"}, {"Russian Federation", "RU"},
        {"대한민국", "KR"}, {"大韓民國", "KR"}, {"大韩民国", "KR"}, {"韩国", "KR"}, {"韓国", "KR"}, {"南韓", "KR"},
        {"南韩", "KR"}, {"북한", "KP"}, {"北韓", "KP"}, {"北韩", "KP"}, {"People's Republic of China", "CN"},
        {"Volksrepublik China", "CN"}, {"中华人民共和国", "CN"}, {"中華人民共和國", "CN"}, {"中國", "CN"},
        {"臺灣", "TW"}, {"台灣", "TW"}, {"台湾", "TW"}, {"中華民國", "TW"}, {"香港", "HK"}, {"香港特別行政區", "HK"},
        {"Hong Kong SAR", "HK"}, {"澳門", "MO"}, {"澳门", "MO"}, {"Macau", "MO"}, {"Macao SAR", "MO"},
        {"ราชอาณาจักรไทย", "TH"}, {"DR Kongo", "CD"},
    });
}

TEST(CountryNames, WhereTheSystemHasNoIsoCodesCataloguesCountriesAreKnownThroughIcu)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    RunWithDataFolder(QStringLiteral("CountryNamesWithoutCataloguesInAChild.*"), empty.path());
}

// A gettext catalogue of these originals and translations, in either byte order.
QByteArray Catalogue(const std::vector<std::pair<QByteArray, QByteArray>>& texts, bool bigEndian = false)
{
    const auto put = [bigEndian](QByteArray& to, quint32 number) {
        char bytes[4];
        if (bigEndian)
            qToBigEndian(number, bytes);
        else
            qToLittleEndian(number, bytes);
        to.append(bytes, 4);
    };
    const auto count = static_cast<quint32>(texts.size());
    const quint32 stringsAt = 28 + 16 * count;
    QByteArray header;
    for (const quint32 number : {0x950412deu, 0u, count, 28u, 28 + 8 * count, 0u, 0u})
        put(header, number);
    QByteArray originals;
    QByteArray translations;
    QByteArray strings;
    for (const auto& text : texts) {
        put(originals, static_cast<quint32>(text.first.size()));
        put(originals, stringsAt + static_cast<quint32>(strings.size()));
        strings += text.first + '\0';
    }
    for (const auto& text : texts) {
        put(translations, static_cast<quint32>(text.second.size()));
        put(translations, stringsAt + static_cast<quint32>(strings.size()));
        strings += text.second + '\0';
    }
    return header + originals + translations + strings;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void WriteCatalogue(const QString& share, const QString& language, const QByteArray& bytes)
{
    WriteFile(share + "/locale/" + language + "/LC_MESSAGES/iso_3166-1.mo", bytes);
}

QStringList Listed(const std::vector<modIsoCodes::CountryName>& names)
{
    QStringList listed;
    for (const modIsoCodes::CountryName& name : names)
        listed.append(name.name + '=' + name.code);
    listed.sort();
    return listed;
}

// The texts of a gettext catalogue's source (.po), as Catalogue takes them: each msgid with its
// msgstr, each on one line and without escapes.
std::vector<std::pair<QByteArray, QByteArray>> PoTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const auto quoted = [](const QByteArray& line) {
        const qsizetype start = line.indexOf('"') + 1;
        return line.mid(start, line.lastIndexOf('"') - start);
    };
    std::vector<std::pair<QByteArray, QByteArray>> texts;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("msgid "))
            texts.emplace_back(quoted(line), QByteArray());
        else if (line.startsWith("msgstr ") && !texts.empty())
            texts.back().second = quoted(line);
    }
    return texts;
}

TEST(CountryNames, ANameGivenToTwoCountriesIsNeithersAndATranslatorsSlipGivesNoCountryAnothersName)
{
    // The slips of iso-codes 4.15, in catalogues of their own: an update of the system's that
    // corrects one changes nothing here.
    QTemporaryDir share;
    ASSERT_TRUE(share.isValid());
    const QDir fixture(FixturePath(QStringLiteral("iso-codes")));
    ASSERT_TRUE(QDir().mkpath(share.filePath("iso-codes/json")));
    ASSERT_TRUE(QFile::copy(fixture.filePath("iso_3166-1.json"), share.filePath("iso-codes/json/iso_3166-1.json")));
    for (const QFileInfo& source : fixture.entryInfoList({QStringLiteral("*.po")}))
        WriteCatalogue(share.path(), source.baseName(), Catalogue(PoTexts(source.filePath())));
    RunWithDataFolder(QStringLiteral("CountryNamesInTheFixtureCataloguesInAChild.*"), share.path());
}

// Runs in a child process whose shared-data folder holds the catalogues of tests/fixtures/iso-codes.
TEST(CountryNamesInTheFixtureCataloguesInAChild, ANameGivenToTwoCountriesIsNeithersAndATranslatorsSlipGivesNoCountryAnothersName)
{
    if (!qEnvironmentVariableIsSet(kCataloguesChild))
        GTEST_SKIP() << "started by CountryNames with the fixture's catalogues";
    ExpectCodes({
        // What only the catalogues name is known (Welsh Nigeria's official name).
        {"Gweriniaeth Ffederal Nigeria", "NG"},
        // A name that ICU knows and a catalogue gives to another country as well (Crimean Tatar
        // Dominica's official name) stays ICU's.
        {"Dominik Cumhuriyeti", "DO"},
        // Names that the catalogues give to two countries and ICU to none: Somali "the Republic"
        // (Albania's and Angola's official names), Welsh Sudan's given to Sweden as well.
        {"Jamhuuriyada", ""}, {"Gweriniaeth y Swdan", ""},
        // An official name whose translator wrote another country's (Romanian Niger's, as Nigeria).
        {"Republica Nigeria", ""},
        // Names that ICU's languages give to two countries: Albanian and Nama "Nigeri", "Kata".
        {"Nigeri", ""}, {"Kata", ""},
        // The everyday name two countries share; where the post decides, it decides.
        {"Korea", ""}, {"Kongo", "CD"}, {"Congo", "CG"},
    });
}

TEST(IsoCodesCatalogues, EachCountrysEnglishNamesAndTheirTranslationsAreReadAndADamagedCatalogueIsPassedOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString share = dir.filePath("share");
    WriteFile(share + "/iso-codes/json/iso_3166-1.json",
              R"({"3166-1": [{"alpha_2": "FR", "alpha_3": "FRA", "name": "France", "official_name": "French Republic"},
                             {"alpha_2": "DE", "alpha_3": "DEU", "name": "Germany", "official_name": "Federal Republic of Germany"},
                             {"alpha_2": "KR", "alpha_3": "KOR", "name": "Korea, Republic of", "common_name": "South Korea"},
                             {"alpha_2": "NE", "alpha_3": "NER", "name": "Niger", "official_name": "Republic of the Niger"},
                             {"alpha_2": "NG", "alpha_3": "NGA", "name": "Nigeria", "official_name": "Federal Republic of Nigeria"}]})");
    // The header entry, a text that is no country's name and one left untranslated give nothing.
    WriteCatalogue(share, "fr",
                   Catalogue({{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"France", "France"},
                              {"French Republic", "République française"}, {"Germany", "Allemagne"},
                              {"Federal Republic of Germany", ""}, {"Narnia", "Narnia"}, {"South Korea", "Corée du Sud"}}));
    // An official name that names another country and not its own is a translator's slip.
    WriteCatalogue(share, "ro",
                   Catalogue({{"Niger", "Niger"}, {"Nigeria", "Nigeria"}, {"Republic of the Niger", "Republica Nigeria"},
                              {"Federal Republic of Nigeria", "Republica Federală Nigeria"}}));
    WriteCatalogue(share, "de", Catalogue({{"Germany", "Deutschland"}, {"Federal Republic of Germany", "Bundesrepublik Deutschland"}}, true));
    const QByteArray damaged = Catalogue({{"France", "Frankrig"}, {"Germany", "Tyskland"}});
    QByteArray tooMany = damaged;
    qToLittleEndian<quint32>(1000, tooMany.data() + 8);
    QByteArray pastTheEnd = damaged;
    qToLittleEndian<quint32>(damaged.size(), pastTheEnd.data() + 28 + 16 + 4);
    QByteArray laterRevision = damaged;
    qToLittleEndian<quint32>(0x20000, laterRevision.data() + 4);
    WriteCatalogue(share, "cut", damaged.left(16));
    WriteCatalogue(share, "cut-text", damaged.chopped(4));
    WriteCatalogue(share, "too-many", tooMany);
    WriteCatalogue(share, "past-the-end", pastTheEnd);
    WriteCatalogue(share, "revision-2", laterRevision);
    WriteCatalogue(share, "no-catalogue", "This is no catalogue of gettext's.");
    // Only the first folder that holds the table is read.
    const QString later = dir.filePath("later");
    WriteFile(later + "/iso-codes/json/iso_3166-1.json", R"({"3166-1": [{"alpha_2": "NL", "name": "Netherlands"}]})");

    const QStringList expected{"Allemagne=DE", "Bundesrepublik Deutschland=DE", "Corée du Sud=KR", "Deutschland=DE",
                               "Federal Republic of Germany=DE", "Federal Republic of Nigeria=NG", "France=FR",
                               "France=FR", "French Republic=FR", "Germany=DE", "Korea, Republic of=KR", "Niger=NE",
                               "Niger=NE", "Nigeria=NG", "Nigeria=NG", "Republic of the Niger=NE",
                               "Republica Federală Nigeria=NG", "République française=FR", "South Korea=KR"};
    EXPECT_EQ(Listed(modIsoCodes::CountryNames({dir.filePath("none"), share, later})).join('\n').toStdString(),
              expected.join('\n').toStdString());
    EXPECT_TRUE(modIsoCodes::CountryNames({dir.filePath("none"), dir.path()}).empty());
}

} // namespace
