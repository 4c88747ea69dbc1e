#include "designs/clsLABEL_DESIGN.h"

bool clsLABEL_DESIGN::OpenRecord(const QString& rsLABEL_DESIGN_ID)
{
    if (!clsRecord::OpenRecord(rsLABEL_DESIGN_ID))
        return false;
    FONT_STYLE.OpenRecord(FONT_STYLE_ID);
    return true;
}

Collection<clsLABEL_DESIGN> clsLABEL_DESIGN::OpenRecords() const
{
    Collection<clsLABEL_DESIGN> designs = clsRecord::OpenRecords();
    for (clsLABEL_DESIGN& design : designs)
        design.FONT_STYLE.OpenRecord(design.FONT_STYLE_ID);
    return designs;
}

const RecordLayout<clsLABEL_DESIGN>& clsLABEL_DESIGN::Layout() const
{
    using D = clsLABEL_DESIGN;
    // Joined flat: a design whose category or style row is missing is neither opened nor listed.
    static const RecordLayout<D> layout{
        "LABEL_DESIGN",
        {Column("LABEL_DESIGN_ID", &D::LABEL_DESIGN_ID), Column("LABEL_DESIGN_NB", &D::LABEL_DESIGN_NB),
         Column("LABEL_DESIGN_DESC", &D::LABEL_DESIGN_DESC), Column("PAPER_WIDTH_NB", &D::PAPER_WIDTH_NB),
         Column("PAPER_HEIGHT_NB", &D::PAPER_HEIGHT_NB), Column("MARGIN_TOP_NB", &D::MARGIN_TOP_NB),
         Column("MARGIN_BOTTOM_NB", &D::MARGIN_BOTTOM_NB), Column("MARGIN_LEFT_NB", &D::MARGIN_LEFT_NB),
         Column("MARGIN_RIGHT_NB", &D::MARGIN_RIGHT_NB), Column("ROWS_NB", &D::ROWS_NB),
         Column("COLUMNS_NB", &D::COLUMNS_NB), Column("ROW_HEIGHT_NB", &D::ROW_HEIGHT_NB),
         Column("ROW_BUFFER_HEIGHT_NB", &D::ROW_BUFFER_HEIGHT_NB), Column("COLUMN_WIDTH_NB", &D::COLUMN_WIDTH_NB),
         Column("COLUMN_BUFFER_WIDTH_NB", &D::COLUMN_BUFFER_WIDTH_NB),
         Column("LABEL_DESIGN_CATEGORY_ID", &D::LABEL_DESIGN_CATEGORY_ID),
         Joined("LABEL_DESIGN_CATEGORY_TX", &D::LABEL_DESIGN_CATEGORY_TX), Column("FAVORITE_FG", &D::FAVORITE_FG, "N"),
         Column("LABEL_ALIGNMENT_ID", &D::LABEL_ALIGNMENT_ID, "1"), Column("FONT_STYLE_ID", &D::FONT_STYLE_ID, "1")},
        "SELECT LABEL_DESIGN.*, LABEL_DESIGN_CATEGORY_DICT.LABEL_DESIGN_CATEGORY_TX "
        "FROM LABEL_DESIGN_CATEGORY_DICT INNER JOIN LABEL_DESIGN "
        "ON LABEL_DESIGN_CATEGORY_DICT.LABEL_DESIGN_CATEGORY_ID = LABEL_DESIGN.LABEL_DESIGN_CATEGORY_ID "
        "INNER JOIN FONT_STYLE ON FONT_STYLE.FONT_STYLE_ID = LABEL_DESIGN.FONT_STYLE_ID",
        "ORDER BY LABEL_DESIGN_CATEGORY_DICT.LABEL_DESIGN_CATEGORY_TX, LABEL_DESIGN_NB"};
    return layout;
}
