#include "sources/modInviteFilter.h"

#include "core/modGeneral.h"

#include <QHash>

namespace {

const QString kSent = QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'Y' ");

const QHash<int, QString>& SharedFilters()
{
    static const QHash<int, QString> filters{
        {0, QString()},
        {1, QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'Y'")},
        {2, QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'N'")},
        {3, QStringLiteral("WHERE INVITE.RSVP_RECEIVED_FG = 'Y' AND INVITE.INVITE_SENT_FG = 'Y'")},
        {4, QStringLiteral("WHERE INVITE.RSVP_RECEIVED_FG = 'N' AND INVITE.INVITE_SENT_FG = 'Y'")},
        {5, QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 1")},
        {6, QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 2")},
        {7, QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 3")},
        {8, QStringLiteral("WHERE CONTACT.ADDRESS_TX Is Null")},
        {9, QStringLiteral("WHERE CONTACT.OUT_OF_TOWNER_FG = 'N'")},
        {10, QStringLiteral("WHERE CONTACT.OUT_OF_TOWNER_FG = 'Y'")},
    };
    return filters;
}

const QHash<int, QString>& HearthFilters()
{
    static const QHash<int, QString> filters{
        {11, kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 1")},
        {12, kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 2")},
        {13, kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 3")},
        {14, kSent + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'N'")},
        {15, kSent + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'Y'")},
        {16, QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'A'")},
        {17, QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'B'")},
        {18, kSent + QStringLiteral("AND CONTACT.AB_LIST_CD = 'A'")},
        {19, kSent + QStringLiteral("AND CONTACT.AB_LIST_CD = 'B'")},
    };
    return filters;
}

const QHash<int, QString>& GildedFilters()
{
    static const QHash<int, QString> filters{
        {11, QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'A'")},
        {12, QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'B'")},
    };
    return filters;
}

} // namespace

namespace modInviteFilter {

QString FilterText(int e, bool gilded, bool* known)
{
    const QHash<int, QString>& own = gilded ? GildedFilters() : HearthFilters();
    *known = SharedFilters().contains(e) || own.contains(e);
    return SharedFilters().contains(e) ? SharedFilters().value(e) : own.value(e);
}

QString WhereText(int e, bool gilded, const QString& rsCUSTOM_WHERE, const QString& primaryColumn)
{
    const QString primary = primaryColumn + QStringLiteral(" = 'Y'");
    if (!rsCUSTOM_WHERE.isEmpty())
        return QStringLiteral("WHERE ") + rsCUSTOM_WHERE + QStringLiteral(" AND ") + primary;
    bool known = false;
    const QString filter = FilterText(e, gilded, &known);
    if (!known)
        return QString();
    if (e == 0)
        return QStringLiteral("WHERE ") + primary;
    return filter + QStringLiteral(" AND ") + primary;
}

QString AddressOnOneLine(const QString& address)
{
    return modGeneral::TrimBlanks(modGeneral::OneLine(address));
}

} // namespace modInviteFilter
