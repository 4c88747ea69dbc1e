#include "sources/clsImportFile.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modCSV.h"
#include "platform/QbError.h"
#include "platform/TextDecoder.h"

#include <QFile>

void clsImportFile::Read(const QString& path, const QString& delimiter)
{
    fields.clear();
    rows.clear();
    truncated = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QbError(gLangText().GetText(185).arg(path, file.errorString()));
    // The file is read and decoded only as far as the records need: a long file's rest is never
    // read, so the wizard's time and memory do not grow with it. Nor does a line without end:
    // the decoder hands it on before it holds more than the reader takes of one record. A quote
    // still open past that has the rest read, up to its close, and let go as it is read: time
    // then grows with the file, memory does not.
    TextDecoder decoder(modCSV::Reader::kMaxRecord);
    bool finished = false;
    modCSV::Reader reader(
        [&]() {
            QString text;
            while (text.isEmpty() && !finished) {
                const QByteArray bytes = file.read(kReadSize);
                if (file.error() != QFileDevice::NoError)
                    throw QbError(gLangText().GetText(185).arg(path, file.errorString()));
                finished = bytes.isEmpty();
                text = finished ? decoder.Finish() : decoder.Decode(bytes);
            }
            // Judged after decoding: UTF-16 text is full of NUL bytes, yet a text file holds no NUL
            // character; a spreadsheet's own file format or a picture does.
            if (text.contains(QChar(0)))
                throw QbError(gLangText().GetText(186).arg(path));
            return text;
        },
        delimiter, path);
    QStringList header;
    qsizetype count = 0;
    if (!reader.Next(header, kMaxFields + 1, &count))
        throw QbError(gLangText().GetText(187).arg(path));
    if (count > kMaxFields)
        throw QbError(gLangText().GetText(188).arg(path, QString::number(count)));
    // The reading stops at the first record past the cap: the rest of a long file is never read.
    std::vector<QStringList> records;
    QStringList record;
    bool more = false;
    while (reader.Next(record, header.size())) {
        if (records.size() == static_cast<size_t>(kMaxRows)) {
            more = true;
            break;
        }
        records.push_back(record);
    }
    fields = std::move(header);
    rows = std::move(records);
    truncated = more;
}

ImportRecord clsImportFile::Record(const QStringList& row) const
{
    ImportRecord record;
    record.reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString key = clsPARSE_CSV::FieldKey(fields.at(i));
        if (!record.contains(key))
            record.insert(key, i < row.size() ? row.at(i) : QString());
    }
    return record;
}

QString clsImportFile::Cut(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    return text.left(length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}
