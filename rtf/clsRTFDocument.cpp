#include "rtf/clsRTFDocument.h"

#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"
#include "platform/QbError.h"

#include <algorithm>
#include <cmath>

void clsRTFDocument::Show()
{
    if (!mBuilt)
        return;
    try {
        mRTF.Show();
    } catch (const std::exception& error) {
        modGeneral::ShowError(error);
    }
}

bool clsRTFDocument::Attempt(const std::function<void()>& build)
{
    mBuilt = false;
    try {
        build();
        mBuilt = true;
    } catch (const std::exception& error) {
        modGeneral::ShowError(error);
    }
    return mBuilt;
}

clsRTFDocument::PaperCuts clsRTFDocument::SetNudgedMargins(double top, double bottom, double left, double right,
                                                          double nudgeTop, double nudgeLeft)
{
    // In whole twips, so that the two margins of a side still add up to what the design had.
    const auto move = [](double nearInches, double farInches, double nudgeInches, float& nearOut, float& farOut,
                         int& nearCut, int& farCut) {
        const int nudge = Twips(nudgeInches);
        const int near = Twips(nearInches) + nudge;
        const int far = Twips(farInches) - nudge;
        nearCut = std::max(0, -near);
        farCut = std::max(0, -far);
        nearOut = static_cast<float>(std::max(0, near) / 1440.0);
        farOut = static_cast<float>(std::max(0, far) / 1440.0);
    };
    PaperCuts cuts;
    move(left, right, nudgeLeft, mRTF.MARGIN_LEFT, mRTF.MARGIN_RIGHT, cuts.left, cuts.right);
    move(top, bottom, nudgeTop, mRTF.MARGIN_TOP, mRTF.MARGIN_BOTTOM, cuts.top, cuts.bottom);
    return cuts;
}

void clsRTFDocument::KeepTextInPlace(int alignment, int cutStart, int cutEnd, int size, int& insetStart, int& insetEnd)
{
    if (cutStart <= 0 && cutEnd <= 0)
        return;
    switch (alignment) {
    case 0: insetStart = std::max(0, insetStart - cutStart); break;
    case 2: insetEnd = std::max(0, insetEnd - cutEnd); break;
    default:
        // The middle of the room between the insets stays where it was.
        if (cutEnd > cutStart)
            insetStart += cutEnd - cutStart;
        else
            insetEnd += cutStart - cutEnd;
        break;
    }
    // What is left of the cell is on the paper: the text's room stays within it.
    const int left = std::max(1, size - std::max(0, cutStart) - std::max(0, cutEnd));
    const int over = insetStart + insetEnd - (left - 1);
    if (over > 0) {
        const int fromStart = std::min(insetStart, over);
        insetStart -= fromStart;
        insetEnd = std::max(0, insetEnd - (over - fromStart));
    }
}

clsRTFDocument::TextRoom clsRTFDocument::RoomAround(const QString& top, const QString& bottom, const clsFONT_STYLE& style,
                                                    const clsPrintedCell& cell, int horizontal, int vertical)
{
    const LineFont font1 = LineFontOf(style, 1);
    const LineFont font2 = LineFontOf(style, 2);
    clsTextLines lines;
    lines.SetTop(top, font1);
    lines.AddBottom(bottom, font2);
    lines.ApplyFonts(font1, font2);
    lines.ApplyZoom(font1, font2, 1);
    const std::optional<clsPrintedCell::TextBox> box = cell.PrintedBox(lines, 1, horizontal, vertical);
    if (!box)
        return {cell.height - 1, cell.height - 1, cell.width - 1, cell.width - 1};
    return {std::max(0, box->top), std::max(0, cell.height - box->bottom), std::max(0, box->left),
            std::max(0, cell.width - box->right)};
}

void clsRTFDocument::RefuseNudge(const std::function<QString()>& message, const QString& setting, float nudge,
                                 int towardsStart, int towardsEnd)
{
    const int twips = Twips(nudge);
    if (twips >= -towardsStart && twips <= towardsEnd)
        return;
    // The limits are shown inside the range, to the thousandth of an inch (and never as "-0").
    const auto inches = [](double thousandths) { return modNumber::NumberText(thousandths / 1000.0 + 0.0); };
    throw QbError(message().arg(setting, modDesignGeometry::InchesText(twips), inches(std::ceil(-towardsStart / 1.44)),
                               inches(std::floor(towardsEnd / 1.44))));
}

double clsRTFDocument::Inches(const QString& text)
{
    return modNumber::NumberValue(text);
}

int clsRTFDocument::Twips(double inches)
{
    return modDesignGeometry::Twips(inches);
}

QString clsRTFDocument::NameCellText(const QString& font1Prefix, const QString& top,
                                     const std::function<QString()>& font2Prefix, const QString& bottom,
                                     const clsFONT_STYLE& style)
{
    const QString t = font1Prefix + Styled(UserText(modGeneral::PrintedText(top)), style.FONT1_BOLD_Boolean(),
                                           style.FONT1_ITALIC_Boolean(), style.FONT1_UNDERLINE_Boolean());
    const QString b = UserText(modGeneral::PrintedText(bottom));
    // A bottom text that prints nothing adds no paragraph, styled or not: the sheet shows no line
    // for it, and an empty paragraph would move the text above it up.
    if (b.isEmpty())
        return t;
    return t + QStringLiteral("\r\n") + font2Prefix() +
           Styled(b, style.FONT2_BOLD_Boolean(), style.FONT2_ITALIC_Boolean(), style.FONT2_UNDERLINE_Boolean());
}

QString clsRTFDocument::Styled(const QString& text, bool bold, bool italic, bool underline)
{
    QString styled = text;
    if (bold)
        styled = clsRTFMaster::BOLD(styled);
    if (italic)
        styled = clsRTFMaster::ITALIC(styled);
    if (underline)
        styled = clsRTFMaster::UNDERLINE(styled);
    // Complex text takes its weight and slant from words of its own (underlining is one for all).
    if (bold || italic) {
        const auto words = [&](const QString& off) {
            return ForComplexText((bold ? QStringLiteral("\\ab") + off : QString()) + (italic ? QStringLiteral("\\ai") + off : QString()));
        };
        styled = words(QString()) + styled + words(QStringLiteral("0"));
    }
    return styled;
}

QString clsRTFDocument::FontPrefix(int font, const QString& size)
{
    const int halfPoints = clsRTFMaster::HalfPoints(size);
    return ForComplexText(QStringLiteral("\\afs%1").arg(halfPoints)) +
           QStringLiteral("\\f%1\\cf%2\\fs%3 ").arg(font).arg(font + 1).arg(halfPoints);
}

QString clsRTFDocument::ForComplexText(const QString& words)
{
    return QStringLiteral("\\rtlch") + words + QStringLiteral("\\ltrch");
}
