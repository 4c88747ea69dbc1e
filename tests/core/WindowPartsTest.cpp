#include "core/modWindowParts.h"
#include "core/modGeneral.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <QEvent>
#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
// A strip of the given height that paints itself with one of the window shades, as the
// windows' event filters do.
class ShadedStrip : public QWidget {
public:
    ShadedStrip(int height, std::function<void(QWidget*)> paint) : mPaint(std::move(paint)) { resize(40, height); }

protected:
    void paintEvent(QPaintEvent*) override { mPaint(this); }

private:
    std::function<void(QWidget*)> mPaint;
};

QList<int> GreyRows(int height, std::function<void(QWidget*)> paint)
{
    ShadedStrip strip(height, std::move(paint));
    const QImage image = strip.grab().toImage();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = image.pixelColor(20, y);
        EXPECT_EQ(colour.red(), colour.green());
        EXPECT_EQ(colour.green(), colour.blue());
        rows.append(colour.red());
    }
    return rows;
}
} // namespace

TEST(modWindowParts, AHeadingsShadowLightensDownwardsIntoTheWindowGrey)
{
    const QList<int> rows = GreyRows(7, modWindowParts::PaintDropShadow);
    ASSERT_EQ(rows.size(), 7);
    // Each row takes the shade at its middle, half a row in from either end.
    EXPECT_NEAR(rows.first(), 170, 6);
    EXPECT_NEAR(rows.last(), 244, 6);
    for (int y = 1; y < rows.size(); ++y)
        EXPECT_GT(rows[y], rows[y - 1]) << "row " << y;
}

TEST(modWindowParts, APreviewStripDarkensDownwardsFromAlmostWhite)
{
    const QList<int> rows = GreyRows(23, modWindowParts::PaintPreviewStrip);
    ASSERT_EQ(rows.size(), 23);
    EXPECT_NEAR(rows.first(), 250, 1);
    EXPECT_NEAR(rows.last(), 226, 1);
    for (int y = 1; y < rows.size(); ++y)
        EXPECT_LE(rows[y], rows[y - 1]) << "row " << y;
}

namespace {
QRect Available(const QWidget& window)
{
    return window.screen()->availableGeometry();
}
QRect OuterFrame(const QWidget& window)
{
    const QMargins frame = modGeneral::FrameAllowance(&window);
    return QRect(window.pos(), window.size().grownBy(frame));
}
} // namespace

TEST(modWindowParts, AFixedWindowLargerThanTheScreenScrollsItsContentAsDesignedAndStaysOnIt)
{
    QDialog window;
    const QRect area = Available(window);
    const QSize designed = area.size() + QSize(200, 300);
    modWindowParts::FixedDialog(&window, designed, QColor(244, 244, 244));
    auto* save = new QPushButton(QStringLiteral("Save"), &window);
    save->setGeometry(designed.width() - 100, designed.height() - 40, 90, 30);
    auto* hidden = new QLabel(QStringLiteral("hidden"), &window);
    hidden->hide();
    window.move(area.left() - 50, area.top() - 80);

    modWindowParts::KeepOnScreen(&window);
    modWindowParts::KeepOnScreen(&window); // a second show wraps nothing again

    QWidget* content = modWindowParts::ScrolledContent(&window);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->size(), designed);
    EXPECT_EQ(save->parentWidget(), content);
    EXPECT_EQ(save->geometry(), QRect(designed.width() - 100, designed.height() - 40, 90, 30));
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(window.findChildren<QScrollArea*>().size(), 1);
    EXPECT_TRUE(area.contains(OuterFrame(window))) << window.pos().x() << "," << window.pos().y();
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    // Save can be scrolled to and pressed.
    window.show();
    auto* scroller = window.findChild<QScrollArea*>();
    scroller->ensureWidgetVisible(save);
    QApplication::processEvents();
    const QRect seen(scroller->viewport()->mapTo(&window, QPoint()), scroller->viewport()->size());
    EXPECT_TRUE(seen.contains(QRect(save->mapTo(&window, QPoint()), save->size())));
    bool pressed = false;
    QObject::connect(save, &QPushButton::clicked, [&] { pressed = true; });
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(pressed);
}

// A fixed window taller than the screen takes the height it lacks out of the parts that give it
// (its lists): they and what frames them grow shorter, what stands below moves up, and the whole
// window is seen without scrolling. A part gives at most half its height; beyond that it scrolls.
TEST(modWindowParts, AFixedWindowTallerThanTheScreenTakesTheHeightFromItsListsBeforeScrolling)
{
    for (const int missing : {100, 2000}) {
        SCOPED_TRACE(missing);
        QDialog window;
        const QRect area = Available(window);
        const int frame = modGeneral::FrameAllowance(&window).top() + modGeneral::FrameAllowance(&window).bottom();
        const QSize designed(400, area.height() - frame + missing);
        modWindowParts::FixedDialog(&window, designed, QColor(244, 244, 244));
        auto* heading = new QLabel(QStringLiteral("Lists"), &window);
        heading->setGeometry(10, 5, 100, 20);
        auto* list = new QWidget(&window);
        list->setGeometry(10, 40, 380, designed.height() - 90);
        auto* border = new QFrame(&window);
        border->setGeometry(list->geometry().adjusted(-1, -1, 1, 1));
        auto* close = new QPushButton(QStringLiteral("Close"), &window);
        close->setGeometry(300, designed.height() - 40, 90, 30);
        modWindowParts::GiveHeight({list});

        modWindowParts::KeepOnScreen(&window);

        const int given = std::min(missing, (designed.height() - 90) / 2);
        EXPECT_EQ(modWindowParts::ScrolledContent(&window) != nullptr, given < missing);
        EXPECT_EQ(list->height(), designed.height() - 90 - given);
        EXPECT_EQ(border->geometry(), list->geometry().adjusted(-1, -1, 1, 1));
        EXPECT_EQ(close->y(), designed.height() - 40 - given);
        EXPECT_EQ(heading->geometry(), QRect(10, 5, 100, 20));
        EXPECT_TRUE(area.contains(OuterFrame(window)));
        if (given == missing) {
            EXPECT_EQ(window.height(), designed.height() - missing);
        }
    }
}

// What a window paints itself goes with its content into the scroll area: drawn over the whole
// designed size, under the controls, and scrolled with them.
TEST(modWindowParts, AScrolledWindowsOwnDrawingStaysUnderItsControlsAndScrollsWithThem)
{
    QDialog window;
    const QSize designed = Available(window).size() + QSize(100, 300);
    modWindowParts::FixedDialog(&window, designed, QColor(244, 244, 244));
    modWindowParts::PaintWindow(&window, [](QPainter& painter, const QRect& whole) {
        painter.fillRect(QRect(0, 0, whole.width(), 40), Qt::darkGreen);
        painter.fillRect(QRect(0, whole.height() - 40, whole.width(), 40), Qt::darkRed);
    });
    auto* title = new QLabel(QStringLiteral("Title"), &window);
    title->setGeometry(10, 5, 100, 30);
    modWindowParts::KeepOnScreen(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(modWindowParts::ScrolledContent(&window), nullptr);

    QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::darkGreen));
    EXPECT_EQ(shown.pixelColor(title->x() + title->width() - 2, title->y() + 2), QColor(Qt::darkGreen));

    auto* scroller = window.findChild<QScrollArea*>();
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    const QWidget* viewport = scroller->viewport();
    shown = window.grab().toImage();
    const QPoint bottomLeft = viewport->mapTo(&window, QPoint(2, viewport->height() - 2));
    EXPECT_EQ(shown.pixelColor(bottomLeft), QColor(Qt::darkRed));
    EXPECT_NE(shown.pixelColor(viewport->mapTo(&window, QPoint(2, 2))), QColor(Qt::darkGreen));
}

// Only what draws the window follows its content into the scroll area: the window's other objects
// see none of the content's events.
TEST(modWindowParts, AScrolledWindowsOtherObjectsAreNotMadeToWatchItsContent)
{
    // An object of the window that counts the events it is given of anything but the window.
    class Onlooker : public QObject {
    public:
        explicit Onlooker(QWidget* window) : QObject(window), mWindow(window) { window->installEventFilter(this); }
        int othersSeen = 0;

    protected:
        bool eventFilter(QObject* watched, QEvent*) override
        {
            othersSeen += watched != mWindow;
            return false;
        }

    private:
        QWidget* mWindow;
    };

    QDialog window;
    modWindowParts::FixedDialog(&window, Available(window).size() + QSize(100, 300), QColor(244, 244, 244));
    const auto* onlooker = new Onlooker(&window);
    modWindowParts::PaintWindow(&window, [](QPainter& painter, const QRect& whole) { painter.fillRect(whole, Qt::darkGreen); });
    new QLabel(QStringLiteral("Title"), &window);
    modWindowParts::KeepOnScreen(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(modWindowParts::ScrolledContent(&window), nullptr);

    EXPECT_EQ(window.grab().toImage().pixelColor(2, 2), QColor(Qt::darkGreen));
    EXPECT_EQ(onlooker->othersSeen, 0);
}

TEST(modWindowParts, AWindowThatFitsKeepsItsContentAndIsMovedWhollyOntoTheScreen)
{
    QDialog fits;
    const QRect area = Available(fits);
    modWindowParts::FixedDialog(&fits, QSize(300, 200), QColor(244, 244, 244));
    fits.move(area.right() - 100, area.bottom() - 50);
    modWindowParts::KeepOnScreen(&fits);
    EXPECT_EQ(modWindowParts::ScrolledContent(&fits), nullptr);
    EXPECT_EQ(fits.size(), QSize(300, 200));
    EXPECT_TRUE(area.contains(OuterFrame(fits)));

    // A window the user may resize is made smaller instead of scrolling.
    QWidget resizable;
    resizable.resize(area.size() + QSize(100, 100));
    modWindowParts::KeepOnScreen(&resizable);
    EXPECT_EQ(modWindowParts::ScrolledContent(&resizable), nullptr);
    EXPECT_TRUE(area.contains(OuterFrame(resizable)));

    // Centring keeps the title bar of a window as tall as the area on the screen.
    QDialog tall;
    modWindowParts::FixedDialog(&tall, QSize(300, area.height()), QColor(244, 244, 244));
    modGeneral::CenterOnScreen(&tall);
    EXPECT_GE(tall.pos().y(), area.top());
}
