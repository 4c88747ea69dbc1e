#include "core/controls/usrColor.h"

#include "core/modColor.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "platform/UiRunner.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

usrColor::usrColor(QWidget* parent) : QWidget(parent), mSwatch(new QFrame(this)), mCaption(new QLabel(this))
{
    resize(186, 18);
    mSwatch->setGeometry(0, 2, 13, 13);
    mSwatch->setAutoFillBackground(true);
    QPalette p = mSwatch->palette();
    p.setColor(QPalette::Window, Qt::white);
    mSwatch->setPalette(p);
    mSwatch->setToolTip(QStringLiteral("Click to change color"));
    mCaption->setTextFormat(Qt::PlainText);
    mCaption->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
    modWindowParts::SetTextColor(mCaption, Qt::black);
    mCaption->setText(QStringLiteral("set_caption"));
    mCaption->adjustSize();
    mCaption->move(mSwatch->x() + mSwatch->width() + 4, 2);
    modGeneral::SetHandCursor(mSwatch);
    modGeneral::SetHandCursor(mCaption);
    mSwatch->installEventFilter(this);
    mCaption->installEventFilter(this);
    SetBackColor(0x8000000FL);
}

long usrColor::BackColor() const
{
    return modColor::FromQColor(palette().color(QPalette::Window));
}

void usrColor::SetBackColor(long color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, modColor::ToQColor(color));
    setPalette(p);
    setAutoFillBackground(true);
}

QString usrColor::Caption() const
{
    return mCaption->text();
}

void usrColor::SetCaption(const QString& caption)
{
    mCaption->setText(caption);
    mCaption->adjustSize();
}

long usrColor::FillColor() const
{
    return modColor::RgbColor(R, G, b);
}

void usrColor::SetFillColor(long color)
{
    SetSwatchColor(color);
    emit ColorChanged(color);
}

QString usrColor::RTFColor() const
{
    return QStringLiteral("\\red%1\\green%2\\blue%3;").arg(R).arg(G).arg(b);
}

QString usrColor::SwatchToolTip() const
{
    return mSwatch->toolTip();
}

QWidget* usrColor::Swatch() const
{
    return mSwatch;
}

void usrColor::SetSwatchColor(long color)
{
    const modColor::Rgb parts = modColor::RgbParts(modColor::TranslateColor(color));
    R = parts.r;
    G = parts.g;
    b = parts.b;
    mSwatch->setToolTip(QStringLiteral("Click to change color. R: %1 G: %2 B: %3").arg(R).arg(G).arg(b));
    QPalette p = mSwatch->palette();
    p.setColor(QPalette::Window, QColor(R, G, b));
    mSwatch->setPalette(p);
}

void usrColor::ChooseColor()
{
    const QColor chosen = gUi().ChooseColor(this, QColor(R, G, b));
    if (!chosen.isValid())
        return;
    const long colour = modColor::FromQColor(chosen);
    SetSwatchColor(colour);
    emit ColorChanged(colour);
}

bool usrColor::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == mSwatch || watched == mCaption) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ChooseColor();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void usrColor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mCaption->move(mSwatch->x() + mSwatch->width() + 4, mCaption->y());
}
