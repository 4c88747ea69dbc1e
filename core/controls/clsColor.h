#pragma once
// The program's fixed interface colours, read by every window through gColor().
#include "core/modColor.h"

class clsColor {
public:
    long DarkGray() const { return modColor::RgbColor(200, 200, 200); }
    long Gray() const { return modColor::RgbColor(225, 225, 225); }
    long GroupRowBackcolorBlue() const { return modColor::RgbColor(158, 186, 231); }
    long GroupRowBackcolorGreen() const { return modColor::RgbColor(217, 242, 217); }
    long Hyperlink() const { return modColor::RgbColor(0, 61, 178); }
    long HyperlinkDisabled() const { return modColor::RgbColor(185, 185, 185); }
};

const clsColor& gColor();
