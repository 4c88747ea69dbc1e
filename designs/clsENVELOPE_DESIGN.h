#pragma once
// An envelope product: its size and margins in inches, where the delivery address goes, its
// category, favourite mark and the styles of the return and delivery addresses; one row of
// ENVELOPE_DESIGN.
#include "core/clsRecord.h"
#include "designs/clsFONT_STYLE.h"

#include <QString>

class clsENVELOPE_DESIGN : public clsRecord<clsENVELOPE_DESIGN> {
public:
    QString ENVELOPE_DESIGN_ID;
    QString ENVELOPE_DESIGN_NB;
    QString ENVELOPE_DESIGN_DESC;
    // Inches as decimal text with a full stop.
    QString PAPER_WIDTH_NB;
    QString PAPER_HEIGHT_NB;
    QString MARGIN_TOP_NB;
    QString MARGIN_BOTTOM_NB;
    QString MARGIN_LEFT_NB;
    QString MARGIN_RIGHT_NB;
    // From the envelope's left and top edges (not the margins) to the delivery address.
    QString ADDRESS_POSITION_X;
    QString ADDRESS_POSITION_Y;
    QString ENVELOPE_DESIGN_CATEGORY_ID;
    QString ENVELOPE_DESIGN_CATEGORY_TX; // joined: read, never written
    QString FAVORITE_FG;
    // "0": the delivery address starts at ADDRESS_POSITION_X; "4": it is centred.
    QString ALIGNMENT_ID;
    QString RA_FONT_STYLE_ID;
    QString TA_FONT_STYLE_ID;
    // The return and delivery (To) address styles as of the last OpenRecord; OpenRecords leaves
    // them empty. Saved only through their own class.
    clsFONT_STYLE RA_FONT_STYLE;
    clsFONT_STYLE TA_FONT_STYLE;

    bool RA_FONT1_BOLD_Boolean() const { return RA_FONT_STYLE.FONT1_BOLD_Boolean(); }
    bool RA_FONT1_ITALIC_Boolean() const { return RA_FONT_STYLE.FONT1_ITALIC_Boolean(); }
    bool RA_FONT1_UNDERLINE_Boolean() const { return RA_FONT_STYLE.FONT1_UNDERLINE_Boolean(); }
    bool RA_FONT2_BOLD_Boolean() const { return RA_FONT_STYLE.FONT2_BOLD_Boolean(); }
    bool RA_FONT2_ITALIC_Boolean() const { return RA_FONT_STYLE.FONT2_ITALIC_Boolean(); }
    bool RA_FONT2_UNDERLINE_Boolean() const { return RA_FONT_STYLE.FONT2_UNDERLINE_Boolean(); }
    bool TA_FONT1_BOLD_Boolean() const { return TA_FONT_STYLE.FONT1_BOLD_Boolean(); }
    bool TA_FONT1_ITALIC_Boolean() const { return TA_FONT_STYLE.FONT1_ITALIC_Boolean(); }
    bool TA_FONT1_UNDERLINE_Boolean() const { return TA_FONT_STYLE.FONT1_UNDERLINE_Boolean(); }
    bool TA_FONT2_BOLD_Boolean() const { return TA_FONT_STYLE.FONT2_BOLD_Boolean(); }
    bool TA_FONT2_ITALIC_Boolean() const { return TA_FONT_STYLE.FONT2_ITALIC_Boolean(); }
    bool TA_FONT2_UNDERLINE_Boolean() const { return TA_FONT_STYLE.FONT2_UNDERLINE_Boolean(); }
    bool FAVORITE_FG_Boolean() const { return FlagIsSet(FAVORITE_FG); }
    void SetFAVORITE_FG_Boolean(bool value) { FAVORITE_FG = FlagText(value); }

    // Fills the design and loads both styles afresh; a key without a row (or whose category is
    // missing) changes nothing and returns false. A missing style row leaves that style empty.
    bool OpenRecord(const QString& rsENVELOPE_DESIGN_ID);

    const RecordLayout<clsENVELOPE_DESIGN>& Layout() const;
};
