#include "core/modWindowParts.h"

#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace modWindowParts {

void FixedDialog(QDialog* dialog, int widthTwips, int heightTwips, const QColor& background)
{
    FixedDialog(dialog, modGeneral::TwipsRect(0, 0, widthTwips, heightTwips).size(), background);
}

void FixedDialog(QDialog* dialog, const QSize& pixels, const QColor& background)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(pixels);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, background);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    dialog->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
}

void FramelessDialog(QDialog* dialog, const QSize& pixels)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setFixedSize(pixels);
    dialog->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
}

void DialogHeading(QLabel* label)
{
    label->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 11.25));
    SetTextColor(label, QColor(0x31, 0x82, 0xAF));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool FirstShow(QWidget* window, bool& shown)
{
    if (shown)
        return false;
    shown = true;
    modGeneral::CenterOnScreen(window);
    return true;
}

void SetTextColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    control->setPalette(palette);
}

QLabel* NewLabel(QWidget* parent, const QString& text, const QRect& twips, double points, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), points));
    SetTextColor(label, color);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect place = modGeneral::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    if (twips.width() > 0) {
        label->setWordWrap(true);
        label->setGeometry(place);
    } else {
        label->move(place.topLeft());
        label->adjustSize();
    }
    return label;
}

QFrame* ButtonBand(QWidget* parent, const QRect& twips)
{
    auto* band = new QFrame(parent);
    band->setObjectName(QStringLiteral("shpButtons"));
    band->setStyleSheet(QStringLiteral("#shpButtons { background: rgb(244, 244, 244); border: 1px solid rgb(223, 223, 223); }"));
    band->setGeometry(modGeneral::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    band->lower();
    return band;
}

namespace {
void PaintShade(QWidget* target, const QColor& top, const QColor& bottom)
{
    QPainter painter(target);
    QLinearGradient shade(0, 0, 0, target->height());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.fillRect(target->rect(), shade);
}
} // namespace

void PaintDropShadow(QWidget* shadow)
{
    PaintShade(shadow, QColor(170, 170, 170), QColor(244, 244, 244));
}

void PaintPreviewStrip(QWidget* strip)
{
    PaintShade(strip, QColor(250, 250, 250), QColor(226, 226, 226));
}

void SpaceLinkRow(std::span<usrHyperlink* const> links, std::span<QFrame* const> lines)
{
    constexpr int gap = 6;
    for (std::size_t i = 1; i < links.size(); ++i) {
        const int lineX = links[i - 1]->x() + links[i - 1]->width() + gap;
        lines[i - 1]->move(lineX, lines[i - 1]->y());
        links[i]->move(lineX + gap, links[i]->y());
    }
}

} // namespace modWindowParts
