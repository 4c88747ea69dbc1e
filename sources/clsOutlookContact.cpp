#include "sources/clsOutlookContact.h"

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

} // namespace

const QSet<QString>& clsOutlookContact::CardProperties()
{
    static const QSet<QString> names{QStringLiteral("FN"), QStringLiteral("N"), QStringLiteral("ADR"),
                                     QStringLiteral("X-ABLABEL")};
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
        contact.HomeAddress = AddressLines(card.Components(*home));
    if (work != nullptr)
        contact.BusinessAddress = AddressLines(card.Components(*work));

    contact.EntryID = filePath + QLatin1Char('#') + QString::number(position);
    return contact;
}

QString clsOutlookContact::AddressLines(const QStringList& components)
{
    // post-office box; extended address; street; locality; region; postal code; country
    QStringList adr = components;
    while (adr.size() < 7)
        adr.append(QString());
    const QString regionAndCode = JoinNonEmpty({adr[4], adr[5]}, QStringLiteral(" "));
    const QString town = JoinNonEmpty({adr[3], regionAndCode}, QStringLiteral(", "));
    return JoinNonEmpty({adr[2], adr[1], adr[0], town, adr[6]}, QStringLiteral("\r\n"));
}
