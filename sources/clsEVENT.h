#pragma once
// The events of the wedding in the sibling planner's Hearth edition.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsEVENT : public clsRecord<clsEVENT> {
public:
    QString EVENT_ID;
    QString EVENT_TX;
    QString EVENT_DT;
    QString ADDRESS_TX;
    QString CITY_TX;
    QString STATE_TX;
    QString ZIP_TX;
    QString COUNTRY_TX;
    QString CONTACT_NM;
    QString PHONE_TX;
    QString FAX_TX;
    QString EMAIL_TX;
    QString WEB_SITE_TX;
    QString NOTES_TX;

    // Every event by date, or those on one calendar day whatever their time; a date that cannot
    // be read as one finds no event.
    Collection<clsEVENT> OpenRecords(const QString& rsEVENT_DT) const;

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsEVENT>& Layout() const;
};
