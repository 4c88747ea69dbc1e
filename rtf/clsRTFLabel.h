#pragma once
// The document of a label-sheet design: the names placed on the label sheet, or the design's
// test page of numbered labels, laid out as the sheet's grid. Used once: set TEST or hand it the
// surface (or set goLABEL_DESIGN and Build), then Show.
#include "designs/clsLABEL_DESIGN.h"
#include "rtf/clsRTFSheet.h"

class clsRTFLabel : public clsRTFSheet {
public:
    clsLABEL_DESIGN goLABEL_DESIGN;

    // Reads the surface's design, placed names, alignment and font colours, then builds.
    // False when the build failed; its error has been shown.
    bool BuildUsingLabelDesign(const usrLabelDesign& surface);
    // Writes "Labels_" and the time stamp into the Reports folder. False when the build failed;
    // its error has been shown and no document is left.
    bool Build();
};
