#include "core/controls/ImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

QPixmap ImageList::Picture(int index) const
{
    if (index < 0 || index >= Count())
        return QPixmap();
    return mPictures[static_cast<size_t>(index)];
}

QIcon ImageList::Icon(int index) const
{
    const QPixmap picture = Picture(index);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

namespace {

const QColor kInk(64, 64, 64);
const QColor kBlue(49, 105, 190);
const QColor kPaper(255, 255, 255);

QPixmap Draw(const std::function<void(QPainter&)>& paint)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return picture;
}

void Person(QPainter& p, qreal x, qreal y, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(x + 2.5, y, 5, 5));
    p.drawRoundedRect(QRectF(x, y + 6, 10, 7), 3, 3);
}

QPixmap Neutral()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 2, 2);
    });
}

QPixmap Contact()
{
    return Draw([](QPainter& p) { Person(p, 3, 1.5, kBlue); });
}

QPixmap Attendees()
{
    return Draw([](QPainter& p) {
        Person(p, 6, 1, QColor(120, 150, 200));
        Person(p, 0.5, 3, kBlue);
    });
}

QPixmap EnvelopeShape(const QColor& flap)
{
    return Draw([flap](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.setPen(QPen(flap, 1.2));
        p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
    });
}

QPixmap Invitation()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 250, 235));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 90));
        QPainterPath heart;
        heart.moveTo(8, 11);
        heart.cubicTo(3, 7, 5.5, 3.5, 8, 6);
        heart.cubicTo(10.5, 3.5, 13, 7, 8, 11);
        p.drawPath(heart);
    });
}

QPixmap Gift()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(150, 40, 40), 1));
        p.setBrush(QColor(220, 70, 70));
        p.drawRect(QRectF(2.5, 6.5, 11, 8));
        p.drawRect(QRectF(1.5, 4.5, 13, 3));
        p.setPen(QPen(QColor(250, 210, 60), 2));
        p.drawLine(QPointF(8, 4), QPointF(8, 15));
        p.drawLine(QPointF(8, 4), QPointF(5, 1.5));
        p.drawLine(QPointF(8, 4), QPointF(11, 1.5));
    });
}

QPixmap Vendor()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 6.5, 11, 8));
        p.setBrush(QColor(70, 150, 90));
        p.drawRect(QRectF(1.5, 2.5, 13, 4));
        p.setBrush(QColor(120, 90, 60));
        p.drawRect(QRectF(6.5, 9.5, 3, 5));
    });
}

QPixmap Widget()
{
    return Draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 130));
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(8, 8);
            p.rotate(45.0 * i);
            p.drawRect(QRectF(-1.5, -7, 3, 4));
            p.restore();
        }
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(6, 6, 4, 4));
    });
}

QPixmap Remove()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QPixmap LabelSheet()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 0.5, 11, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(4 + col * 4.5, 2 + row * 3.3, 3.5, 2.3));
        }
    });
}

QPixmap TentCard()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(235, 235, 245));
        p.drawPolygon(QPolygonF({QPointF(8, 2.5), QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
        p.setPen(QPen(kBlue, 1));
        p.drawLine(QPointF(5.5, 10.5), QPointF(10.5, 10.5));
    });
}

QPixmap Star()
{
    return Draw([](QPainter& p) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? 7.5 : 3.2;
            const qreal angle = (-90.0 + 36.0 * i) * 3.14159265358979 / 180.0;
            star << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
        }
        p.setPen(QPen(QColor(200, 140, 0), 1));
        p.setBrush(QColor(255, 200, 40));
        p.drawPolygon(star);
    });
}

QPixmap Rings()
{
    return Draw([](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(210, 160, 30), 2));
        p.drawEllipse(QRectF(1.5, 4.5, 8, 8));
        p.drawEllipse(QRectF(6.5, 4.5, 8, 8));
    });
}

QPixmap Outlook()
{
    return Draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 100, 190));
        p.drawRoundedRect(QRectF(1, 2, 10, 12), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(3, 5, 6, 6));
        p.setBrush(QColor(0, 100, 190));
        p.drawEllipse(QRectF(4.6, 6.6, 2.8, 2.8));
        p.setPen(QPen(QColor(0, 100, 190), 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(10.5, 5.5, 5, 6));
    });
}

// The nine places of a block of lines within a cell, for the alignment choices.
QPixmap Alignment(int vertical, int horizontal)
{
    return Draw([vertical, horizontal](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(kPaper);
        p.drawRect(QRect(0, 0, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        const int top = 2 + vertical * 4;
        for (int line = 0; line < 3; ++line) {
            const int width = line == 1 ? 4 : 6;
            const int left = horizontal == 0 ? 2 : horizontal == 1 ? (16 - width) / 2 : 14 - width;
            p.drawRect(QRect(left, top + line * 2, width, 1));
        }
    });
}

QPixmap FontStyle()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 120), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 14), QPointF(8, 2), QPointF(13.5, 14)}));
        p.drawLine(QPointF(4.8, 9.5), QPointF(11.2, 9.5));
    });
}

QPixmap Occasion()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 60));
        p.drawRect(QRectF(2, 3, 12, 3));
        p.setBrush(QColor(128, 128, 128));
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(3.5 + col * 3.5, 8 + row * 3, 2, 2));
        }
    });
}

QPixmap SelectAll()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(40, 140, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int row = 0; row < 3; ++row) {
            const qreal y = 3 + row * 4.5;
            p.drawPolyline(QPolygonF({QPointF(1.5, y), QPointF(3, y + 1.5), QPointF(5.5, y - 1.5)}));
        }
        p.setPen(QPen(kInk, 1.2));
        for (int row = 0; row < 3; ++row)
            p.drawLine(QPointF(8, 3 + row * 4.5), QPointF(14.5, 3 + row * 4.5));
    });
}

QPixmap MyList()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 252, 220));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(QPen(kBlue, 1));
        for (int row = 0; row < 4; ++row)
            p.drawLine(QPointF(4.5, 4.5 + row * 2.7), QPointF(11.5, 4.5 + row * 2.7));
    });
}

QPixmap Folder()
{
    return Draw([](QPainter& p) {
        p.setPen(QPen(QColor(170, 130, 30), 1));
        p.setBrush(QColor(245, 200, 80));
        p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                                 QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
    });
}

QPixmap Database()
{
    return Draw([](QPainter& p) {
        const QColor body(90, 130, 190);
        p.setPen(QPen(QColor(40, 70, 120), 1));
        p.setBrush(body);
        p.drawRect(QRectF(2.5, 3.5, 11, 9));
        p.drawEllipse(QRectF(2.5, 10, 11, 5));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(3, 4, 10, 9));
        p.setPen(QPen(QColor(40, 70, 120), 1));
        p.setBrush(QColor(150, 185, 230));
        p.drawEllipse(QRectF(2.5, 1, 11, 5));
    });
}

ImageList BuildAvuImages()
{
    ImageList list;
    for (int index = 0; index < AvuIcon::Count; ++index) {
        switch (index) {
        case AvuIcon::Contact: list.Add(Contact()); break;
        case AvuIcon::Invitation: list.Add(Invitation()); break;
        case AvuIcon::Attendee: list.Add(Attendees()); break;
        case AvuIcon::Gift: list.Add(Gift()); break;
        case AvuIcon::Vendor: list.Add(Vendor()); break;
        case AvuIcon::Widget: list.Add(Widget()); break;
        case AvuIcon::Remove: list.Add(Remove()); break;
        case AvuIcon::LabelSheet: list.Add(LabelSheet()); break;
        case AvuIcon::Envelope: list.Add(EnvelopeShape(kBlue)); break;
        case AvuIcon::TentCard: list.Add(TentCard()); break;
        case AvuIcon::Favorite: list.Add(Star()); break;
        case AvuIcon::AvuEdition: list.Add(Rings()); break;
        case AvuIcon::Outlook: list.Add(Outlook()); break;
        case AvuIcon::FontStyle: list.Add(FontStyle()); break;
        case AvuIcon::Occasion: list.Add(Occasion()); break;
        case AvuIcon::SelectAll: list.Add(SelectAll()); break;
        case AvuIcon::MyList: list.Add(MyList()); break;
        case AvuIcon::OutputFolder: list.Add(Folder()); break;
        case AvuIcon::BackupDatabase: list.Add(Database()); break;
        default:
            if (index >= AvuIcon::AlignTopLeft && index < AvuIcon::AlignTopLeft + 9) {
                const int position = index - AvuIcon::AlignTopLeft;
                list.Add(Alignment(position / 3, position % 3));
            } else {
                list.Add(Neutral());
            }
            break;
        }
    }
    return list;
}

} // namespace

const ImageList& AvuImages()
{
    static const ImageList list = BuildAvuImages();
    return list;
}
