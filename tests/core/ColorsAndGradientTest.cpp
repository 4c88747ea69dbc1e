#include "core/controls/clsColor.h"
#include "core/controls/modGradient.h"
#include "core/modColor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

TEST(clsColor, InterfaceColoursAreStoredRedInTheLowestByte)
{
    struct Case {
        long value;
        int r, g, b;
    } cases[] = {
        {gColor().DarkGray(), 200, 200, 200},
        {gColor().Gray(), 225, 225, 225},
        {gColor().GroupRowBackcolorBlue(), 158, 186, 231},
        {gColor().GroupRowBackcolorGreen(), 217, 242, 217},
        {gColor().Hyperlink(), 0, 61, 178},
        {gColor().HyperlinkDisabled(), 185, 185, 185},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.r + 256L * c.g + 65536L * c.b);
}

TEST(modColor, SystemColoursFollowTheDesktopPaletteAndPlainOnesStay)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_TRUE(modColor::IsSystemColor(0x8000000FL));
    EXPECT_EQ(modColor::ToQColor(0x8000000FL), face);
    EXPECT_EQ(modColor::TranslateColor(0x8000000FL), modColor::RgbColor(face.red(), face.green(), face.blue()));
    EXPECT_FALSE(modColor::IsSystemColor(0x00AF8231L));
    EXPECT_EQ(modColor::TranslateColor(0x00AF8231L), 0x00AF8231L);
    EXPECT_EQ(modColor::ToQColor(0x00AF8231L), QColor(0x31, 0x82, 0xAF));
    EXPECT_EQ(modColor::FromQColor(QColor(0x31, 0x82, 0xAF)), 0x00AF8231L);
}

namespace {
QImage Painted(int width, int imageHeight, const QRect& client, long preset)
{
    QImage image(width, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    modGradient::PaintGradient(painter, client, preset);
    return image;
}
} // namespace

TEST(modGradient, PresetFiveGoesFromWhiteToLightGreyOneStepPerRow)
{
    // The row just below the client area gets the end colour.
    const QImage image = Painted(4, 36, QRect(0, 0, 4, 35), 5);
    for (int y = 0; y <= 35; ++y)
        EXPECT_EQ(image.pixelColor(2, y), QColor(255 - y, 255 - y, 255 - y)) << "row " << y;
}

TEST(modGradient, AnAreaWithoutHeightGetsOneRowInTheStartColour)
{
    const QImage image = Painted(4, 2, QRect(0, 0, 4, 0), 4);
    EXPECT_EQ(image.pixelColor(1, 0), QColor(244, 244, 244));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
}

TEST(modGradient, AnUnknownPresetRepeatsTheColoursOfThePreviousCall)
{
    const QImage header = Painted(4, 11, QRect(0, 0, 4, 10), 2);
    EXPECT_EQ(header.pixelColor(0, 0), QColor(0, 102, 0));
    EXPECT_EQ(header.pixelColor(0, 10), QColor(98, 200, 98));
    const QImage again = Painted(4, 11, QRect(0, 0, 4, 10), 8);
    EXPECT_EQ(again, header);
}

TEST(modGradient, ChannelsRoundHalvesToEven)
{
    // Preset 7 red goes from 58 to 95 over 2 rows: the middle row is 76.5, kept at 76.
    const QImage image = Painted(1, 3, QRect(0, 0, 1, 2), 7);
    EXPECT_EQ(image.pixelColor(0, 1).red(), 76);
}
