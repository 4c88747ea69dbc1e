#include "core/modStrings.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modNumber.h"
#include "platform/QbApplication.h"

namespace modStrings {

namespace {
// The languages of the frame's flags, by their number in the language table.
QLocale::Language QtLanguage(const QString& lang)
{
    switch (modNumber::RoundInt(modNumber::LeadingNumber(lang))) {
    case 2: return QLocale::German;
    case 3: return QLocale::Spanish;
    case 4: return QLocale::French;
    default: return QLocale::English;
    }
}
} // namespace

void LoadStrings()
{
    gLangText().LoadLanguage(gApp().Lang());
    UseQtTranslations(QtLanguage(gApp().Lang()));
}

} // namespace modStrings
