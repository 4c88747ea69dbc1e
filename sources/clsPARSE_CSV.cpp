#include "sources/clsPARSE_CSV.h"

#include "core/modGeneral.h"

#include <vector>

QString clsPARSE_CSV::GetText(const QString& rsLine, const ImportRecord& roRST) const
{
    std::vector<clsPARSE_CSV> parts;
    auto add = [&parts](const QString& text, bool field) {
        clsPARSE_CSV part;
        part.TX = text;
        part.IsDataField = field;
        parts.push_back(part);
    };
    // Each pass consumes at least the "<" it found, so the scan ends on every template.
    QString rest = modGeneral::TrimCrLf(rsLine);
    while (!rest.isEmpty()) {
        const qsizetype open = rest.indexOf(QLatin1Char('<'));
        if (open < 0) {
            add(rest, false);
            break;
        }
        if (open > 0)
            add(rest.left(open), false);
        const qsizetype close = rest.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) {
            add(rest.mid(open + 1).trimmed(), true);
            break;
        }
        add(rest.mid(open + 1, close - open - 1).trimmed(), true);
        rest = rest.mid(close + 1);
    }
    QString text;
    for (const clsPARSE_CSV& part : parts)
        text += part.GetActualText(roRST);
    return text;
}

QString clsPARSE_CSV::GetActualText(const ImportRecord& roRST) const
{
    if (!IsDataField)
        return TX;
    // An empty tag names no field, even where a header's empty field has the empty name.
    const QString key = FieldKey(TX);
    return key.isEmpty() ? QString() : roRST.value(key);
}
