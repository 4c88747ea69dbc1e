#pragma once
// The start-up procedure: records the release, measures the screen and opens what the windows
// stand on, then shows the first window.
#include <QStringList>

namespace modSubMain {

// Runs the start-up steps; returns false when the program must end at once.
bool Main(const QStringList& arguments);

// The screen's twips per pixel for a logical resolution in dots per inch.
int TwipsPerPixel(double dotsPerInch);

} // namespace modSubMain
