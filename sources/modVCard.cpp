#include "sources/modVCard.h"

#include "core/modGeneral.h"
#include "platform/FileHelper.h"

#include <QStringDecoder>

#include <cstring>

namespace modVCard {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<QByteArray> PhysicalLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = start; i < n; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back(bytes.mid(start));
    return lines;
}

// The position of the first character outside double quotes that is one of the stops; -1 when
// there is none.
qsizetype FindUnquoted(const QByteArray& text, const char* stops, qsizetype from = 0)
{
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && std::strchr(stops, c) != nullptr)
            return i;
    }
    return -1;
}

QByteArray Unquoted(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    return t.size() >= 2 && t.startsWith('"') && t.endsWith('"') ? t.mid(1, t.size() - 2) : t;
}

// The parameters of a content line's head (what stands between the name and the colon) say
// whether its value is quoted-printable; 2.1 writes the bare word, later versions ENCODING=.
bool IsQuotedPrintable(const QByteArray& line)
{
    const qsizetype colon = FindUnquoted(line, ":");
    const QByteArray head = (colon < 0 ? line : line.left(colon)).toUpper();
    return head.contains("QUOTED-PRINTABLE");
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray DecodeQuotedPrintable(const QByteArray& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            bytes.append(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

QString DecodeCharset(const QByteArray& bytes, const QByteArray& charset)
{
    const QByteArray name = charset.trimmed().toLower();
    if (name.isEmpty() || name == "utf-8" || name == "utf8")
        return FileHelper::DecodeText(bytes);
    if (name == "windows-1252" || name == "cp1252" || name == "iso-8859-1" || name == "latin1" || name == "us-ascii"
        || name == "ascii")
        return FileHelper::DecodeWindows1252(bytes);
    QStringDecoder decoder(name.constData());
    if (decoder.isValid()) {
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            return text;
    }
    return FileHelper::DecodeText(bytes);
}

bool ParseProperty(const QByteArray& line, VCardProperty& property)
{
    const qsizetype colon = FindUnquoted(line, ":");
    if (colon <= 0)
        return false;
    const QByteArray head = line.left(colon);
    const QByteArray raw = line.mid(colon + 1);

    QList<QByteArray> parts;
    for (qsizetype from = 0;;) {
        const qsizetype semicolon = FindUnquoted(head, ";", from);
        parts.append(head.mid(from, semicolon < 0 ? -1 : semicolon - from));
        if (semicolon < 0)
            break;
        from = semicolon + 1;
    }
    QByteArray name = parts.takeFirst().trimmed().toUpper();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0)
        name = name.mid(dot + 1);
    if (name.isEmpty())
        return false;

    bool quotedPrintable = false;
    QByteArray charset;
    property.types.clear();
    for (const QByteArray& parameter : parts) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0) {
            const QByteArray word = parameter.trimmed();
            if (word.toUpper() == "QUOTED-PRINTABLE")
                quotedPrintable = true;
            else if (!word.isEmpty())
                property.types.append(QString::fromLatin1(word).toLower());
            continue;
        }
        const QByteArray key = parameter.left(equals).trimmed().toUpper();
        const QByteArray value = Unquoted(parameter.mid(equals + 1));
        if (key == "TYPE") {
            for (const QByteArray& type : value.split(','))
                property.types.append(QString::fromLatin1(Unquoted(type)).toLower());
        } else if (key == "ENCODING") {
            quotedPrintable = value.toUpper() == "QUOTED-PRINTABLE";
        } else if (key == "CHARSET") {
            charset = value;
        }
    }
    property.name = QString::fromLatin1(name);
    property.value = DecodeCharset(quotedPrintable ? DecodeQuotedPrintable(raw) : raw, charset);
    return true;
}

VCard ParseCard(const std::vector<QByteArray>& lines)
{
    // 2.1 folds before a blank and keeps it; 3.0 and 4.0 drop the one blank that starts the
    // continued line.
    bool version21 = false;
    for (const QByteArray& line : lines) {
        const QByteArray upper = line.trimmed().toUpper();
        if (upper.startsWith("VERSION:"))
            version21 = upper.mid(8).trimmed() == "2.1";
    }

    std::vector<QByteArray> logical;
    bool softBreak = false;
    for (const QByteArray& line : lines) {
        if (softBreak && !logical.empty()) {
            // A quoted-printable value that ends in "=" goes on in the next line, as it stands.
            logical.back().chop(1);
            logical.back().append(line);
        } else if (!line.isEmpty() && IsBlank(line[0]) && !logical.empty()) {
            logical.back().append(version21 ? line : line.mid(1));
        } else if (line.trimmed().isEmpty()) {
            softBreak = false;
            continue;
        } else {
            logical.push_back(line);
        }
        softBreak = logical.back().endsWith('=') && IsQuotedPrintable(logical.back());
    }

    VCard card;
    for (const QByteArray& line : logical) {
        VCardProperty property;
        if (ParseProperty(line, property))
            card.properties.push_back(std::move(property));
    }
    return card;
}

} // namespace

const VCardProperty* VCard::First(const QString& name) const
{
    for (const VCardProperty& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

std::vector<VCard> ParseCards(const QByteArray& bytes)
{
    std::vector<VCard> cards;
    std::vector<QByteArray> cardLines;
    bool inCard = false;
    for (const QByteArray& line : PhysicalLines(bytes)) {
        const QByteArray word = line.trimmed().toUpper();
        if (word == "BEGIN:VCARD") {
            // A card still open here never ended: it is dropped and this one starts afresh.
            cardLines.clear();
            inCard = true;
        } else if (word == "END:VCARD") {
            if (inCard)
                cards.push_back(ParseCard(cardLines));
            cardLines.clear();
            inCard = false;
        } else if (inCard) {
            cardLines.push_back(line);
        }
    }
    return cards;
}

QStringList Components(const QString& value)
{
    QStringList components;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            current.append(c);
            current.append(value[++i]);
        } else if (c == QLatin1Char(';')) {
            components.append(Unescape(current));
            current.clear();
        } else {
            current.append(c);
        }
    }
    components.append(Unescape(current));
    return components;
}

QString Unescape(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[i + 1];
            if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                text.append(QLatin1Char('\n'));
                ++i;
                continue;
            }
            if (next == QLatin1Char(',') || next == QLatin1Char(';') || next == QLatin1Char('\\')) {
                text.append(next);
                ++i;
                continue;
            }
        }
        text.append(c);
    }
    // Quoted-printable values carry their own line breaks (=0D=0A), in any of the three forms.
    return modGeneral::WithCrLf(text);
}

} // namespace modVCard
