#include "surfaces/clsEnvelopeLayout.h"

#include "core/modNumber.h"

using namespace modSurfaceGeometry;

void clsEnvelopeLayout::PlaceMeasure(int code)
{
    PlaceMargin(code);
    switch (code) {
    case 2: From.top = MarginTopY + Px.y; break;
    case 4: From.left = MarginLeftX + Px.x; break;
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
