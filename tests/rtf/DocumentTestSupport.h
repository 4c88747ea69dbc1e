#pragma once
// What the document tests share: a written document read back as its table rows, each with its
// height, cell edges, cell texts and definition words.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <vector>

struct DocumentRow {
    // The exact height in twips, 0 when the reader decides.
    int height = 0;
    std::vector<int> edges;
    QStringList texts;
    // Everything from \trowd up to the first cell's text.
    QString definition;
    // A paragraph that breaks the page stands before the row: it starts a page of its own.
    bool newPage = false;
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
        const QString& before = parts[i - 1];
        row.newPage = i > 1 && before.mid(before.lastIndexOf(QStringLiteral("\\row"))).contains(QStringLiteral("\\pagebb"));
        document.rows.push_back(row);
    }
    return document;
}

// Each cell's inner margins as "left top right bottom". The writer gives the top inset as \clpadl
// and the left one as \clpadt, the way Word reads the two words.
inline QStringList Insets(const DocumentRow& row)
{
    static const QRegularExpression pads(QStringLiteral("\\\\clpadl(\\d+)\\\\clpadt(\\d+)\\\\clpadb(\\d+)\\\\clpadr(\\d+)"));
    QStringList insets;
    for (auto it = pads.globalMatch(row.definition); it.hasNext();) {
        const auto match = it.next();
        insets << match.captured(2) + ' ' + match.captured(1) + ' ' + match.captured(4) + ' ' + match.captured(3);
    }
    return insets;
}

// What scripts/check-pages.sh says of a document printed by LibreOffice.
struct PageCheck {
    // False when LibreOffice or poppler is missing: nothing was checked.
    bool ran = false;
    int exitCode = -1;
    // Standard output and error together.
    QString output;
};

// Runs the page check on documents side by side (each has a LibreOffice profile of its own),
// each with its further arguments (its pages and so on).
inline std::vector<PageCheck> CheckPages(const std::vector<QStringList>& documents)
{
    std::vector<PageCheck> checks(documents.size());
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return checks;
    std::vector<std::unique_ptr<QProcess>> running;
    for (const QStringList& arguments : documents) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->setProcessChannelMode(QProcess::MergedChannels);
        running.back()->start(QStringLiteral("bash"),
                              QStringList{QStringLiteral(QB_SOURCE_DIR "/scripts/check-pages.sh")} + arguments);
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        checks[i].ran = running[i]->waitForFinished(300000);
        checks[i].exitCode = running[i]->exitCode();
        checks[i].output = QString::fromUtf8(running[i]->readAll());
    }
    return checks;
}

inline PageCheck CheckPages(const QString& document, const QStringList& arguments)
{
    return CheckPages(std::vector<QStringList>{QStringList{document} + arguments}).front();
}

// The rows that start a new page, counted from 0.
inline std::vector<int> PageStarts(const Document& document)
{
    std::vector<int> starts;
    for (std::size_t i = 0; i < document.rows.size(); ++i) {
        if (document.rows[i].newPage)
            starts.push_back(static_cast<int>(i));
    }
    return starts;
}

// The rows' heights in order, gap rows included.
inline std::vector<int> Heights(const Document& document)
{
    std::vector<int> heights;
    for (const DocumentRow& row : document.rows)
        heights.push_back(row.height);
    return heights;
}
