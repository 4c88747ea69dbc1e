#pragma once
// The small pieces that the about, feature-tour and forum windows are laid out from: fixed
// labels at designed places and the grey band that holds a window's buttons.
#include <QColor>
#include <QRect>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QWidget;

namespace modWindowParts {

// A dialog with a fixed border and no minimise or maximise buttons, of a size designed in twips,
// on the given background, in Verdana 8.25 pt.
void FixedDialog(QDialog* dialog, int widthTwips, int heightTwips, const QColor& background);

// A label at a place designed in twips, in Verdana of that size and colour. Without a width it
// takes the size of its text; with one it wraps its words inside the place.
QLabel* NewLabel(QWidget* parent, const QString& text, const QRect& twips, double points,
                 const QColor& color = QColor(0, 0, 0));
// The filled band along a window's bottom edge that its buttons stand on.
QFrame* ButtonBand(QWidget* parent, const QRect& twips);

} // namespace modWindowParts
