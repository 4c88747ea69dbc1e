#pragma once
// The one reader and writer of comma-separated text: the CSV files read as tables, the language
// file and the import wizard all go through it.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace modCSV {

// Reads CSV text one record at a time, so that a caller that wants only the first records, or
// only the first fields of a record, never holds the rest; the text may be handed over whole or
// piece by piece as the reading needs it. A quoted field may hold the delimiter, doubled quotes
// and line breaks; an empty field (quoted or not) is a null text; blank lines hold no record.
// A record longer than kMaxRecord characters is refused (QbError naming the line it starts on,
// and the file where the reader is given its name) once the reading passes the bound, whatever
// makes it long: one long field, quoted or not, or a line without breaks. So a file chosen by
// mistake holds no more than its first records. Where the bound is passed inside a quote, only
// the rest of the text tells a stray quote, which swallows every row after it whatever their
// shape, from a long quoted field: the reading goes on to the quote's close, keeping nothing of
// what it passes, and refuses a quote that never closes as never closed, naming the line it opens
// on, and one that closes as too long, as soon as it closes.
class Reader {
public:
    // The longest record read, in characters (a pair of UTF-16 units that makes one counts once):
    // far past any address, note or language text (and eight times what common CSV readers allow
    // for a field), yet a small part of a long file.
    static constexpr qsizetype kMaxRecord = 1024 * 1024;

    // The next piece of the text; an empty piece when there is no more.
    using Source = std::function<QString()>;

    Reader(const QString& text, const QString& delimiter = QStringLiteral(","));
    // name: the file the text is read from, which the refusals then name.
    Reader(Source source, const QString& delimiter = QStringLiteral(","), const QString& name = QString());

    // The next record into record; false when the text is used up. At most maxFields fields are
    // kept (all when negative); fieldCount, when given, gets the number the record holds.
    bool Next(QStringList& record, qsizetype maxFields = -1, qsizetype* fieldCount = nullptr);

private:
    // Whether the quote the reading is in, past the bound, closes before the text ends: the rest
    // of the text is read as far as that, and let go as it is read.
    bool QuoteCloses();
    // Whether count characters from the reading position on are there, asking the source for
    // more while they are not.
    bool Have(qsizetype count);

    Source mSource;
    QString mText;
    QString mDelimiter;
    QString mName;
    qsizetype mPos = 0;
    // The line the reading has reached, counting from 1.
    int mLine = 1;
    // The last record ended with a CR, which may be the first half of a CR LF.
    bool mAfterCr = false;
};

// Every record of CSV text, as Reader reads them.
std::vector<QStringList> Records(const QString& text, const QString& delimiter = QStringLiteral(","));

// A field written so that it reads back unchanged: quoted, inner quotes doubled.
QString Field(const QString& text);

} // namespace modCSV
