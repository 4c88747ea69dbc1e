#include "sources/modCountry.h"

#include "sources/modIsoCodes.h"

#include <QHash>
#include <QLocale>
#include <QStandardPaths>
#include <unicode/stringoptions.h>
#include <unicode/udata.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <vector>

namespace modCountry {

namespace {

// The length of a name's English article and the blanks after it ("The Gambia", "the
// Netherlands"), which the indexes' names go without; 0 for a name without one. Only the English
// word as written: another language's article is part of the name ("El Salvador"), and so is a
// word that reads as "the" only without its accents.
qsizetype ArticleLength(const QString& name)
{
    qsizetype at = 0;
    while (at < name.size() && name[at].isSpace())
        ++at;
    const auto letter = [&](qsizetype i, char16_t small) { return (name[at + i].unicode() | 0x20) == small; };
    if (name.size() - at < 4 || !letter(0, u't') || !letter(1, u'h') || !letter(2, u'e') || !name[at + 3].isSpace())
        return 0;
    at += 4;
    while (at < name.size() && name[at].isSpace())
        ++at;
    return at == name.size() ? 0 : at;
}

// A text folded as Unicode folds case for caseless matching, which writes German capitals' SS for
// ß as well ("GROSSHERZOGTUM LUXEMBURG").
QString Folded(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const auto fold = [&] {
        return u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), static_cast<int32_t>(folded.size()),
                             reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                             U_FOLD_CASE_DEFAULT, &status);
    };
    int32_t length = fold();
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        folded = QString(length, Qt::Uninitialized);
        status = U_ZERO_ERROR;
        length = fold();
    }
    folded.truncate(U_SUCCESS(status) ? length : 0);
    return folded;
}

// A country's name as the indexes keep it: without its English article, accents, dots and case,
// blanks simplified. Turkish and Azerbaijani capitals write i as İ and ı as I: the dotless i is
// read as the dotted one, as the dot of İ goes with the accents ("BİRLEŞİK KRALLIK" is
// "Birleşik Krallık").
QString Key(const QString& name)
{
    const qsizetype article = ArticleLength(name);
    const bool ascii = std::all_of(name.begin() + article, name.end(), [](QChar c) { return c.unicode() < 0x80; });
    QString key = ascii ? name.sliced(article)
                        : Folded((article == 0 ? name : name.sliced(article)).normalized(QString::NormalizationForm_KD));
    // Written in place: a key is never longer than its folded name, as a blank stands for blanks.
    QChar* const begin = key.data();
    QChar* const last = begin + key.size();
    QChar* end = begin;
    bool blank = false;
    for (const QChar* at = begin; at != last; ++at) {
        const char16_t letter = at->unicode();
        if (letter == u'.' || (letter >= 0x80 && at->category() == QChar::Mark_NonSpacing))
            continue;
        if (at->isSpace()) {
            blank = end != begin;
            continue;
        }
        if (blank)
            *end++ = QLatin1Char(' ');
        blank = false;
        *end++ = letter >= u'A' && letter <= u'Z' ? QChar(letter + 32) : letter == u'ı' ? QChar(u'i') : QChar(letter);
    }
    key.truncate(end - begin);
    return key;
}

// The ISO codes of two letters, by their letters: a table of 26 x 26, as the names of every
// language are read against it a hundred thousand times.
const std::array<QString, 26 * 26>& IsoCodes()
{
    static const std::array<QString, 26 * 26> codes = [] {
        std::array<QString, 26 * 26> all;
        for (const char* const* code = uloc_getISOCountries(); *code != nullptr; ++code)
            all[static_cast<size_t>((*code)[0] - 'A') * 26 + static_cast<size_t>((*code)[1] - 'A')] = QString::fromLatin1(*code);
        return all;
    }();
    return codes;
}

// The ISO code of the region ICU names by that id; null for one that is no country ("150", "EU").
const QString* IsoCode(const char* region)
{
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (!letter(region[0]) || !letter(region[1]) || region[2] != '\0')
        return nullptr;
    const QString& code = IsoCodes()[static_cast<size_t>(region[0] - 'A') * 26 + static_cast<size_t>(region[1] - 'A')];
    return code.isEmpty() ? nullptr : &code;
}

// The ISO codes of two letters and of three, each for its code of two, as keys.
const QHash<QString, QString>& Codes()
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> byKey;
        for (const QString& code : IsoCodes()) {
            if (code.isEmpty())
                continue;
            byKey.insert(Key(code), code);
            const char* alpha3 = uloc_getISO3Country(("und_" + code).toLatin1().constData());
            if (alpha3 != nullptr && *alpha3 != '\0')
                byKey.insert(Key(QString::fromLatin1(alpha3)), code);
        }
        return byKey;
    }();
    return codes;
}

// Whether a country is written as a code: two or three capital letters, dots and blanks aside
// ("AT", "DEU", "U.S.").
bool WrittenAsCode(const QString& country)
{
    qsizetype letters = 0;
    for (const QChar c : country) {
        if (c == QLatin1Char('.') || c.isSpace())
            continue;
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
        ++letters;
    }
    return letters == 2 || letters == 3;
}

// Gives a name its country in an index: the one country that all who name it agree on, or none
// (an empty code) once two countries are given it.
void Claim(QHash<QString, QString>& index, const QString& name, const QString& code)
{
    const auto found = index.find(name);
    if (found == index.end())
        index.insert(name, code);
    else if (*found != code)
        found->clear();
}

// The countries' names in one locale's own tables (a locale's tables hold only what its parent
// does not), each as written: the standard name, a variant ("Czech Republic") and a short one
// ("UK"). The names are ICU's own text, not copied: the bundle stays open, for the caller to
// close once it has read them.
UResourceBundle* AddNames(const char* locale, QHash<QString, QString>& byName)
{
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "region", locale, &status);
    for (const char* table : {"Countries", "Countries%variant", "Countries%short"}) {
        UErrorCode found = status;
        UResourceBundle* names = ures_getByKey(bundle, table, nullptr, &found);
        while (U_SUCCESS(found) && ures_hasNext(names)) {
            const char* region = nullptr;
            int32_t length = 0;
            UErrorCode read = U_ZERO_ERROR;
            const UChar* name = ures_getNextString(names, &length, &region, &read);
            // Only the countries: the tables also name continents ("150") and groups ("EU").
            if (const QString* code = U_SUCCESS(read) ? IsoCode(region) : nullptr)
                Claim(byName, QString::fromRawData(reinterpret_cast<const QChar*>(name), length), *code);
        }
        ures_close(names);
    }
    return bundle;
}

void AddKeys(const QHash<QString, QString>& byName, QHash<QString, QString>& byKey)
{
    for (auto name = byName.cbegin(); name != byName.cend(); ++name)
        Claim(byKey, Key(name.key()), name.value());
}

// What address books write that ICU does not name, or that it and the iso-codes catalogues give
// to two countries: the everyday and formal names a country's people and its neighbours write
// (long and short forms, traditional and simplified characters) and official names, the
// catalogues' among them, so that a system without the catalogues still knows them ("臺灣",
// "United States of America"); official names the catalogues leave out (Japan's) or shorten
// (Vietnam's in Vietnamese); and "Kongo", which Norwegians write for the Democratic Republic and
// Poles for the Republic of the Congo.
struct Alias {
    const char* code;
    const char* names;
};
const Alias kAliases[] = {
    {"GB", "Great Britain|Britain|Scotland|Wales|Northern Ireland"},
    {"DE", "Bundesrepublik Deutschland"},
    {"US", "United States of America"},
    {"RU", "Russian Federation"},
    {"KR", "Republic of Korea|한국|남한|大韓民國|大韩民国|大韓民国|韓國"},
    {"CN", "People's Republic of China|PR China|Volksrepublik China|VR China|中国大陆|中國大陸"},
    {"TW", "Republic of China|Taiwan, R.O.C.|Taiwan (R.O.C.)|臺灣|中華民國|中华民国"},
    {"HK", "中國香港|中国香港|香港特別行政區|香港特别行政区"},
    {"MO", "中國澳門|中国澳门|Macau SAR"},
    {"JP", "日本国|日本國"},
    {"TH", "ประเทศไทย|ราชอาณาจักรไทย"},
    {"VN", "Cộng hòa Xã hội chủ nghĩa Việt Nam"},
    {"PG", "Papua Niugini"},
    {"CD", "Kongo|DR Congo|RD Congo"},
};

// The names address books mostly write, read at the first name asked for (a few milliseconds):
// each country's in its own main language, in English and in the user's language, and the
// aliases, which decide over them.
const QHash<QString, QString>& CommonNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> byName;
        for (const QString& code : IsoCodes()) {
            if (code.isEmpty())
                continue;
            const QByteArray country = "und_" + code.toLatin1();
            char likely[ULOC_FULLNAME_CAPACITY] = {};
            char language[ULOC_LANG_CAPACITY] = {};
            UChar name[128] = {};
            UErrorCode status = U_ZERO_ERROR;
            uloc_addLikelySubtags(country.constData(), likely, sizeof likely, &status);
            uloc_getLanguage(likely, language, sizeof language, &status);
            const int32_t length = uloc_getDisplayCountry(country.constData(), language, name, std::size(name), &status);
            if (U_SUCCESS(status))
                Claim(byName, QString::fromUtf16(name, length), code);
        }
        const QByteArray user = QLocale().name().toLatin1();
        std::vector<UResourceBundle*> bundles;
        for (const QByteArray& locale : {QByteArray("en"), user.left(user.indexOf('_')), user})
            bundles.push_back(AddNames(locale.constData(), byName));
        QHash<QString, QString> byKey;
        AddKeys(byName, byKey);
        for (UResourceBundle* bundle : bundles)
            ures_close(bundle);
        for (const Alias& country : kAliases) {
            for (const QString& name : QString::fromUtf8(country.names).split(QLatin1Char('|')))
                byKey.insert(Key(name), QString::fromLatin1(country.code));
        }
        return byKey;
    }();
    return names;
}

// Every country by its name in every language ICU ships, read once, the first time a name is
// not among the common ones (a sixth of a second). A name that two languages give to two
// countries is neither's unless the common names decide.
const QHash<QString, QString>& AllNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> byName;
        byName.reserve(40000);
        std::vector<UResourceBundle*> bundles;
        for (int32_t i = 0; i < uloc_countAvailable(); ++i)
            bundles.push_back(AddNames(uloc_getAvailable(i), byName));
        QHash<QString, QString> byKey;
        byKey.reserve(byName.size());
        AddKeys(byName, byKey);
        for (UResourceBundle* bundle : bundles)
            ures_close(bundle);
        byKey.insert(CommonNames());
        return byKey;
    }();
    return names;
}

// Every country by its name, everyday name and official name in every language of the
// iso-codes catalogues, where the system has them (without, countries are known through ICU
// alone): read once, the first time a name is not among ICU's (about as long as ICU's take).
// They are asked after ICU's, as their translators slip now and then (a few give one country's
// name to its neighbour); a name that they give to two countries is neither's.
const QHash<QString, QString>& CataloguedNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> byName;
        for (const modIsoCodes::CountryName& name : modIsoCodes::CountryNames(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)))
            Claim(byName, name.name, name.code);
        QHash<QString, QString> byKey;
        byKey.reserve(byName.size());
        AddKeys(byName, byKey);
        return byKey;
    }();
    return names;
}

} // namespace

QString CodeOf(const QString& country)
{
    const QString key = Key(country);
    if (key.isEmpty())
        return QString();
    // Capitals are a code ("AT", "DEU"); a word that only reads as one is first a name: Vietnamese
    // write Austria "Áo", Belgium "Bỉ" and Russia "Nga", not Angola, Burundi and Nigeria.
    const QString code = Codes().value(key);
    if (!code.isEmpty() && WrittenAsCode(country))
        return code;
    // The first index that holds the name decides, also where it gives the name to no country.
    QString named;
    if (const auto common = CommonNames().constFind(key); common != CommonNames().constEnd())
        named = *common;
    else if (const auto any = AllNames().constFind(key); any != AllNames().constEnd())
        named = *any;
    else
        named = CataloguedNames().value(key);
    return named.isEmpty() ? code : named;
}

QString FromCode(const QString& code)
{
    const QString key = Key(code);
    return key.isEmpty() ? QString() : Codes().value(key);
}

QString HomeCode()
{
    return FromCode(QLocale::territoryToCode(QLocale().territory()));
}

} // namespace modCountry
