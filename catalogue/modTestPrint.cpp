#include "catalogue/modTestPrint.h"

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
    if (style.FONT1_SIZE.trimmed().isEmpty())
        style.FONT1_SIZE = fallback;
    if (style.FONT2_SIZE.trimmed().isEmpty())
        style.FONT2_SIZE = fallback;
}

template <class Builder>
bool BuildAndShow(Builder& builder)
{
    builder.TEST = true;
    if (!builder.Build())
        return false;
    builder.Show();
    return true;
}

} // namespace

bool TestLabelDesign(const clsLABEL_DESIGN& design)
{
    clsRTFLabel builder;
    builder.goLABEL_DESIGN = design;
    FillSizes(builder.goLABEL_DESIGN.FONT_STYLE);
    return BuildAndShow(builder);
}

bool TestTentCardDesign(const clsTENT_CARD_DESIGN& design)
{
    clsRTFTentCard builder;
    builder.goTENT_CARD_DESIGN = design;
    FillSizes(builder.goTENT_CARD_DESIGN.FONT_STYLE);
    return BuildAndShow(builder);
}

bool TestEnvelopeDesign(const clsENVELOPE_DESIGN& design)
{
    clsRTFEnvelope builder;
    builder.goENVELOPE_DESIGN = design;
    FillSizes(builder.goENVELOPE_DESIGN.RA_FONT_STYLE);
    FillSizes(builder.goENVELOPE_DESIGN.TA_FONT_STYLE);
    return BuildAndShow(builder);
}

} // namespace modTestPrint
