#pragma once
// The vendors (businesses serving the wedding) of the sibling planner's Hearth edition.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsVENDOR : public clsRecord<clsVENDOR> {
public:
    QString VENDOR_ID;
    QString VENDOR_NM;
    QString ADDRESS_TX;
    QString CITY_TX;
    QString STATE_TX;
    QString ZIP_TX;
    QString COUNTRY_TX;
    QString CONTACT_NM;

    QString ADDRESS_TX_NO_CRLF() const;
    // OpenRecords(): every vendor by name; Total(): every vendor.

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsVENDOR>& Layout() const;
};
