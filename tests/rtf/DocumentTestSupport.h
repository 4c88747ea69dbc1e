#pragma once
// What the document tests share: a written document read back as its table rows, each with its
// height, cell edges, cell texts and definition words.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

struct DocumentRow {
    // The exact height in twips, 0 when the reader decides.
    int height = 0;
    std::vector<int> edges;
    QStringList texts;
    // Everything from \trowd up to the first cell's text.
    QString definition;
};

struct Document {
    // The head: font and colour tables and the section.
    QString head;
    std::vector<DocumentRow> rows;
    QString text;
};

inline Document ReadDocument(const QString& path)
{
    Document document;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return document;
    // The line breaks between pieces mean nothing to a reader.
    document.text = QString::fromLatin1(file.readAll()).remove(QStringLiteral("\r\n"));
    const QStringList parts = document.text.split(QStringLiteral("\\trowd"));
    document.head = parts.value(0);
    static const QRegularExpression height(QStringLiteral("\\\\trrh-(\\d+)"));
    static const QRegularExpression edge(QStringLiteral("\\\\cellx(\\d+)"));
    static const QRegularExpression cell(QStringLiteral("\\\\intbl\\\\q[lcr]?\\\\sb\\d+\\\\sa\\d+ (.*?)\\\\cell\\\\pard"));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        DocumentRow row;
        const QString& part = parts[i];
        row.definition = part.left(part.indexOf(QStringLiteral("\\pard")));
        if (const auto match = height.match(row.definition); match.hasMatch())
            row.height = match.captured(1).toInt();
        for (auto it = edge.globalMatch(row.definition); it.hasNext();)
            row.edges.push_back(it.next().captured(1).toInt());
        for (auto it = cell.globalMatch(part); it.hasNext();)
            row.texts << it.next().captured(1);
        document.rows.push_back(row);
    }
    return document;
}

// The rows' heights in order, gap rows included.
inline std::vector<int> Heights(const Document& document)
{
    std::vector<int> heights;
    for (const DocumentRow& row : document.rows)
        heights.push_back(row.height);
    return heights;
}
