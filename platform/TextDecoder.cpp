#include "platform/TextDecoder.h"

#include "platform/FileHelper.h"

#include <QStringDecoder>
#include <initializer_list>

namespace {

// A byte-order mark says what the file is; spreadsheet programs write "Unicode text" as UTF-16.
struct Mark {
    QByteArrayView bytes;
    int encoding;
};

constexpr int kUtf8 = 1, kUtf16LE = 2, kUtf16BE = 3;
const std::initializer_list<Mark> kMarks = {
    {QByteArrayView("\xEF\xBB\xBF"), kUtf8},
    {QByteArrayView("\xFF\xFE"), kUtf16LE},
    {QByteArrayView("\xFE\xFF"), kUtf16BE},
};

// A line ends in LF, CR LF or a lone CR (old Mac files): none of their bytes occurs inside a
// UTF-8 sequence, so cutting after one splits no character.
bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Where the last line end of the bytes stands, -1 when they hold none.
qsizetype LastLineEnd(QByteArrayView bytes)
{
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        if (IsLineEnd(bytes[i]))
            return i;
    }
    return -1;
}

// Where the line that starts at from ends, just past its line end; the size when no line end follows.
qsizetype NextLineStart(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (IsLineEnd(bytes[i]))
            return i + 1;
    }
    return bytes.size();
}

// How many of the bytes hold whole UTF-8 characters: a sequence cut short at their end is left
// for the next piece.
qsizetype WholeCharacters(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// A byte-order mark is dropped at the very start of the text only; further on U+FEFF is text.
QStringDecoder::Flags FlagsAt(bool start)
{
    return start ? QStringDecoder::Flag::Stateless : QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
}

} // namespace

bool TextDecoder::StartsWithByteOrderMark(QByteArrayView bytes)
{
    for (const Mark& mark : kMarks) {
        if (bytes.startsWith(mark.bytes))
            return true;
    }
    return false;
}

QString TextDecoder::Decode(QByteArrayView bytes)
{
    mPending.append(bytes);
    TellEncoding(false);
    switch (mEncoding) {
    case Encoding::Unknown: return QString();
    case Encoding::Utf8: {
        // Only the bytes not looked at before can end a line: a long line is not searched anew
        // with every piece of it.
        const qsizetype lineEnd = LastLineEnd(QByteArrayView(mPending).sliced(mSearched));
        qsizetype end = lineEnd < 0 ? 0 : mSearched + lineEnd + 1;
        if (mLongestLine >= 0 && mPending.size() - end > mLongestLine)
            end = WholeCharacters(mPending);
        const QString text = DecodeUtf8(end);
        mSearched = mPending.size();
        return text;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        qsizetype end = mPending.size() & ~qsizetype(1);
        // The first half of a surrogate pair waits for its second half.
        if (end >= 2) {
            const auto first = static_cast<unsigned char>(mPending.at(end - 2));
            const auto second = static_cast<unsigned char>(mPending.at(end - 1));
            const char16_t unit = mEncoding == Encoding::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second);
            if (QChar::isHighSurrogate(unit))
                end -= 2;
        }
        return DecodeUtf16(end);
    }
    }
    return QString();
}

QString TextDecoder::Finish()
{
    TellEncoding(true);
    return mEncoding == Encoding::Utf8 ? DecodeUtf8(mPending.size()) : DecodeUtf16(mPending.size());
}

void TextDecoder::TellEncoding(bool atEnd)
{
    if (mEncoding != Encoding::Unknown)
        return;
    static_assert(int(Encoding::Utf8) == kUtf8 && int(Encoding::Utf16LE) == kUtf16LE && int(Encoding::Utf16BE) == kUtf16BE);
    for (const Mark& mark : kMarks) {
        if (mPending.startsWith(mark.bytes)) {
            mEncoding = Encoding(mark.encoding);
            mPending.remove(0, mark.bytes.size());
            return;
        }
        // Too few bytes yet to tell.
        if (!atEnd && mark.bytes.startsWith(mPending))
            return;
    }
    mEncoding = Encoding::Utf8;
}

// UTF-8, a line that is not read as Windows-1252: a file put together from several sources can
// be UTF-8 but for a few lines, and the good lines keep their accents.
QString TextDecoder::DecodeUtf8(qsizetype end)
{
    if (end <= 0)
        return QString();
    const QByteArrayView block(mPending.constData(), end);
    QStringDecoder whole(QStringDecoder::Utf8, FlagsAt(mAtStart));
    QString text = whole.decode(block);
    if (whole.hasError()) {
        text.clear();
        text.reserve(end);
        qsizetype start = 0;
        while (start < end) {
            const qsizetype lineEnd = NextLineStart(block, start);
            const QByteArrayView line = block.sliced(start, lineEnd - start);
            QStringDecoder utf8(QStringDecoder::Utf8, FlagsAt(mAtStart && start == 0));
            const QString decoded = utf8.decode(line);
            text += utf8.hasError() ? FileHelper::DecodeWindows1252(line.toByteArray()) : decoded;
            start = lineEnd;
        }
    }
    mPending.remove(0, end);
    mAtStart = false;
    return text;
}

QString TextDecoder::DecodeUtf16(qsizetype end)
{
    if (end <= 0)
        return QString();
    QStringDecoder utf16(mEncoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, FlagsAt(mAtStart));
    const QString text = utf16.decode(QByteArrayView(mPending.constData(), end));
    mPending.remove(0, end);
    mAtStart = false;
    return text;
}
