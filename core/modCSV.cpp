#include "core/modCSV.h"

namespace modCSV {

std::vector<QStringList> Records(const QString& text, const QString& delimiter)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool inQuotes = false;
    bool pending = false;
    auto endField = [&] {
        record.append(field.isEmpty() ? QString() : field);
        field = QString();
        quoted = false;
    };
    auto endRecord = [&] {
        endField();
        if (record.size() > 1 || !record.front().isNull())
            records.push_back(record);
        record.clear();
        pending = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c != QLatin1Char('"'))
                field.append(c);
            else if (i + 1 < n && text.at(i + 1) == QLatin1Char('"'))
                field.append(text.at(++i));
            else
                inQuotes = false;
            continue;
        }
        pending = true;
        if (c == QLatin1Char('"') && field.isEmpty() && !quoted) {
            inQuotes = true;
            quoted = true;
        } else if (!delimiter.isEmpty() && QStringView(text).mid(i).startsWith(delimiter)) {
            endField();
            i += delimiter.size() - 1;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
        } else {
            field.append(c);
        }
    }
    if (pending || inQuotes || !field.isEmpty())
        endRecord();
    return records;
}

QString Field(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace modCSV
