#pragma once
// A label-sheet product: the page, its margins and the grid of labels in inches, its category,
// favourite mark, text alignment and font style; one row of LABEL_DESIGN.
#include "core/clsRecord.h"
#include "designs/clsFONT_STYLE.h"

#include <QString>

class clsLABEL_DESIGN : public clsRecord<clsLABEL_DESIGN> {
public:
    QString LABEL_DESIGN_ID;
    QString LABEL_DESIGN_NB;
    QString LABEL_DESIGN_DESC;
    // Inches as decimal text with a full stop; rows and columns whole numbers.
    QString PAPER_WIDTH_NB;
    QString PAPER_HEIGHT_NB;
    QString MARGIN_TOP_NB;
    QString MARGIN_BOTTOM_NB;
    QString MARGIN_LEFT_NB;
    QString MARGIN_RIGHT_NB;
    QString ROWS_NB;
    QString COLUMNS_NB;
    QString ROW_HEIGHT_NB;
    QString ROW_BUFFER_HEIGHT_NB;
    QString COLUMN_WIDTH_NB;
    QString COLUMN_BUFFER_WIDTH_NB;
    QString LABEL_DESIGN_CATEGORY_ID;
    QString LABEL_DESIGN_CATEGORY_TX; // joined: read, never written
    QString FAVORITE_FG;
    // Alignment code 0 to 8: vertical = code mod 3, horizontal = code div 3.
    QString LABEL_ALIGNMENT_ID;
    QString FONT_STYLE_ID;
    // The style of FONT_STYLE_ID as of the last OpenRecord; saved only through its own class.
    clsFONT_STYLE FONT_STYLE;

    bool FAVORITE_FG_Boolean() const { return FlagIsSet(FAVORITE_FG); }
    void SetFAVORITE_FG_Boolean(bool value) { FAVORITE_FG = FlagText(value); }

    // Fills the design and opens its style; a key without a row (or whose category or style is
    // missing) changes nothing and returns false.
    bool OpenRecord(const QString& rsLABEL_DESIGN_ID);
    // Every listed design, by category text and product number, each with its style opened.
    Collection<clsLABEL_DESIGN> OpenRecords() const;

    const RecordLayout<clsLABEL_DESIGN>& Layout() const;
};
