#include "sources/clsVENDOR.h"

const RecordLayout<clsVENDOR>& clsVENDOR::Layout() const
{
    static const RecordLayout<clsVENDOR> layout{
        QStringLiteral("VENDOR"),
        {Column(QStringLiteral("VENDOR_ID"), &clsVENDOR::VENDOR_ID),
         Column(QStringLiteral("VENDOR_NM"), &clsVENDOR::VENDOR_NM),
         Column(QStringLiteral("ADDRESS_TX"), &clsVENDOR::ADDRESS_TX),
         Column(QStringLiteral("CITY_TX"), &clsVENDOR::CITY_TX),
         Column(QStringLiteral("STATE_TX"), &clsVENDOR::STATE_TX),
         Column(QStringLiteral("ZIP_TX"), &clsVENDOR::ZIP_TX),
         Column(QStringLiteral("COUNTRY_TX"), &clsVENDOR::COUNTRY_TX),
         Column(QStringLiteral("CONTACT_NM"), &clsVENDOR::CONTACT_NM)},
        QString(),
        QStringLiteral("ORDER BY VENDOR_NM")};
    return layout;
}

QString clsVENDOR::ADDRESS_TX_NO_CRLF() const
{
    return modGeneral::TrimCrLf(modGeneral::OneLine(ADDRESS_TX));
}
