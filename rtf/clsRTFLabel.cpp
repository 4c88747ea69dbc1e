#include "rtf/clsRTFLabel.h"

#include "core/clsApp.h"
#include "surfaces/usrLabelDesign.h"

bool clsRTFLabel::BuildUsingLabelDesign(const usrLabelDesign& surface)
{
    return Attempt([&] {
        goLABEL_DESIGN = surface.goLABEL_DESIGN;
        ReadSurface(surface, goLABEL_DESIGN.FONT_STYLE);
    }) && Build();
}

bool clsRTFLabel::Build()
{
    return Attempt([&] {
        BuildSheet(DesignOf(goLABEL_DESIGN), {QStringLiteral("Labels_"), gApp().NudgeTopLabel(), gApp().NudgeLeftLabel(),
                                              false, QStringLiteral("NudgeTopLabel"), QStringLiteral("NudgeLeftLabel")});
    });
}
