#include "core/modColor.h"

#include <algorithm>

namespace modColor {

Rgb RgbParts(long color)
{
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF)};
}

long RgbColor(int r, int g, int b)
{
    const auto part = [](int v) { return static_cast<long>(std::clamp(v, 0, 255)); };
    return part(r) | (part(g) << 8) | (part(b) << 16);
}

} // namespace modColor
