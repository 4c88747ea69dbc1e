#include "tests/support/QtPrinters.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QRect>
#include <QSize>

namespace {

// Characters that print as nothing, as a blank or as another character: controls, format
// characters, separators other than the blank, private and unassigned ones, halves of a pair.
bool Unseen(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

QString Hex(uint value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

std::string Quoted(const QString& text, char quote)
{
    QString shown{QLatin1Char(quote)};
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        }
        if (c == U'\r')
            shown += QLatin1String("\\r");
        else if (c == U'\n')
            shown += QLatin1String("\\n");
        else if (c == U'\t')
            shown += QLatin1String("\\t");
        else if (c == U'\\' || c == char32_t(quote))
            shown += QLatin1Char('\\') + QChar(c);
        else if (Unseen(c))
            shown += c > 0xFFFF ? QLatin1String("\\U") + Hex(c, 8) : QLatin1String("\\u") + Hex(c, 4);
        else
            shown += text.mid(i, units);
        i += units - 1;
    }
    shown += QLatin1Char(quote);
    return shown.toStdString();
}

// What QDebug writes of a value, for the types whose debug form reads as their value.
template <class T>
std::string DebugText(const T& value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text.toStdString();
}

} // namespace

void PrintTo(const QString& text, std::ostream* os)
{
    *os << Quoted(text, '"');
}

void PrintTo(const QChar& c, std::ostream* os)
{
    *os << Quoted(QString(c), '\'') << " (U+" << Hex(c.unicode(), 4).toStdString() << ')';
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    std::string shown = "\"";
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b == '\r')
            shown += "\\r";
        else if (b == '\n')
            shown += "\\n";
        else if (b == '\t')
            shown += "\\t";
        else if (b == '\\' || b == '"')
            shown += {'\\', byte};
        else if (b >= 0x20 && b < 0x7F)
            shown += byte;
        else
            shown += "\\x" + Hex(b, 2).toStdString();
    }
    *os << shown << '"';
}

// As the program's colours are written, and the kind of colour where it is not plain RGB (two
// colours of one hue but of two kinds are not equal).
void PrintTo(const QColor& color, std::ostream* os)
{
    if (!color.isValid()) {
        *os << "invalid colour";
        return;
    }
    *os << color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
    if (color.spec() != QColor::Rgb)
        *os << " (" << DebugText(color) << ')';
}

void PrintTo(const QSize& size, std::ostream* os)
{
    *os << DebugText(size);
}

void PrintTo(const QPoint& point, std::ostream* os)
{
    *os << DebugText(point);
}

void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << DebugText(rect);
}

void PrintTo(const QDateTime& time, std::ostream* os)
{
    *os << DebugText(time);
}

void PrintTo(const QImage& image, std::ostream* os)
{
    *os << DebugText(image);
}
