#pragma once
// The names placed on a label sheet, kept by label number (1 to 32767, across all pages), and
// the sheet's paging: the current page, the page count and the page base (the numbers on the
// pages before the current one). The sheet view shows the current page's names in its cells.
#include "core/Collection.h"
#include "surfaces/clsLabel.h"

#include <map>

class clsLabelStore {
public:
    static constexpr int kLargestNumber = 32767;

    struct StoredLabel {
        QString top;
        QString bottom;
    };

    // Replaces whatever is stored under the number; a number outside 1 to 32767 is refused.
    void StoreLabel(int number, const QString& top, const QString& bottom);
    // Removes the name of that number; a number without a name is no error.
    void RemoveStoredLabel(int number);
    void Clear();
    int Count() const { return static_cast<int>(mLabels.size()); }
    int HighestNumber() const { return mLabels.empty() ? 0 : mLabels.rbegin()->first; }
    // The name stored under the number, or null.
    const StoredLabel* Find(int number) const;
    // The stored names in ascending number, each under its number followed by " ID".
    Collection<clsLabel> Labels() const;

    // Whether count names stored from firstNumber on stay within the largest label number.
    static bool Fits(int firstNumber, int count);
    // The message shown when a drop or move would pass the largest label number.
    static QString OverflowPrompt();

    // Recomputes the page count from the highest number. When everything fits on one page the
    // sheet returns to page 1; when the current page lies beyond the last page it moves to the
    // last page. Returns true when the current page changed, so the cells must show it.
    bool RefreshPages(int totalLabels);
    // Makes page p current (then refreshed as above) and sets the page base.
    void SelectPage(int page, int totalLabels);
    // The Page link's caption: the page word, the page, the word between and the page count.
    QString PageCaption(const QString& pageWord, const QString& ofWord) const;
    bool PreviousPageVisible() const { return CurrentPage > 1; }
    bool NextPageVisible() const { return CurrentPage < PageCount; }

    int CurrentPage = 1;
    int PageCount = 1;
    int PageBase = 0;

private:
    std::map<int, StoredLabel> mLabels;
};
