#include "sources/clsOutlookContact.h"

#include <QHash>

using modVCard::VCard;
using modVCard::VCardProperty;

namespace {

QString JoinNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept.join(separator);
}

QString ComposedName(const QStringList& components)
{
    // family; given; additional; prefix; suffix
    QStringList n = components;
    while (n.size() < 5)
        n.append(QString());
    return JoinNonEmpty({n[3], n[1], n[2], n[0], n[4]}, QStringLiteral(" "));
}

// The label that address-book programs give a property through a grouped X-ABLabel
// ("item1.ADR" with "item1.X-ABLabel:Home"), in lower case; empty without one.
QString LabelOf(const VCard& card, const VCardProperty& property)
{
    const VCardProperty* label = card.InGroup(QStringLiteral("X-ABLABEL"), property.group);
    return label == nullptr ? QString() : card.Text(*label).trimmed().toLower();
}

// The kind of address a property is for: its types home and work, whichever it has.
QStringList KindOf(const VCardProperty& property)
{
    QStringList kind;
    for (const char* type : {"home", "work"}) {
        if (property.types.contains(QLatin1String(type)))
            kind.append(QLatin1String(type));
    }
    return kind;
}

// The non-blank lines of a text, each trimmed, joined by CR LF.
QString Lines(const QString& text)
{
    return JoinNonEmpty(text.split(QStringLiteral("\r\n")), QStringLiteral("\r\n"));
}

// The lines the card itself gives an address for the post: 4.0's LABEL parameter, else the LABEL
// property (2.1, 3.0) of the address's kind, the second address of a kind taking the second
// label of that kind; empty where it gives none.
QString FormattedAddress(const VCard& card, const VCardProperty& address)
{
    if (const QString label = Lines(address.label); !label.isEmpty())
        return label;
    const QStringList kind = KindOf(address);
    int before = 0;
    for (const VCardProperty& property : card.properties) {
        if (&property == &address)
            break;
        if (property.name == QLatin1String("ADR") && KindOf(property) == kind)
            ++before;
    }
    for (const VCardProperty& property : card.properties) {
        if (property.name == QLatin1String("LABEL") && KindOf(property) == kind && before-- == 0)
            return Lines(card.Text(property));
    }
    return QString();
}

QString AddressText(const VCard& card, const VCardProperty& address)
{
    const QString formatted = FormattedAddress(card, address);
    return formatted.isEmpty() ? clsOutlookContact::AddressLines(card.Components(address)) : formatted;
}

// Where a country puts the town and the postcode of an address.
enum class TownLines : quint8 {
    // "town, region postcode": North America, Australia, and where the country is not known.
    TownRegionPostcode,
    // "postcode town region".
    PostcodeTownRegion,
    // The town, the region and the postcode on lines of their own.
    TownRegionPostcodeApart,
};

// A country as the table below names it: without accents, dots and case, blanks simplified.
QString CountryKey(const QString& country)
{
    QString key;
    for (const QChar c : country.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing && c != QLatin1Char('.'))
            key.append(c);
    }
    return key.toCaseFolded().simplified();
}

// The countries whose addresses do not read "town, region postcode", each by its names in its own
// and the common European languages and its ISO 3166 codes, as the table's keys are written.
const QHash<QString, TownLines>& CountryTownLines()
{
    static const QHash<QString, TownLines> countries = [] {
        const struct {
            TownLines lines;
            const char* names;
        } table[] = {
            {TownLines::PostcodeTownRegion,
             "de|deu|deutschland|bundesrepublik deutschland|germany|allemagne|alemania|germania|duitsland|tyskland|niemcy"},
            {TownLines::PostcodeTownRegion, "at|aut|osterreich|austria|autriche|oostenrijk|osterrike|østrig|østerrike"},
            {TownLines::PostcodeTownRegion, "ch|che|schweiz|suisse|svizzera|svizra|switzerland|suiza|zwitserland|sveits"},
            {TownLines::PostcodeTownRegion, "li|lie|liechtenstein"},
            {TownLines::PostcodeTownRegion, "fr|fra|france|frankreich|francia|frankrijk|frankrike|frankrig"},
            {TownLines::PostcodeTownRegion, "mc|mco|monaco"},
            {TownLines::PostcodeTownRegion, "it|ita|italia|italy|italien|italie"},
            {TownLines::PostcodeTownRegion, "es|esp|espana|spain|spanien|espagne|spagna|spanje"},
            {TownLines::PostcodeTownRegion, "pt|prt|portugal|portogallo"},
            {TownLines::PostcodeTownRegion,
             "nl|nld|nederland|netherlands|the netherlands|holland|niederlande|pays-bas|paises bajos|paesi bassi"},
            {TownLines::PostcodeTownRegion, "be|bel|belgie|belgique|belgium|belgien|belgica|belgio"},
            {TownLines::PostcodeTownRegion, "lu|lux|luxembourg|luxemburg|letzebuerg"},
            {TownLines::PostcodeTownRegion, "dk|dnk|danmark|denmark|danemark|dinamarca|danimarca"},
            {TownLines::PostcodeTownRegion, "no|nor|norge|noreg|norway|norwegen|norvege|noruega|norvegia"},
            {TownLines::PostcodeTownRegion, "se|swe|sverige|sweden|schweden|suede|suecia|svezia|zweden"},
            {TownLines::PostcodeTownRegion, "fi|fin|suomi|finland|finnland|finlande|finlandia"},
            {TownLines::PostcodeTownRegion, "is|isl|island|iceland|islande|islandia"},
            {TownLines::PostcodeTownRegion, "pl|pol|polska|poland|polen|pologne|polonia"},
            {TownLines::PostcodeTownRegion, "cz|cze|cesko|ceska republika|czechia|czech republic|tschechien"},
            {TownLines::PostcodeTownRegion, "sk|svk|slovensko|slovakia|slowakei"},
            {TownLines::PostcodeTownRegion, "si|svn|slovenija|slovenia|slowenien"},
            {TownLines::PostcodeTownRegion, "hr|hrv|hrvatska|croatia|kroatien"},
            {TownLines::PostcodeTownRegion, "gr|grc|ελλαδα|ellada|greece|griechenland|grece|grecia"},
            {TownLines::PostcodeTownRegion, "ee|est|eesti|estonia|estland"},
            {TownLines::PostcodeTownRegion, "lt|ltu|lietuva|lithuania|litauen"},
            {TownLines::PostcodeTownRegion, "tr|tur|turkiye|turkey|turkei|turquie|turquia"},
            {TownLines::PostcodeTownRegion, "mx|mex|mexico"},
            {TownLines::TownRegionPostcodeApart,
             "gb|gbr|uk|united kingdom|great britain|britain|england|scotland|wales|northern ireland|"
             "großbritannien|grossbritannien|vereinigtes konigreich|royaume-uni|reino unido|regno unito|"
             "storbritannien|verenigd koninkrijk"},
            {TownLines::TownRegionPostcodeApart, "ie|irl|ireland|eire|irland|irlande|irlanda"},
        };
        QHash<QString, TownLines> byName;
        for (const auto& row : table) {
            for (const QString& name : QString::fromUtf8(row.names).split(QLatin1Char('|')))
                byName.insert(name, row.lines);
        }
        return byName;
    }();
    return countries;
}

} // namespace

const QSet<QString>& clsOutlookContact::CardProperties()
{
    static const QSet<QString> names{QStringLiteral("FN"), QStringLiteral("N"), QStringLiteral("ADR"),
                                     QStringLiteral("LABEL"), QStringLiteral("X-ABLABEL")};
    return names;
}

clsOutlookContact clsOutlookContact::FromCard(const VCard& card, const QString& filePath, int position)
{
    clsOutlookContact contact;
    if (const VCardProperty* fn = card.First(QStringLiteral("FN")))
        contact.FullName = card.Text(*fn).simplified();
    if (contact.FullName.isEmpty()) {
        if (const VCardProperty* n = card.First(QStringLiteral("N")))
            contact.FullName = ComposedName(card.Components(*n));
    }

    // Home is the address typed home, else the one labelled Home, else the first that is neither
    // typed nor labelled work: a web address book's export types the work address and only
    // labels the home one. Work is the address typed work, else the one labelled Work.
    const VCardProperty* typedHome = nullptr;
    const VCardProperty* labelledHome = nullptr;
    const VCardProperty* otherThanWork = nullptr;
    const VCardProperty* typedWork = nullptr;
    const VCardProperty* labelledWork = nullptr;
    for (const VCardProperty& property : card.properties) {
        if (property.name != QLatin1String("ADR"))
            continue;
        const QString label = LabelOf(card, property);
        const bool isTypedWork = property.types.contains(QLatin1String("work"));
        if (typedHome == nullptr && property.types.contains(QLatin1String("home")))
            typedHome = &property;
        if (labelledHome == nullptr && label == QLatin1String("home"))
            labelledHome = &property;
        if (otherThanWork == nullptr && !isTypedWork && label != QLatin1String("work"))
            otherThanWork = &property;
        if (typedWork == nullptr && isTypedWork)
            typedWork = &property;
        if (labelledWork == nullptr && label == QLatin1String("work"))
            labelledWork = &property;
    }
    const VCardProperty* home = typedHome ? typedHome : labelledHome ? labelledHome : otherThanWork;
    const VCardProperty* work = typedWork ? typedWork : labelledWork;
    if (home != nullptr)
        contact.HomeAddress = AddressText(card, *home);
    if (work != nullptr)
        contact.BusinessAddress = AddressText(card, *work);

    contact.EntryID = filePath + QLatin1Char('#') + QString::number(position);
    return contact;
}

QString clsOutlookContact::AddressLines(const QStringList& components)
{
    // post-office box; extended address; street; locality; region; postal code; country
    QStringList adr = components;
    while (adr.size() < 7)
        adr.append(QString());
    const QString &town = adr[3], &region = adr[4], &code = adr[5];
    QStringList lines{adr[2], adr[1], adr[0]};
    switch (CountryTownLines().value(CountryKey(adr[6]), TownLines::TownRegionPostcode)) {
    case TownLines::PostcodeTownRegion:
        lines.append(JoinNonEmpty({code, town, region}, QStringLiteral(" ")));
        break;
    case TownLines::TownRegionPostcodeApart:
        lines.append({town, region, code});
        break;
    case TownLines::TownRegionPostcode:
        lines.append(JoinNonEmpty({town, JoinNonEmpty({region, code}, QStringLiteral(" "))}, QStringLiteral(", ")));
        break;
    }
    lines.append(adr[6]);
    return JoinNonEmpty(lines, QStringLiteral("\r\n"));
}
