#pragma once
// The gifts of one occasion of the sibling planner's Gilded edition, each with its giver's name
// and address, so that thank-you notes can be addressed.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsGIFT_GLD : public clsRecord<clsGIFT_GLD> {
public:
    QString GIFT_ID;
    QString OCCASION_ID;
    QString OCCASION_TX;
    QString INVITE_ID;
    QString CONTACT_ID;
    QString GIFT_TX;
    QString THANK_YOU_SENT_FG;
    // The giver: the gift's contact in the gift's occasion, else its household; empty when
    // neither is found.
    QString GIFT_GIVER_NM;
    QString OUTER_ENVELOPE_TX;
    QString OUTER_ENVELOPE_ADDRESS_TX;

    // The giver's address with its line breaks made ", ", blanks trimmed.
    QString OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF() const;
    // The occasion's gifts of filter e (1 thank-you note sent, 2 not sent, else all) or of a
    // whole clause of the caller's (beginning with WHERE), in the order they were recorded.
    Collection<clsGIFT_GLD> OpenRecords(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE) const;
    // 0 after an error, without a message.
    int Total(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE) const;

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsGIFT_GLD>& Layout() const;

private:
    static QString WhereClause(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE);
};
