#pragma once
// The vendors of the sibling planner's Gilded edition with their category: the whole master list,
// or those booked for one occasion.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsVENDOR_GLD : public clsRecord<clsVENDOR_GLD> {
public:
    QString VENDOR_ID;
    QString VENDOR_NM;
    QString ADDRESS_TX;
    QString CONTACT_NM;
    QString VENDOR_CATEGORY_ID;
    QString VENDOR_CATEGORY_TX;

    QString ADDRESS_TX_NO_CRLF() const;
    // By category and name: every vendor with a known category (occasion empty), or one row per
    // booking for the occasion. Empty after an error (shown).
    Collection<clsVENDOR_GLD> OpenRecords(const QString& rsOCCASION_ID) const;
    // Total(): every vendor of the master list.
    // The occasion's bookings; 0 after an error.
    int TotalByOccasion(const QString& rsOCCASION_ID) const;

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsVENDOR_GLD>& Layout() const;
};
