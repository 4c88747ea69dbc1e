#include "core/controls/usrHint.h"

#include "core/modGeneral.h"
#include "core/modWindowParts.h"

#include <QLabel>
#include <QPainter>

namespace {
// The fixed picture of the hint: a blue "i" in a circle.
QPixmap HintPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(49, 130, 175));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.5, 2, 2));
    p.drawRect(QRectF(7, 7, 2, 5.5));
    return picture;
}
} // namespace

usrHint::usrHint(QWidget* parent) : QWidget(parent), mIcon(new QLabel(this)), mText(new QLabel(this))
{
    setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
    resize(612, 22);
    mIcon->setPixmap(HintPicture());
    mIcon->setGeometry(4, 3, 16, 16);
    mText->setTextFormat(Qt::PlainText);
    mText->setWordWrap(true);
    mText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    modWindowParts::SetTextColor(mText, QColor(49, 130, 175));
    mText->move(24, 4);
    SetCaption(QStringLiteral("set_caption"));
}

QString usrHint::Caption() const
{
    return mText->text();
}

void usrHint::SetCaption(const QString& caption)
{
    mText->setText(caption);
}

void usrHint::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(193, 205, 215));
    p.setBrush(QColor(240, 246, 251));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void usrHint::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mText->resize(std::max(0, width() - mText->x() - 5), std::max(0, height() - mText->y() - 5));
}
