#pragma once
// The program's colour numbers, kept as the Windows program stored them (0x00BBGGRR: red in the
// lowest byte), taken apart and put together in this one place.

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

} // namespace modColor
