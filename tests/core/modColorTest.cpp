/*
 * Checks both directions between a packed colour number and its red, green and blue parts, the
 * same table serving both.
 */
#include "core/modColor.h"

#include <gtest/gtest.h>

TEST(modColor, StoredColourNumbersHoldRedInTheLowestByte)
{
    struct Case {
        long color;
        int r, g, b;
    } cases[] = {
        {0x00AF8231L, 0x31, 0x82, 0xAF},
        {0x000000FFL, 255, 0, 0},
        {0x00FF0000L, 0, 0, 255},
        {0x00FFFFFFL, 255, 255, 255},
        {0L, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const modColor::Rgb parts = modColor::RgbParts(c.color);
        EXPECT_EQ(parts.r, c.r) << std::hex << c.color;
        EXPECT_EQ(parts.g, c.g) << std::hex << c.color;
        EXPECT_EQ(parts.b, c.b) << std::hex << c.color;
        EXPECT_EQ(modColor::RgbColor(c.r, c.g, c.b), c.color);
    }
}

TEST(modColor, PartsOutsideAByteAreKeptInRange)
{
    // 300 is held at 255 and -5 at 0, while 128 stays 0x80, which packs to 0x008000FF.
    EXPECT_EQ(modColor::RgbColor(300, -5, 128), 0x008000FFL);
}
