/*
 * Lays out a small fixed dialog with two ways out. The tour button asks for the web page to be
 * opened and accepts the dialog, while Close rejects it, so the result tells the caller which was
 * chosen.
 */
#include "app/frmFeatureTour.h"

#include "app/modPictures.h"
#include "core/modWindowParts.h"
#include "core/modGeneral.h"
#include "platform/FileHelper.h"

#include <QLabel>
#include <QPushButton>

frmFeatureTour::frmFeatureTour(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFeatureTour"));
    setWindowTitle(QStringLiteral("Feature Tour"));
    modWindowParts::FixedDialog(this, 5400, 3315, Qt::white);
    setWindowIcon(QIcon(modPictures::FilmPicture(QSize(32, 32))));

    imgMovie = new QLabel(this);
    imgMovie->setGeometry(modGeneral::TwipsRect(255, 195, 720, 720));
    imgMovie->setPixmap(modPictures::FilmPicture(imgMovie->size()));
    const QColor text(64, 64, 64);
    modWindowParts::NewLabel(this, QStringLiteral("Take the feature tour"), QRect(1080, 345, 0, 0), 12, QColor(0, 51, 153));
    modWindowParts::NewLabel(this,
                             QStringLiteral("To help you get better acquainted with Quenbrook, we have made available "
                                            "a Flash Animated Feature Tour."),
                             QRect(510, 1140, 4590, 540), 8.25, text);
    modWindowParts::NewLabel(this, QStringLiteral("Note: This requires an active internet connection."),
                             QRect(510, 1755, 0, 0), 8.25, text);
    modWindowParts::NewLabel(this, QStringLiteral("Available in English."), QRect(1035, 1965, 0, 0), 8.25, text);
    // The band starts one pixel left of the window and ends one pixel beyond it: -15 + 5430 = 5415
    // against a width of 5400, and 2520 + 810 = 3330 against a height of 3315. The buttons are
    // created later, which in Qt stacks them on top.
    modWindowParts::ButtonBand(this, QRect(-15, 2520, 5430, 810));

    cmdTour = new QPushButton(QStringLiteral("Take the Tour"), this);
    cmdTour->setGeometry(modGeneral::TwipsRect(2295, 2715, 1620, 390));
    cmdTour->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setGeometry(modGeneral::TwipsRect(4080, 2715, 1095, 390));
    // Without this, Close would take over as the default button whenever it got the focus.
    cmdClose->setAutoDefault(false);
    connect(cmdTour, &QPushButton::clicked, this, &frmFeatureTour::cmdTour_Click);
    // Esc closes the dialog as Close does.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    modGeneral::CenterOnScreen(this);
}

void frmFeatureTour::cmdTour_Click()
{
    gFileHelper().ShellOpen(modGeneral::WebAddress(QStringLiteral("/quenbrook/feature_tour/feature_tour.html")), 0);
    accept();
}
