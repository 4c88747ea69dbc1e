#include "core/clsLANG_TEXT_TO_LANG.h"

#include "platform/QbError.h"

QString clsLANG_TEXT_TO_LANG::GetText(int eLANG_TEXT_ID) const
{
    const auto it = mTexts.constFind(eLANG_TEXT_ID);
    if (it == mTexts.constEnd())
        throw QbError(QStringLiteral("Interface text %1 is not loaded.").arg(eLANG_TEXT_ID));
    return it.value();
}

void clsLANG_TEXT_TO_LANG::SetTexts(QHash<int, QString> texts)
{
    mTexts = std::move(texts);
}

clsLANG_TEXT_TO_LANG& gLangText()
{
    static clsLANG_TEXT_TO_LANG instance;
    return instance;
}
