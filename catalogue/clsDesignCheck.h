#pragma once
// What the design editors accept in their boxes: each measure is a number in the bounds of its
// kind, counts are whole numbers, an envelope's address position lies on the envelope, and the
// product number is more than blanks. A refusal names the box, so the user knows what to change.
#include <QString>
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
    // already acceptable to Problem. Every measure counts in whole twips, as the document places
    // it, and a sum may pass the page by modDesignGeometry::kPageFitToleranceTwips of rounding.
    // The failing box is the count (rows or columns) that does not fit.
    enum SheetBox {
        PageWidth, PageHeight, MarginTop, MarginBottom, MarginLeft, MarginRight,
        Rows, Columns, RowHeight, RowGap, ColumnWidth, ColumnGap, SheetBoxes
    };
    static QString SheetFitProblem(const std::vector<Box>& boxes, int* failing = nullptr);
    // The refusal of a product number of blanks only, or the empty text.
    static QString ProductNumberProblem(const QString& caption, const QString& number);
};
