#include "designs/clsENVELOPE_DESIGN.h"

bool clsENVELOPE_DESIGN::OpenRecord(const QString& rsENVELOPE_DESIGN_ID)
{
    if (!clsRecord::OpenRecord(rsENVELOPE_DESIGN_ID))
        return false;
    // Fresh objects, so that a style whose row is gone comes up empty, not as the former one.
    RA_FONT_STYLE = clsFONT_STYLE();
    TA_FONT_STYLE = clsFONT_STYLE();
    RA_FONT_STYLE.OpenRecord(RA_FONT_STYLE_ID);
    TA_FONT_STYLE.OpenRecord(TA_FONT_STYLE_ID);
    return true;
}

const RecordLayout<clsENVELOPE_DESIGN>& clsENVELOPE_DESIGN::Layout() const
{
    using D = clsENVELOPE_DESIGN;
    // Only the category is joined: a design whose style row is missing is still listed.
    static const RecordLayout<D> layout{
        "ENVELOPE_DESIGN",
        {Column("ENVELOPE_DESIGN_ID", &D::ENVELOPE_DESIGN_ID), Column("ENVELOPE_DESIGN_NB", &D::ENVELOPE_DESIGN_NB),
         Column("ENVELOPE_DESIGN_DESC", &D::ENVELOPE_DESIGN_DESC), Column("PAPER_WIDTH_NB", &D::PAPER_WIDTH_NB),
         Column("PAPER_HEIGHT_NB", &D::PAPER_HEIGHT_NB), Column("MARGIN_TOP_NB", &D::MARGIN_TOP_NB),
         Column("MARGIN_BOTTOM_NB", &D::MARGIN_BOTTOM_NB), Column("MARGIN_LEFT_NB", &D::MARGIN_LEFT_NB),
         Column("MARGIN_RIGHT_NB", &D::MARGIN_RIGHT_NB), Column("ADDRESS_POSITION_X", &D::ADDRESS_POSITION_X),
         Column("ADDRESS_POSITION_Y", &D::ADDRESS_POSITION_Y),
         Column("ENVELOPE_DESIGN_CATEGORY_ID", &D::ENVELOPE_DESIGN_CATEGORY_ID),
         Joined("ENVELOPE_DESIGN_CATEGORY_TX", &D::ENVELOPE_DESIGN_CATEGORY_TX),
         Column("FAVORITE_FG", &D::FAVORITE_FG, "N"), Column("ALIGNMENT_ID", &D::ALIGNMENT_ID, "0"),
         Column("RA_FONT_STYLE_ID", &D::RA_FONT_STYLE_ID, "1"), Column("TA_FONT_STYLE_ID", &D::TA_FONT_STYLE_ID, "1")},
        "SELECT ENVELOPE_DESIGN.*, ENVELOPE_DESIGN_CATEGORY_DICT.ENVELOPE_DESIGN_CATEGORY_TX "
        "FROM ENVELOPE_DESIGN_CATEGORY_DICT INNER JOIN ENVELOPE_DESIGN "
        "ON ENVELOPE_DESIGN_CATEGORY_DICT.ENVELOPE_DESIGN_CATEGORY_ID = ENVELOPE_DESIGN.ENVELOPE_DESIGN_CATEGORY_ID",
        "ORDER BY ENVELOPE_DESIGN_CATEGORY_DICT.ENVELOPE_DESIGN_CATEGORY_TX, ENVELOPE_DESIGN_NB"};
    return layout;
}
