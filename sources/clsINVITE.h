#pragma once
// The invitations (households) of the sibling planner's Hearth edition, each with the address of
// the contact that stands for it.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsINVITE : public clsRecord<clsINVITE> {
public:
    QString INVITE_ID;
    QString INVITE_RSVP_ID;
    QString DISPLAY_AS_TX;
    QString OUTER_ENVELOPE_TX;
    QString OUTER_ENVELOPE_ADDRESS_TX;
    QString INNER_ENVELOPE_TX;

    // The address on one line: its line breaks become ", ", blanks trimmed at both ends.
    QString OUTER_ENVELOPE_ADDRESS_TX_NO_CRLF() const;
    // The households of filter e; 0 after an error, which is shown.
    int Total(int e) const;
    // Fills this object from the household with the key; false when none was read (an empty
    // key reads nothing).
    bool OpenRecord(const QString& rsINVITE_ID);
    // The households of filter e, or of a condition of the caller's (without WHERE) that replaces
    // it; by display name, or by reply number.
    Collection<clsINVITE> OpenRecords(int e, bool OrderByLastName, const QString& rsCUSTOM_WHERE) const;

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsINVITE>& Layout() const;

private:
    static QString WhereClause(int e, const QString& rsCUSTOM_WHERE);
};
