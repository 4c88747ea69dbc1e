#include "surfaces/clsEnvelopeLayout.h"

#include "core/modNumber.h"

using namespace modSurfaceGeometry;

void clsEnvelopeLayout::FitPage(int surfaceWidth, int surfaceHeight, bool showPages)
{
    PageFit fit;
    if (!modSurfaceGeometry::FitPage(surfaceWidth, surfaceHeight, PAGE_WIDTH, PAGE_HEIGHT, showPages, Px, fit))
        return;
    Page = fit.page;
    ScreenScale = fit.screenScale;
    PageTurn = PageTurnRect(Page, surfaceHeight, kPageTurnSize);
}

void clsEnvelopeLayout::PlaceMeasure(int code)
{
    switch (code) {
    case 2:
        MarginTopY = MarginLine(2, Page, MARGIN_TOP, ScreenScale, Px);
        From.top = MarginTopY + Px.y;
        break;
    case 3: MarginBottomY = MarginLine(3, Page, MARGIN_BOTTOM, ScreenScale, Px); break;
    case 4:
        MarginLeftX = MarginLine(4, Page, MARGIN_LEFT, ScreenScale, Px);
        From.left = MarginLeftX + Px.x;
        break;
    case 5: MarginRightX = MarginLine(5, Page, MARGIN_RIGHT, ScreenScale, Px); break;
    case 6: To.left = Page.left + SnapTwips(ADDRESS_POSITION_X * ScreenScale); break;
    case 7: To.top = Page.top + SnapTwips(ADDRESS_POSITION_Y * ScreenScale); break;
    default: break;
    }
}

void clsEnvelopeLayout::SizePlaceholders()
{
    To.width = modNumber::RoundInt(1.5 * ScreenScale);
    To.height = modNumber::RoundInt(0.391 * To.width);
    From.width = modNumber::RoundInt(ScreenScale);
    From.height = modNumber::RoundInt(0.35 * To.width);
    Stamp.width = modNumber::RoundInt(0.6 * ScreenScale);
    Stamp.height = modNumber::RoundInt(0.8 * ScreenScale);
    Stamp.top = MarginTopY + Px.y;
    Stamp.left = MarginRightX - Stamp.width;
}
