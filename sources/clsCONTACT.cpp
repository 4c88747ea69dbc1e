/*
 * Reads the guest list by building SQL from three parts: the fixed kSelect, a condition and an
 * order. A list goes from OpenRecords through EachRecord, which asks WhereClause and OrderByClause
 * for their parts; OpenRecord looks up one contact by key instead. Total uses the same WhereClause
 * behind a smaller FROM, whose join InviteJoinType chooses by filter number. The filter table and
 * InviteJoinType are therefore tied together and have to change together.
 */
#include "sources/clsCONTACT.h"

#include <QHash>

namespace {

// CONTACT_1 is the same table joined a second time to find the host. The host's names get aliases
// because they would otherwise come back under the names of the contact's own FIRST_NM and
// LAST_NM. The text ends in a space so that a condition can be put straight behind it.
const QString kSelect = QStringLiteral(
    "SELECT CONTACT.CONTACT_ID, CONTACT.TITLE_TX, CONTACT.FIRST_NM, CONTACT.MIDDLE_NM, CONTACT.LAST_NM, "
    "CONTACT.SUFFIX_TX, CONTACT.NICK_NM, CONTACT.ADDRESS_TX, CONTACT.CITY_TX, CONTACT.STATE_TX, CONTACT.ZIP_TX, "
    "CONTACT.COUNTRY_TX, CONTACT.PHONE_TX, CONTACT.EMAIL_TX, CONTACT.FRIEND_OF_CD, CONTACT.AB_LIST_CD, "
    "CONTACT.ROLE_ID, ROLE_DICT.ROLE_TX, CONTACT.INVITE_ID, CONTACT.PRIMARY_CONTACT_FG, CONTACT.ATTENDING_FG, "
    "CONTACT.DINING_TABLE_ID, DINING_TABLE.DINING_TABLE_NB, DINING_TABLE.DINING_TABLE_NM, CONTACT.MEAL_ID, "
    "MEAL_DICT.MEAL_TX, CONTACT.GUEST_OF_ID, CONTACT.SORT_ORDER_NB, CONTACT_1.FIRST_NM AS GUEST_OF_FIRST_NM, "
    "CONTACT_1.LAST_NM AS GUEST_OF_LAST_NM, CONTACT.OUT_OF_TOWNER_FG, "
    "INVITE.INVITE_RSVP_ID, INVITE.DISPLAY_AS_TX, INVITE.OUTER_ENVELOPE_TX, INVITE.INNER_ENVELOPE_TX, "
    "INVITE.INVITE_SENT_FG, INVITE.RSVP_RECEIVED_FG "
    // The planner's nest of RIGHT JOINs written as LEFT JOINs from CONTACT: the same rows, but
    // SQLite can then look each joined row up by its key instead of scanning (quadratic on a
    // large guest list).
    "FROM CONTACT LEFT JOIN CONTACT AS CONTACT_1 ON CONTACT_1.CONTACT_ID = CONTACT.GUEST_OF_ID "
    "LEFT JOIN ROLE_DICT ON ROLE_DICT.ROLE_ID = CONTACT.ROLE_ID "
    "LEFT JOIN MEAL_DICT ON MEAL_DICT.MEAL_ID = CONTACT.MEAL_ID "
    "LEFT JOIN DINING_TABLE ON DINING_TABLE.DINING_TABLE_ID = CONTACT.DINING_TABLE_ID "
    "LEFT JOIN INVITE ON INVITE.INVITE_ID = CONTACT.INVITE_ID ");

// Brings its own WHERE, so what is added to it starts with AND. A contact without an invitation
// has NULL in this column after the left join, and NULL = 'Y' is not true, so such a contact drops
// out.
const QString kSent = QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'Y' ");
// Looks at the contact's own flag and not at the invitation, so a contact marked as attending is
// found even when no invitation was recorded.
const QString kAttending = QStringLiteral("WHERE CONTACT.ATTENDING_FG = 'Y' ");

// The conditions by filter number; 9, for instance, becomes "WHERE INVITE.INVITE_SENT_FG = 'Y' AND
// CONTACT.FRIEND_OF_CD = 1". They name columns of CONTACT and INVITE alone, the two tables that
// Total joins; a filter on another table would list but not count. Filter 7 needs its "ROLE_ID Is
// Null", since NULL Not In (1,2) is not true and would lose everyone without a role. The numbers
// are not those of clsCONTACT_GLD: 30 means no e-mail here and attending without a flight there.
const QHash<int, QString>& Filters()
{
    static const QHash<int, QString> filters{
        {1, QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 1")},
        {2, QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 2")},
        {3, QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 3")},
        {4, QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'A'")},
        {5, QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'B'")},
        {6, QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'Y'")},
        {7, QStringLiteral("WHERE (INVITE.INVITE_ID Is Null OR INVITE.INVITE_SENT_FG = 'N') "
                           "AND (CONTACT.ROLE_ID Not In (1,2) OR CONTACT.ROLE_ID Is Null) ")},
        {8, QStringLiteral("WHERE CONTACT.ADDRESS_TX Is Null")},
        {9, kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 1")},
        {10, kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 2")},
        {11, kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 3")},
        {12, kSent + QStringLiteral("AND CONTACT.AB_LIST_CD = 'A'")},
        {13, kSent + QStringLiteral("AND CONTACT.AB_LIST_CD = 'B'")},
        {14, kAttending},
        {15, kAttending + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 1 ")},
        {16, kAttending + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 2 ")},
        {17, kAttending + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 3 ")},
        {18, kAttending + QStringLiteral("AND CONTACT.AB_LIST_CD = 'A' ")},
        {19, kAttending + QStringLiteral("AND CONTACT.AB_LIST_CD = 'B' ")},
        {20, kSent + QStringLiteral("AND INVITE.RSVP_RECEIVED_FG = 'Y' AND CONTACT.ATTENDING_FG = 'N'")},
        {21, QStringLiteral("WHERE CONTACT.DINING_TABLE_ID Is Not Null ")},
        {22, kAttending + QStringLiteral("AND CONTACT.DINING_TABLE_ID Is Null ")},
        {23, QStringLiteral("WHERE CONTACT.ROLE_ID Is Not Null")},
        {24, QStringLiteral("WHERE CONTACT.OUT_OF_TOWNER_FG = 'N'")},
        {25, QStringLiteral("WHERE CONTACT.OUT_OF_TOWNER_FG = 'Y'")},
        {26, kSent + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'N'")},
        {27, kSent + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'Y'")},
        {28, kAttending + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'N' ")},
        {29, kAttending + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'Y' ")},
        {30, QStringLiteral("WHERE CONTACT.EMAIL_TX Is Null")},
        {31, QStringLiteral("WHERE CONTACT.PHONE_TX Is Null")},
        {32, kAttending + QStringLiteral("AND CONTACT.FLIGHT_ID Is Null")},
        {33, kAttending + QStringLiteral("AND CONTACT.FLIGHT_ID Is Not Null")},
        {34, kAttending + QStringLiteral("AND CONTACT.HOTEL_ID Is Null")},
        {35, kAttending + QStringLiteral("AND CONTACT.HOTEL_ID Is Not Null")},
        {36, kSent + QStringLiteral("AND INVITE.RSVP_RECEIVED_FG = 'N'")},
        {37, QStringLiteral("WHERE CONTACT.GENDER_FG = 'M'")},
        {38, QStringLiteral("WHERE CONTACT.GENDER_FG = 'F'")},
        {39, kSent + QStringLiteral("AND CONTACT.GENDER_FG = 'M'")},
        {40, kSent + QStringLiteral("AND CONTACT.GENDER_FG = 'F'")},
        {41, kAttending + QStringLiteral("AND CONTACT.GENDER_FG = 'M'")},
        {42, kAttending + QStringLiteral("AND CONTACT.GENDER_FG = 'F'")},
        {43, QStringLiteral("WHERE CONTACT.CHILD_FG = 'N'")},
        {44, QStringLiteral("WHERE CONTACT.CHILD_FG = 'Y'")},
        {45, kSent + QStringLiteral("AND CONTACT.CHILD_FG = 'N'")},
        {46, kSent + QStringLiteral("AND CONTACT.CHILD_FG = 'Y'")},
        {47, kAttending + QStringLiteral("AND CONTACT.CHILD_FG = 'N'")},
        {48, kAttending + QStringLiteral("AND CONTACT.CHILD_FG = 'Y'")},
        {999, kAttending + QStringLiteral("AND CONTACT.MEAL_ID Is Null ")},
    };
    return filters;
}

} // namespace

// Column marks what CONTACT itself holds, Joined what comes from the other tables of kSelect, the
// host's aliased names included. FRIEND_OF_CD is read as text into mFriendOfText, not into the
// number of the same name. The fields stand in another order than in kSelect, so the names have to
// agree with its result columns.
const RecordLayout<clsCONTACT>& clsCONTACT::Layout() const
{
    static const RecordLayout<clsCONTACT> layout{
        QStringLiteral("CONTACT"),
        {Column(QStringLiteral("CONTACT_ID"), &clsCONTACT::CONTACT_ID),
         Column(QStringLiteral("TITLE_TX"), &clsCONTACT::TITLE_TX),
         Column(QStringLiteral("FIRST_NM"), &clsCONTACT::FIRST_NM),
         Column(QStringLiteral("MIDDLE_NM"), &clsCONTACT::MIDDLE_NM),
         Column(QStringLiteral("LAST_NM"), &clsCONTACT::LAST_NM),
         Column(QStringLiteral("SUFFIX_TX"), &clsCONTACT::SUFFIX_TX),
         Column(QStringLiteral("NICK_NM"), &clsCONTACT::NICK_NM),
         Column(QStringLiteral("ADDRESS_TX"), &clsCONTACT::ADDRESS_TX),
         Column(QStringLiteral("CITY_TX"), &clsCONTACT::CITY_TX),
         Column(QStringLiteral("STATE_TX"), &clsCONTACT::STATE_TX),
         Column(QStringLiteral("ZIP_TX"), &clsCONTACT::ZIP_TX),
         Column(QStringLiteral("COUNTRY_TX"), &clsCONTACT::COUNTRY_TX),
         Column(QStringLiteral("PHONE_TX"), &clsCONTACT::PHONE_TX),
         Column(QStringLiteral("EMAIL_TX"), &clsCONTACT::EMAIL_TX),
         Column(QStringLiteral("FRIEND_OF_CD"), &clsCONTACT::mFriendOfText),
         Column(QStringLiteral("AB_LIST_CD"), &clsCONTACT::AB_LIST_CD),
         Column(QStringLiteral("ROLE_ID"), &clsCONTACT::ROLE_ID),
         Joined(QStringLiteral("ROLE_TX"), &clsCONTACT::ROLE_TX),
         Column(QStringLiteral("INVITE_ID"), &clsCONTACT::INVITE_ID),
         Joined(QStringLiteral("INVITE_RSVP_ID"), &clsCONTACT::INVITE_RSVP_ID),
         Joined(QStringLiteral("DISPLAY_AS_TX"), &clsCONTACT::DISPLAY_AS_TX),
         Joined(QStringLiteral("OUTER_ENVELOPE_TX"), &clsCONTACT::OUTER_ENVELOPE_TX),
         Joined(QStringLiteral("INNER_ENVELOPE_TX"), &clsCONTACT::INNER_ENVELOPE_TX),
         Joined(QStringLiteral("INVITE_SENT_FG"), &clsCONTACT::INVITE_SENT_FG),
         Joined(QStringLiteral("RSVP_RECEIVED_FG"), &clsCONTACT::RSVP_RECEIVED_FG),
         Column(QStringLiteral("PRIMARY_CONTACT_FG"), &clsCONTACT::PRIMARY_CONTACT_FG),
         Column(QStringLiteral("ATTENDING_FG"), &clsCONTACT::ATTENDING_FG),
         Column(QStringLiteral("DINING_TABLE_ID"), &clsCONTACT::DINING_TABLE_ID),
         Joined(QStringLiteral("DINING_TABLE_NB"), &clsCONTACT::DINING_TABLE_NB),
         Joined(QStringLiteral("DINING_TABLE_NM"), &clsCONTACT::DINING_TABLE_NM),
         Column(QStringLiteral("MEAL_ID"), &clsCONTACT::MEAL_ID),
         Joined(QStringLiteral("MEAL_TX"), &clsCONTACT::MEAL_TX),
         Column(QStringLiteral("GUEST_OF_ID"), &clsCONTACT::GUEST_OF_ID),
         Joined(QStringLiteral("GUEST_OF_FIRST_NM"), &clsCONTACT::GUEST_OF_FIRST_NM),
         Joined(QStringLiteral("GUEST_OF_LAST_NM"), &clsCONTACT::GUEST_OF_LAST_NM),
         Column(QStringLiteral("SORT_ORDER_NB"), &clsCONTACT::SORT_ORDER_NB),
         Column(QStringLiteral("OUT_OF_TOWNER_FG"), &clsCONTACT::OUT_OF_TOWNER_FG)},
        kSelect};
    return layout;
}

// Reads one contact into this object. The condition goes straight behind kSelect, so KeyCondition
// has to supply the WHERE as well.
void clsCONTACT::OpenRecord(const QString& rsCONTACT_ID, const QString& rsROLE_ID, const QString& rsEMAIL_TX,
                            const QString& rsGUEST_OF_ID)
{
    const QString where = KeyCondition(rsCONTACT_ID, rsROLE_ID, rsEMAIL_TX, rsGUEST_OF_ID);
    // Without a condition kSelect would run over the whole guest list and fill this object with
    // whichever contact came first.
    if (where.isEmpty())
        return;
    // FinishRead runs only once a row has been read; it is given FRIEND_OF_CD because the row
    // itself filled only the text form of that code.
    if (OpenRecordFrom(kSelect + where))
        FinishRead(FRIEND_OF_CD);
}

Collection<clsCONTACT> clsCONTACT::OpenRecords(int e, const QString& rsCUSTOM_WHERE, const QString& rsCUSTOM_ORDER_BY) const
{
    Collection<clsCONTACT> contacts;
    // The result is not looked at, so after an error the list holds whatever was handed over
    // before it. A caller that must know about the error uses EachRecord.
    EachRecord(e, rsCUSTOM_WHERE, rsCUSTOM_ORDER_BY, [&](const clsCONTACT& contact) { contacts.Add(contact); });
    return contacts;
}

bool clsCONTACT::EachRecord(int e, const QString& rsCUSTOM_WHERE, const QString& rsCUSTOM_ORDER_BY,
                            const std::function<void(const clsCONTACT&)>& reader) const
{
    // The space between condition and order is needed because many filters end without one, such
    // as 1 with "FRIEND_OF_CD = 1"; a doubled space does no harm in SQL.
    const QString sql =
        kSelect + WhereClause(e, rsCUSTOM_WHERE) + QLatin1Char(' ') + OrderByClause(e, rsCUSTOM_ORDER_BY);
    // EachFinished stands between the rows and the reader, as FinishRead does for the single
    // contact in OpenRecord.
    return EachFinished<clsCONTACT>([&](const auto& each) { return EachRecordFrom(sql, each); }, reader);
}

// Joins INVITE only, so a custom condition on the role, meal or table name works in a list but not
// here. The join follows e even when a custom condition replaces the filter: with e = 6 the
// contacts without an invitation are not counted, whatever the condition says.
int clsCONTACT::Total(int e, const QString& rsCUSTOM_WHERE) const
{
    return CountFrom(QStringLiteral("SELECT COUNT(*) FROM CONTACT ") + InviteJoinType(e)
                     + QStringLiteral(" INVITE ON CONTACT.INVITE_ID = INVITE.INVITE_ID ") + WhereClause(e, rsCUSTOM_WHERE));
}

// Filter 7 looks for contacts with no invitation, and an inner join would remove exactly those
// before the condition saw them. For a filter built on kSent, such as 9, both joins count the
// same. A number not listed falls to the inner join, so a new filter that can match uninvited
// contacts has to be added here.
QString clsCONTACT::InviteJoinType(int e)
{
    // The filters that require a sent invitation count through the inner join.
    const bool outer = (e >= 0 && e <= 5) || e == 7 || e == 8 || (e >= 14 && e <= 19) || (e >= 21 && e <= 25)
                       || (e >= 28 && e <= 35) || e == 37 || e == 38 || (e >= 41 && e <= 44) || e == 47 || e == 48
                       || e == 999 || e == 1000;
    return outer ? QStringLiteral("LEFT JOIN") : QStringLiteral("INNER JOIN");
}

// The caller's order comes without the words ORDER BY and takes precedence, even over the seating
// order of filter 21.
QString clsCONTACT::OrderByClause(int e, const QString& rsCUSTOM_ORDER_BY)
{
    if (!rsCUSTOM_ORDER_BY.isEmpty())
        return QStringLiteral(" ORDER BY ") + rsCUSTOM_ORDER_BY;
    // The seated contacts are ordered by table first, then by INVITE_RSVP_ID, so that people
    // sharing one stay next to each other at their table.
    if (e == 21)
        return QStringLiteral(" ORDER BY DINING_TABLE.DINING_TABLE_NB, INVITE.INVITE_RSVP_ID, CONTACT.LAST_NM, CONTACT.FIRST_NM");
    return QStringLiteral(" ORDER BY CONTACT.LAST_NM, CONTACT.FIRST_NM, CONTACT.MIDDLE_NM");
}

// A custom condition replaces the filter and is not combined with it.
QString clsCONTACT::WhereClause(int e, const QString& rsCUSTOM_WHERE)
{
    if (!rsCUSTOM_WHERE.isEmpty())
        return QStringLiteral("WHERE ") + rsCUSTOM_WHERE + QLatin1Char(' ');
    // An unknown number, such as 0 or 1000, yields an empty string and so no condition: all
    // contacts.
    return Filters().value(e);
}
