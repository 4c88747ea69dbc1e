#include "designs/clsTENT_CARD_DESIGN.h"

#include "core/modNumber.h"

int clsTENT_CARD_DESIGN::TENT_CARDS_PER_PAGE() const
{
    const int columns = modNumber::WholeValue(modNumber::NumberValue(COLUMNS_NB));
    const int rows = modNumber::WholeValue(modNumber::NumberValue(ROWS_NB));
    return modNumber::WholeValue(static_cast<double>(columns) * rows);
}

bool clsTENT_CARD_DESIGN::OpenRecord(const QString& rsTENT_CARD_DESIGN_ID)
{
    if (!clsRecord::OpenRecord(rsTENT_CARD_DESIGN_ID))
        return false;
    FONT_STYLE.OpenRecord(FONT_STYLE_ID);
    return true;
}

Collection<clsTENT_CARD_DESIGN> clsTENT_CARD_DESIGN::OpenRecords() const
{
    Collection<clsTENT_CARD_DESIGN> designs = clsRecord::OpenRecords();
    for (clsTENT_CARD_DESIGN& design : designs)
        design.FONT_STYLE.OpenRecord(design.FONT_STYLE_ID);
    return designs;
}

const RecordLayout<clsTENT_CARD_DESIGN>& clsTENT_CARD_DESIGN::Layout() const
{
    using D = clsTENT_CARD_DESIGN;
    // Joined flat: a design whose category or style row is missing is neither opened nor listed.
    static const RecordLayout<D> layout{
        "TENT_CARD_DESIGN",
        {Column("TENT_CARD_DESIGN_ID", &D::TENT_CARD_DESIGN_ID), Column("TENT_CARD_DESIGN_NB", &D::TENT_CARD_DESIGN_NB),
         Column("TENT_CARD_DESIGN_DESC", &D::TENT_CARD_DESIGN_DESC), Column("PAPER_WIDTH_NB", &D::PAPER_WIDTH_NB),
         Column("PAPER_HEIGHT_NB", &D::PAPER_HEIGHT_NB), Column("MARGIN_TOP_NB", &D::MARGIN_TOP_NB),
         Column("MARGIN_BOTTOM_NB", &D::MARGIN_BOTTOM_NB), Column("MARGIN_LEFT_NB", &D::MARGIN_LEFT_NB),
         Column("MARGIN_RIGHT_NB", &D::MARGIN_RIGHT_NB), Column("ROWS_NB", &D::ROWS_NB),
         Column("COLUMNS_NB", &D::COLUMNS_NB), Column("ROW_HEIGHT_NB", &D::ROW_HEIGHT_NB),
         Column("ROW_BUFFER_HEIGHT_NB", &D::ROW_BUFFER_HEIGHT_NB), Column("COLUMN_WIDTH_NB", &D::COLUMN_WIDTH_NB),
         Column("COLUMN_BUFFER_WIDTH_NB", &D::COLUMN_BUFFER_WIDTH_NB),
         Column("TENT_CARD_DESIGN_CATEGORY_ID", &D::TENT_CARD_DESIGN_CATEGORY_ID),
         Joined("TENT_CARD_DESIGN_CATEGORY_TX", &D::TENT_CARD_DESIGN_CATEGORY_TX),
         Column("FAVORITE_FG", &D::FAVORITE_FG, "N"), Column("LABEL_ALIGNMENT_ID", &D::LABEL_ALIGNMENT_ID, "1"),
         Column("FONT_STYLE_ID", &D::FONT_STYLE_ID, "1"), Column("LANDSCAPE_FG", &D::LANDSCAPE_FG)},
        "SELECT TENT_CARD_DESIGN.*, TENT_CARD_DESIGN_CATEGORY_DICT.TENT_CARD_DESIGN_CATEGORY_TX "
        "FROM TENT_CARD_DESIGN_CATEGORY_DICT INNER JOIN TENT_CARD_DESIGN "
        "ON TENT_CARD_DESIGN_CATEGORY_DICT.TENT_CARD_DESIGN_CATEGORY_ID = TENT_CARD_DESIGN.TENT_CARD_DESIGN_CATEGORY_ID "
        "INNER JOIN FONT_STYLE ON FONT_STYLE.FONT_STYLE_ID = TENT_CARD_DESIGN.FONT_STYLE_ID",
        "ORDER BY TENT_CARD_DESIGN_CATEGORY_DICT.TENT_CARD_DESIGN_CATEGORY_TX, TENT_CARD_DESIGN.TENT_CARD_DESIGN_NB"};
    return layout;
}
