#pragma once
// A tent-card sheet product: laid out like a label sheet, printed upright or in landscape; one row
// of TENT_CARD_DESIGN.
#include "core/clsRecord.h"
#include "designs/clsFONT_STYLE.h"

#include <QString>

class clsTENT_CARD_DESIGN : public clsRecord<clsTENT_CARD_DESIGN> {
public:
    QString TENT_CARD_DESIGN_ID;
    QString TENT_CARD_DESIGN_NB;
    QString TENT_CARD_DESIGN_DESC;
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
    QString TENT_CARD_DESIGN_CATEGORY_ID;
    QString TENT_CARD_DESIGN_CATEGORY_TX; // joined: read, never written
    QString FAVORITE_FG;
    // Alignment code 0 to 8, as for labels.
    QString LABEL_ALIGNMENT_ID;
    QString FONT_STYLE_ID;
    QString LANDSCAPE_FG;
    // The style of FONT_STYLE_ID as of the last OpenRecord; saved only through its own class.
    clsFONT_STYLE FONT_STYLE;

    bool FAVORITE_FG_Boolean() const { return FlagIsSet(FAVORITE_FG); }
    void SetFAVORITE_FG_Boolean(bool value) { FAVORITE_FG = FlagText(value); }
    bool LANDSCAPE_FG_Boolean() const { return FlagIsSet(LANDSCAPE_FG); }
    void SetLANDSCAPE_FG_Boolean(bool value) { LANDSCAPE_FG = FlagText(value); }
    // Columns times rows, each made whole (halves to even); a count that is not a number raises
    // QbError.
    int TENT_CARDS_PER_PAGE() const;

    // Fills the design and opens its style; a key without a row (or whose category or style is
    // missing) changes nothing and returns false.
    bool OpenRecord(const QString& rsTENT_CARD_DESIGN_ID);
    // Every listed design, by category text and product number, each with its style opened.
    Collection<clsTENT_CARD_DESIGN> OpenRecords() const;

    const RecordLayout<clsTENT_CARD_DESIGN>& Layout() const;
};
