/*
 * Checks a design's measures, held as texts, and answers with a message for the first one that
 * fails or an empty string when none does. Each box carries its kind, which sets the range it is
 * held to, and the captions used to name it. Single values are tested first, then positions
 * against the page, and for sheets whether the grid fits the page. Stored designs take the same
 * path: a table of boxes is paired by index with the design's texts, so both must keep the same
 * order.
 */
#include "catalogue/clsDesignCheck.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"

#include <cmath>

namespace {

// The group tells apart boxes with the same caption, such as the envelope's two Left boxes, one
// under Margins and one under Delivery Address.
QString Name(const clsDesignCheck::Box& box)
{
    if (box.group.isEmpty())
        return gLangText().GetText(190).arg(box.caption);
    return gLangText().GetText(191).arg(box.caption, box.group);
}

// Gives the range text for a refused value. The position texts take no number, because Problem
// also uses them when a position lies beyond its page side.
QString Bounds(clsDesignCheck::Kind kind)
{
    using K = clsDesignCheck::Kind;
    const QString most = modNumber::NumberText(clsDesignCheck::kMaxInches);
    switch (kind) {
    case K::PageSide:
    case K::Size: return gLangText().GetText(192).arg(most);
    case K::Count: return gLangText().GetText(193).arg(clsDesignCheck::kMaxCount);
    case K::Length: return gLangText().GetText(194).arg(most);
    case K::PositionX: return gLangText().GetText(195);
    case K::PositionY: return gLangText().GetText(196);
    }
    return QString();
}

} // namespace

// Yields the usable number, or nothing when the text is no number or lies outside the kind's
// range. Sizes and page sides must be above 0, while lengths and positions may be 0.
std::optional<double> clsDesignCheck::Value(Kind kind, const QString& text)
{
    const std::optional<double> number = modNumber::ParseNumber(text);
    if (!number)
        return std::nullopt;
    const double v = *number;
    switch (kind) {
    case Kind::PageSide:
    case Kind::Size:
        if (v > 0 && v <= kMaxInches)
            return v;
        break;
    case Kind::Count: {
        // Large values are turned away before rounding; the spare 1 leaves values near the limit
        // to the exact test on the rounded number.
        if (std::fabs(v) > kMaxCount + 1)
            break;
        // The range applies to the rounded count: 2.5 counts as 2, while 0.5 becomes 0 and is
        // refused.
        const double whole = static_cast<double>(modNumber::RoundHalfEven(v));
        if (whole >= 1 && whole <= kMaxCount)
            return whole;
        break;
    }
    case Kind::Length:
    case Kind::PositionX:
    case Kind::PositionY:
        if (v >= 0 && v <= kMaxInches)
            return v;
        break;
    }
    return std::nullopt;
}

QString clsDesignCheck::StoredText(Kind kind, const QString& text)
{
    const std::optional<double> value = Value(kind, text);
    if (!value)
        return QString();
    // A count is stored as the rounded whole number, not as typed, so the stored text matches what
    // the checks worked with.
    return kind == Kind::Count ? QString::number(static_cast<long long>(*value)) : modNumber::NumberText(*value);
}

// Works in two passes, since a position can be judged only once the page sides are known. When a
// box is refused, its index goes to failing, if given; otherwise failing is left untouched.
QString clsDesignCheck::Problem(const std::vector<Box>& boxes, int* failing)
{
    std::vector<double> sides;
    int index = 0;
    // Captures index by reference, so it reports whichever box the running loop has reached; both
    // loops must advance it in step.
    const auto refuse = [&](const QString& prompt) {
        if (failing)
            *failing = index;
        return prompt;
    };
    for (const Box& box : boxes) {
        if (!modNumber::ParseNumber(box.text))
            return refuse(gLangText().GetText(197).arg(Name(box)));
        const std::optional<double> value = Value(box.kind, box.text);
        if (!value)
            return refuse(gLangText().GetText(198).arg(Name(box), Bounds(box.kind)));
        if (box.kind == Kind::PageSide)
            sides.push_back(*value);
        ++index;
    }
    index = 0;
    for (const Box& box : boxes) {
        // Relies on the width coming before the height among the page sides. Other kinds get 2,
        // past the two sides a design has, and so skip the test.
        const std::size_t side = box.kind == Kind::PositionX ? 0 : box.kind == Kind::PositionY ? 1 : 2;
        // The first pass let only valid values through, so Value has a result here. A position
        // equal to the side is refused: on a page 8.5 wide, 8.5 fails and 8.4 passes.
        if (side < sides.size() && *Value(box.kind, box.text) >= sides[side])
            return refuse(gLangText().GetText(198).arg(Name(box), Bounds(box.kind)));
        ++index;
    }
    return QString();
}

// Expects the boxes in the order of SheetDesignBoxes, as it picks them by index, and already
// passed by Problem, because a refused value would count as 0 here. A list too short for a sheet
// gives no message.
QString clsDesignCheck::SheetFitProblem(const std::vector<Box>& boxes, int* failing)
{
    if (boxes.size() < SheetBoxes)
        return QString();
    const auto value = [&](int box) { return Value(boxes[box].kind, boxes[box].text).value_or(0); };
    modDesignGeometry::SheetGrid grid;
    grid.rows = static_cast<int>(value(Rows));
    grid.columns = static_cast<int>(value(Columns));
    grid.rowHeight = value(RowHeight);
    grid.rowGap = value(RowGap);
    grid.columnWidth = value(ColumnWidth);
    grid.columnGap = value(ColumnGap);
    const modDesignGeometry::SheetFit fit = modDesignGeometry::FitOnPage(
        grid, value(PageWidth), value(PageHeight), value(MarginTop), value(MarginBottom), value(MarginLeft), value(MarginRight));
    // One direction of the sheet: the margins, the cells and the gaps between them.
    const auto refusal = [&](int side, int before, int after, int count, int cell, int gap, int used, int page) {
        // The box reported is the number of rows or columns, though any measure in that direction
        // may be the one to change.
        if (failing)
            *failing = count;
        return (count == Rows ? gLangText().GetText(199) : gLangText().GetText(200))
            .arg(Name(boxes[before]), Name(boxes[after]), Name(boxes[count]), Name(boxes[cell]), Name(boxes[gap]),
                 modDesignGeometry::InchesText(used), modDesignGeometry::InchesText(page), Name(boxes[side]));
    };
    // Rows are tested first, so a sheet too large both ways reports only its height until that is
    // put right.
    if (!fit.RowsFit())
        return refusal(PageHeight, MarginTop, MarginBottom, Rows, RowHeight, RowGap, fit.usedHeight, fit.pageHeight);
    if (!fit.ColumnsFit())
        return refusal(PageWidth, MarginLeft, MarginRight, Columns, ColumnWidth, ColumnGap, fit.usedWidth, fit.pageWidth);
    return QString();
}

QString clsDesignCheck::ProductNumberProblem(const QString& caption, const QString& number)
{
    if (!modGeneral::TrimBlanks(number).isEmpty())
        return QString();
    return gLangText().GetText(201).arg(gLangText().GetText(190).arg(caption));
}

const clsDesignCheck::DesignBoxes& clsDesignCheck::SheetDesignBoxes()
{
    using K = Kind;
    // Each measure starts with the index of its group and the number of its caption text. A change
    // of order here must be matched in the design's measure texts and the indices SheetFitProblem
    // uses.
    static const DesignBoxes boxes{
        {{82, "Page"}, {85, "Margins"}, {90, "Design"}},
        {{0, 83, "Width", K::PageSide},      {0, 84, "Height", K::PageSide},   {1, 86, "Top", K::Length},
         {1, 87, "Bottom", K::Length},       {1, 88, "Left", K::Length},       {1, 89, "Right", K::Length},
         {2, 91, "Rows", K::Count},          {2, 92, "Columns", K::Count},     {2, 93, "Row Height", K::Size},
         {2, 94, "Row Buffer", K::Length},   {2, 95, "Column Width", K::Size}, {2, 96, "Column Buffer", K::Length}}};
    return boxes;
}

const clsDesignCheck::DesignBoxes& clsDesignCheck::EnvelopeDesignBoxes()
{
    using K = Kind;
    static const DesignBoxes boxes{
        {{134, "Envelope"}, {85, "Margins"}, {124, "Delivery Address"}},
        {{0, 83, "Width", K::PageSide}, {0, 84, "Height", K::PageSide}, {1, 86, "Top", K::Length},
         {1, 87, "Bottom", K::Length},  {1, 88, "Left", K::Length},     {1, 89, "Right", K::Length},
         {2, 88, "Left", K::PositionX}, {2, 86, "Top", K::PositionY}}};
    return boxes;
}

QStringList clsDesignCheck::EnvelopeMeasureTexts(const clsENVELOPE_DESIGN& d)
{
    // Same order as EnvelopeDesignBoxes, with the horizontal position before the vertical;
    // swapping two entries would check a value under another box's name and range.
    return {d.PAPER_WIDTH_NB, d.PAPER_HEIGHT_NB, d.MARGIN_TOP_NB, d.MARGIN_BOTTOM_NB,
            d.MARGIN_LEFT_NB, d.MARGIN_RIGHT_NB, d.ADDRESS_POSITION_X, d.ADDRESS_POSITION_Y};
}

QString clsDesignCheck::PrintProblem(const clsLABEL_DESIGN& design)
{
    return StoredProblem(SheetDesignBoxes(), SheetMeasureTexts(design), true);
}

QString clsDesignCheck::PrintProblem(const clsTENT_CARD_DESIGN& design)
{
    return StoredProblem(SheetDesignBoxes(), SheetMeasureTexts(design), true);
}

// An envelope has no rows or columns, so the grid test is switched off.
QString clsDesignCheck::PrintProblem(const clsENVELOPE_DESIGN& design)
{
    return StoredProblem(EnvelopeDesignBoxes(), EnvelopeMeasureTexts(design), false);
}

QString clsDesignCheck::StoredProblem(const DesignBoxes& names, const QStringList& measures, bool sheet)
{
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < names.measures.size(); ++i) {
        const DesignBoxes::Measure& m = names.measures[i];
        // A missing entry in measures is read as an empty text instead of reaching past the end of
        // the list.
        boxes.push_back({gLangText().GetText(m.text), gLangText().GetText(names.groups[m.group].text), m.kind,
                         measures.value(static_cast<int>(i))});
    }
    const QString problem = Problem(boxes);
    // The fit is worked out only when every single value has passed, and only for sheets.
    return problem.isEmpty() && sheet ? SheetFitProblem(boxes) : problem;
}
