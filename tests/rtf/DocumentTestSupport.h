#pragma once
// What the document tests share: a written document read back as its table rows, each with its
// height, cell edges, cell texts and definition words.
#include "tests/support/OutsidePrograms.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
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

// Runs the page check on documents, each with its further arguments (its pages and so on), in one
// run of the check: each reader starts once for them all, which costs far more than a page. The
// bound lies far above what a conversion takes, so that a machine busy with other work makes the
// check slower, not failed.
inline std::vector<PageCheck> CheckPages(const std::vector<QStringList>& documents)
{
    std::vector<PageCheck> checks(documents.size());
    // Each program the page check runs, found as it finds them.
    for (const QString& name : ProgramsRunBy(QStringLiteral("check-pages"))) {
        const OutsideProgram program = FindProgram(name);
        if (program.path.isEmpty()) {
            for (PageCheck& check : checks)
                check.output = program.missing;
            return checks;
        }
    }
    if (documents.empty())
        return checks;
    QStringList arguments{QStringLiteral(QB_SOURCE_DIR "/scripts/check-pages.sh")};
    for (const QStringList& document : documents) {
        if (arguments.size() > 1)
            arguments << QStringLiteral("--");
        arguments << document;
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("bash"), arguments);
    const int boundMs = (15 + static_cast<int>(documents.size()) / 2) * 60 * 1000;
    const bool ran = run.waitForFinished(boundMs) && run.exitStatus() == QProcess::NormalExit;
    const QString output = QString::fromUtf8(run.readAll());
    // With several documents, each one's report stands between two lines that name it.
    const qsizetype count = static_cast<qsizetype>(documents.size());
    for (qsizetype i = 0; i < count; ++i) {
        PageCheck& check = checks[static_cast<std::size_t>(i)];
        check.ran = ran;
        check.exitCode = run.exitCode();
        check.output = output;
        const QString mark = QStringLiteral("### document %1 of %2: ").arg(i + 1).arg(count);
        const qsizetype begins = output.indexOf(mark + documents[static_cast<std::size_t>(i)].value(0) + '\n');
        const QRegularExpression end('^' + QRegularExpression::escape(mark) + QStringLiteral("exit (\\d+)$"),
                                     QRegularExpression::MultilineOption);
        const QRegularExpressionMatch ends = end.match(output, begins < 0 ? 0 : begins);
        if (begins >= 0 && ends.hasMatch()) {
            const qsizetype from = output.indexOf('\n', begins) + 1;
            check.output = output.mid(from, ends.capturedStart() - from);
            check.exitCode = ends.captured(1).toInt();
        } else if (count > 1) {
            check.ran = false;
        }
        if (!ran)
            check.output += QStringLiteral("\nThe check did not finish: ") + run.errorString();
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
