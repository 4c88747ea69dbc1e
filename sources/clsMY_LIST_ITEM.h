#pragma once
// One name in one of the user's My Lists: Line 1 (the top text of a label) and Lines 2+ (the
// bottom text), each of several lines joined by CR LF.
#include "core/clsRecord.h"

#include <vector>

class clsMY_LIST_ITEM : public clsRecord<clsMY_LIST_ITEM> {
public:
    QString MY_LIST_ITEM_ID;
    QString MY_LIST_ITEM_LINE1;
    QString MY_LIST_ITEM_LINE2;
    QString MY_LIST_ID;
    // The list's name, read with the entry and never written.
    QString MY_LIST_TX;

    const RecordLayout<clsMY_LIST_ITEM>& Layout() const;

    // The texts on one line, as the grids and the names list show them: each CR LF becomes ", ";
    // a lone CR or LF stays.
    QString MY_LIST_ITEM_LINE1_NOCRLF() const;
    QString MY_LIST_ITEM_LINE2_NOCRLF() const;

    // Delete(rsMY_LIST_ITEM_ID), OpenRecord(rsMY_LIST_ITEM_ID) and Save(AddRecord) follow the
    // pattern; an entry of a list that no longer exists is never read.

    // The entries of a list, ordered by Line 1 and then by Lines 2+, ignoring case.
    Collection<clsMY_LIST_ITEM> OpenRecords(const QString& rsMY_LIST_ID) const;
    // The number of entries of a list; 0 after an error.
    int Total(const QString& rsMY_LIST_ID) const;

    // A text in its one-line form.
    static QString OneLine(const QString& text);

    // The texts of one new entry: Line 1 and Lines 2+.
    struct Lines {
        QString line1;
        QString line2;
    };
    // Adds one entry per item to the list in one transaction: all of them, or after an error none
    // of them. The error is not shown: it reaches the caller, which says once what happened.
    static void AddEntries(const QString& rsMY_LIST_ID, const std::vector<Lines>& entries);
};
