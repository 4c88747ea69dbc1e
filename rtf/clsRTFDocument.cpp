#include "rtf/clsRTFDocument.h"

#include "core/modGeneral.h"
#include "core/modNumber.h"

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
