#include "sources/clsTENTCARD_GLD.h"

#include "sources/modTentCard.h"

const RecordLayout<clsTENTCARD_GLD>& clsTENTCARD_GLD::Layout() const
{
    static const RecordLayout<clsTENTCARD_GLD> layout{
        QStringLiteral("TENTCARD"),
        {Column(QStringLiteral("TENTCARD_ID"), &clsTENTCARD_GLD::TENTCARD_ID),
         Column(QStringLiteral("TENTCARD_TX"), &clsTENTCARD_GLD::TENTCARD_TX),
         Column(QStringLiteral("TENTCARD_SORT_TX"), &clsTENTCARD_GLD::TENTCARD_SORT_TX),
         Column(QStringLiteral("DINING_TABLE_ID"), &clsTENTCARD_GLD::DINING_TABLE_ID),
         Joined(QStringLiteral("DINING_TABLE_NB"), &clsTENTCARD_GLD::DINING_TABLE_NB),
         Joined(QStringLiteral("DINING_TABLE_NM"), &clsTENTCARD_GLD::DINING_TABLE_NM)},
        modTentCard::kSelect,
        modTentCard::kOrderBy};
    return layout;
}

Collection<clsTENTCARD_GLD> clsTENTCARD_GLD::OpenRecords(const QString& rsOCCASION_ID) const
{
    return RecordsFrom(SelectStatement() + QStringLiteral("WHERE DINING_TABLE.OCCASION_ID = ") + rsOCCASION_ID
                       + QLatin1Char(' ') + Layout().orderBy);
}

bool clsTENTCARD_GLD::TablesExists() const
{
    return modTentCard::TablesExists(DB());
}

int clsTENTCARD_GLD::Total(const QString& rsOCCASION_ID) const
{
    return CountFrom(QStringLiteral("SELECT Count(*) FROM DINING_TABLE INNER JOIN TENTCARD ON DINING_TABLE.DINING_TABLE_ID = "
                                    "TENTCARD.DINING_TABLE_ID WHERE DINING_TABLE.OCCASION_ID = ")
                     + rsOCCASION_ID);
}
