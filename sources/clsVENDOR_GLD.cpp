#include "sources/clsVENDOR_GLD.h"

const RecordLayout<clsVENDOR_GLD>& clsVENDOR_GLD::Layout() const
{
    static const RecordLayout<clsVENDOR_GLD> layout{
        QStringLiteral("VENDOR"),
        {Column(QStringLiteral("VENDOR_ID"), &clsVENDOR_GLD::VENDOR_ID),
         Column(QStringLiteral("VENDOR_NM"), &clsVENDOR_GLD::VENDOR_NM),
         Column(QStringLiteral("ADDRESS_TX"), &clsVENDOR_GLD::ADDRESS_TX),
         Column(QStringLiteral("CONTACT_NM"), &clsVENDOR_GLD::CONTACT_NM),
         Column(QStringLiteral("VENDOR_CATEGORY_ID"), &clsVENDOR_GLD::VENDOR_CATEGORY_ID),
         Joined(QStringLiteral("VENDOR_CATEGORY_TX"), &clsVENDOR_GLD::VENDOR_CATEGORY_TX)},
        QString(),
        QStringLiteral("ORDER BY VENDOR_CATEGORY_DICT.VENDOR_CATEGORY_TX, VENDOR.VENDOR_NM")};
    return layout;
}

QString clsVENDOR_GLD::ADDRESS_TX_NO_CRLF() const
{
    return modGeneral::TrimCrLf(modGeneral::OneLine(ADDRESS_TX));
}

Collection<clsVENDOR_GLD> clsVENDOR_GLD::OpenRecords(const QString& rsOCCASION_ID) const
{
    const QString select = QStringLiteral("SELECT VENDOR.*, VENDOR_CATEGORY_DICT.VENDOR_CATEGORY_TX ");
    QString sql;
    if (rsOCCASION_ID.isEmpty())
        sql = select + QStringLiteral("FROM VENDOR INNER JOIN VENDOR_CATEGORY_DICT ON VENDOR.VENDOR_CATEGORY_ID = "
                                      "VENDOR_CATEGORY_DICT.VENDOR_CATEGORY_ID ");
    else
        sql = select
              + QStringLiteral("FROM (VENDOR_CATEGORY_DICT INNER JOIN VENDOR ON VENDOR_CATEGORY_DICT.VENDOR_CATEGORY_ID = "
                               "VENDOR.VENDOR_CATEGORY_ID) LEFT JOIN OCCASION_TO_VENDOR ON VENDOR.VENDOR_ID = "
                               "OCCASION_TO_VENDOR.VENDOR_ID WHERE OCCASION_TO_VENDOR.OCCASION_ID = ")
              + rsOCCASION_ID + QLatin1Char(' ');
    // The list is all or nothing: after an error no vendor is listed.
    bool failed = false;
    Collection<clsVENDOR_GLD> vendors = RecordsFrom(sql + Layout().orderBy, &failed);
    return failed ? Collection<clsVENDOR_GLD>() : vendors;
}

int clsVENDOR_GLD::TotalByOccasion(const QString& rsOCCASION_ID) const
{
    return CountFrom(QStringLiteral("SELECT COUNT(*) FROM OCCASION_TO_VENDOR WHERE OCCASION_ID = ") + rsOCCASION_ID);
}
