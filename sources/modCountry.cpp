#include "sources/modCountry.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <unicode/udata.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

namespace modCountry {

namespace {

// A country's name as the indexes keep it: without accents, dots and case, blanks simplified.
QString Key(const QString& name)
{
    QString key;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing && c != QLatin1Char('.'))
            key.append(c);
    }
    return key.toCaseFolded().simplified();
}

// The ISO codes of two letters, each with its code of three letters, as keys.
const QHash<QString, QString>& Codes()
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> byKey;
        for (const char* const* code = uloc_getISOCountries(); *code != nullptr; ++code) {
            const QString alpha2 = QString::fromLatin1(*code);
            byKey.insert(Key(alpha2), alpha2);
            const char* alpha3 = uloc_getISO3Country((QByteArrayLiteral("und_") + *code).constData());
            if (alpha3 != nullptr && *alpha3 != '\0')
                byKey.insert(Key(QString::fromLatin1(alpha3)), alpha2);
        }
        return byKey;
    }();
    return codes;
}

// The names of the countries in one locale's own tables (a locale's tables hold only what its
// parent does not): the standard name, a variant ("Czech Republic") and a short one ("UK").
void AddNames(const char* locale, QHash<QString, QString>& byKey)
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
            const QString code = QString::fromLatin1(region);
            if (U_SUCCESS(read) && Codes().contains(Key(code)) && code.size() == 2)
                byKey.insert(Key(QString::fromUtf16(name, length)), code);
        }
        ures_close(names);
    }
    ures_close(bundle);
}

// Every country by its name in every language ICU ships, built once, the first time a name is
// asked for (about a tenth of a second). Where two languages give one name to two countries, the
// user's language and then English decide.
const QHash<QString, QString>& Names()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> byKey;
        for (int32_t i = uloc_countAvailable() - 1; i >= 0; --i)
            AddNames(uloc_getAvailable(i), byKey);
        AddNames("en", byKey);
        AddNames(QLocale().name().toLatin1().constData(), byKey);
        // What address books write that ICU names no country: a country's parts and its long forms.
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

} // namespace

QString CodeOf(const QString& country)
{
    const QString key = Key(country);
    if (key.isEmpty())
        return QString();
    if (const auto code = Codes().constFind(key); code != Codes().constEnd())
        return *code;
    return Names().value(key);
}

QString HomeCode()
{
    const QString code = QLocale::territoryToCode(QLocale().territory());
    return Codes().value(Key(code));
}

} // namespace modCountry
