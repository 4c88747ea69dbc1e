/*
 * Builds the about box from fixed positions in twips and handles its mouse clicks. The constructor
 * sets up the painting, creates the labels empty, fills them through SetAboutTexts and only then
 * sizes the two one-line labels, an order that has to stay. Clicks come in by two paths:
 * mousePressEvent closes the box, while eventFilter watches the seal and shows its warning.
 */
#include "app/frmAbout.h"

#include "app/modPictures.h"
#include "core/modWindowParts.h"
#include "core/clsApp.h"
#include "core/modGeneral.h"
#include "platform/UiRunner.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // At 15 twips per pixel this is a window of 442 x 418 pixels.
    modWindowParts::FixedDialog(this, 6630, 6270, QColor(244, 244, 244));
    modWindowParts::PaintWindow(this, [](QPainter& painter, const QRect&) {
        const QRect header = modGeneral::TwipsRect(0, 0, 6630, 1095);
        painter.drawPixmap(header.topLeft(), modPictures::AboutHeader(header.size()));
        // The drop shadow under the header art.
        const QRect shadow = modGeneral::TwipsRect(0, 1095, 6630, 105);
        // The fade ends in the window's own grey, 244, so the shadow has no visible lower edge.
        QLinearGradient fade(shadow.topLeft(), shadow.bottomLeft());
        fade.setColorAt(0, QColor(160, 160, 160));
        fade.setColorAt(1, QColor(244, 244, 244));
        painter.fillRect(shadow, fade);
    });

    lblQuenbrook = modWindowParts::NewLabel(this, QString(), QRect(270, 1320, 0, 0), 8.25);
    QFont bold = lblQuenbrook->font();
    bold.setBold(true);
    lblQuenbrook->setFont(bold);
    lblRelease = modWindowParts::NewLabel(this, QString(), QRect(270, 1530, 0, 0), 8.25);
    lblDisclaims = modWindowParts::NewLabel(this, QString(), QRect(270, 4200, 6180, 630), 8.25);
    lblWarning = modWindowParts::NewLabel(this, QString(), QRect(270, 5070, 4965, 1155), 8.25);
    imgFBI = new QLabel(this);
    imgFBI->setObjectName(QStringLiteral("imgFBI"));
    imgFBI->setGeometry(modGeneral::TwipsRect(5250, 4890, 1305, 1305));
    imgFBI->setPixmap(modPictures::WarningSeal(imgFBI->size()));
    // A QLabel has no clicked signal, so the seal's mouse events are routed through eventFilter.
    imgFBI->installEventFilter(this);

    SetAboutTexts();
    // adjustSize measures the present text, so it must follow SetAboutTexts; both labels were
    // created with no width or height.
    lblQuenbrook->adjustSize();
    lblRelease->adjustSize();
    modGeneral::SetHandCursor(imgFBI);
    modGeneral::CenterOnScreen(this);
}

void frmAbout::SetAboutTexts()
{
    setWindowTitle(QStringLiteral("About Quenbrook"));
    lblQuenbrook->setText(QStringLiteral("Quenbrook"));
    lblRelease->setText(gApp().Release() + QLatin1Char('.') + QString::number(clsApp::kRevision));
    lblDisclaims->setText(QStringLiteral(
        "Oru Software disclaims any proprietary interest in trademarks and trade names other than its own. "
        "Quenbrook is built with the Qt toolkit and the SQLite database engine, each the work of its makers."));
    lblWarning->setText(QStringLiteral(
        "Warning: this computer program is protected by copyright law and international treaties. Unauthorized "
        "reproduction or distribution of this program, or any portion of it, may result in severe civil and "
        "criminal penalties, and will be prosecuted to the maximum extent possible under the law."));
    imgFBI->setToolTip(QStringLiteral(
        "Unauthorized reproduction or distribution of this program is against the law and will be prosecuted."));
}

// Qt hands a press that a plain label ignores on to its parent, so presses on the labels arrive
// here too. The childAt test is what keeps them from closing the box.
void frmAbout::mousePressEvent(QMouseEvent* event)
{
    // Only the background closes the box: the labels and the seal take their own clicks.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgFBI && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The message reuses the tooltip, so the wording is kept in one place.
        modGeneral::ShowMessage(imgFBI->toolTip(), vb::OKOnly);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
