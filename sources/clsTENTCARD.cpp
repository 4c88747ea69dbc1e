#include "sources/clsTENTCARD.h"

#include "sources/modTentCard.h"

const RecordLayout<clsTENTCARD>& clsTENTCARD::Layout() const
{
    static const RecordLayout<clsTENTCARD> layout{
        QStringLiteral("TENTCARD"),
        {Column(QStringLiteral("TENTCARD_ID"), &clsTENTCARD::TENTCARD_ID),
         Column(QStringLiteral("TENTCARD_TX"), &clsTENTCARD::TENTCARD_TX),
         Column(QStringLiteral("TENTCARD_SORT_TX"), &clsTENTCARD::TENTCARD_SORT_TX),
         Column(QStringLiteral("DINING_TABLE_ID"), &clsTENTCARD::DINING_TABLE_ID),
         Joined(QStringLiteral("DINING_TABLE_NB"), &clsTENTCARD::DINING_TABLE_NB),
         Joined(QStringLiteral("DINING_TABLE_NM"), &clsTENTCARD::DINING_TABLE_NM)},
        modTentCard::kSelect,
        modTentCard::kOrderBy};
    return layout;
}

bool clsTENTCARD::TablesExists() const
{
    return modTentCard::TablesExists(DB());
}
