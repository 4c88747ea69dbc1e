#pragma once
// The one reader and writer of comma-separated text: the CSV files read as tables, the language
// file and the import wizard all go through it.
#include <QString>
#include <QStringList>
#include <vector>

namespace modCSV {

// The records of CSV text, split at the delimiter: a quoted field may hold the delimiter, doubled
// quotes and line breaks; an empty field (quoted or not) is a null text; blank lines hold no record.
std::vector<QStringList> Records(const QString& text, const QString& delimiter = QStringLiteral(","));

// A field written so that it reads back unchanged: quoted, inner quotes doubled.
QString Field(const QString& text);

} // namespace modCSV
