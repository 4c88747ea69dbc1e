#pragma once
// The test page of a design, as the product window and the design editors print it: the design
// goes to its kind's document builder with the test flag set, and the document is opened. And the
// check that every print of a design passes first: what the editors refuse is not printed.
#include "designs/clsENVELOPE_DESIGN.h"
#include "designs/clsLABEL_DESIGN.h"
#include "designs/clsTENT_CARD_DESIGN.h"

namespace modTestPrint {

// Each builds the test document of the design with its opened style(s) and opens it; false when
// the build failed (its error has been shown). A style without a font size prints in the
// document's default size.
bool TestLabelDesign(const clsLABEL_DESIGN& design);
bool TestTentCardDesign(const clsTENT_CARD_DESIGN& design);
bool TestEnvelopeDesign(const clsENVELOPE_DESIGN& design);

// True when the editors accept the design's measures; otherwise their refusal is shown and nothing
// should be written.
bool Printable(const clsLABEL_DESIGN& design);
bool Printable(const clsTENT_CARD_DESIGN& design);
bool Printable(const clsENVELOPE_DESIGN& design);

} // namespace modTestPrint
