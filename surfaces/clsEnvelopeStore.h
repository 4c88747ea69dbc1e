#pragma once
// The envelopes placed on the envelope surface, one a page, at positions 1 to 32767 without
// gaps, and the surface's paging: the current page (the envelope shown) and the page count.
#include "core/Collection.h"
#include "surfaces/clsEnvelope.h"

#include <vector>

class clsEnvelopeStore {
public:
    static constexpr int kLargestNumber = 32767;

    // Replaces the envelope at the position, or appends one just past the last.
    void StoreEnvelope(int position, const QString& top, const QString& bottom);
    // Removes the envelope at the position; those behind it move one position forward.
    void RemoveStoredEnvelope(int position);
    void Clear() { mEnvelopes.clear(); }
    int Count() const { return static_cast<int>(mEnvelopes.size()); }
    // The envelope at the position, or null.
    const clsEnvelope* Find(int position) const;
    // The envelopes in position order, each under its position followed by " ID".
    Collection<clsEnvelope> Envelopes() const;

    // The first position a drop fills: the envelope shown, or past the last stored one when
    // the names land on the page-turn picture (1 before any design was loaded).
    int DropPosition(bool onPageTurn) const;
    static bool Fits(int firstPosition, int count);
    static QString OverflowPrompt();

    // The page count becomes the number of envelopes; with at most one the current page is 1,
    // and a current page past the last envelope moves to the last. True when the page changed.
    bool RefreshPages();
    QString PageCaption(const QString& pageWord, const QString& ofWord) const;
    bool PreviousPageVisible() const { return CurrentPage > 1; }
    bool NextPageVisible() const { return CurrentPage < PageCount; }
    // The number the document will hold: the envelopes, or 1 for the return address alone.
    int NumberOfEnvelopes() const { return std::max(Count(), 1); }

    // 0 until a design has been loaded.
    int CurrentPage = 0;
    int PageCount = 0;

private:
    std::vector<clsEnvelope> mEnvelopes;
};
