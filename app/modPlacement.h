#pragma once
// Where a stored window placement puts a window: the frame's test of the stored values and the
// correction that keeps a window stored on a larger or another screen reachable.
#include <QRect>
#include <QString>
#include <optional>

namespace modPlacement {

// The stored rectangle in twips when all four values are numbers, left and top at least -100
// and width and height at least 3000; otherwise none, and the frame takes its fallback.
std::optional<QRect> StoredRectTwips(const QString& left, const QString& top, const QString& width,
                                     const QString& height);
// The window rectangle moved, and shrunk where it is larger, so that it lies wholly on the screen.
QRect BringIntoView(const QRect& window, const QRect& screen);
// A stored splitter edge kept between the lowest and highest edge the window allows today.
int SplitterInView(int stored, int lowest, int highest);

} // namespace modPlacement
