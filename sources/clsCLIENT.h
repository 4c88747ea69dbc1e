#pragma once
// The clients of the planner who uses the sibling product's Gilded edition, with their mailing
// and billing addresses, listed by status.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

#include <optional>

class clsCLIENT : public clsRecord<clsCLIENT> {
public:
    QString CLIENT_ID;
    QString CLIENT_NM;
    QString CONTACT_NM;
    QString BILLING_CONTACT_NM;
    QString MAILING_ADDRESS_TX;
    QString BILLING_ADDRESS_TX;
    QString PHONE_TX;
    QString MOBILE_TX;
    QString WORK_TX;
    QString FAX_TX;
    QString EMAIL_TX;
    QString WEB_SITE_TX;
    QString CLIENT_TYPE_ID;
    QString CLIENT_TYPE_TX;
    // 1 active, 2 inactive, 3 lead
    QString CLIENT_STATUS_ID;
    QString CLIENT_STATUS_TX;
    QString NOTES_TX;

    QString MAILING_ADDRESS_TX_NO_CRLF() const;
    QString BILLING_ADDRESS_TX_NO_CRLF() const;
    // The clients of status e (1 to 3; any other number all of them) or of the caller's
    // condition (without WHERE), in the caller's order, which must be given; nothing after an
    // error (shown).
    std::optional<Collection<clsCLIENT>> OpenRecords(int e, const QString& rsCUSTOM_WHERE,
                                                     const QString& rsCUSTOM_ORDER_BY) const;
    // Counts the clients themselves, whether or not their type and status are known; 0 after an
    // error, without a message.
    int Total(int e, const QString& rsCUSTOM_WHERE) const;

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsCLIENT>& Layout() const;

private:
    static QString WhereClause(int e, const QString& rsCUSTOM_WHERE);
};
