#pragma once
// A CSV file as the import wizard reads it: the field names of its header line and its records,
// split at the chosen delimiter with quotes honoured, every value kept as the text it is.
#include "sources/clsPARSE_CSV.h"

#include <QString>
#include <QStringList>
#include <vector>

class clsImportFile {
public:
    // The most records one import reads.
    static constexpr int kMaxRows = 10000;
    // The most fields a header line may hold.
    static constexpr int kMaxFields = 1000;
    // The longest Line 1 an imported entry keeps.
    static constexpr int kMaxLine1 = 255;
    // How much of the file is read at a time.
    static constexpr qint64 kReadSize = 64 * 1024;

    // The header line's fields, in order, blanks kept.
    QStringList fields;
    // The records after the header line, at most kMaxRows of them, each cut to the header's length.
    std::vector<QStringList> rows;
    // True when the file held more records than were read.
    bool truncated = false;

    // Reads the file as the shared text decoder reads it (UTF-8 or UTF-16 by its byte-order mark,
    // else UTF-8 with Windows-1252 for the lines that are not), only as far as the header and the
    // records up to the first one past kMaxRows, or to where a quote open past the bound of a
    // record closes, which may be the file's end. Raises QbError with a message for the user when
    // the file cannot be read, is not text, holds no header, has a header of more than kMaxFields
    // fields, a record (the header too) longer than modCSV::Reader::kMaxRecord characters or a
    // quoted field that is never closed, in what it reads; every message names the file.
    void Read(const QString& path, const QString& delimiter);

    // A record by its fields' names; a record shorter than the header gets empty values and one
    // longer keeps only the header's fields.
    ImportRecord Record(const QStringList& row) const;

    // The text cut to length characters (Line 1 to kMaxLine1), never between the two halves of
    // a character.
    static QString Cut(const QString& text, qsizetype length);
};
