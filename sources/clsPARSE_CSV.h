#pragma once
// A line template ("<First> <Last>") and its evaluator: one part of a parsed template (literal
// text or a field tag), and GetText, which turns a whole template into the text of one record.
#include <QHash>
#include <QString>

// One record of an imported file: its values by field name, the names trimmed and in lower case,
// since a tag names a field without its blanks and in any case.
using ImportRecord = QHash<QString, QString>;

class clsPARSE_CSV {
public:
    // The literal text of the part, or the field name.
    QString TX;
    bool IsDataField = false;

    // The template with each tag replaced by the record's value of that field, blanks and line
    // breaks at both ends of the template dropped. A field without a value, or that the record
    // lacks, gives nothing; a field named twice gives its value twice. A "<" that no ">" follows
    // makes the rest of the template the field's name.
    QString GetText(const QString& rsLine, const ImportRecord& roRST) const;
    // The part's literal text, or the record's value of its field (empty when there is none).
    QString GetActualText(const ImportRecord& roRST) const;

    // The key a field name is looked up by in a record.
    static QString FieldKey(const QString& name) { return name.trimmed().toLower(); }
};
