#include "core/modCSV.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"

namespace modCSV {

namespace {

// The refusal of a text, naming the line and, where the reader was given one, the file.
QbError Refusal(const QString& name, int nameless, int named, int line)
{
    if (name.isEmpty())
        return QbError(gLangText().GetText(nameless).arg(line));
    return QbError(gLangText().GetText(named).arg(name, QString::number(line)));
}

} // namespace

Reader::Reader(const QString& text, const QString& delimiter) : mText(text), mDelimiter(delimiter) {}

Reader::Reader(Source source, const QString& delimiter, const QString& name)
    : mSource(std::move(source)), mDelimiter(delimiter), mName(name)
{
}

bool Reader::Have(qsizetype count)
{
    while (mText.size() - mPos < count && mSource) {
        const QString piece = mSource();
        if (piece.isEmpty())
            mSource = nullptr;
        else
            mText += piece;
    }
    return mText.size() - mPos >= count;
}

bool Reader::QuoteCloses()
{
    for (;;) {
        const qsizetype quote = mText.indexOf(QLatin1Char('"'), mPos);
        if (quote < 0) {
            // What was read is let go whole: nothing of it is kept.
            mText.clear();
            mPos = 0;
            if (!Have(1))
                return false;
            continue;
        }
        mPos = quote;
        // A doubled quote is a quote in the field's text, even where the two are handed over
        // in different pieces; the next piece is asked for only with the quote, which is all
        // that is still held.
        if (mPos + 1 == mText.size()) {
            mText.remove(0, mPos);
            mPos = 0;
        }
        if (!Have(2) || mText.at(mPos + 1) != QLatin1Char('"'))
            return true;
        mPos += 2;
    }
}

bool Reader::Next(QStringList& record, qsizetype maxFields, qsizetype* fieldCount)
{
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    for (;;) {
        // The LF of a record's CR LF is passed over only now, so that a reader that stops after
        // a record ended by a CR asks for no text past it.
        if (mAfterCr && Have(1) && mText.at(mPos) == QLatin1Char('\n'))
            ++mPos;
        mAfterCr = false;
        if (!Have(1))
            break;
        // What was read is let go once it is most of what is held, so a long text is never held
        // whole and little is moved.
        if (mSource && mPos > 0 && mPos >= mText.size() / 2) {
            mText.remove(0, mPos);
            mPos = 0;
        }
        record.clear();
        const qsizetype start = mPos;
        const int startLine = mLine;
        qsizetype count = 0;
        bool firstIsNull = true;
        QString field;
        bool quoted = false;
        bool inQuotes = false;
        int quoteLine = 0;
        const auto endField = [&] {
            if (count == 0)
                firstIsNull = field.isEmpty();
            if (maxFields < 0 || count < maxFields)
                record.append(field.isEmpty() ? QString() : field);
            ++count;
            field = QString();
            quoted = false;
        };
        // The record so far is every character from its start to the reading position: its line
        // break is never part of it. The bound counts characters, a pair of UTF-16 units that
        // makes one as one; the pairs are counted only once the units pass the bound, each once.
        qsizetype counted = start;
        qsizetype pairs = 0;
        const auto refuseTooLong = [&] {
            if (mPos - start <= kMaxRecord)
                return;
            for (; counted < mPos; ++counted) {
                if (counted > start && mText.at(counted).isLowSurrogate() && mText.at(counted - 1).isHighSurrogate())
                    ++pairs;
            }
            if (mPos - start - pairs <= kMaxRecord)
                return;
            if (inQuotes && !QuoteCloses())
                throw Refusal(mName, 189, 521, quoteLine);
            throw Refusal(mName, 480, 520, startLine);
        };
        bool ended = false;
        for (; Have(1); ++mPos) {
            refuseTooLong();
            const QChar c = mText.at(mPos);
            if (inQuotes) {
                if (c != QLatin1Char('"')) {
                    // CR LF is one line break, counted at its LF.
                    if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (!Have(2) || mText.at(mPos + 1) != QLatin1Char('\n'))))
                        ++mLine;
                    field.append(c);
                } else if (Have(2) && mText.at(mPos + 1) == QLatin1Char('"')) {
                    field.append(mText.at(++mPos));
                } else {
                    inQuotes = false;
                }
            } else if (c == QLatin1Char('"') && field.isEmpty() && !quoted) {
                inQuotes = true;
                quoted = true;
                quoteLine = mLine;
            } else if (!mDelimiter.isEmpty() && c == mDelimiter.front() && Have(mDelimiter.size())
                       && QStringView(mText).sliced(mPos, mDelimiter.size()) == mDelimiter) {
                endField();
                mPos += mDelimiter.size() - 1;
            } else if (isBreak(c)) {
                mAfterCr = c == QLatin1Char('\r');
                ++mPos;
                ++mLine;
                ended = true;
                break;
            } else {
                field.append(c);
            }
        }
        if (inQuotes)
            throw Refusal(mName, 189, 521, quoteLine);
        if (!ended)
            refuseTooLong();
        endField();
        // A blank line, or one that holds only an empty field, is no record.
        if (count == 1 && firstIsNull)
            continue;
        if (fieldCount)
            *fieldCount = count;
        return true;
    }
    record.clear();
    if (fieldCount)
        *fieldCount = 0;
    return false;
}

std::vector<QStringList> Records(const QString& text, const QString& delimiter)
{
    std::vector<QStringList> records;
    Reader reader(text, delimiter);
    QStringList record;
    while (reader.Next(record))
        records.push_back(record);
    return records;
}

QString Field(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace modCSV
