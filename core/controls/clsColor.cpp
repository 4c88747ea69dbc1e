#include "core/controls/clsColor.h"

const clsColor& gColor()
{
    static const clsColor colors;
    return colors;
}
