/*
 * Lays out the invitation and turns a click on a picture into the ShowForum signal. The dialog
 * opens nothing itself: whoever connects to the signal does that, and the dialog closes right
 * after raising it.
 */
#include "app/frmForums.h"

#include "app/modPictures.h"
#include "core/modWindowParts.h"
#include "core/modGeneral.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

frmForums::frmForums(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmForums"));
    setWindowTitle(QStringLiteral("Oru Software Forums"));
    modWindowParts::FixedDialog(this, 5715, 4455, Qt::white);
    // Closing by either route also deletes the dialog, so it must be created with new, and a
    // pointer kept by the caller is dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* imgTop = new QLabel(this);
    imgTop->setGeometry(modGeneral::TwipsRect(300, 120, 2940, 1050));
    imgTop->setPixmap(modPictures::ForumBanner(imgTop->size()));
    const QColor text(64, 64, 64);
    modWindowParts::NewLabel(this, QStringLiteral("Free Registration -- Join Now!"), QRect(360, 1485, 0, 0), 12,
                             QColor(0, 128, 0));
    modWindowParts::NewLabel(this,
                             QStringLiteral("Share ideas, tips, and advice with customers, and post questions and "
                                            "feedback concerning Quenbrook and other Oru Software products."),
                             QRect(390, 2040, 4890, 915), 9.75, text);
    modWindowParts::NewLabel(this, QStringLiteral("Note: This requires an active internet connection"),
                             QRect(405, 3045, 0, 0), 9, text);
    modWindowParts::ButtonBand(this, QRect(-15, 3660, 5745, 810));

    imgForums = new QLabel(this);
    imgForums->setObjectName(QStringLiteral("imgForums"));
    imgForums->setGeometry(modGeneral::TwipsRect(2670, 3855, 1590, 390));
    imgForums->setPixmap(modPictures::ForumButton(imgForums->size()));
    // The forum button is a label with a picture and has no clicked signal, so eventFilter watches
    // for the release of the left button.
    imgForums->installEventFilter(this);
    modGeneral::SetHandCursor(imgForums);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(modGeneral::TwipsRect(4425, 3840, 1095, 390));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    modGeneral::CenterOnScreen(this);
}

bool frmForums::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgForums && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The signal goes out before close, so directly connected receivers run while the dialog
        // still exists. Qt defers the deletion to the event loop, which lets this handler finish.
        emit ShowForum();
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
