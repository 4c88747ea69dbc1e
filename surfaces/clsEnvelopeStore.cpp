#include "surfaces/clsEnvelopeStore.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"

#include <algorithm>

void clsEnvelopeStore::StoreEnvelope(int position, const QString& top, const QString& bottom)
{
    if (position < 1 || position > Count() + 1 || position > kLargestNumber)
        throw QbError(QStringLiteral("Overflow"));
    clsEnvelope envelope;
    envelope.TO_ADDRESS_TOP_TX = top;
    envelope.TO_ADDRESS_BOTTOM_TX = bottom;
    if (position == Count() + 1)
        mEnvelopes.push_back(envelope);
    else
        mEnvelopes[static_cast<size_t>(position - 1)] = envelope;
}

void clsEnvelopeStore::RemoveStoredEnvelope(int position)
{
    if (position >= 1 && position <= Count())
        mEnvelopes.erase(mEnvelopes.begin() + (position - 1));
}

const clsEnvelope* clsEnvelopeStore::Find(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return &mEnvelopes[static_cast<size_t>(position - 1)];
}

Collection<clsEnvelope> clsEnvelopeStore::Envelopes() const
{
    Collection<clsEnvelope> envelopes;
    for (int i = 1; i <= Count(); ++i)
        envelopes.Add(mEnvelopes[static_cast<size_t>(i - 1)], QString::number(i) + QStringLiteral(" ID"));
    return envelopes;
}

int clsEnvelopeStore::DropPosition(bool onPageTurn) const
{
    if (CurrentPage == 0)
        return 1;
    return onPageTurn ? PageCount + 1 : CurrentPage;
}

bool clsEnvelopeStore::Fits(int firstPosition, int count)
{
    return count <= 0 || static_cast<long long>(firstPosition) + count - 1 <= kLargestNumber;
}

QString clsEnvelopeStore::OverflowPrompt()
{
    return gLangText().GetText(208).arg(kLargestNumber);
}

bool clsEnvelopeStore::RefreshPages()
{
    const int before = CurrentPage;
    PageCount = Count();
    if (PageCount <= 1)
        CurrentPage = 1;
    else if (CurrentPage > PageCount)
        CurrentPage = PageCount;
    return CurrentPage != before;
}

QString clsEnvelopeStore::PageCaption(const QString& pageWord, const QString& ofWord) const
{
    if (PageCount > 1)
        return pageWord + QLatin1Char(' ') + QString::number(CurrentPage) + QLatin1Char(' ') + ofWord + QLatin1Char(' ') +
               QString::number(PageCount);
    return pageWord + QStringLiteral(" 1 ") + ofWord + QStringLiteral(" 1");
}
