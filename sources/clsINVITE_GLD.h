#pragma once
// The invitations (households) of one occasion of the sibling planner's Gilded edition, each
// with the address of the contact that stands for it.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsINVITE_GLD : public clsRecord<clsINVITE_GLD> {
public:
    QString INVITE_ID;
    QString INVITE_RSVP_ID;
    QString DISPLAY_AS_TX;
    QString OUTER_ENVELOPE_TX;
    QString OUTER_ENVELOPE_ADDRESS_TX;
    QString INNER_ENVELOPE_TX;

    // The address on one line: its line breaks become ", ", blanks trimmed at both ends.
    QString OUTER_ENVELOPE_ADDRESS_NO_CRLF() const;
    // Fills this object from the household with the key, whatever its occasion; false when none
    // was read.
    bool OpenRecord(const QString& rsINVITE_ID);
    Collection<clsINVITE_GLD> OpenRecords(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE,
                                          bool OrderByLastName) const;
    // 0 after an error, without a message.
    int Total(int e, const QString& rsOCCASION_ID) const;

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsINVITE_GLD>& Layout() const;

private:
    static QString WhereClause(int e, const QString& rsOCCASION_ID, const QString& rsCUSTOM_WHERE);
};
