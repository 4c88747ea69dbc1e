#pragma once
// Vertical two-colour gradients behind headers, panels and borderless dialogs, in eight presets.
#include <QRect>

class QPainter;
class QWidget;

namespace modGradient {

// Fills the client area from top to bottom, the preset's start colour on the top row and its end
// colour on the row just below the area. A preset outside 0 to 7 paints with the colours of the
// previous call (black before any). Call from the target's paint handler.
void PaintGradient(QWidget* target, long preset);
// The same onto any painter, for a client rectangle given in pixels.
void PaintGradient(QPainter& painter, const QRect& client, long preset);

} // namespace modGradient
