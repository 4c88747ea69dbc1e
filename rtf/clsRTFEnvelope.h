#pragma once
// The document of a run of envelopes, one to a page: the return address from the settings in
// the top-left corner and each placed To address at the design's address position or centred;
// or the design's sample envelope. Used once: set TEST or hand it the surface (or set
// goENVELOPE_DESIGN and Build), then Show.
#include "designs/clsENVELOPE_DESIGN.h"
#include "rtf/clsRTFDocument.h"
#include "surfaces/clsEnvelope.h"

class usrEnvelopeDesign;

class clsRTFEnvelope : public clsRTFDocument {
public:
    bool TEST = false;
    // Opened with both font styles.
    clsENVELOPE_DESIGN goENVELOPE_DESIGN;
    // The placed envelopes, keyed by their position followed by " ID".
    Collection<clsEnvelope> Envelopes;

    // Reads the surface's design, placed envelopes and the four font colours, then builds.
    // False when the build failed; its error has been shown.
    bool BuildUsingEnvelopeDesign(const usrEnvelopeDesign& surface);
    // Writes "Envelopes_" and the time stamp into the Reports folder. False when the build
    // failed; its error has been shown and no document is left.
    bool Build();

private:
    // Refuses nudges that would cut an address at the envelope's edge, move it off the envelope or
    // move it from its place: nothing is written then. free is the room below the To address's
    // cell, in twips.
    void RefuseNudgesCuttingText(int free, double top, double bottom, double left, double right) const;
    // Calls visit with the top and bottom text of each To address the document prints, and whether
    // it is the first and the last: the sample address, the placed ones, or an empty one for an
    // envelope with the return address alone.
    void ForEachToAddress(const std::function<void(const QString&, const QString&, bool, bool)>& visit) const;
    QString FormatAddressText(const QString& top, const QString& bottom, bool returnAddress) const;
    void AddEnvelope(const QString& top, const QString& bottom, bool first, bool last);
    void BuildEnvelopes();

    // Read once per build.
    QString mReturnTop;
    QString mReturnBottom;
    int mReturnSpacing = 0;
    int mToSpacing = 0;
    // What a nudge cuts from the envelope's cells beyond the paper's edges; the bottom one less
    // the room the bottom margin leaves of the To address's allowance.
    PaperCuts mCuts;
};
