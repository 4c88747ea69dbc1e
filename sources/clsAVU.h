#pragma once
// Where the sibling planner Avu is installed, as its own settings say.
#include <QString>

class clsAVU {
public:
    // The planner's install folder exactly as stored (not trimmed); empty when it was never
    // installed. Read anew each time.
    QString AppPath() const;
};

clsAVU& gAvu();
