#pragma once
// A label-sheet product: the page, its margins and the grid of labels in inches, its category,
// favourite mark, text alignment and font style; one row of LABEL_DESIGN.
#include "designs/clsSHEET_DESIGN.h"

#include <QString>

class clsLABEL_DESIGN : public clsSHEET_DESIGN<clsLABEL_DESIGN> {
public:
    QString LABEL_DESIGN_ID;
    QString LABEL_DESIGN_NB;
    QString LABEL_DESIGN_DESC;
    QString LABEL_DESIGN_CATEGORY_ID;
    QString LABEL_DESIGN_CATEGORY_TX; // joined: read, never written

    const RecordLayout<clsLABEL_DESIGN>& Layout() const;
};
