/*
 * Builds the shared tent-card query text and probes for its table by running a query.
 */
#include "sources/modTentCard.h"

#include "core/clsDB.h"

namespace modTentCard {

const QString kSelect = QStringLiteral(
    "SELECT TENTCARD.*, DINING_TABLE.DINING_TABLE_NB, DINING_TABLE.DINING_TABLE_NM FROM DINING_TABLE INNER JOIN "
    "TENTCARD ON DINING_TABLE.DINING_TABLE_ID = TENTCARD.DINING_TABLE_ID ");
// No leading blank: a WHERE text put before it must end in one.
const QString kOrderBy = QStringLiteral("ORDER BY DINING_TABLE.DINING_TABLE_NB, TENTCARD.TENTCARD_SORT_TX");

bool TablesExists(clsDB& db)
{
    try {
        db.Execute(QStringLiteral("SELECT * FROM TENTCARD"));
        return true;
    } catch (const std::exception&) {
        // Any std::exception counts as a missing table, whatever its cause.
        return false;
    }
}

} // namespace modTentCard
