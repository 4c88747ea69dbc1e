#pragma once
// Decodes the bytes of a text file that may come from Windows, a piece at a time, so that a
// reader that needs only the start of a long file never holds the rest: by its byte-order mark
// (UTF-8, UTF-16 LE or BE) where it has one, else as UTF-8, each line that is not UTF-8 read as
// Windows-1252. A reader that refuses a line past some length hands that length to the decoder:
// a longer line is then handed on in pieces of about that many bytes, each judged on its own,
// so that a file of one endless line is not held whole before the reader sees any of it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TextDecoder {
public:
    // longestLine: the bytes of a line held back at most before a piece of it is handed on;
    // negative for no bound.
    explicit TextDecoder(qsizetype longestLine = -1) : mLongestLine(longestLine) {}

    // The text of the bytes given so far, as far as it can be told: a line not yet ended (UTF-8;
    // LF, CR LF and a lone CR end one) or a character cut in two (UTF-16) waits for the next bytes.
    QString Decode(QByteArrayView bytes);
    // The text of what is still waiting, once the file has no more bytes.
    QString Finish();
    // Whether the bytes begin with one of the byte-order marks the decoder reads.
    static bool StartsWithByteOrderMark(QByteArrayView bytes);

private:
    enum class Encoding { Unknown, Utf8, Utf16LE, Utf16BE };
    void TellEncoding(bool atEnd);
    QString DecodeUtf8(qsizetype end);
    QString DecodeUtf16(qsizetype end);

    const qsizetype mLongestLine;
    Encoding mEncoding = Encoding::Unknown;
    // Bytes received and not yet decoded.
    QByteArray mPending;
    // UTF-8: how many of the pending bytes are known to hold no line end.
    qsizetype mSearched = 0;
    // A byte-order mark is skipped at the very start only.
    bool mAtStart = true;
};
