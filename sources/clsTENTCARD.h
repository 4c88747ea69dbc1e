#pragma once
// The tent cards (name cards on the dining tables) of the sibling planner's Hearth edition, each
// with its table.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsTENTCARD : public clsRecord<clsTENTCARD> {
public:
    QString TENTCARD_ID;
    QString TENTCARD_TX;
    QString TENTCARD_SORT_TX;
    QString DINING_TABLE_ID;
    QString DINING_TABLE_NB;
    QString DINING_TABLE_NM;

    // OpenRecords(): the cards whose table exists, by table number and sort text; Total(): every
    // card.
    // False when the database has no tent cards (older releases of the planner).
    bool TablesExists() const;

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsTENTCARD>& Layout() const;
};
