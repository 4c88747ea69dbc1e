#pragma once
// The contacts of one occasion of the sibling planner's Gilded edition: the person with what the
// occasion keeps about them (household, attendance, table, meal, flight, hotel).
#include "core/clsRecord.h"
#include "sources/clsContactName.h"
#include "sources/modCommand.h"

class clsCONTACT_GLD : public clsRecord<clsCONTACT_GLD>, public clsContactName {
public:
    QString CONTACT_ID;
    // TITLE_TX, FIRST_NM, MIDDLE_NM, LAST_NM, SUFFIX_TX, NICK_NM, ADDRESS_TX: clsContactName
    QString PHONE_TX;
    QString EMAIL_TX;
    // 1 friend of the bride, 2 of the groom, 3 of both; 0 when the planner stored none.
    int FRIEND_OF_CD = 0;
    QString AB_LIST_CD;
    QString ROLE_ID;
    QString ROLE_TX;
    // GUEST_OF_ID, GUEST_OF_FIRST_NM, GUEST_OF_LAST_NM: clsContactName
    QString OUT_OF_TOWNER_FG;
    QString NOTES_TX;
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
    QString FLIGHT_ID;
    QString FLIGHT_NB;
    QString FLIGHT_NM;
    QString DEPARTS_AIRPORT_NM;
    QString DEPARTS_DT;
    QString ARRIVES_AIRPORT_NM;
    QString ARRIVES_DT;
    QString HOTEL_ID;
    QString HOTEL_NB;
    QString HOTEL_NM;
    QString SORT_ORDER_NB;

    // "Bride", "Groom" or "Both of us"; empty for any other code.
    QString FRIEND_OF_TX() const;
    QString OUT_OF_TOWNER_FG_Text() const;
    qint16 OUT_OF_TOWNER_FG_VALUE() const;
    void SetOUT_OF_TOWNER_FG_VALUE(qint16 rsOUT_OF_TOWNER_FG_VALUE);

    // The occasion's contacts of filter e (or of the caller's condition, without WHERE), by name;
    // rbEXCLUDE_BRIDE_AND_GROOM leaves the couple out of the attendee filters. The order argument
    // is accepted and not used.
    Collection<clsCONTACT_GLD> OpenRecords(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                                           bool rbEXCLUDE_BRIDE_AND_GROOM, const QString& rsCUSTOM_ORDER_BY) const;
    // The same contacts handed to the reader one at a time and not kept; false after an error was
    // shown (the contacts before it were handed over).
    bool EachRecord(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE, bool rbEXCLUDE_BRIDE_AND_GROOM,
                    const std::function<void(const clsCONTACT_GLD&)>& reader) const;
    // 0 after an error, without a message.
    int Total(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE, bool rbEXCLUDE_BRIDE_AND_GROOM) const;
    // Fills this contact from the first row found by the last key given (contact, role, e-mail,
    // host) in an occasion: the one given, else the one last open in the planner. Without a key
    // or an occasion nothing is read.
    void OpenRecord(const QString& rsCONTACT_ID, const QString& rsROLE_ID, const QString& rsEMAIL_TX,
                    const QString& rsGUEST_OF_ID, const QString& rsOCCASION_ID = QString());

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsCONTACT_GLD>& Layout() const;

private:
    static QString WhereClause(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                               bool rbEXCLUDE_BRIDE_AND_GROOM);
    static QString OrderByClause();
    static QString InviteJoinType(int e);
};
