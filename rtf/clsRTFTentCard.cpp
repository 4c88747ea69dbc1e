#include "rtf/clsRTFTentCard.h"

#include "core/clsApp.h"
#include "surfaces/usrLabelDesign.h"

bool clsRTFTentCard::BuildUsingTentCardDesign(const usrLabelDesign& surface)
{
    return Attempt([&] {
        goTENT_CARD_DESIGN = surface.goTENT_CARD_DESIGN;
        ReadSurface(surface, goTENT_CARD_DESIGN.FONT_STYLE);
    }) && Build();
}

bool clsRTFTentCard::Build()
{
    return Attempt([&] {
        // Paper width and height stay as the design has them; the reader turns the page.
        BuildSheet(DesignOf(goTENT_CARD_DESIGN),
                   {QStringLiteral("TentCards_"), gApp().NudgeTopTentcard(), gApp().NudgeLeftTentcard(),
                    goTENT_CARD_DESIGN.LANDSCAPE_FG_Boolean(), QStringLiteral("NudgeTopTentcard"),
                    QStringLiteral("NudgeLeftTentcard")});
    });
}
