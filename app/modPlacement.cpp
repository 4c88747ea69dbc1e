/*
 * Checks a stored window rectangle, and fits a window or a splitter edge into the room there is
 * now. The functions keep no state and only return values.
 */
#include "app/modPlacement.h"

#include "core/modNumber.h"

#include <algorithm>

namespace modPlacement {

namespace {

std::optional<int> Whole(const QString& text)
{
    const std::optional<double> value = modNumber::ParseNumber(text.trimmed());
    if (!value)
        return std::nullopt;
    return modNumber::RoundInt(*value);
}

} // namespace

std::optional<QRect> StoredRectTwips(const QString& left, const QString& top, const QString& width,
                                     const QString& height)
{
    const auto l = Whole(left);
    const auto t = Whole(top);
    const auto w = Whole(width);
    const auto h = Whole(height);
    if (!l || !t || !w || !h)
        return std::nullopt;
    // In twips: at 15 to the pixel, 3000 is 200 pixels. One value out of range drops all four.
    if (*l < -100 || *t < -100 || *w < 3000 || *h < 3000)
        return std::nullopt;
    return QRect(*l, *t, *w, *h);
}

QRect BringIntoView(const QRect& window, const QRect& screen)
{
    if (screen.isEmpty())
        return window;
    QRect placed(window.topLeft(), QSize(std::min(window.width(), screen.width()), std::min(window.height(), screen.height())));
    // The shrinking comes first so that clamp's lower bound cannot exceed its upper one. On a
    // screen from 0 to 1919, an 800 wide window gets at most left 1120.
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}

int SplitterInView(int stored, int lowest, int highest)
{
    if (highest < lowest)
        return lowest;
    return std::clamp(stored, lowest, highest);
}

} // namespace modPlacement
