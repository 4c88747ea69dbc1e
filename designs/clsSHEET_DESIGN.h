#pragma once
// What label-sheet and tent-card products have in common: the page, its margins and the grid of
// cells in inches, the favourite mark, text alignment and font style, and the style opened with
// the design. D is the product's own record class.
#include "core/clsRecord.h"
#include "designs/clsFONT_STYLE.h"

#include <QString>

#include <initializer_list>
#include <vector>

template <class D>
class clsSHEET_DESIGN : public clsRecord<D> {
public:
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
    QString FAVORITE_FG;
    // Alignment code 0 to 8: vertical = code mod 3, horizontal = code div 3.
    QString LABEL_ALIGNMENT_ID;
    QString FONT_STYLE_ID;
    // The style of FONT_STYLE_ID as of the last OpenRecord; saved only through its own class.
    clsFONT_STYLE FONT_STYLE;

    bool FAVORITE_FG_Boolean() const { return clsRecord<D>::FlagIsSet(FAVORITE_FG); }
    void SetFAVORITE_FG_Boolean(bool value) { FAVORITE_FG = clsRecord<D>::FlagText(value); }

    // Fills the design and opens its style; a key without a row (or whose category or style is
    // missing) changes nothing and returns false.
    bool OpenRecord(const QString& id)
    {
        if (!clsRecord<D>::OpenRecord(id))
            return false;
        FONT_STYLE.OpenRecord(FONT_STYLE_ID);
        return true;
    }

    // Every listed design, by category text and product number, each with its style opened.
    Collection<D> OpenRecords() const
    {
        Collection<D> designs = clsRecord<D>::OpenRecords();
        for (D& design : designs)
            design.FONT_STYLE.OpenRecord(design.FONT_STYLE_ID);
        return designs;
    }

protected:
    using Field = RecordField<D>;

    // The product's columns in table order: its key, number and description, the measures, its
    // category, the mark, alignment and style, then whatever the product adds.
    static std::vector<Field> SheetFields(std::initializer_list<Field> head, std::initializer_list<Field> category,
                                          std::initializer_list<Field> tail = {})
    {
        using R = clsRecord<D>;
        std::vector<Field> fields(head);
        fields.insert(fields.end(),
                      {R::Column("PAPER_WIDTH_NB", &D::PAPER_WIDTH_NB), R::Column("PAPER_HEIGHT_NB", &D::PAPER_HEIGHT_NB),
                       R::Column("MARGIN_TOP_NB", &D::MARGIN_TOP_NB), R::Column("MARGIN_BOTTOM_NB", &D::MARGIN_BOTTOM_NB),
                       R::Column("MARGIN_LEFT_NB", &D::MARGIN_LEFT_NB), R::Column("MARGIN_RIGHT_NB", &D::MARGIN_RIGHT_NB),
                       R::Column("ROWS_NB", &D::ROWS_NB), R::Column("COLUMNS_NB", &D::COLUMNS_NB),
                       R::Column("ROW_HEIGHT_NB", &D::ROW_HEIGHT_NB),
                       R::Column("ROW_BUFFER_HEIGHT_NB", &D::ROW_BUFFER_HEIGHT_NB),
                       R::Column("COLUMN_WIDTH_NB", &D::COLUMN_WIDTH_NB),
                       R::Column("COLUMN_BUFFER_WIDTH_NB", &D::COLUMN_BUFFER_WIDTH_NB)});
        fields.insert(fields.end(), category);
        fields.insert(fields.end(),
                      {R::Column("FAVORITE_FG", &D::FAVORITE_FG, "N"),
                       R::Column("LABEL_ALIGNMENT_ID", &D::LABEL_ALIGNMENT_ID, "1"),
                       R::Column("FONT_STYLE_ID", &D::FONT_STYLE_ID, "1")});
        fields.insert(fields.end(), tail);
        return fields;
    }
};
