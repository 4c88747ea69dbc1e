#include "catalogue/clsDesignCheck.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

QString Name(const clsDesignCheck::Box& box)
{
    if (box.group.isEmpty())
        return gLangText().GetText(190).arg(box.caption);
    return gLangText().GetText(191).arg(box.caption, box.group);
}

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
        if (std::fabs(v) > kMaxCount + 1)
            break;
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
    return kind == Kind::Count ? QString::number(static_cast<long long>(*value)) : modNumber::NumberText(*value);
}

QString clsDesignCheck::Problem(const std::vector<Box>& boxes, int* failing)
{
    std::vector<double> sides;
    int index = 0;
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
        const std::size_t side = box.kind == Kind::PositionX ? 0 : box.kind == Kind::PositionY ? 1 : 2;
        if (side < sides.size() && *Value(box.kind, box.text) >= sides[side])
            return refuse(gLangText().GetText(198).arg(Name(box), Bounds(box.kind)));
        ++index;
    }
    return QString();
}

QString clsDesignCheck::SheetFitProblem(const std::vector<Box>& boxes, int* failing)
{
    if (boxes.size() < SheetBoxes)
        return QString();
    const auto twips = [&](int box) {
        return modNumber::RoundHalfEven(Value(boxes[box].kind, boxes[box].text).value_or(0) * 1440.0);
    };
    const auto inches = [](long long t) { return modNumber::NumberText(modNumber::RoundHalfEven(t / 1.44) / 1000.0); };
    // One direction of the sheet: the margins, the cells and the gaps between them.
    const auto refusal = [&](int side, int before, int after, int count, int cell, int gap) -> QString {
        const long long n = static_cast<long long>(Value(boxes[count].kind, boxes[count].text).value_or(0));
        const long long used = twips(before) + twips(after) + n * twips(cell) + std::max(0LL, n - 1) * twips(gap);
        if (used <= twips(side) + modDesignGeometry::kPageFitToleranceTwips)
            return QString();
        if (failing)
            *failing = count;
        return (count == Rows ? gLangText().GetText(199) : gLangText().GetText(200))
            .arg(Name(boxes[before]), Name(boxes[after]), Name(boxes[count]), Name(boxes[cell]), Name(boxes[gap]),
                 inches(used), inches(twips(side)), Name(boxes[side]));
    };
    const QString rows = refusal(PageHeight, MarginTop, MarginBottom, Rows, RowHeight, RowGap);
    if (!rows.isEmpty())
        return rows;
    return refusal(PageWidth, MarginLeft, MarginRight, Columns, ColumnWidth, ColumnGap);
}

QString clsDesignCheck::ProductNumberProblem(const QString& caption, const QString& number)
{
    if (!modGeneral::TrimBlanks(number).isEmpty())
        return QString();
    return gLangText().GetText(201).arg(gLangText().GetText(190).arg(caption));
}
