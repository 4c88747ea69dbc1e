#pragma once
// The geometry of the on-screen envelope: the page fitted into the surface, the four margin
// lines, where the return address and the To address begin, and the sizes of the two address
// placeholders and the stamp, all in twips from the design's measures in inches.
#include "surfaces/modSurfaceGeometry.h"

class clsEnvelopeLayout {
public:
    using TwipsRect = modSurfaceGeometry::TwipsRect;

    double PAGE_WIDTH = 0;
    double PAGE_HEIGHT = 0;
    double MARGIN_TOP = 0;
    double MARGIN_BOTTOM = 0;
    double MARGIN_LEFT = 0;
    double MARGIN_RIGHT = 0;
    double ADDRESS_POSITION_X = 0;
    double ADDRESS_POSITION_Y = 0;

    // Fits the page as the label sheet does; a page side of 0 keeps the page and the scale.
    void FitPage(int surfaceWidth, int surfaceHeight, bool showPages);
    // Moves what a measure places: 2 to 5 a margin line (the top and left ones also the return
    // address), 6 and 7 the To address across and down.
    void PlaceMeasure(int code);
    // The placeholders' sizes and the stamp, on the top-right margin corner.
    void SizePlaceholders();
    double Zoom() const { return ScreenScale / 1440; }

    double ScreenScale = 0;
    TwipsRect Page;
    TwipsRect PageTurn;
    int MarginTopY = 0;
    int MarginBottomY = 0;
    int MarginLeftX = 0;
    int MarginRightX = 0;
    // The return-address placeholder; its top-left corner is where the return address begins.
    TwipsRect From;
    // The To-address placeholder; its top-left corner is where the To address begins.
    TwipsRect To;
    TwipsRect Stamp;
    modSurfaceGeometry::PixelTwips Px = modSurfaceGeometry::CurrentPixelTwips();
};
