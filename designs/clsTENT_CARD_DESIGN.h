#pragma once
// A tent-card sheet product: laid out like a label sheet, printed upright or in landscape; one row
// of TENT_CARD_DESIGN.
#include "designs/clsSHEET_DESIGN.h"

#include <QString>

class clsTENT_CARD_DESIGN : public clsSHEET_DESIGN<clsTENT_CARD_DESIGN> {
public:
    QString TENT_CARD_DESIGN_ID;
    QString TENT_CARD_DESIGN_NB;
    QString TENT_CARD_DESIGN_DESC;
    QString TENT_CARD_DESIGN_CATEGORY_ID;
    QString TENT_CARD_DESIGN_CATEGORY_TX; // joined: read, never written
    QString LANDSCAPE_FG;

    bool LANDSCAPE_FG_Boolean() const { return FlagIsSet(LANDSCAPE_FG); }
    void SetLANDSCAPE_FG_Boolean(bool value) { LANDSCAPE_FG = FlagText(value); }
    // Columns times rows, each made whole (halves to even); a count that is not a number raises
    // QbError.
    int TENT_CARDS_PER_PAGE() const;

    const RecordLayout<clsTENT_CARD_DESIGN>& Layout() const;
};
