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

QString ComposedName(const QString& nValue)
{
    // family; given; additional; prefix; suffix
    QStringList n = modVCard::Components(nValue);
    while (n.size() < 5)
        n.append(QString());
    return JoinNonEmpty({n[3], n[1], n[2], n[0], n[4]}, QStringLiteral(" "));
}

} // namespace

clsOutlookContact clsOutlookContact::FromCard(const VCard& card, const QString& filePath, int position)
{
    clsOutlookContact contact;
    if (const VCardProperty* fn = card.First(QStringLiteral("FN")))
        contact.FullName = modVCard::Unescape(fn->value).simplified();
    if (contact.FullName.isEmpty()) {
        if (const VCardProperty* n = card.First(QStringLiteral("N")))
            contact.FullName = ComposedName(n->value);
    }

    const VCardProperty* home = nullptr;
    const VCardProperty* work = nullptr;
    const VCardProperty* first = nullptr;
    for (const VCardProperty& property : card.properties) {
        if (property.name != QLatin1String("ADR"))
            continue;
        if (first == nullptr)
            first = &property;
        if (home == nullptr && property.types.contains(QLatin1String("home")))
            home = &property;
        if (work == nullptr && property.types.contains(QLatin1String("work")))
            work = &property;
    }
    if (home == nullptr)
        home = first;
    if (home != nullptr)
        contact.HomeAddress = AddressLines(home->value);
    if (work != nullptr)
        contact.BusinessAddress = AddressLines(work->value);

    if (const VCardProperty* uid = card.First(QStringLiteral("UID")))
        contact.EntryID = modVCard::Unescape(uid->value).trimmed();
    if (contact.EntryID.isEmpty())
        contact.EntryID = filePath + QLatin1Char('#') + QString::number(position);
    return contact;
}

QString clsOutlookContact::AddressLines(const QString& adrValue)
{
    // post-office box; extended address; street; locality; region; postal code; country. The
    // first two are left empty by current writers, which put the whole street in the third.
    QStringList adr = modVCard::Components(adrValue);
    while (adr.size() < 7)
        adr.append(QString());
    const QString regionAndCode = JoinNonEmpty({adr[4], adr[5]}, QStringLiteral(" "));
    const QString town = JoinNonEmpty({adr[3], regionAndCode}, QStringLiteral(", "));
    return JoinNonEmpty({adr[2], town, adr[6]}, QStringLiteral("\r\n"));
}
