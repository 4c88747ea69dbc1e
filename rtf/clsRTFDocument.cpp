#include "rtf/clsRTFDocument.h"

#include "core/modGeneral.h"
#include "core/modNumber.h"

#include <algorithm>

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

int clsRTFDocument::SetNudgedMargins(double top, double bottom, double left, double right, double nudgeTop,
                                     double nudgeLeft, int free)
{
    // In whole twips, so that the two margins of a side still add up to what the design had.
    const auto move = [](double nearInches, double farInches, double nudgeInches, float& nearOut, float& farOut) {
        const int nearTwips = Twips(nearInches);
        const int movedNear = std::max(0, nearTwips + Twips(nudgeInches));
        int far = Twips(farInches) - (movedNear - nearTwips);
        int rest = 0;
        if (far < 0) {
            rest = -far;
            far = 0;
        }
        nearOut = static_cast<float>(movedNear / 1440.0);
        farOut = static_cast<float>(far / 1440.0);
        return rest;
    };
    move(left, right, nudgeLeft, mRTF.MARGIN_LEFT, mRTF.MARGIN_RIGHT);
    return std::max(0, move(top, bottom, nudgeTop, mRTF.MARGIN_TOP, mRTF.MARGIN_BOTTOM) - std::max(0, free));
}

double clsRTFDocument::Inches(const QString& text)
{
    return modNumber::NumberValue(text);
}

int clsRTFDocument::Twips(double inches)
{
    return modNumber::RoundInt(inches * 1440.0);
}

QString clsRTFDocument::Styled(const QString& text, bool bold, bool italic, bool underline)
{
    QString styled = UserText(text);
    if (bold)
        styled = clsRTFMaster::BOLD(styled);
    if (italic)
        styled = clsRTFMaster::ITALIC(styled);
    if (underline)
        styled = clsRTFMaster::UNDERLINE(styled);
    return styled;
}

QString clsRTFDocument::FontPrefix(int font, const QString& size)
{
    return QStringLiteral("\\f%1\\cf%2\\fs%3 ").arg(font).arg(font + 1).arg(clsRTFMaster::HalfPoints(size));
}
