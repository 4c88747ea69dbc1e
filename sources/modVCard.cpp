#include "sources/modVCard.h"

#include "core/modGeneral.h"
#include "platform/FileHelper.h"

#include <QStringDecoder>

#include <cstring>

namespace modVCard {

namespace {

// A name longer than this is no name the program knows.
constexpr qsizetype kMaxNameBytes = 256;

const QByteArray kQuotedPrintable = QByteArrayLiteral("QUOTED-PRINTABLE");

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLine(QByteArrayView line, const char* word)
{
    const QByteArrayView trimmed = line.trimmed();
    const auto length = static_cast<qsizetype>(std::strlen(word));
    return trimmed.size() == length && qstrnicmp(trimmed.data(), length, word, length) == 0;
}

// The physical lines of a file, one at a time. A line ends at LF, CR LF or a lone CR, and also at
// CR CR LF, which a Windows program writes when it sends CR LF through a text-mode stream.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : mBytes(bytes) {}

    bool Next(QByteArrayView& line)
    {
        const qsizetype n = mBytes.size();
        if (mPos >= n)
            return false;
        const char* data = mBytes.data();
        qsizetype end = mPos;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        line = mBytes.sliced(mPos, end - mPos);
        if (end + 1 < n && data[end] == '\r' && data[end + 1] == '\n')
            end += 1;
        else if (end + 2 < n && data[end] == '\r' && data[end + 1] == '\r' && data[end + 2] == '\n')
            end += 2;
        mPos = end + 1;
        return true;
    }

private:
    QByteArrayView mBytes;
    qsizetype mPos = 0;
};

// The head of a content line (its group, name and parameters, up to the first colon outside
// double quotes), read piece by piece as the pieces of a folded line arrive, so that a line is
// looked at once however long it grows.
class HeadScan {
public:
    // Reads the piece's part of the head; returns where the value begins in the piece, or the
    // piece's size when the head goes on.
    qsizetype Read(QByteArrayView piece)
    {
        if (mDone)
            return 0;
        qsizetype end = 0;
        for (; end < piece.size(); ++end) {
            const char c = piece[end];
            if (c == '"') {
                mQuoted = !mQuoted;
            } else if (c == ':' && !mQuoted) {
                mDone = true;
                break;
            }
            if (!mNameDone) {
                if (c == ';')
                    mNameDone = true;
                else
                    mName.append(c);
                if (mName.size() > kMaxNameBytes) {
                    mName.clear();
                    mNameDone = true;
                }
            }
        }
        mNameDone = mNameDone || mDone;
        mLength += mDone ? end + 1 : end;
        // The parameter may be cut by a fold: it is looked for in the piece together with the end
        // of the head read before.
        const QByteArray text = mTail + piece.first(end).toByteArray().toUpper();
        mQuotedPrintable = mQuotedPrintable || text.contains(kQuotedPrintable);
        mTail = text.right(kQuotedPrintable.size() - 1);
        return mDone ? end + 1 : end;
    }

    bool Done() const { return mDone; }
    bool NameDone() const { return mNameDone; }
    bool QuotedPrintable() const { return mQuotedPrintable; }
    // The bytes of the head read so far, the colon included.
    qsizetype Length() const { return mLength; }
    // The name without its group, in upper case; empty for a name too long to be one.
    QString Name() const
    {
        const QByteArray name = mName.trimmed();
        return QString::fromLatin1(name.mid(name.lastIndexOf('.') + 1)).toUpper();
    }

private:
    bool mDone = false;
    bool mQuoted = false;
    bool mNameDone = false;
    bool mQuotedPrintable = false;
    QByteArray mName;
    QByteArray mTail;
    qsizetype mLength = 0;
};

// How a piece of a content line follows the piece before it.
enum class Join : quint8 { First, Fold, SoftBreak };

struct Piece {
    QByteArrayView bytes;
    Join join;
};

// One content line as its physical pieces arrive. The pieces point into the file's bytes and
// are joined only when the card ends, only for the properties that are used.
struct ContentLine {
    HeadScan head;
    std::vector<Piece> pieces;
    qsizetype length = 0;
    // Decided once the name has been read; until then the pieces are kept.
    bool keep = true;
    bool keepDecided = false;
    bool valueBlank = true;
};

// The position of the first character outside double quotes that is one of the stops; -1 when
// there is none.
qsizetype FindUnquoted(const QByteArray& text, const char* stops, qsizetype from = 0)
{
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c != '\0' && std::strchr(stops, c) != nullptr)
            return i;
    }
    return -1;
}

QByteArray Unquoted(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    return t.size() >= 2 && t.startsWith('"') && t.endsWith('"') ? t.mid(1, t.size() - 2) : t;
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

// A value's escapes undone (2.1 knows no "\n"); every line break CR LF.
QString Unescape(const QString& value, bool version21);

// A parameter value as 4.0 writes it: a line break as ^n, a double quote as ^' and a caret as ^^.
QByteArray CaretDecoded(const QByteArray& value)
{
    QByteArray text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] == '^' && (next == 'n' || next == 'N' || next == '\'' || next == '^')) {
            text.append(next == '\'' ? '"' : next == '^' ? '^' : '\n');
            ++i;
        } else {
            text.append(value[i]);
        }
    }
    return text;
}

// unicode: the file was text decoded by its byte-order mark, now in UTF-8; a CHARSET then
// speaks only of the bytes that a quoted-printable value encodes.
bool ParseProperty(const QByteArray& line, bool unicode, VCardProperty& property)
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
    QByteArray name = parts.takeFirst().trimmed();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) {
        property.group = QString::fromLatin1(name.left(dot));
        name = name.mid(dot + 1);
    }
    if (name.isEmpty())
        return false;

    bool quotedPrintable = false;
    QByteArray charset;
    QByteArray label;
    property.types.clear();
    for (const QByteArray& parameter : parts) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0) {
            const QByteArray word = parameter.trimmed();
            if (word.toUpper() == kQuotedPrintable)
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
            quotedPrintable = value.toUpper() == kQuotedPrintable;
        } else if (key == "CHARSET") {
            charset = value;
        } else if (key == "LABEL") {
            label = CaretDecoded(value);
        }
    }
    property.name = QString::fromLatin1(name.toUpper());
    if (quotedPrintable)
        property.value = DecodeCharset(DecodeQuotedPrintable(raw), charset);
    else if (unicode)
        property.value = QString::fromUtf8(raw);
    else
        property.value = DecodeCharset(raw, charset);
    // Writers also break a parameter's lines with "\n", as a value's.
    if (!label.isEmpty())
        property.label = Unescape(unicode ? QString::fromUtf8(label) : FileHelper::DecodeText(label), false);
    return true;
}

// Where the value begins in a line that opens an agent's card on the AGENT line itself
// ("AGENT:BEGIN:VCARD"); -1 for any other line.
qsizetype AgentCardStart(QByteArrayView line)
{
    // Most lines are told apart by their end, before their head is read.
    constexpr qsizetype kBeginSize = 11;
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.size() <= kBeginSize || !IsLine(trimmed.last(kBeginSize), "BEGIN:VCARD"))
        return -1;
    HeadScan head;
    const qsizetype value = head.Read(line);
    const bool opens = head.Done() && head.Name() == QLatin1String("AGENT") && IsLine(line.sliced(value), "BEGIN:VCARD");
    return opens ? value : -1;
}

// One card between its BEGIN and END lines, read line by line.
class CardReader {
public:
    // used: the names of the properties to keep; null keeps none (the card of an AGENT).
    explicit CardReader(const QSet<QString>* used) : mUsed(used) {}

    // Returns true when the line is an AGENT property whose agent's card begins on the line
    // itself: the lines that follow are then the agent's, up to its END.
    bool Add(QByteArrayView line)
    {
        if (mSoftBreak && mHasLine) {
            Append(line, Join::SoftBreak);
        } else if (!line.isEmpty() && IsBlank(line[0]) && mHasLine) {
            Append(line, Join::Fold);
        } else if (line.trimmed().isEmpty()) {
            mSoftBreak = false;
            return false;
        } else {
            EndLine();
            mLine = ContentLine();
            mHasLine = true;
            if (const qsizetype agentCard = AgentCardStart(line); agentCard >= 0) {
                Append(line.first(agentCard), Join::First);
                mSoftBreak = false;
                return true;
            }
            Append(line, Join::First);
        }
        // A quoted-printable value that ends in "=" goes on in the next line, as it stands; the
        // "=" is no part of the value, also where nothing follows before the card's END.
        mSoftBreak = !line.isEmpty() && line.back() == '=' && mLine.head.QuotedPrintable();
        if (mSoftBreak && !mLine.pieces.empty() && !mLine.pieces.back().bytes.isEmpty())
            mLine.pieces.back().bytes.chop(1);
        return false;
    }

    // Whether the line read last is an AGENT property without a value: a 2.1 card then nests the
    // agent's own card in the lines that follow.
    bool AwaitsAgent() const
    {
        return mHasLine && mLine.head.Done() && mLine.valueBlank && mLine.head.Name() == QLatin1String("AGENT");
    }

    // The agent's card has ended, and with it the AGENT property.
    void AgentEnded()
    {
        EndLine();
        mSoftBreak = false;
    }

    bool Broken() const { return mBroken; }

    VCard Finish(bool unicode)
    {
        EndLine();
        VCard card;
        // 2.1 folds before a blank and keeps it; 3.0 and 4.0 drop the one blank that starts the
        // continued line.
        for (const ContentLine& line : mLines) {
            if (line.head.Name() == QLatin1String("VERSION")) {
                VCardProperty version;
                if (ParseProperty(Joined(line, false), unicode, version))
                    card.version21 = version.value.trimmed() == QLatin1String("2.1");
            }
        }
        for (const ContentLine& line : mLines) {
            VCardProperty property;
            if (ParseProperty(Joined(line, card.version21), unicode, property))
                card.properties.push_back(std::move(property));
        }
        return card;
    }

private:
    void Append(QByteArrayView piece, Join join)
    {
        ContentLine& line = mLine;
        const qsizetype valueStart = line.head.Read(join == Join::Fold ? piece.sliced(1) : piece);
        const QByteArrayView valuePart = piece.sliced(std::min(piece.size(), valueStart + (join == Join::Fold ? 1 : 0)));
        if (line.valueBlank && line.head.Done())
            line.valueBlank = valuePart.trimmed().isEmpty();
        line.length += piece.size();
        if (!line.keepDecided && line.head.NameDone()) {
            const QString name = line.head.Name();
            line.keep = mUsed != nullptr && !name.isEmpty() && (name == QLatin1String("VERSION") || mUsed->contains(name));
            line.keepDecided = true;
        }
        if (!line.keep || mBroken) {
            if (!line.pieces.empty())
                line.pieces = {};
            return;
        }
        // Measured as written: a value this long is no name or address but damage, or an attack.
        const qsizetype valueLength = line.length - (line.head.Done() ? line.head.Length() : 0);
        if (valueLength > kMaxValueBytes) {
            mBroken = true;
            line.pieces = {};
            mLines = {};
            return;
        }
        line.pieces.push_back({piece, join});
    }

    void EndLine()
    {
        if (mHasLine && mLine.keepDecided && mLine.keep && !mBroken)
            mLines.push_back(std::move(mLine));
        mHasLine = false;
    }

    static QByteArray Joined(const ContentLine& line, bool version21)
    {
        qsizetype size = 0;
        for (const Piece& piece : line.pieces)
            size += piece.bytes.size();
        QByteArray joined;
        joined.reserve(size);
        for (const Piece& piece : line.pieces) {
            if (piece.join == Join::Fold && !version21)
                joined.append(piece.bytes.sliced(1));
            else
                joined.append(piece.bytes);
        }
        return joined;
    }

    const QSet<QString>* mUsed;
    std::vector<ContentLine> mLines;
    ContentLine mLine;
    bool mHasLine = false;
    bool mSoftBreak = false;
    bool mBroken = false;
};

std::vector<VCard> ReadCards(QByteArrayView bytes, const QSet<QString>& used, bool unicode)
{
    std::vector<VCard> cards;
    // The card being read, then the cards nested in its AGENT properties.
    std::vector<CardReader> open;
    LineReader lines(bytes);
    QByteArrayView line;
    while (lines.Next(line)) {
        if (IsLine(line, "BEGIN:VCARD")) {
            if (!open.empty() && open.back().AwaitsAgent()) {
                open.emplace_back(nullptr);
            } else {
                // A card still open here never ended: it is dropped and this one starts afresh.
                open.clear();
                open.emplace_back(&used);
            }
        } else if (IsLine(line, "END:VCARD")) {
            if (open.size() == 1 && !open.back().Broken())
                cards.push_back(open.back().Finish(unicode));
            if (!open.empty())
                open.pop_back();
            if (!open.empty())
                open.back().AgentEnded();
        } else if (!open.empty()) {
            if (open.back().Add(line))
                open.emplace_back(nullptr);
        }
    }
    return cards;
}

QString Unescape(const QString& value, bool version21)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[i + 1];
            if (!version21 && (next == QLatin1Char('n') || next == QLatin1Char('N'))) {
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

} // namespace

const VCardProperty* VCard::First(const QString& name) const
{
    for (const VCardProperty& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

const VCardProperty* VCard::InGroup(const QString& name, const QString& group) const
{
    if (group.isEmpty())
        return nullptr;
    for (const VCardProperty& property : properties) {
        if (property.name == name && property.group.compare(group, Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

QString VCard::Text(const VCardProperty& property) const
{
    return Unescape(property.value, version21);
}

QStringList VCard::Components(const VCardProperty& property) const
{
    const QString& value = property.value;
    QStringList components;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            current.append(c);
            current.append(value[++i]);
        } else if (c == QLatin1Char(';')) {
            components.append(Unescape(current, version21));
            current.clear();
        } else {
            current.append(c);
        }
    }
    components.append(Unescape(current, version21));
    return components;
}

std::vector<VCard> ParseCards(const QByteArray& bytes, const QSet<QString>& used)
{
    if (FileHelper::HasByteOrderMark(bytes)) {
        // Windows writes "Unicode" text as UTF-16: the file is decoded as the text its mark says
        // and read from there as UTF-8.
        const QByteArray text = FileHelper::DecodeText(bytes).toUtf8();
        return ReadCards(text, used, true);
    }
    return ReadCards(bytes, used, false);
}

} // namespace modVCard
