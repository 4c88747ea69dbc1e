#include "core/controls/modGradient.h"

#include "core/modNumber.h"

#include <QPainter>
#include <QWidget>
#include <cstdint>

namespace modGradient {

namespace {

struct Channels {
    int16_t r1 = 0, g1 = 0, b1 = 0;
    int16_t r2 = 0, g2 = 0, b2 = 0;
};

// The colours in effect stay between calls, so an unknown preset repeats the last one.
Channels& ColorsInEffect()
{
    static Channels channels;
    return channels;
}

void SetGradientColors(long preset)
{
    static const Channels presets[8] = {
        {41, 89, 169, 89, 135, 214},   {49, 130, 175, 105, 175, 214}, {0, 102, 0, 98, 200, 98},
        {0, 102, 0, 148, 250, 148},    {244, 244, 244, 200, 200, 200}, {255, 255, 255, 220, 220, 220},
        {89, 135, 214, 255, 255, 255}, {58, 116, 95, 95, 175, 147},
    };
    if (preset >= 0 && preset <= 7)
        ColorsInEffect() = presets[preset];
}

double SafeDivide(double a, double b)
{
    return b == 0 ? 0.0 : a / b;
}

int Channel(int start, int end, double divisor)
{
    return static_cast<int>(modNumber::RoundHalfEven(start + SafeDivide(end - start, divisor)));
}

} // namespace

void PaintGradient(QPainter& painter, const QRect& client, long preset)
{
    SetGradientColors(preset);
    const Channels c = ColorsInEffect();
    const int top = client.top();
    const int height = client.height();
    const int bottom = top + height;
    for (int y = top; y <= bottom; ++y) {
        const double divisor = SafeDivide(height, y - top);
        const QColor colour(Channel(c.r1, c.r2, divisor), Channel(c.g1, c.g2, divisor), Channel(c.b1, c.b2, divisor));
        painter.fillRect(QRect(client.left(), y, client.width(), 1), colour);
    }
}

void PaintGradient(QWidget* target, long preset)
{
    QPainter painter(target);
    PaintGradient(painter, target->rect(), preset);
}

} // namespace modGradient
