/*
 * Converts stored colour numbers to Qt colours and back. ToQColor sends its number through
 * TranslateColor, which masks a plain number and looks a system colour up in the application's
 * palette, packing the result with FromQColor. Nothing is cached, so a system colour is resolved
 * anew at each call and the answer can change with the palette.
 */
#include "core/modColor.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace modColor {

Rgb RgbParts(long color)
{
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF)};
}

long RgbColor(int r, int g, int b)
{
    // Each part is clamped before it is shifted, so 300 becomes 255 and cannot spill into the next
    // byte. Parts 255, 128, 0 give 0x0080FF.
    const auto part = [](int v) { return static_cast<long>(std::clamp(v, 0, 255)); };
    return part(r) | (part(g) << 8) | (part(b) << 16);
}

bool IsSystemColor(long color)
{
    return (color & 0x80000000L) != 0;
}

namespace {
// The desktop colour that stands for each Windows system colour index.
QColor SystemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 1: // desktop
    case 2: // active caption
    case 13: return palette.color(QPalette::Highlight);
    case 5: return palette.color(QPalette::Base);
    case 6: return palette.color(QPalette::Shadow);
    case 7: // menu text
    case 8: return palette.color(QPalette::Text);
    case 9: return palette.color(QPalette::HighlightedText);
    case 14: return palette.color(QPalette::HighlightedText);
    case 16: return palette.color(QPalette::Mid);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 21: return palette.color(QPalette::Dark);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    case 4: // menu
    case 15: return palette.color(QPalette::Button);
    default: return palette.color(QPalette::Window);
    }
}
} // namespace

long TranslateColor(long color)
{
    if (!IsSystemColor(color))
        return color & 0x00FFFFFFL;
    // The low byte is the index: 0x8000000F gives 15, the palette's button colour.
    return FromQColor(SystemColor(static_cast<int>(color & 0xFF)));
}

QColor ToQColor(long color)
{
    const Rgb parts = RgbParts(TranslateColor(color));
    return QColor(parts.r, parts.g, parts.b);
}

long FromQColor(const QColor& color)
{
    return RgbColor(color.red(), color.green(), color.blue());
}

} // namespace modColor
