#pragma once
// The document of a tent-card design: the names placed on the label sheet while it shows
// tent-card stock, or the design's test page of numbered cards, upright or in landscape. Used
// once: set TEST or hand it the surface (or set goTENT_CARD_DESIGN and Build), then Show.
#include "designs/clsTENT_CARD_DESIGN.h"
#include "rtf/clsRTFSheet.h"

class clsRTFTentCard : public clsRTFSheet {
public:
    clsTENT_CARD_DESIGN goTENT_CARD_DESIGN;

    // Reads the surface's tent-card design, placed names, alignment and font colours, then
    // builds. False when the build failed; its error has been shown.
    bool BuildUsingTentCardDesign(const usrLabelDesign& surface);
    // Writes "TentCards_" and the time stamp into the Reports folder. False when the build
    // failed; its error has been shown and no document is left.
    bool Build();
};
