#pragma once
// One row of the names list: what the user sees of a name (Line 1 and Lines 2+ on one line each)
// and what a dropped name puts on a label (the top and bottom texts, line breaks kept).
#include <QString>

class clsNameRow {
public:
    QString id;
    QString line1;
    QString lines2;
    QString ADDRESS_TOP_TX;
    QString ADDRESS_BOTTOM_TX;
    // A number as text, or empty; only lists that print in a numbered order carry one.
    QString SORT_ORDER_NB;

    // The list's key of the row: the record's id and " ID".
    QString Key() const { return id + QStringLiteral(" ID"); }

    bool operator==(const clsNameRow&) const = default;
};

// The user's two line choices as indexes of their lists; -1 when a list has nothing chosen.
struct LineChoice {
    int line1 = 0;
    int lines2 = 1;
};
