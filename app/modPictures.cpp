/*
 * Draws the program's pictures with QPainter instead of loading image files. Each picture function
 * paints a local pixmap and returns it by value, at the size asked for or, for the help icon, at a
 * fixed 16 by 16; positions and font sizes scale with the height or width, with lower limits on
 * many fonts. LanguageFlags alone keeps its result, a list built on first use. DrawEmblem serves
 * the splash picture, the product logo and the about header. Pixmaps need a running
 * QGuiApplication, so these functions must not be called before it exists.
 */
#include "app/modPictures.h"

#include "core/controls/ImageList.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace modPictures {

namespace {

// Shared by the emblem and several pictures, so a change here recolours them together; shades used
// in one place are written out there.
const QColor kGreenDark(0, 102, 0);
const QColor kGreenLight(98, 200, 98);

// A folded tent card standing on a table, the program's emblem.
void DrawEmblem(QPainter& painter, const QRectF& box)
{
    // The pens and the antialiasing hint set below are undone by the restore at the end, so a
    // caller can go on painting with its own settings.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width();
    const qreal h = box.height();
    // The rear panel shares its peak and its foot at 60% of the width with the front one. It is
    // painted first so that the front's outline lies over the common edge.
    QPainterPath back;
    back.moveTo(box.left() + w * 0.50, box.top());
    back.lineTo(box.left() + w * 0.95, box.bottom());
    back.lineTo(box.left() + w * 0.60, box.bottom());
    back.closeSubpath();
    painter.fillPath(back, QColor(205, 225, 205));
    QPainterPath front;
    front.moveTo(box.left() + w * 0.50, box.top());
    front.lineTo(box.left() + w * 0.60, box.bottom());
    front.lineTo(box.left() + w * 0.05, box.bottom());
    front.closeSubpath();
    painter.fillPath(front, Qt::white);
    // The pen thickens with the emblem, 2 pixels at a width of 80, but never falls below 1, so the
    // outline stays visible on small pictures.
    painter.setPen(QPen(kGreenDark, qMax<qreal>(1.0, w / 40)));
    painter.drawPath(front);
    painter.setPen(QPen(kGreenLight, qMax<qreal>(1.0, w / 30)));
    for (int line = 0; line < 2; ++line) {
        const qreal y = box.top() + h * (0.62 + line * 0.15);
        // How far the card's left edge has moved out from the peak at this height, as it runs from
        // 50% to 5% of the width. The first line, at 62% of the height, has an inset of 0.279 of
        // the width and so runs from about 0.32 to 0.55, inside both edges.
        const qreal inset = (y - box.top()) / h * w * 0.45;
        painter.drawLine(QPointF(box.left() + w * 0.50 - inset + w * 0.10, y),
                         QPointF(box.left() + w * 0.50 + inset * 0.10 + w * 0.02, y));
    }
    painter.restore();
}

// Languages 1 to 3 have cases of their own; any other number, 4 included, gets the three upright
// bands of the default case.
QPixmap Flag(int language)
{
    QPixmap flag(18, 12);
    flag.fill(Qt::white);
    QPainter p(&flag);
    switch (language) {
    case 1: { // blue field, white and red crosses
        p.fillRect(flag.rect(), QColor(1, 33, 105));
        // The diagonals come first because the upright cross must cover their middle. Each red
        // line is thinner than the white one beneath it, which leaves a white edge.
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(0, 0, 18, 12);
        p.drawLine(0, 12, 18, 0);
        p.setPen(QPen(QColor(200, 16, 46), 1));
        p.drawLine(0, 0, 18, 12);
        p.drawLine(0, 12, 18, 0);
        // White covers columns 7 to 10 and red then covers 8 and 9, leaving one white pixel on
        // each side; the horizontal bar works the same way with rows 4 to 7.
        p.fillRect(7, 0, 4, 12, Qt::white);
        p.fillRect(0, 4, 18, 4, Qt::white);
        p.fillRect(8, 0, 2, 12, QColor(200, 16, 46));
        p.fillRect(0, 5, 18, 2, QColor(200, 16, 46));
        break;
    }
    case 2:
        p.fillRect(0, 0, 18, 4, Qt::black);
        p.fillRect(0, 4, 18, 4, QColor(221, 0, 0));
        p.fillRect(0, 8, 18, 4, QColor(255, 206, 0));
        break;
    case 3:
        p.fillRect(0, 0, 18, 3, QColor(170, 21, 27));
        p.fillRect(0, 3, 18, 6, QColor(241, 191, 0));
        p.fillRect(0, 9, 18, 3, QColor(170, 21, 27));
        break;
    default:
        p.fillRect(0, 0, 6, 12, QColor(0, 35, 149));
        p.fillRect(6, 0, 6, 12, Qt::white);
        p.fillRect(12, 0, 6, 12, QColor(237, 41, 57));
        break;
    }
    p.setPen(QColor(128, 128, 128));
    // A one-pixel outline takes one column and one row more than its rectangle, so the rectangle
    // is shrunk to 17 by 11 to keep the right and bottom lines inside the flag.
    p.drawRect(flag.rect().adjusted(0, 0, -1, -1));
    return flag;
}

} // namespace

QPixmap SplashPicture(const QSize& size)
{
    // A new pixmap has undefined contents; no fill is needed here because the gradient covers the
    // whole area before anything else is drawn.
    QPixmap picture(size);
    QPainter p(&picture);
    const QRect all = picture.rect();
    QLinearGradient background(all.topLeft(), all.bottomLeft());
    background.setColorAt(0, kGreenDark);
    background.setColorAt(1, QColor(58, 150, 58));
    p.fillRect(all, background);
    p.fillRect(QRect(0, all.height() * 2 / 3, all.width(), all.height() / 3), QColor(244, 244, 244));
    p.fillRect(QRect(0, all.height() * 2 / 3, all.width(), 3), kGreenLight);

    const int emblem = all.height() / 3;
    DrawEmblem(p, QRectF(all.width() * 0.07, all.height() * 0.16, emblem, emblem));

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(all.height() / 7);
    title.setBold(true);
    p.setFont(title);
    // The emblem's left margin, its width and a gap of a twentieth of the picture: at 600 by 300
    // that is 42 + 100 + 30 = 172. The title takes the upper half of the emblem's height and the
    // subtitle the lower half.
    const int textLeft = int(all.width() * 0.07) + emblem + all.width() / 20;
    p.drawText(QRect(textLeft, int(all.height() * 0.16), all.width() - textLeft, emblem / 2),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quenbrook"));
    QFont subtitle(QStringLiteral("Verdana"));
    subtitle.setPixelSize(all.height() / 18);
    p.setFont(subtitle);
    p.drawText(QRect(textLeft, int(all.height() * 0.16) + emblem / 2, all.width() - textLeft, emblem / 2),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Labels, envelopes and tent cards"));

    p.setPen(QColor(64, 64, 64));
    QFont footer(QStringLiteral("Verdana"));
    footer.setPixelSize(all.height() / 22);
    p.setFont(footer);
    p.drawText(QRect(all.width() / 14, all.height() * 2 / 3, all.width() * 12 / 14, all.height() / 3),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Release 6.0\nOru Software"));
    p.setPen(QColor(160, 160, 160));
    // Comes last so that the frame lies over both backgrounds. It also covers the single bottom
    // row that rounding can leave outside the light panel: a height of 301 gives 200 + 100.
    p.drawRect(all.adjusted(0, 0, -1, -1));
    return picture;
}

const ImageList& LanguageFlags()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const ImageList flags = [] {
        ImageList list;
        // The order matters: the flag of a language is looked up at its id minus 1, so language 1
        // has to be added first.
        for (int language = 1; language <= 4; ++language)
            list.Add(Flag(language));
        return list;
    }();
    return flags;
}

QPixmap HelpIcon()
{
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 61, 178));
    p.setBrush(QColor(66, 120, 220));
    // The half-pixel offset centres the one-pixel outline on the rectangle's edge, so the circle
    // reaches the icon's borders without being cut.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(icon.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return icon;
}

QPixmap MakerLogo(const QSize& size)
{
    QPixmap logo(size);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    p.setBrush(QColor(0, 102, 153));
    p.setPen(Qt::NoPen);
    // This disc and the smaller white one below share a centre, 4 pixels plus 0.3 of the height
    // from the left and halfway down, so together they form a ring.
    p.drawEllipse(QRectF(4, h * 0.2, h * 0.6, h * 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4 + h * 0.18, h * 0.38, h * 0.24, h * 0.24));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(8, h * 45 / 100));
    font.setBold(true);
    // The width left for the name to the right of the ring: a logo of 160 by 40 leaves 160 - 30 -
    // 6 = 124 pixels. The text rectangle below repeats this sum, so the two must change together.
    const int room = size.width() - int(h * 0.75) - 6;
    // Shrinks the name a pixel at a time until it fits. It stops at 7 pixels even if the text is
    // still too wide, so the loop ends for any width, zero or negative room included.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(QStringLiteral("Oru Software")) > room)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(QColor(0, 102, 153));
    p.drawText(QRect(int(h * 0.75) + 6, 0, size.width() - int(h * 0.75) - 6, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Oru Software"));
    return logo;
}

QPixmap ForumButton(const QSize& size)
{
    QPixmap button(size);
    button.fill(Qt::transparent);
    QPainter p(&button);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(button.rect()).adjusted(1, 3, -1, -3);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, QColor(98, 200, 98));
    fill.setColorAt(1, kGreenDark);
    p.setBrush(fill);
    p.setPen(QColor(0, 80, 0));
    // A corner radius of half the height turns the ends into half circles. A button 26 pixels high
    // has a face of 20, a radius of 10 and 11-pixel text.
    p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(qMax(8, int(face.height() * 0.55)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(face, Qt::AlignCenter, QStringLiteral("Forums"));
    return button;
}

QPixmap ProductLogo(const QSize& size)
{
    QPixmap logo(size);
    logo.fill(Qt::white);
    QPainter p(&logo);
    const int h = size.height();
    // The emblem ends at 0.91 of the height from the left, clear of the text, which starts at the
    // full height plus 4.
    DrawEmblem(p, QRectF(h * 0.15, h * 0.12, h * 0.76, h * 0.76));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(8, h * 36 / 100));
    font.setBold(true);
    // The name shrinks to the room beside the emblem in a narrow pane.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(QStringLiteral("Quenbrook")) > size.width() - h - 8)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(kGreenDark);
    // The name sits on the bottom of the upper 60% and the maker's line hangs from the top of the
    // rest, so the two stay together at any height.
    p.drawText(QRect(h + 4, 0, size.width() - h - 4, h * 60 / 100), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Quenbrook"));
    QFont small(QStringLiteral("Verdana"));
    small.setPixelSize(qMax(7, h * 15 / 100));
    p.setFont(small);
    p.setPen(QColor(96, 96, 96));
    p.drawText(QRect(h + 4, h * 60 / 100, size.width() - h - 4, h * 40 / 100), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("by Oru Software"));
    return logo;
}

QPixmap AboutHeader(const QSize& size)
{
    QPixmap header(size);
    QPainter p(&header);
    const QRect all = header.rect();
    QLinearGradient background(all.topLeft(), all.bottomLeft());
    background.setColorAt(0, kGreenDark);
    background.setColorAt(1, QColor(58, 150, 58));
    p.fillRect(all, background);
    // Multiplying before dividing matters in whole numbers, since 7 / 10 alone would be 0. The
    // emblem's 70% leaves 15% of the height above and below it.
    const int emblem = all.height() * 7 / 10;
    DrawEmblem(p, QRectF(all.height() * 0.2, all.height() * 0.15, emblem, emblem));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(qMax(10, all.height() * 32 / 100));
    title.setBold(true);
    p.setFont(title);
    // At a height of 100 the emblem spans 20 to 90 and the text starts at 100, a gap of a tenth of
    // the height.
    const int textLeft = int(all.height() * 0.3) + emblem;
    p.drawText(QRect(textLeft, 0, all.width() - textLeft, all.height() * 58 / 100), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Quenbrook"));
    QFont subtitle(QStringLiteral("Verdana"));
    subtitle.setPixelSize(qMax(8, all.height() * 13 / 100));
    p.setFont(subtitle);
    p.drawText(QRect(textLeft, all.height() * 60 / 100, all.width() - textLeft, all.height() * 40 / 100),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Labels, envelopes and tent cards"));
    return header;
}

QPixmap WarningSeal(const QSize& size)
{
    QPixmap seal(size);
    seal.fill(Qt::transparent);
    QPainter p(&seal);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(seal.rect()).adjusted(2, 2, -2, -2);
    // A scalloped rim, as a seal has, around a plain disc.
    QPainterPath rim;
    const QPointF centre = outer.center();
    // Half the shorter side, so the seal stays round and fits when the size is not square.
    const qreal radius = std::min(outer.width(), outer.height()) / 2;
    constexpr int kPoints = 24;
    // The last step, 48, falls on a full turn and returns to the first point, which closes the
    // outline.
    for (int i = 0; i <= kPoints * 2; ++i) {
        const qreal angle = i * M_PI / kPoints;
        // Steps are 7.5 degrees apart; even ones reach the full radius and odd ones 90% of it,
        // which gives 24 tips with a notch between neighbours.
        const qreal r = (i % 2 == 0) ? radius : radius * 0.9;
        const QPointF at(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            rim.moveTo(at);
        else
            rim.lineTo(at);
    }
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(222, 176, 40));
    p.drawPath(rim);
    p.setBrush(QColor(176, 32, 32));
    p.setPen(QPen(QColor(250, 236, 200), qMax<qreal>(1.0, radius / 18)));
    // The red disc stops at 72% of the radius, inside the notches, so a gold band shows all the
    // way round.
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
    QFont mark(QStringLiteral("Arial"));
    mark.setPixelSize(qMax(8, int(radius * 1.1)));
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), Qt::AlignCenter,
               QStringLiteral("!"));
    return seal;
}

QPixmap FilmPicture(const QSize& size)
{
    QPixmap film(size);
    film.fill(Qt::transparent);
    QPainter p(&film);
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps the middle 80% of the width and 60% of the height, leaving a transparent margin.
    const QRectF strip = QRectF(film.rect()).adjusted(size.width() * 0.1, size.height() * 0.2, -size.width() * 0.1,
                                                      -size.height() * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(48, 48, 48));
    p.drawRoundedRect(strip, 3, 3);
    // Sprocket holes along both edges, and three frames between them.
    const qreal hole = strip.height() / 8;
    p.setBrush(Qt::white);
    // Each hole is followed by a gap of its own width, and the test drops one that would reach
    // past the right end. At 100 by 100 the strip is 80 by 60 and a hole 7.5 wide, which gives
    // five holes along each edge.
    for (qreal x = strip.left() + hole; x + hole < strip.right(); x += hole * 2) {
        p.drawRect(QRectF(x, strip.top() + hole * 0.5, hole, hole));
        p.drawRect(QRectF(x, strip.bottom() - hole * 1.5, hole, hole));
    }
    // Three frames need four gaps of one hole's width: two at the ends and two between. In the
    // same example each frame is (80 - 30) / 3, about 16.7 wide.
    const qreal frameWidth = (strip.width() - hole * 4) / 3;
    for (int i = 0; i < 3; ++i) {
        // The holes end 1.5 hole widths from the edge and the frames begin at 2.5, so one width of
        // dark film stays between them, above and below.
        const QRectF frame(strip.left() + hole + i * (frameWidth + hole), strip.top() + hole * 2.5, frameWidth,
                           strip.height() - hole * 5);
        QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
        sky.setColorAt(0, QColor(120, 180, 240));
        sky.setColorAt(1, kGreenLight);
        p.setBrush(sky);
        p.drawRect(frame);
    }
    return film;
}

QPixmap ForumBanner(const QSize& size)
{
    QPixmap banner(size);
    banner.fill(Qt::white);
    QPainter p(&banner);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    // Two speech bubbles, the forum's sign.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreenDark);
    p.drawRoundedRect(QRectF(h * 0.08, h * 0.12, h * 0.62, h * 0.44), h * 0.1, h * 0.1);
    p.setBrush(kGreenLight);
    // Painted second, so the light bubble overlaps the dark one. Both end within the first h
    // pixels, which keeps them clear of the text.
    p.drawRoundedRect(QRectF(h * 0.32, h * 0.42, h * 0.62, h * 0.44), h * 0.1, h * 0.1);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(qMax(10, h * 30 / 100));
    title.setBold(true);
    // Shrinks the title as in ProductLogo, but measures the name drawn here; at 8 pixels it stops,
    // whether or not the name fits.
    while (title.pixelSize() > 8
           && QFontMetrics(title).horizontalAdvance(QStringLiteral("Oru Software")) > size.width() - h - 8)
        title.setPixelSize(title.pixelSize() - 1);
    p.setFont(title);
    p.setPen(kGreenDark);
    p.drawText(QRect(h + 4, 0, size.width() - h - 4, h * 55 / 100), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Oru Software"));
    QFont subtitle(QStringLiteral("Verdana"));
    subtitle.setPixelSize(qMax(8, h * 18 / 100));
    p.setFont(subtitle);
    p.setPen(QColor(64, 64, 64));
    // Starts at 58% of the height while the title ends at 55%, leaving a small gap between the
    // lines.
    p.drawText(QRect(h + 4, h * 58 / 100, size.width() - h - 4, h * 42 / 100), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Forums"));
    return banner;
}

} // namespace modPictures
