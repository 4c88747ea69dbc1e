#include "designs/clsTENT_CARD_DESIGN.h"

#include "core/modNumber.h"

int clsTENT_CARD_DESIGN::TENT_CARDS_PER_PAGE() const
{
    const int columns = modNumber::WholeValue(modNumber::NumberValue(COLUMNS_NB));
    const int rows = modNumber::WholeValue(modNumber::NumberValue(ROWS_NB));
    return modNumber::WholeValue(static_cast<double>(columns) * rows);
}

const RecordLayout<clsTENT_CARD_DESIGN>& clsTENT_CARD_DESIGN::Layout() const
{
    using D = clsTENT_CARD_DESIGN;
    // Joined flat: a design whose category or style row is missing is neither opened nor listed.
    static const RecordLayout<D> layout{
        "TENT_CARD_DESIGN",
        SheetFields({Column("TENT_CARD_DESIGN_ID", &D::TENT_CARD_DESIGN_ID),
                     Column("TENT_CARD_DESIGN_NB", &D::TENT_CARD_DESIGN_NB),
                     Column("TENT_CARD_DESIGN_DESC", &D::TENT_CARD_DESIGN_DESC)},
                    {Column("TENT_CARD_DESIGN_CATEGORY_ID", &D::TENT_CARD_DESIGN_CATEGORY_ID),
                     Joined("TENT_CARD_DESIGN_CATEGORY_TX", &D::TENT_CARD_DESIGN_CATEGORY_TX)},
                    {Column("LANDSCAPE_FG", &D::LANDSCAPE_FG)}),
        "SELECT TENT_CARD_DESIGN.*, TENT_CARD_DESIGN_CATEGORY_DICT.TENT_CARD_DESIGN_CATEGORY_TX "
        "FROM TENT_CARD_DESIGN_CATEGORY_DICT INNER JOIN TENT_CARD_DESIGN "
        "ON TENT_CARD_DESIGN_CATEGORY_DICT.TENT_CARD_DESIGN_CATEGORY_ID = TENT_CARD_DESIGN.TENT_CARD_DESIGN_CATEGORY_ID "
        "INNER JOIN FONT_STYLE ON FONT_STYLE.FONT_STYLE_ID = TENT_CARD_DESIGN.FONT_STYLE_ID",
        "ORDER BY TENT_CARD_DESIGN_CATEGORY_DICT.TENT_CARD_DESIGN_CATEGORY_TX, TENT_CARD_DESIGN.TENT_CARD_DESIGN_NB"};
    return layout;
}
