#pragma once
// The Preview button's decisions, apart from the window: the caption a surface's count gives it
// under the current product kind, and which document a press of the button writes.
#include "designs/modProductKind.h"

#include <QString>
#include <functional>
#include <optional>

namespace modPreview {

enum class CountEvent { NumberOfLabels, NumberOfEnvelopes };

// The words the caption is made of: the three the window keeps from its caption load, and the
// lookup of the three it asks for each time a count arrives.
struct CaptionWords {
    QString preview;   // 17
    QString labels;    // 129
    QString envelopes; // 135
    std::function<QString(int)> Text;
};

// The new caption for a count, or nothing when the count comes from the surface the current
// kind does not use (or the kind is unknown): the caption then stays as it is.
std::optional<QString> PreviewCaption(std::optional<ProductKind> productKind, CountEvent event, int number, const CaptionWords& words);

enum class PreviewRoad { None, Labels, TentCards, Envelopes };

// Goes by the surface on show, not by the kind: the label surface writes labels or, with its
// tent-card flag, tent cards; else the envelope surface writes envelopes.
PreviewRoad ChoosePreview(bool labelSurfaceVisible, bool tentCardFlag, bool envelopeSurfaceVisible);
// A label or tent-card sheet without names prints the design's test page; an envelope document
// without names is its own empty case and never a test.
bool PreviewTestFlag(PreviewRoad road, int placedNames);

} // namespace modPreview
