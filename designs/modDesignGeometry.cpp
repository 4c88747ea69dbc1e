#include "designs/modDesignGeometry.h"

#include "designs/clsENVELOPE_DESIGN.h"

namespace modDesignGeometry {

CellInsets LabelInsets(int horizontal, int vertical)
{
    CellInsets insets;
    insets.left = horizontal == 0 ? 90 : 0;
    insets.right = horizontal == 2 ? 90 : 0;
    insets.top = vertical == 0 ? 90 : 0;
    insets.bottom = vertical == 2 ? 90 : 0;
    return insets;
}

double ReturnAddressHeight(const clsENVELOPE_DESIGN& design, InchesToTwips twips)
{
    const double marginTop = twips(design.MARGIN_TOP_NB);
    const double addressY = twips(design.ADDRESS_POSITION_Y);
    return addressY - marginTop;
}

double ToAddressHeight(const clsENVELOPE_DESIGN& design, InchesToTwips twips)
{
    const double paperHeight = twips(design.PAPER_HEIGHT_NB);
    const double addressY = twips(design.ADDRESS_POSITION_Y);
    return paperHeight - addressY - kEnvelopeBottomAllowance;
}

bool ToAddressStartsAtX(const clsENVELOPE_DESIGN& design)
{
    return design.ALIGNMENT_ID == QLatin1String("0");
}

double ToAddressIndent(const clsENVELOPE_DESIGN& design, InchesToTwips twips)
{
    if (!ToAddressStartsAtX(design))
        return 0;
    const double addressX = twips(design.ADDRESS_POSITION_X);
    const double marginLeft = twips(design.MARGIN_LEFT_NB);
    return addressX - marginLeft;
}

} // namespace modDesignGeometry
