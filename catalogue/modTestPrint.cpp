/*
 * Checks a design, copies it into the document builder of its kind, fills in missing font sizes,
 * then builds and opens the test page. The three kinds follow the same path through shared
 * templates and differ only in the builder and the number of styles. A refused design ends the
 * path before a builder is made, so false can mean a refusal as well as a failed build.
 */
#include "catalogue/modTestPrint.h"

#include "catalogue/clsDesignCheck.h"
#include "core/modGeneral.h"
#include "platform/UiRunner.h"
#include "rtf/clsRTFEnvelope.h"
#include "rtf/clsRTFLabel.h"
#include "rtf/clsRTFTentCard.h"

namespace modTestPrint {

namespace {

// A style whose sizes were never filled in would write its text at size 0 (or fail the build);
// the test page shows it at the size the document uses for text without a size of its own.
void FillSizes(clsFONT_STYLE& style)
{
    const QString fallback = clsRTFMaster().FONT1_SIZE;
    // Trimmed, so a size of blanks counts as missing too; a size that is present is kept.
    if (style.FONT1_SIZE.trimmed().isEmpty())
        style.FONT1_SIZE = fallback;
    if (style.FONT2_SIZE.trimmed().isEmpty())
        style.FONT2_SIZE = fallback;
}

// An empty problem text means the design passes. Otherwise the user sees the text here, so callers
// need not report it again.
template <class Design>
bool PrintableDesign(const Design& design)
{
    const QString problem = clsDesignCheck::PrintProblem(design);
    if (problem.isEmpty())
        return true;
    modGeneral::ShowMessage(problem, vb::OKOnly | vb::Exclamation);
    return false;
}

template <class Builder>
bool BuildAndShow(Builder& builder)
{
    // The flag must be set before Build, which writes the document; Show runs only once that has
    // succeeded.
    builder.TEST = true;
    if (!builder.Build())
        return false;
    builder.Show();
    return true;
}

} // namespace

bool Printable(const clsLABEL_DESIGN& design)
{
    return PrintableDesign(design);
}

bool Printable(const clsTENT_CARD_DESIGN& design)
{
    return PrintableDesign(design);
}

bool Printable(const clsENVELOPE_DESIGN& design)
{
    return PrintableDesign(design);
}

bool TestLabelDesign(const clsLABEL_DESIGN& design)
{
    if (!Printable(design))
        return false;
    clsRTFLabel builder;
    builder.goLABEL_DESIGN = design;
    // The sizes go into the builder's design, as the caller's is const.
    FillSizes(builder.goLABEL_DESIGN.FONT_STYLE);
    return BuildAndShow(builder);
}

bool TestTentCardDesign(const clsTENT_CARD_DESIGN& design)
{
    if (!Printable(design))
        return false;
    clsRTFTentCard builder;
    builder.goTENT_CARD_DESIGN = design;
    FillSizes(builder.goTENT_CARD_DESIGN.FONT_STYLE);
    return BuildAndShow(builder);
}

bool TestEnvelopeDesign(const clsENVELOPE_DESIGN& design)
{
    if (!Printable(design))
        return false;
    clsRTFEnvelope builder;
    builder.goENVELOPE_DESIGN = design;
    // An envelope has two styles, and either may lack its sizes.
    FillSizes(builder.goENVELOPE_DESIGN.RA_FONT_STYLE);
    FillSizes(builder.goENVELOPE_DESIGN.TA_FONT_STYLE);
    return BuildAndShow(builder);
}

} // namespace modTestPrint
