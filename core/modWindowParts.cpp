#include "core/modWindowParts.h"

#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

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
    KeepOnScreen(window);
    return true;
}

namespace {

const char* const kScrolledContent = "qbScrolledContent";
const char* const kGivesHeight = "qbGivesHeight";

bool IsFixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize();
}

// What a window paints itself, drawn on the window until its content moves into a scroll area,
// then on that content, which covers the window and scrolls. Found among the window's children by
// its own meta-object: without one it would be taken for any other child.
class WindowPainter : public QObject {
    Q_OBJECT
public:
    WindowPainter(QWidget* window, std::function<void(QPainter&, const QRect&)> paint)
        : QObject(window), mWindow(window), mPaint(std::move(paint))
    {
        window->installEventFilter(this);
    }

    void Follow(QWidget* content) { content->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* surface = static_cast<QWidget*>(watched);
        if (surface == mWindow && ScrolledContent(mWindow))
            return false;
        QPainter painter(surface);
        mPaint(painter, surface->rect());
        return false;
    }

private:
    QWidget* mWindow;
    std::function<void(QPainter&, const QRect&)> mPaint;
};

// Moves the window's direct child widgets, in their stacking order, into the content of a scroll
// area that fills the window; the content keeps the window's designed size and takes over what the
// window paints itself.
QWidget* WrapInScrollArea(QWidget* window, const QSize& designed)
{
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setBackgroundRole(QPalette::Window);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrolledContent"));
    content->setPalette(window->palette());
    content->setAutoFillBackground(window->autoFillBackground());
    content->setFont(window->font());
    content->resize(designed);
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == area || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        const QRect place = widget->geometry();
        widget->setParent(content);
        widget->setGeometry(place);
        widget->setVisible(!hidden);
    }
    area->setWidget(content);
    window->setProperty(kScrolledContent, QVariant::fromValue(static_cast<QObject*>(content)));
    for (WindowPainter* painter : window->findChildren<WindowPainter*>(QString(), Qt::FindDirectChildrenOnly))
        painter->Follow(content);
    return area;
}

// Takes up to `missing` pixels of height out of the parts of a fixed window that give it, and out
// of the window.
void ShrinkParts(QWidget* window, int missing)
{
    QList<QWidget*> children;
    QList<QWidget*> parts;
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        children.append(widget);
        if (widget->property(kGivesHeight).toBool())
            parts.append(widget);
    }
    if (parts.isEmpty())
        return;
    int take = missing;
    int cut = window->height();
    for (const QWidget* part : parts) {
        take = std::min(take, part->height() / 2);
        cut = std::min(cut, part->y() + part->height());
    }
    if (take <= 0)
        return;
    for (QWidget* widget : children) {
        const QRect place = widget->geometry();
        if (place.top() >= cut)
            widget->move(place.left(), place.top() - take);
        else if (place.top() + place.height() >= cut)
            widget->resize(place.width(), place.height() - take);
    }
    window->setFixedSize(window->width(), window->height() - take);
}

class OnScreenFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                KeepOnScreen(widget);
        }
        return false;
    }
};

} // namespace

void GiveHeight(std::initializer_list<QWidget*> parts)
{
    for (QWidget* part : parts)
        part->setProperty(kGivesHeight, true);
}

QWidget* ScrolledContent(const QWidget* window)
{
    return qobject_cast<QWidget*>(window->property(kScrolledContent).value<QObject*>());
}

void KeepOnScreen(QWidget* window)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = modGeneral::FrameAllowance(window);
    const QSize room = area.size().shrunkBy(frame);
    if (IsFixedSize(window) && !ScrolledContent(window) && window->height() > room.height())
        ShrinkParts(window, window->height() - room.height());
    const QSize size = window->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        if (!IsFixedSize(window)) {
            window->resize(size.boundedTo(room));
        } else if (!ScrolledContent(window)) {
            // The content keeps its size; the window shows as much as fits and scrolls the rest.
            const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
            const bool tall = size.height() > room.height();
            const bool wide = size.width() > room.width();
            const QSize fitted(std::min(size.width() + (tall && !wide ? bar : 0), room.width()),
                               std::min(size.height() + (wide && !tall ? bar : 0), room.height()));
            QWidget* scroller = WrapInScrollArea(window, size);
            window->setFixedSize(fitted);
            scroller->setGeometry(0, 0, fitted.width(), fitted.height());
            scroller->show();
        }
    }
    // The frame's top-left corner, moved so that the whole frame lies in the area.
    const QSize outer = window->size().grownBy(frame);
    const QPoint at = window->pos();
    const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != at)
        window->move(x, y);
}

void PaintWindow(QWidget* window, std::function<void(QPainter&, const QRect&)> paint)
{
    new WindowPainter(window, std::move(paint));
}

void KeepWindowsOnScreen()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new OnScreenFilter(app));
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

#include "modWindowParts.moc"
