#include "sources/modCountry.h"

#include <QHash>
#include <QLocale>
#include <unicode/udata.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include <algorithm>

namespace modCountry {

namespace {

// A country's name as the indexes keep it: without accents, dots and case, blanks simplified.
QString Key(const QString& name)
{
    QString key;
    const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    for (const QChar c : ascii ? name : name.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing && c != QLatin1Char('.'))
            key.append(c);
    }
    return key.toCaseFolded().simplified();
}

// The ISO codes of two letters, each by its bytes.
const QHash<QByteArray, QString>& IsoCodes()
{
    static const QHash<QByteArray, QString> codes = [] {
        QHash<QByteArray, QString> all;
        for (const char* const* code = uloc_getISOCountries(); *code != nullptr; ++code)
            all.insert(QByteArray(*code), QString::fromLatin1(*code));
        return all;
    }();
    return codes;
}

// The ISO codes of two letters and of three, each for its code of two, as keys.
const QHash<QString, QString>& Codes()
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> byKey;
        for (auto code = IsoCodes().cbegin(); code != IsoCodes().cend(); ++code) {
            byKey.insert(Key(code.value()), code.value());
            const char* alpha3 = uloc_getISO3Country(("und_" + code.key()).constData());
            if (alpha3 != nullptr && *alpha3 != '\0')
                byKey.insert(Key(QString::fromLatin1(alpha3)), code.value());
        }
        return byKey;
    }();
    return codes;
}

// The countries' names in one locale's own tables (a locale's tables hold only what its parent
// does not), each as written: the standard name, a variant ("Czech Republic") and a short one
// ("UK").
void AddNames(const char* locale, QHash<QString, QString>& byName)
{
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "region", locale, &status);
    if (U_FAILURE(status)) {
        ures_close(bundle);
        return;
    }
    for (const char* table : {"Countries", "Countries%variant", "Countries%short"}) {
        status = U_ZERO_ERROR;
        UResourceBundle* names = ures_getByKey(bundle, table, nullptr, &status);
        while (U_SUCCESS(status) && ures_hasNext(names)) {
            const char* region = nullptr;
            int32_t length = 0;
            UErrorCode read = U_ZERO_ERROR;
            const UChar* name = ures_getNextString(names, &length, &region, &read);
            // Only the countries: the tables also name continents ("150") and groups ("EU").
            const auto code = IsoCodes().constFind(QByteArray::fromRawData(region, qstrlen(region)));
            if (U_SUCCESS(read) && code != IsoCodes().constEnd())
                byName.insert(QString::fromUtf16(name, length), *code);
        }
        ures_close(names);
    }
    ures_close(bundle);
}

void AddKeys(const QHash<QString, QString>& byName, QHash<QString, QString>& byKey)
{
    for (auto name = byName.cbegin(); name != byName.cend(); ++name)
        byKey.insert(Key(name.key()), name.value());
}

// The names address books mostly write, read at the first name asked for (a few milliseconds):
// each country's in its own main language, in English and in the user's language, and what
// address books write that ICU names no country.
const QHash<QString, QString>& CommonNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> byName;
        for (auto code = IsoCodes().cbegin(); code != IsoCodes().cend(); ++code) {
            const QByteArray country = "und_" + code.key();
            char likely[ULOC_FULLNAME_CAPACITY] = {};
            char language[ULOC_LANG_CAPACITY] = {};
            UChar name[128] = {};
            UErrorCode status = U_ZERO_ERROR;
            uloc_addLikelySubtags(country.constData(), likely, sizeof likely, &status);
            uloc_getLanguage(likely, language, sizeof language, &status);
            const int32_t length = uloc_getDisplayCountry(country.constData(), language, name, std::size(name), &status);
            if (U_SUCCESS(status))
                byName.insert(QString::fromUtf16(name, length), code.value());
        }
        const QByteArray user = QLocale().name().toLatin1();
        for (const QByteArray& locale : {QByteArray("en"), user.left(user.indexOf('_')), user})
            AddNames(locale.constData(), byName);
        QHash<QString, QString> byKey;
        AddKeys(byName, byKey);
        const struct {
            const char* code;
            const char* names;
        } written[] = {
            {"GB", "Great Britain|Britain|Scotland|Wales|Northern Ireland"},
            {"NL", "The Netherlands"},
            {"DE", "Bundesrepublik Deutschland"},
            {"US", "United States of America"},
            {"KR", "Republic of Korea"},
            {"RU", "Russian Federation"},
        };
        for (const auto& country : written) {
            for (const QString& name : QString::fromLatin1(country.names).split(QLatin1Char('|')))
                byKey.insert(Key(name), QString::fromLatin1(country.code));
        }
        return byKey;
    }();
    return names;
}

// Every country by its name in every language ICU ships, read once, the first time a name is
// not among the common ones (about a tenth of a second). Where two languages give one name to
// two countries, the common names decide.
const QHash<QString, QString>& AllNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> byName;
        for (int32_t i = 0; i < uloc_countAvailable(); ++i)
            AddNames(uloc_getAvailable(i), byName);
        QHash<QString, QString> byKey;
        AddKeys(byName, byKey);
        byKey.insert(CommonNames());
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
    if (const auto code = Codes().constFind(key); code != Codes().constEnd())
        return *code;
    if (const auto code = CommonNames().constFind(key); code != CommonNames().constEnd())
        return *code;
    return AllNames().value(key);
}

QString HomeCode()
{
    const QString code = QLocale::territoryToCode(QLocale().territory());
    return Codes().value(Key(code));
}

} // namespace modCountry
