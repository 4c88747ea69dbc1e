#pragma once
// The contacts of the sibling planner's Hearth edition, with their household, table, meal, role
// and host, listed by the filters of the Contacts and Attendees branches.
#include "core/clsRecord.h"
#include "sources/clsContactName.h"
#include "sources/modCommand.h"

class clsCONTACT : public clsRecord<clsCONTACT>, public clsContactName {
public:
    QString CONTACT_ID;
    // TITLE_TX, FIRST_NM, MIDDLE_NM, LAST_NM, SUFFIX_TX, NICK_NM, ADDRESS_TX: clsContactName
    QString CITY_TX;
    QString STATE_TX;
    QString STATE_FULL_TX; // no column: stays empty
    QString ZIP_TX;
    QString COUNTRY_TX;
    QString PHONE_TX;
    QString EMAIL_TX;
    // 1 friend of the bride, 2 of the groom, 3 of both; 0 when the planner stored none.
    int FRIEND_OF_CD = 0;
    QString AB_LIST_CD;
    QString ROLE_ID;
    QString ROLE_TX;
    QString INVITE_ID;
    QString INVITE_RSVP_ID;
    QString DISPLAY_AS_TX;
    QString OUTER_ENVELOPE_TX;
    QString INNER_ENVELOPE_TX;
    QString INVITE_SENT_FG;
    QString RSVP_RECEIVED_FG;
    QString PRIMARY_CONTACT_FG;
    QString ATTENDING_FG;
    QString DINING_TABLE_ID;
    QString DINING_TABLE_NB;
    QString DINING_TABLE_NM;
    QString MEAL_ID;
    QString MEAL_TX;
    // GUEST_OF_ID, GUEST_OF_FIRST_NM, GUEST_OF_LAST_NM: clsContactName
    QString SORT_ORDER_NB;
    QString OUT_OF_TOWNER_FG;

    // Fills this contact from the first row found by the last key given (contact, role, e-mail,
    // host); without any key nothing is read.
    void OpenRecord(const QString& rsCONTACT_ID, const QString& rsROLE_ID, const QString& rsEMAIL_TX,
                    const QString& rsGUEST_OF_ID);
    // The contacts of filter e, or of a condition of the caller's (without WHERE) that replaces
    // it; ordered by name unless the caller gives the order.
    Collection<clsCONTACT> OpenRecords(int e, const QString& rsCUSTOM_WHERE, const QString& rsCUSTOM_ORDER_BY) const;
    // The same contacts handed to the reader one at a time and not kept; false after an error was
    // shown.
    bool EachRecord(int e, const QString& rsCUSTOM_WHERE, const QString& rsCUSTOM_ORDER_BY,
                    const std::function<void(const clsCONTACT&)>& reader) const;
    int Total(int e, const QString& rsCUSTOM_WHERE) const;

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsCONTACT>& Layout() const;

private:
    static QString InviteJoinType(int e);
    static QString OrderByClause(int e, const QString& rsCUSTOM_ORDER_BY);
    static QString WhereClause(int e, const QString& rsCUSTOM_WHERE);
};
