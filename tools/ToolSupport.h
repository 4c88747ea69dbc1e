#pragma once
// What the program's tools share: messages on the console instead of in boxes, and the first and
// best of a timing repeated a few times.
#include "platform/UiRunner.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <limits>

// A tool has no window to show a message in: it goes to the console, answered with OK.
class ConsoleUi : public UiRunner {
public:
    int MessageBox(const QString& prompt, int, const QString&) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(prompt));
        return vb::OK;
    }
};

// The first and the best of repeated times, in milliseconds.
struct Timing {
    double first = -1;
    double best = std::numeric_limits<double>::max();

    void Add(double ms)
    {
        if (first < 0)
            first = ms;
        best = std::min(best, ms);
    }
    // Adds the time since the timer started.
    void Add(const QElapsedTimer& timer) { Add(static_cast<double>(timer.nsecsElapsed()) / 1e6); }
};
