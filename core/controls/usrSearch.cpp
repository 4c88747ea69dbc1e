#include "core/controls/usrSearch.h"

#include "core/modGeneral.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

const QString kPlaceholder = QStringLiteral("Search...");

QPixmap SearchGlass()
{
    QPixmap picture(18, 15);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.drawEllipse(QRectF(4, 2, 7, 7));
    p.setPen(QPen(QColor(110, 110, 110), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 8.5), QPointF(13.5, 12));
    return picture;
}

QPixmap CloseCross()
{
    QPixmap picture(9, 9);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 110, 110), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 1.5), QPointF(7.5, 7.5));
    p.drawLine(QPointF(7.5, 1.5), QPointF(1.5, 7.5));
    return picture;
}

bool LooksEmpty(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == kPlaceholder;
}

} // namespace

usrSearch::usrSearch(QWidget* parent)
    : QWidget(parent), mBox(new QLineEdit(this)), mSearch(new QLabel(this)), mClose(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(244, 244, 244));
    setPalette(back);
    mBox->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
    mBox->setToolTip(QStringLiteral("Quickly find items."));
    mSearch->setPixmap(SearchGlass());
    mSearch->resize(18, 15);
    mClose->setPixmap(CloseCross());
    mClose->resize(9, 9);
    mClose->hide();
    modGeneral::SetHandCursor(mClose);
    mBox->installEventFilter(this);
    mClose->installEventFilter(this);
    connect(mBox, &QLineEdit::textChanged, this, &usrSearch::TextChanged);
    resize(160, 20);
    Reset(kPlaceholder);
}

void usrSearch::SetEnabled(bool on)
{
    mBox->setEnabled(on);
    setEnabled(on);
}

QString usrSearch::Text() const
{
    if (mBox->text() == kPlaceholder)
        return QString();
    return mBox->text().trimmed();
}

void usrSearch::Reset(const QString& text)
{
    mReset = true;
    mBox->setText(text);
}

void usrSearch::SetFocusEx()
{
    mBox->setFocus(Qt::OtherFocusReason);
}

void usrSearch::TextChanged()
{
    const bool empty = LooksEmpty(mBox->text());
    mSearch->setVisible(empty);
    mClose->setVisible(!empty);
    QPalette p = mBox->palette();
    p.setColor(QPalette::Text, QApplication::palette().color(empty ? QPalette::PlaceholderText : QPalette::Text));
    mBox->setPalette(p);
    QFont f = mBox->font();
    f.setItalic(empty);
    mBox->setFont(f);
    if (mReset)
        mReset = false;
    else
        emit Change();
}

bool usrSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mBox) {
        if (event->type() == QEvent::FocusIn) {
            if (mBox->text() == kPlaceholder)
                Reset(QString());
            modGeneral::SelectAllText(mBox);
        } else if (event->type() == QEvent::FocusOut) {
            if (mBox->text().isEmpty())
                Reset(kPlaceholder);
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            mBox->setText(kPlaceholder);
            return true;
        }
    } else if (watched == mClose && event->type() == QEvent::MouseButtonRelease) {
        mBox->setText(kPlaceholder);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void usrSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (height() != 20) {
        resize(width(), 20);
        return;
    }
    mBox->setGeometry(0, 0, width(), height());
    mSearch->move(width() - mSearch->width() - 1, (height() - mSearch->height()) / 2);
    mClose->move(width() - mClose->width() - 5, (height() - mClose->height()) / 2);
    mSearch->raise();
    mClose->raise();
}
