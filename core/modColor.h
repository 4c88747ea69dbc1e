#pragma once
// The program's colour numbers, kept as the Windows program stored them (0x00BBGGRR: red in the
// lowest byte), taken apart and put together in this one place.

#include <QColor>

namespace modColor {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The red, green and blue parts (0 to 255) of a stored colour number; bits above the blue byte
// are ignored.
Rgb RgbParts(long color);
// The stored colour number of three parts, each kept to 0 to 255.
long RgbColor(int r, int g, int b);

// System colours are stored as 0x80000000 plus the index of a desktop colour (0x8000000F the
// button face); they follow the desktop's palette.
bool IsSystemColor(long color);
// A system colour becomes its current plain value; a plain colour number is returned unchanged.
long TranslateColor(long color);
// The screen colour of a stored colour number, system colours included.
QColor ToQColor(long color);
// The stored colour number of a screen colour.
long FromQColor(const QColor& color);

} // namespace modColor
