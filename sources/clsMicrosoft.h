#pragma once
// Whether an Office application is present to serve as a source. This platform has no Office
// automation: the one that stands in is the user's vCard address books for Outlook (1); Excel (0)
// and Word (2) are never present.
#include <QString>

class clsMicrosoft {
public:
    static constexpr int Excel = 0;
    static constexpr int Outlook = 1;
    static constexpr int Word = 2;

    // For Outlook, the contact store's folder when it holds a card; empty otherwise, and for
    // every other application. Never raises.
    QString MicrosoftAppPath(int MicrosoftApp) const;
    // True when the machine's registered mail handler names outlook.exe (any case).
    bool MailToIsOutlook() const;
};
