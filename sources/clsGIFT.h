#pragma once
// The gifts recorded in the sibling planner's Hearth edition, each with its giver's name and
// address, so that thank-you notes can be addressed.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsGIFT : public clsRecord<clsGIFT> {
public:
    QString GIFT_ID;
    QString EVENT_ID;
    QString EVENT_TX;
    QString INVITE_ID;
    QString CONTACT_ID;
    QString GIFT_TX;
    QString THANK_YOU_SENT_FG;
    QString NOTES_TX;
    // The giver: the gift's contact, else its household; empty when neither is found.
    QString GIFT_GIVER_NM;
    QString OUTER_ENVELOPE_TX;
    QString OUTER_ENVELOPE_ADDRESS_TX;

    // The giver's address with its line breaks made ", ", not trimmed.
    QString OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF() const;
    // Filter e: 1 thank-you note sent, 2 not sent, any other number every gift; a whole clause of
    // the caller's (beginning with WHERE) replaces the filter. By giver.
    Collection<clsGIFT> OpenRecords(int e, const QString& rsCUSTOM_WHERE) const;
    // 0 after an error, without a message.
    int Total(int e, const QString& rsCUSTOM_WHERE) const;

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsGIFT>& Layout() const;

private:
    static QString WhereClause(int e, const QString& rsCUSTOM_WHERE);
};
