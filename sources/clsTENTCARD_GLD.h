#pragma once
// The tent cards (name cards on the dining tables) of one occasion of the sibling planner's
// Gilded edition, each with its table.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsTENTCARD_GLD : public clsRecord<clsTENTCARD_GLD> {
public:
    QString TENTCARD_ID;
    QString TENTCARD_TX;
    QString TENTCARD_SORT_TX;
    QString DINING_TABLE_ID;
    QString DINING_TABLE_NB;
    QString DINING_TABLE_NM;

    // The cards of the occasion's tables by table number and sort text.
    Collection<clsTENTCARD_GLD> OpenRecords(const QString& rsOCCASION_ID) const;
    // False when the database has no tent cards (older releases of the planner).
    bool TablesExists() const;
    // The cards OpenRecords lists; 0 after an error.
    int Total(const QString& rsOCCASION_ID) const;

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsTENTCARD_GLD>& Layout() const;
};
