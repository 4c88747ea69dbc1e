#include "sources/clsEVENT.h"

#include "core/modJetSQL.h"

#include <QDate>

const RecordLayout<clsEVENT>& clsEVENT::Layout() const
{
    static const RecordLayout<clsEVENT> layout{
        QStringLiteral("EVENT"),
        {Column(QStringLiteral("EVENT_ID"), &clsEVENT::EVENT_ID),
         Column(QStringLiteral("EVENT_TX"), &clsEVENT::EVENT_TX),
         Column(QStringLiteral("EVENT_DT"), &clsEVENT::EVENT_DT),
         Column(QStringLiteral("ADDRESS_TX"), &clsEVENT::ADDRESS_TX),
         Column(QStringLiteral("CITY_TX"), &clsEVENT::CITY_TX),
         Column(QStringLiteral("STATE_TX"), &clsEVENT::STATE_TX),
         Column(QStringLiteral("ZIP_TX"), &clsEVENT::ZIP_TX),
         Column(QStringLiteral("COUNTRY_TX"), &clsEVENT::COUNTRY_TX),
         Column(QStringLiteral("CONTACT_NM"), &clsEVENT::CONTACT_NM),
         Column(QStringLiteral("PHONE_TX"), &clsEVENT::PHONE_TX),
         Column(QStringLiteral("FAX_TX"), &clsEVENT::FAX_TX),
         Column(QStringLiteral("EMAIL_TX"), &clsEVENT::EMAIL_TX),
         Column(QStringLiteral("WEB_SITE_TX"), &clsEVENT::WEB_SITE_TX),
         Column(QStringLiteral("NOTES_TX"), &clsEVENT::NOTES_TX)},
        QString(),
        // The planner has stored dates in more than one text form: they are compared and ordered
        // as dates, never as texts.
        QStringLiteral("ORDER BY Format(EVENT_DT, 'yyyy-mm-dd hh:nn:ss')")};
    return layout;
}

Collection<clsEVENT> clsEVENT::OpenRecords(const QString& rsEVENT_DT) const
{
    if (rsEVENT_DT.isEmpty())
        return clsRecord::OpenRecords();
    // The day the caller names, read as the database reads a date; the text itself never
    // reaches the statement.
    const QDate day = QDate::fromString(modJetSQL::FormatDate(rsEVENT_DT, QStringLiteral("yyyy-mm-dd")), Qt::ISODate);
    if (!day.isValid())
        return {};
    return RecordsFrom(SelectStatement() + QStringLiteral(" WHERE Format(EVENT_DT, 'yyyy-mm-dd') = ")
                       + modGeneral::SQLQuote(day.toString(Qt::ISODate)) + QLatin1Char(' ') + Layout().orderBy);
}
