#include "core/modStrings.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"

namespace modStrings {

void LoadStrings()
{
    gLangText().LoadLanguage(gApp().Lang());
}

} // namespace modStrings
