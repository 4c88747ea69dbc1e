#include "core/modCSV.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"

namespace modCSV {

Reader::Reader(const QString& text, const QString& delimiter) : mText(text), mDelimiter(delimiter) {}

Reader::Reader(Source source, const QString& delimiter) : mSource(std::move(source)), mDelimiter(delimiter) {}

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
        // break is never part of it.
        const auto refuseTooLong = [&] {
            if (mPos - start > kMaxRecord)
                throw QbError(gLangText().GetText(480).arg(startLine));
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
        if (!ended)
            refuseTooLong();
        if (inQuotes)
            throw QbError(gLangText().GetText(189).arg(quoteLine));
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
