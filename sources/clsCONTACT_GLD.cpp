/*
 * Reads contacts as they stand in one occasion: who they are comes from CONTACT, while attendance,
 * invitation, meal, table, flight and hotel come through OCCASION_TO_CONTACT. OpenRecords collects
 * what EachRecord hands over, and both share WhereClause with Total, so a list and its count
 * follow the same filter, couple rule and occasion. The caller has to name the occasion for these.
 * OpenRecord alone falls back on the occasion last open in the planner.
 */
#include "sources/clsCONTACT_GLD.h"

#include "core/clsApp.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The inner join to OCCASION_TO_CONTACT gives one row per contact and occasion: a contact invited
// to three occasions comes back three times unless a condition picks one, which is why every query
// here adds OCCASION_ID. The other joins keep the contact when there is no role, host, invitation,
// table, meal, flight or hotel; FLIGHT and HOTEL stand on the left of a RIGHT JOIN to the same
// effect.
const QString kSelect = QStringLiteral(
    "SELECT CONTACT.*, OCCASION_TO_CONTACT.INVITE_ID, OCCASION_TO_CONTACT.PRIMARY_CONTACT_FG, "
    "OCCASION_TO_CONTACT.ATTENDING_FG, OCCASION_TO_CONTACT.FLIGHT_ID, OCCASION_TO_CONTACT.HOTEL_ID, "
    "OCCASION_TO_CONTACT.MEAL_ID, OCCASION_TO_CONTACT.DINING_TABLE_ID, OCCASION_TO_CONTACT.SORT_ORDER_NB, "
    "ROLE_DICT.ROLE_TX, DINING_TABLE.DINING_TABLE_NB, DINING_TABLE.DINING_TABLE_NM, MEAL_DICT.MEAL_TX, "
    "CONTACT_1.FIRST_NM AS GUEST_OF_FIRST_NM, CONTACT_1.LAST_NM AS GUEST_OF_LAST_NM, INVITE.INVITE_RSVP_ID, "
    "INVITE.DISPLAY_AS_TX, INVITE.OUTER_ENVELOPE_TX, INVITE.INNER_ENVELOPE_TX, INVITE.INVITE_SENT_FG, "
    "INVITE.RSVP_RECEIVED_FG, FLIGHT.FLIGHT_NB, FLIGHT.FLIGHT_NM, FLIGHT.DEPARTS_AIRPORT_NM, FLIGHT.DEPARTS_DT, "
    "FLIGHT.ARRIVES_AIRPORT_NM, FLIGHT.ARRIVES_DT, HOTEL.HOTEL_NB, HOTEL.HOTEL_NM FROM HOTEL RIGHT JOIN "
    "(((CONTACT LEFT JOIN ROLE_DICT ON CONTACT.ROLE_ID = ROLE_DICT.ROLE_ID) LEFT JOIN CONTACT AS CONTACT_1 ON "
    "CONTACT.GUEST_OF_ID = CONTACT_1.CONTACT_ID) INNER JOIN (FLIGHT RIGHT JOIN (((OCCASION_TO_CONTACT LEFT JOIN "
    "INVITE ON OCCASION_TO_CONTACT.INVITE_ID = INVITE.INVITE_ID) LEFT JOIN DINING_TABLE ON "
    "OCCASION_TO_CONTACT.DINING_TABLE_ID = DINING_TABLE.DINING_TABLE_ID) LEFT JOIN MEAL_DICT ON "
    "OCCASION_TO_CONTACT.MEAL_ID = MEAL_DICT.MEAL_ID) ON FLIGHT.FLIGHT_ID = OCCASION_TO_CONTACT.FLIGHT_ID) ON "
    "CONTACT.CONTACT_ID = OCCASION_TO_CONTACT.CONTACT_ID) ON HOTEL.HOTEL_ID = OCCASION_TO_CONTACT.HOTEL_ID ");

// Attendance belongs to the occasion and not to the contact, so the same person can attend one and
// miss another.
const QString kAttending = QStringLiteral("WHERE OCCASION_TO_CONTACT.ATTENDING_FG = 'Y' ");
// Also drops contacts without an invitation, whose flag is NULL after the join.
const QString kSent = QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'Y' ");
// Starts with AND, so it can only follow a condition that already has its WHERE. The Is Null part
// keeps contacts without a role, for whom Not In alone gives NULL and not true.
const QString kNotTheCouple = QStringLiteral("AND (CONTACT.ROLE_ID Not In (1,2) OR CONTACT.ROLE_ID Is Null) ");

// The filters; the couple is left out (when asked) of those that end with true.
const QHash<int, std::pair<QString, bool>>& Filters()
{
    // An entry marked true has to end in a space, because kNotTheCouple is put straight behind it:
    // without it filter 21 would read "Is Not NullAND". Filter 7 needs its brackets, because the
    // occasion is added with AND, which binds tighter than OR; without them the uninvited contacts
    // of every occasion would be listed. Each condition keeps to CONTACT, OCCASION_TO_CONTACT and
    // INVITE, the tables that Total joins.
    static const QHash<int, std::pair<QString, bool>> filters{
        {1, {QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 1"), false}},
        {2, {QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 2"), false}},
        {3, {QStringLiteral("WHERE CONTACT.FRIEND_OF_CD = 3"), false}},
        {4, {QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'A'"), false}},
        {5, {QStringLiteral("WHERE CONTACT.AB_LIST_CD = 'B'"), false}},
        {6, {QStringLiteral("WHERE INVITE.INVITE_SENT_FG = 'Y'"), false}},
        {7, {QStringLiteral("WHERE (INVITE.INVITE_ID Is Null OR INVITE.INVITE_SENT_FG = 'N')"), false}},
        {8, {QStringLiteral("WHERE CONTACT.ADDRESS_TX Is Null"), false}},
        {9, {kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 1"), false}},
        {10, {kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 2"), false}},
        {11, {kSent + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 3"), false}},
        {12, {kSent + QStringLiteral("AND CONTACT.AB_LIST_CD = 'A'"), false}},
        {13, {kSent + QStringLiteral("AND CONTACT.AB_LIST_CD = 'B'"), false}},
        {14, {kAttending, true}},
        {15, {kAttending + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 1 "), true}},
        {16, {kAttending + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 2 "), true}},
        {17, {kAttending + QStringLiteral("AND CONTACT.FRIEND_OF_CD = 3 "), true}},
        {18, {kAttending + QStringLiteral("AND CONTACT.AB_LIST_CD = 'A' "), true}},
        {19, {kAttending + QStringLiteral("AND CONTACT.AB_LIST_CD = 'B' "), true}},
        {20, {kSent + QStringLiteral("AND OCCASION_TO_CONTACT.ATTENDING_FG = 'N'"), false}},
        {21, {QStringLiteral("WHERE OCCASION_TO_CONTACT.DINING_TABLE_ID Is Not Null "), true}},
        {22, {kAttending + QStringLiteral("AND OCCASION_TO_CONTACT.DINING_TABLE_ID Is Null "), true}},
        {23, {QStringLiteral("WHERE CONTACT.ROLE_ID Is Not Null"), false}},
        {24, {QStringLiteral("WHERE CONTACT.OUT_OF_TOWNER_FG = 'N'"), false}},
        {25, {QStringLiteral("WHERE CONTACT.OUT_OF_TOWNER_FG = 'Y'"), false}},
        {26, {kSent + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'N'"), false}},
        {27, {kSent + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'Y'"), false}},
        {28, {kAttending + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'N'"), false}},
        {29, {kAttending + QStringLiteral("AND CONTACT.OUT_OF_TOWNER_FG = 'Y'"), false}},
        {30, {kAttending + QStringLiteral("AND OCCASION_TO_CONTACT.FLIGHT_ID Is Null"), false}},
        {31, {kAttending + QStringLiteral("AND OCCASION_TO_CONTACT.FLIGHT_ID Is Not Null"), false}},
        {32, {kAttending + QStringLiteral("AND OCCASION_TO_CONTACT.HOTEL_ID Is Null"), false}},
        {33, {kAttending + QStringLiteral("AND OCCASION_TO_CONTACT.HOTEL_ID Is Not Null"), false}},
        {35, {QStringLiteral("WHERE CONTACT.GENDER_FG = 'M'"), false}},
        {36, {QStringLiteral("WHERE CONTACT.GENDER_FG = 'F'"), false}},
        {41, {QStringLiteral("WHERE CONTACT.CHILD_FG = 'N'"), false}},
        {42, {QStringLiteral("WHERE CONTACT.CHILD_FG = 'Y'"), false}},
        {999, {kAttending + QStringLiteral("AND OCCASION_TO_CONTACT.MEAL_ID Is Null "), true}},
    };
    return filters;
}

// The planner writes the occasion last open into its settings; only a whole number is a key.
QString OccasionLastOpen()
{
    // The key goes into the SQL without quotes, so anything but digits is turned into an empty
    // string, which OpenRecord takes as no occasion: " 12 " gives 12, while "12a" and "-1" give
    // nothing.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString occasion = gApp().OCCASION_ID().trimmed();
    return digits.match(occasion).hasMatch() ? occasion : QString();
}

} // namespace

// INVITE_ID, ATTENDING_FG, MEAL_ID, DINING_TABLE_ID and SORT_ORDER_NB are Joined here although
// clsCONTACT has them as Column: in this database they belong to OCCASION_TO_CONTACT and not to
// the contact's own row. FRIEND_OF_CD goes into the text field mFriendOfText, as it does there.
const RecordLayout<clsCONTACT_GLD>& clsCONTACT_GLD::Layout() const
{
    using C = clsCONTACT_GLD;
    static const RecordLayout<C> layout{
        QStringLiteral("CONTACT"),
        {Column(QStringLiteral("CONTACT_ID"), &C::CONTACT_ID),
         Column(QStringLiteral("TITLE_TX"), &C::TITLE_TX),
         Column(QStringLiteral("FIRST_NM"), &C::FIRST_NM),
         Column(QStringLiteral("MIDDLE_NM"), &C::MIDDLE_NM),
         Column(QStringLiteral("LAST_NM"), &C::LAST_NM),
         Column(QStringLiteral("SUFFIX_TX"), &C::SUFFIX_TX),
         Column(QStringLiteral("NICK_NM"), &C::NICK_NM),
         Column(QStringLiteral("ADDRESS_TX"), &C::ADDRESS_TX),
         Column(QStringLiteral("PHONE_TX"), &C::PHONE_TX),
         Column(QStringLiteral("EMAIL_TX"), &C::EMAIL_TX),
         Column(QStringLiteral("FRIEND_OF_CD"), &C::mFriendOfText),
         Column(QStringLiteral("AB_LIST_CD"), &C::AB_LIST_CD),
         Column(QStringLiteral("ROLE_ID"), &C::ROLE_ID),
         Joined(QStringLiteral("ROLE_TX"), &C::ROLE_TX),
         Column(QStringLiteral("GUEST_OF_ID"), &C::GUEST_OF_ID),
         Joined(QStringLiteral("GUEST_OF_FIRST_NM"), &C::GUEST_OF_FIRST_NM),
         Joined(QStringLiteral("GUEST_OF_LAST_NM"), &C::GUEST_OF_LAST_NM),
         Column(QStringLiteral("OUT_OF_TOWNER_FG"), &C::OUT_OF_TOWNER_FG),
         Column(QStringLiteral("NOTES_TX"), &C::NOTES_TX),
         Joined(QStringLiteral("INVITE_ID"), &C::INVITE_ID),
         Joined(QStringLiteral("INVITE_RSVP_ID"), &C::INVITE_RSVP_ID),
         Joined(QStringLiteral("DISPLAY_AS_TX"), &C::DISPLAY_AS_TX),
         Joined(QStringLiteral("OUTER_ENVELOPE_TX"), &C::OUTER_ENVELOPE_TX),
         Joined(QStringLiteral("INNER_ENVELOPE_TX"), &C::INNER_ENVELOPE_TX),
         Joined(QStringLiteral("INVITE_SENT_FG"), &C::INVITE_SENT_FG),
         Joined(QStringLiteral("RSVP_RECEIVED_FG"), &C::RSVP_RECEIVED_FG),
         Joined(QStringLiteral("PRIMARY_CONTACT_FG"), &C::PRIMARY_CONTACT_FG),
         Joined(QStringLiteral("ATTENDING_FG"), &C::ATTENDING_FG),
         Joined(QStringLiteral("DINING_TABLE_ID"), &C::DINING_TABLE_ID),
         Joined(QStringLiteral("DINING_TABLE_NB"), &C::DINING_TABLE_NB),
         Joined(QStringLiteral("DINING_TABLE_NM"), &C::DINING_TABLE_NM),
         Joined(QStringLiteral("MEAL_ID"), &C::MEAL_ID),
         Joined(QStringLiteral("MEAL_TX"), &C::MEAL_TX),
         Joined(QStringLiteral("FLIGHT_ID"), &C::FLIGHT_ID),
         Joined(QStringLiteral("FLIGHT_NB"), &C::FLIGHT_NB),
         Joined(QStringLiteral("FLIGHT_NM"), &C::FLIGHT_NM),
         Joined(QStringLiteral("DEPARTS_AIRPORT_NM"), &C::DEPARTS_AIRPORT_NM),
         Joined(QStringLiteral("DEPARTS_DT"), &C::DEPARTS_DT),
         Joined(QStringLiteral("ARRIVES_AIRPORT_NM"), &C::ARRIVES_AIRPORT_NM),
         Joined(QStringLiteral("ARRIVES_DT"), &C::ARRIVES_DT),
         Joined(QStringLiteral("HOTEL_ID"), &C::HOTEL_ID),
         Joined(QStringLiteral("HOTEL_NB"), &C::HOTEL_NB),
         Joined(QStringLiteral("HOTEL_NM"), &C::HOTEL_NM),
         Joined(QStringLiteral("SORT_ORDER_NB"), &C::SORT_ORDER_NB)},
        kSelect};
    return layout;
}

// Works from the number, so it has a meaning only after FinishRead; 0 or any other code gives an
// empty text.
QString clsCONTACT_GLD::FRIEND_OF_TX() const
{
    switch (FRIEND_OF_CD) {
    case 1: return QStringLiteral("Bride");
    case 2: return QStringLiteral("Groom");
    case 3: return QStringLiteral("Both of us");
    default: return QString();
    }
}

// Anything but a capital "Y" counts as No, an empty field included.
QString clsCONTACT_GLD::OUT_OF_TOWNER_FG_Text() const
{
    return OUT_OF_TOWNER_FG == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The same rule as the text form, as 1 or 0.
qint16 clsCONTACT_GLD::OUT_OF_TOWNER_FG_VALUE() const
{
    return OUT_OF_TOWNER_FG == QLatin1String("Y") ? 1 : 0;
}

// Any value other than 0 is stored as "Y", so -1 reads back as 1. Only this object changes;
// nothing is written to the database here.
void clsCONTACT_GLD::SetOUT_OF_TOWNER_FG_VALUE(qint16 rsOUT_OF_TOWNER_FG_VALUE)
{
    OUT_OF_TOWNER_FG = rsOUT_OF_TOWNER_FG_VALUE != 0 ? QStringLiteral("Y") : QStringLiteral("N");
}

// The last parameter has no name because it is ignored: the order is fixed by OrderByClause,
// whatever the caller passes.
Collection<clsCONTACT_GLD> clsCONTACT_GLD::OpenRecords(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                                                       bool rbEXCLUDE_BRIDE_AND_GROOM, const QString&) const
{
    Collection<clsCONTACT_GLD> contacts;
    const bool ok = EachRecord(e, rsOCCASION_ID, rsCUSTOM_WHERE, rbEXCLUDE_BRIDE_AND_GROOM,
                               [&](const clsCONTACT_GLD& contact) { contacts.Add(contact); });
    // After an error the contacts already collected are thrown away, so that part of a list is not
    // taken for the whole. An empty result can therefore also mean an error; EachRecord tells the
    // two apart.
    return ok ? contacts : Collection<clsCONTACT_GLD>();
}

bool clsCONTACT_GLD::EachRecord(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                                bool rbEXCLUDE_BRIDE_AND_GROOM, const std::function<void(const clsCONTACT_GLD&)>& reader) const
{
    // The condition ends in the bare occasion number, so the space before the order must stay.
    const QString sql = kSelect + WhereClause(e, rsOCCASION_ID, rsCUSTOM_WHERE, rbEXCLUDE_BRIDE_AND_GROOM)
                        + QLatin1Char(' ') + OrderByClause();
    return EachFinished<clsCONTACT_GLD>([&](const auto& each) { return EachRecordFrom(sql, each); }, reader);
}

// Keeps the join to OCCASION_TO_CONTACT, which holds both the occasion and the attendance the
// conditions ask for. Roles, tables, meals, flights and hotels are not joined, so a custom
// condition may use their keys but not their names.
int clsCONTACT_GLD::Total(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                          bool rbEXCLUDE_BRIDE_AND_GROOM) const
{
    return CountFrom(QStringLiteral("SELECT COUNT(*) FROM CONTACT INNER JOIN (OCCASION_TO_CONTACT ") + InviteJoinType(e)
                     + QStringLiteral(" INVITE ON INVITE.INVITE_ID = OCCASION_TO_CONTACT.INVITE_ID) ON "
                                      "CONTACT.CONTACT_ID = OCCASION_TO_CONTACT.CONTACT_ID ")
                     + WhereClause(e, rsOCCASION_ID, rsCUSTOM_WHERE, rbEXCLUDE_BRIDE_AND_GROOM));
}

// Fills this object with the contact as it stands in one occasion. A contact who exists but does
// not belong to that occasion is not found, because kSelect starts from the pairs of both.
void clsCONTACT_GLD::OpenRecord(const QString& rsCONTACT_ID, const QString& rsROLE_ID, const QString& rsEMAIL_TX,
                                const QString& rsGUEST_OF_ID, const QString& rsOCCASION_ID)
{
    const QString where = KeyCondition(rsCONTACT_ID, rsROLE_ID, rsEMAIL_TX, rsGUEST_OF_ID);
    // Without an occasion there is nobody to find: a lookup per gift must not fail row after row.
    const QString occasion = rsOCCASION_ID.isEmpty() ? OccasionLastOpen() : rsOCCASION_ID;
    // Returning here leaves the fields as they were. An empty occasion would otherwise end the SQL
    // in "OCCASION_ID = " and fail.
    if (where.isEmpty() || occasion.isEmpty())
        return;
    // The occasion is added with AND, so the key condition has to bring the WHERE.
    if (OpenRecordFrom(kSelect + where + QStringLiteral(" AND OCCASION_TO_CONTACT.OCCASION_ID = ") + occasion))
        FinishRead(FRIEND_OF_CD);
}

// For filter 15, occasion 7 and the couple left out, the parts are "WHERE
// OCCASION_TO_CONTACT.ATTENDING_FG = 'Y' AND CONTACT.FRIEND_OF_CD = 1", then kNotTheCouple, then
// "AND OCCASION_TO_CONTACT.OCCASION_ID = 7". The occasion is not optional: an empty one leaves the
// comparison without a value.
QString clsCONTACT_GLD::WhereClause(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                                    bool rbEXCLUDE_BRIDE_AND_GROOM)
{
    const QString notTheCouple = rbEXCLUDE_BRIDE_AND_GROOM ? kNotTheCouple : QString();
    QString condition;
    if (!rsCUSTOM_WHERE.isEmpty()) {
        // A custom condition obeys the couple rule whatever e is. Since more is added with AND, a
        // condition containing OR has to come in its own brackets.
        condition = QStringLiteral("WHERE ") + rsCUSTOM_WHERE + QLatin1Char(' ') + notTheCouple;
    } else if (Filters().contains(e)) {
        // value returns the pair by value; binding it to a const reference keeps it alive until
        // the end of this block.
        const auto& [text, leavesOutTheCouple] = Filters().value(e);
        // For an entry marked false the caller's wish is ignored: filter 23 lists the couple among
        // the other roles either way.
        condition = text + (leavesOutTheCouple ? notTheCouple : QString());
    }
    // A number without an entry, such as 0, leaves the condition empty, so the occasion opens the
    // WHERE itself and the whole occasion is listed, the couple included even when asked to be
    // left out.
    return condition + (condition.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND"))
           + QStringLiteral(" OCCASION_TO_CONTACT.OCCASION_ID = ") + rsOCCASION_ID;
}

QString clsCONTACT_GLD::OrderByClause()
{
    return QStringLiteral(" ORDER BY CONTACT.LAST_NM, CONTACT.FIRST_NM, CONTACT.MIDDLE_NM");
}

// The numbers listed are the filters that require a sent invitation, where an inner join loses
// nobody the condition would keep. Any other number gets the left join, the reverse of clsCONTACT,
// where an unlisted number gets the inner one; filter 7 depends on it to count contacts without an
// invitation.
QString clsCONTACT_GLD::InviteJoinType(int e)
{
    switch (e) {
    case 6: case 9: case 10: case 11: case 12: case 13: case 20: case 26: case 27:
        return QStringLiteral("INNER JOIN");
    default:
        return QStringLiteral("LEFT JOIN");
    }
}
