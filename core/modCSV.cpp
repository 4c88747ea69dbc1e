#include "core/modCSV.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"

namespace modCSV {

Reader::Reader(const QString& text, const QString& delimiter) : mText(text), mDelimiter(delimiter) {}

bool Reader::Next(QStringList& record, qsizetype maxFields, qsizetype* fieldCount)
{
    const qsizetype n = mText.size();
    const QStringView text(mText);
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    while (mPos < n) {
        record.clear();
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
        for (; mPos < n; ++mPos) {
            const QChar c = text[mPos];
            if (inQuotes) {
                if (c != QLatin1Char('"')) {
                    // CR LF is one line break, counted at its LF.
                    if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (mPos + 1 == n || text[mPos + 1] != QLatin1Char('\n'))))
                        ++mLine;
                    field.append(c);
                } else if (mPos + 1 < n && text[mPos + 1] == QLatin1Char('"')) {
                    field.append(text[++mPos]);
                } else {
                    inQuotes = false;
                }
            } else if (c == QLatin1Char('"') && field.isEmpty() && !quoted) {
                inQuotes = true;
                quoted = true;
                quoteLine = mLine;
            } else if (!mDelimiter.isEmpty() && text.sliced(mPos).startsWith(mDelimiter)) {
                endField();
                mPos += mDelimiter.size() - 1;
            } else if (isBreak(c)) {
                if (c == QLatin1Char('\r') && mPos + 1 < n && text[mPos + 1] == QLatin1Char('\n'))
                    ++mPos;
                ++mPos;
                ++mLine;
                break;
            } else {
                field.append(c);
            }
        }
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
