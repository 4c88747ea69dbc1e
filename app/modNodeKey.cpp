/*
 * Builds and reads keys such as "12 ContactsHRT 7", where blanks part the fields. NodeKey puts the
 * number before what HeadKey makes, and the readers recover each part from the text alone. A
 * one-word kind comes back with its leading blank, so it compares equal to its constant.
 */
#include "app/modNodeKey.h"

#include <limits>

namespace modNodeKey {

namespace {

QString AfterFirstBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : text.mid(blank + 1);
}

} // namespace

QString NodeKey(int number, const QString& kind, const QString& extra)
{
    return QString::number(number) + HeadKey(kind, extra);
}

QString HeadKey(const QString& kind, const QString& extra)
{
    return extra.isEmpty() ? kind : kind + QLatin1Char(' ') + extra;
}

int NodeKeyNumber(const QString& key)
{
    // An Outlook folder's entry id stands where the number is; its digits must not overflow.
    qint64 number = 0;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        number = number * 10 + (c.unicode() - '0');
        // Tested after each digit, so the 64-bit value stays below 22 thousand million and cannot
        // overflow.
        if (number > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return static_cast<int>(number);
}

QString NodeKeyKind(const QString& key)
{
    const QString rest = AfterFirstBlank(key).trimmed();
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    return QLatin1Char(' ') + (blank < 0 ? rest : rest.left(blank).trimmed());
}

QString NodeKeyExtra(const QString& key)
{
    return AfterFirstBlank(AfterFirstBlank(key)).trimmed();
}

std::optional<int> WholeId(const QString& text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// A plain substring test: " Occasion" is also found in a key holding " OccasionTEMP".
bool KeyContainsKind(const QString& key, const QString& kind)
{
    return key.contains(kind);
}

} // namespace modNodeKey
