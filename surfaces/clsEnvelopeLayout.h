#pragma once
// The geometry of the on-screen envelope: the page fitted into the surface, the four margin
// lines, where the return address and the To address begin, and the sizes of the two address
// placeholders and the stamp, all in twips from the design's measures in inches.
#include "surfaces/clsPageLayout.h"

class clsEnvelopeLayout : public clsPageLayout {
public:
    double ADDRESS_POSITION_X = 0;
    double ADDRESS_POSITION_Y = 0;

    // Moves what a measure places: 2 to 5 a margin line (the top and left ones also the return
    // address), 6 and 7 the To address across and down.
    void PlaceMeasure(int code);
    // The placeholders' sizes and the stamp, on the top-right margin corner.
    void SizePlaceholders();

    // The return-address placeholder; its top-left corner is where the return address begins.
    TwipsRect From;
    // The To-address placeholder; its top-left corner is where the To address begins.
    TwipsRect To;
    TwipsRect Stamp;
};
