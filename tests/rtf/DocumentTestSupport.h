#pragma once
// What the document tests share: a written document read back as its table rows, each with its
// height, cell edges, cell texts and definition words.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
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
    static const QRegularExpression pageBreak(QStringLiteral("\\\\page(?![a-z])"));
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
        row.newPage = i > 1 && before.mid(before.lastIndexOf(QStringLiteral("\\row"))).contains(pageBreak);
        document.rows.push_back(row);
    }
    return document;
}

// What opens a cell's text in font table entry f (its colour entry f + 1) at half-points fs, for
// complex text too; and a text in bold, for complex text too.
inline QString FontWords(int f, int fs)
{
    return QStringLiteral("\\rtlch\\afs%2\\ltrch\\f%1\\cf%3\\fs%2 ").arg(f).arg(fs).arg(f + 1);
}
inline QString BoldText(const QString& text)
{
    return QStringLiteral("\\rtlch\\ab\\ltrch\\b ") + text + QStringLiteral(" \\b0\\rtlch\\ab0\\ltrch");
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

// What scripts/check-pages.sh says of a document printed by LibreOffice and AbiWord.
struct PageCheck {
    // False when the check did not come to its end: LibreOffice Writer, AbiWord or poppler is
    // missing (scripts/setup.sh installs them), or it ran past its bound. The output says which.
    bool ran = false;
    int exitCode = -1;
    // Standard output and error together.
    QString output;
};

// Runs the page check on documents, each with its further arguments (its pages and so on). A
// check has a LibreOffice profile of its own, so a few run side by side; a conversion takes
// seconds, and the bound lies far above that, so that a machine busy with other work makes the
// checks slower, not failed.
inline std::vector<PageCheck> CheckPages(const std::vector<QStringList>& documents)
{
    constexpr std::size_t kSideBySide = 3;
    constexpr int kBoundMs = 15 * 60 * 1000;
    std::vector<PageCheck> checks(documents.size());
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("abiword")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        for (PageCheck& check : checks)
            check.output =
                QStringLiteral("LibreOffice Writer, AbiWord or poppler-utils is missing: bash scripts/setup.sh installs them");
        return checks;
    }
    std::vector<std::unique_ptr<QProcess>> running(documents.size());
    const auto start = [&](std::size_t i) {
        running[i] = std::make_unique<QProcess>();
        running[i]->setProcessChannelMode(QProcess::MergedChannels);
        running[i]->start(QStringLiteral("bash"),
                          QStringList{QStringLiteral(QB_SOURCE_DIR "/scripts/check-pages.sh")} + documents[i]);
    };
    for (std::size_t i = 0; i < documents.size() && i < kSideBySide; ++i)
        start(i);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        QProcess& check = *running[i];
        checks[i].ran = check.waitForFinished(kBoundMs) && check.exitStatus() == QProcess::NormalExit;
        checks[i].exitCode = check.exitCode();
        checks[i].output = QString::fromUtf8(check.readAll());
        if (!checks[i].ran)
            checks[i].output += QStringLiteral("\nThe check did not finish: ") + check.errorString();
        if (i + kSideBySide < documents.size())
            start(i + kSideBySide);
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

// Expects every document to pass the page check, with no line cut off.
inline void ExpectPrintedWhole(const std::vector<QStringList>& documents)
{
    const std::vector<PageCheck> checks = CheckPages(documents);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(documents[i].join(' ').toStdString());
        ASSERT_TRUE(checks[i].ran) << checks[i].output.toStdString();
        EXPECT_EQ(checks[i].exitCode, 0) << checks[i].output.toStdString();
        EXPECT_FALSE(checks[i].output.contains(QStringLiteral("CUT:"))) << checks[i].output.toStdString();
    }
}

// The end of the range of nudges a refusal gives ("... to between LOW and HIGH inches ...") on the
// side the refused nudge went past. The document written with the nudge at that end must be
// written (it joins documents, a page of one sheet or envelope to check), and one a little further
// must be refused. build writes the document with a nudge and gives its path, or an empty text
// when it was refused.
inline QString RangesEnd(const QString& prompt, const QString& nudge, const std::function<QString(const QString&)>& build,
                         std::vector<QStringList>& documents)
{
    static const QRegularExpression range(QStringLiteral(" to between (\\S+) and (\\S+) inches"));
    const QRegularExpressionMatch match = range.match(prompt);
    EXPECT_TRUE(match.hasMatch()) << prompt.toStdString();
    // Nudges within the margins always print.
    EXPECT_LE(match.captured(1).toDouble(), 0);
    EXPECT_GE(match.captured(2).toDouble(), 0);
    const bool towardsStart = nudge.toDouble() < 0;
    const QString end = match.captured(towardsStart ? 1 : 2);
    const QString atEnd = build(end);
    EXPECT_FALSE(atEnd.isEmpty()) << end.toStdString();
    documents.push_back({atEnd, QStringLiteral("1")});
    EXPECT_TRUE(build(QString::number(end.toDouble() + (towardsStart ? -0.002 : 0.002))).isEmpty());
    return end;
}
