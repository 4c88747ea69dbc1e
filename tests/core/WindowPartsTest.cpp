#include "core/modWindowParts.h"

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
