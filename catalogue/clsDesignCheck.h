#pragma once
// What the design editors accept in their boxes: each measure is a number in the bounds of its
// kind, counts are whole numbers, an envelope's address position lies on the envelope, a sheet's
// grid fits its page, and the product number is more than blanks. A refusal names the box, so the
// user knows what to change. A stored design is printed only when the editors would accept it.
#include "designs/clsENVELOPE_DESIGN.h"
#include "designs/clsLABEL_DESIGN.h"
#include "designs/clsTENT_CARD_DESIGN.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class clsDesignCheck {
public:
    enum class Kind {
        PageSide,  // above 0, at most kMaxInches
        Size,      // a label's height or width: above 0, at most kMaxInches
        Count,     // rows and columns: a whole number (halves to even) from 1 to kMaxCount
        Length,    // margins and gaps: 0 or more, at most kMaxInches
        PositionX, // from the envelope's left edge: 0 or more, less than the width
        PositionY, // from the envelope's top edge: 0 or more, less than the height
    };

    struct Box {
        // How the refusal names the box, e.g. "Top" under "Margins".
        QString caption;
        QString group;
        Kind kind;
        QString text;
    };

    static constexpr double kMaxInches = 100;
    static constexpr int kMaxCount = 100;

    // The value of a box on its own (counts made whole), or nothing when the text is not a number
    // or lies outside the kind's bounds. Positions are checked against the page by Problem only.
    static std::optional<double> Value(Kind kind, const QString& text);
    // The value as the design stores it: the shortest decimal text ("08.50" -> "8.5"), counts as
    // whole numbers. Only for a text that Value accepts.
    static QString StoredText(Kind kind, const QString& text);
    // The refusal for the first box that is not acceptable, or the empty text when all are. The
    // first PageSide box is the width, the second the height. The refused box's position is
    // given in failing, when asked for.
    static QString Problem(const std::vector<Box>& boxes, int* failing = nullptr);
    // The refusal of a sheet whose grid does not fit its page, or the empty text: the margins, the
    // rows and the gaps between them must fit the page's height, the margins, columns and their gaps
    // its width. The boxes are the twelve of a sheet design in their order (SheetBox), each one
    // already acceptable to Problem. The grid is measured as the document places it on its page
    // (modDesignGeometry::FitOnPage), so what is accepted here prints in place, and what prints in
    // place is accepted. The failing box is the count (rows or columns) that does not fit.
    enum SheetBox {
        PageWidth, PageHeight, MarginTop, MarginBottom, MarginLeft, MarginRight,
        Rows, Columns, RowHeight, RowGap, ColumnWidth, ColumnGap, SheetBoxes
    };
    static QString SheetFitProblem(const std::vector<Box>& boxes, int* failing = nullptr);
    // The refusal of a product number of blanks only, or the empty text.
    static QString ProductNumberProblem(const QString& caption, const QString& number);

    // How the editors name their measure boxes, with the words shown before the interface texts
    // are applied: the group headers, and each box's header (by its place among the groups),
    // caption and kind, in box order.
    struct DesignBoxes {
        struct Group {
            int text;
            const char* caption;
        };
        struct Measure {
            int group;
            int text;
            const char* caption;
            Kind kind;
        };
        std::vector<Group> groups;
        std::vector<Measure> measures;
    };
    // The twelve boxes of a sheet design (in SheetBox order) and the eight of an envelope design.
    static const DesignBoxes& SheetDesignBoxes();
    static const DesignBoxes& EnvelopeDesignBoxes();
    // A design's stored measures in the order of its boxes.
    template <class D>
    static QStringList SheetMeasureTexts(const D& d)
    {
        return {d.PAPER_WIDTH_NB, d.PAPER_HEIGHT_NB, d.MARGIN_TOP_NB, d.MARGIN_BOTTOM_NB, d.MARGIN_LEFT_NB,
                d.MARGIN_RIGHT_NB, d.ROWS_NB, d.COLUMNS_NB, d.ROW_HEIGHT_NB, d.ROW_BUFFER_HEIGHT_NB,
                d.COLUMN_WIDTH_NB, d.COLUMN_BUFFER_WIDTH_NB};
    }
    static QStringList EnvelopeMeasureTexts(const clsENVELOPE_DESIGN& d);
    // The refusal the editors would give a stored design (one from an older database, or changed
    // outside the program), its boxes named in the current language, or the empty text: what is
    // refused is not printed.
    static QString PrintProblem(const clsLABEL_DESIGN& design);
    static QString PrintProblem(const clsTENT_CARD_DESIGN& design);
    static QString PrintProblem(const clsENVELOPE_DESIGN& design);

private:
    static QString StoredProblem(const DesignBoxes& names, const QStringList& measures, bool sheet);
};
