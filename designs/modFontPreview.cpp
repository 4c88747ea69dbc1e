#include "designs/modFontPreview.h"

#include "core/Globals.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modColor.h"
#include "core/modNumber.h"

#include <QFontDatabase>
#include <QLabel>
#include <algorithm>

namespace modFontPreview {

namespace {
// Larger type than this does not fit any preview panel; drawing it bigger only costs time.
constexpr double kLargestPreviewSize = 200;
} // namespace

QStringList InstalledFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    }
    families.removeDuplicates();
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return families;
}

QString NotInstalledCaption(const QString& family)
{
    return family + QStringLiteral(" (not installed)");
}

std::optional<double> PreviewSize(const QString& sizeText)
{
    const std::optional<double> size = modNumber::ParseNumber(sizeText);
    if (!size || *size <= 0)
        return std::nullopt;
    return std::min(*size, kLargestPreviewSize);
}

bool SizeCanBeSaved(const QString& sizeText)
{
    const std::optional<double> size = modNumber::ParseNumber(sizeText);
    return size && *size > 0 && *size <= kLargestSize;
}

int LineGapPixels(const QString& spacingText)
{
    return modNumber::RoundInt(modNumber::LeadingNumber(spacingText) / 0.75 * 2 - 1);
}

void SetSampleFont(QLabel* line, const QString& family, const QString& sizeText, bool bold, bool italic, bool underline)
{
    QFont font = line->font();
    font.setFamily(family);
    if (const std::optional<double> size = PreviewSize(sizeText))
        font.setPointSizeF(*size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    line->setFont(font);
    line->adjustSize();
}

void SetSampleColor(QLabel* line, long color)
{
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, modColor::ToQColor(color));
    line->setPalette(palette);
}

void SetSampleTexts(std::span<QLabel* const, 3> lines)
{
    lines[0]->setText(gLangText().GetText(10));
    lines[1]->setText(gTableNumberMode ? gLangText().GetText(9) : gLangText().GetText(11));
    lines[2]->setText(gTableNumberMode ? QString() : gLangText().GetText(12));
    for (QLabel* line : lines)
        line->adjustSize();
}

void LayoutSampleLines(std::span<QLabel* const, 3> lines, int panelWidth, const QString& spacingText)
{
    const int gap = LineGapPixels(spacingText) * gTwipsPerPixelY / 15;
    int top = lines[0]->y();
    for (QLabel* line : lines) {
        line->move((panelWidth - line->width()) / 2, top);
        top = line->y() + line->height() + gap;
    }
}

} // namespace modFontPreview
