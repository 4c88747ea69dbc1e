#include "core/modNumber.h"

#include "platform/QbError.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {
const QLocale& Plain()
{
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
        return c;
    }();
    return locale;
}
} // namespace

namespace modNumber {

long long RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    const double r = std::nearbyint(value);
    return static_cast<long long>(r);
}

int RoundInt(double value)
{
    const long long r = RoundHalfEven(value);
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // The shortest digits that read back exactly, never with an exponent.
    return Plain().toString(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> ParseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = Plain().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberOr(const QString& text, double fallback)
{
    return ParseNumber(text).value_or(fallback);
}

double NumberValue(const QString& text)
{
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        throw QbError(QStringLiteral("Type mismatch"));
    return *value;
}

int WholeValue(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        throw QbError(QStringLiteral("Overflow"));
    return static_cast<int>(r);
}

double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    bool digits = false;
    bool dot = false;
    qsizetype end = i;
    for (; end < t.size(); ++end) {
        const QChar c = t[end];
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    return Plain().toDouble(t.left(end).endsWith('.') ? t.left(end - 1) : t.left(end));
}

int16_t ClampInt16(long long value)
{
    if (value > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

} // namespace modNumber
