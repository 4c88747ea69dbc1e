#include "sources/clsImportFile.h"

#include "core/modCSV.h"
#include "platform/FileHelper.h"
#include "platform/QbError.h"

#include <QFile>

void clsImportFile::Read(const QString& path, const QString& delimiter)
{
    fields.clear();
    rows.clear();
    truncated = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QbError(QStringLiteral("The file '%1' could not be read: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // A text file holds no NUL byte; a spreadsheet's own file format or a picture does.
    if (bytes.contains('\0'))
        throw QbError(QStringLiteral("The file '%1' is not a CSV file.").arg(path));
    std::vector<QStringList> records = modCSV::Records(FileHelper::DecodeText(bytes), delimiter);
    if (records.empty())
        throw QbError(QStringLiteral("The file '%1' is empty.").arg(path));
    fields = records.front();
    const size_t count = records.size() - 1;
    truncated = count > static_cast<size_t>(kMaxRows);
    const size_t kept = truncated ? static_cast<size_t>(kMaxRows) : count;
    rows.reserve(kept);
    for (size_t i = 1; i <= kept; ++i)
        rows.push_back(std::move(records[i]));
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

QString clsImportFile::CutLine1(const QString& text)
{
    if (text.size() <= kMaxLine1)
        return text;
    const int end = text.at(kMaxLine1 - 1).isHighSurrogate() ? kMaxLine1 - 1 : kMaxLine1;
    return text.left(end);
}
