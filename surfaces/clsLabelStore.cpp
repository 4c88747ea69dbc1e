#include "surfaces/clsLabelStore.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"

#include <algorithm>

void clsLabelStore::StoreLabel(int number, const QString& top, const QString& bottom)
{
    if (number < 1 || number > kLargestNumber)
        throw QbError(QStringLiteral("Overflow"));
    mLabels[number] = {top, bottom};
}

void clsLabelStore::RemoveStoredLabel(int number)
{
    mLabels.erase(number);
}

void clsLabelStore::Clear()
{
    mLabels.clear();
}

const clsLabelStore::StoredLabel* clsLabelStore::Find(int number) const
{
    const auto it = mLabels.find(number);
    return it == mLabels.end() ? nullptr : &it->second;
}

Collection<clsLabel> clsLabelStore::Labels() const
{
    Collection<clsLabel> labels;
    for (const auto& [number, stored] : mLabels) {
        clsLabel label;
        label.LABEL_NUMBER_TX = QString::number(number);
        label.LABEL_TOP_TX = stored.top;
        label.LABEL_BOTTOM_TX = stored.bottom;
        labels.Add(label, label.LABEL_NUMBER_TX + QStringLiteral(" ID"));
    }
    return labels;
}

bool clsLabelStore::Fits(int firstNumber, int count)
{
    return count <= 0 || static_cast<long long>(firstNumber) + count - 1 <= kLargestNumber;
}

QString clsLabelStore::OverflowPrompt()
{
    return gLangText().GetText(207).arg(kLargestNumber);
}

bool clsLabelStore::RefreshPages(int totalLabels)
{
    const int before = CurrentPage;
    const int highest = HighestNumber();
    if (totalLabels > 0 && highest > totalLabels) {
        PageCount = highest / totalLabels + (highest % totalLabels > 0 ? 1 : 0);
        if (CurrentPage > PageCount) {
            CurrentPage = PageCount;
            PageBase = (CurrentPage - 1) * totalLabels;
        }
    } else {
        CurrentPage = 1;
        PageCount = 1;
        PageBase = 0;
    }
    return CurrentPage != before;
}

void clsLabelStore::SelectPage(int page, int totalLabels)
{
    CurrentPage = std::max(page, 1);
    RefreshPages(totalLabels);
    PageBase = (CurrentPage - 1) * std::max(totalLabels, 0);
}

QString clsLabelStore::PageCaption(const QString& pageWord, const QString& ofWord) const
{
    return pageWord + QLatin1Char(' ') + QString::number(CurrentPage) + QLatin1Char(' ') + ofWord + QLatin1Char(' ') +
           QString::number(PageCount);
}
