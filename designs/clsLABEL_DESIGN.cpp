#include "designs/clsLABEL_DESIGN.h"

const RecordLayout<clsLABEL_DESIGN>& clsLABEL_DESIGN::Layout() const
{
    using D = clsLABEL_DESIGN;
    // Joined flat: a design whose category or style row is missing is neither opened nor listed.
    static const RecordLayout<D> layout{
        "LABEL_DESIGN",
        SheetFields({Column("LABEL_DESIGN_ID", &D::LABEL_DESIGN_ID), Column("LABEL_DESIGN_NB", &D::LABEL_DESIGN_NB),
                     Column("LABEL_DESIGN_DESC", &D::LABEL_DESIGN_DESC)},
                    {Column("LABEL_DESIGN_CATEGORY_ID", &D::LABEL_DESIGN_CATEGORY_ID),
                     Joined("LABEL_DESIGN_CATEGORY_TX", &D::LABEL_DESIGN_CATEGORY_TX)}),
        "SELECT LABEL_DESIGN.*, LABEL_DESIGN_CATEGORY_DICT.LABEL_DESIGN_CATEGORY_TX "
        "FROM LABEL_DESIGN_CATEGORY_DICT INNER JOIN LABEL_DESIGN "
        "ON LABEL_DESIGN_CATEGORY_DICT.LABEL_DESIGN_CATEGORY_ID = LABEL_DESIGN.LABEL_DESIGN_CATEGORY_ID "
        "INNER JOIN FONT_STYLE ON FONT_STYLE.FONT_STYLE_ID = LABEL_DESIGN.FONT_STYLE_ID",
        "ORDER BY LABEL_DESIGN_CATEGORY_DICT.LABEL_DESIGN_CATEGORY_TX, LABEL_DESIGN_NB"};
    return layout;
}
