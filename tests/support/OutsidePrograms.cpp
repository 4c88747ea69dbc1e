/*
 * Looks up programs in a word list on disk. Both lookups go through ListedPrograms, which reads
 * the list anew at each call, so nothing is cached. FindProgram leaves exactly one of path and
 * missing filled.
 */
#include "tests/support/OutsidePrograms.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <vector>

namespace {

// The list's lines, each split into its words: name, package unpacked from ("-": none), runners.
std::vector<QStringList> ListedPrograms()
{
    std::vector<QStringList> programs;
    QFile list(QStringLiteral(QB_SOURCE_DIR "/tests/programs.txt"));
    // An unreadable list counts as an empty one: FindProgram then reports the name as not listed,
    // and ProgramsRunBy returns nothing.
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return programs;
    QTextStream lines(&list);
    for (QString line; lines.readLineInto(&line);) {
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Three words at least, so that callers may read listed[1] and search from index 2
        // unchecked.
        if (words.size() >= 3 && !words[0].startsWith(QLatin1Char('#')))
            programs.push_back(words);
    }
    return programs;
}

} // namespace

OutsideProgram FindProgram(const QString& name)
{
    OutsideProgram program{name, {}, {}, {}};
    for (const QStringList& listed : ListedPrograms()) {
        // The first line with this name decides; a later duplicate is not reached.
        if (listed[0] != name)
            continue;
        program.path = QStandardPaths::findExecutable(name);
        if (!program.path.isEmpty())
            return program;
        if (listed[1] == QLatin1String("-")) {
            program.missing = name + QStringLiteral(" is missing: bash scripts/setup.sh --tests installs it");
            return program;
        }
        const QString unpacked = QStringLiteral(QB_SOURCE_DIR "/.cache/") + listed[1];
        if (QFileInfo(unpacked + QStringLiteral("/usr/bin/") + name).isExecutable()) {
            program.path = unpacked + QStringLiteral("/usr/bin/") + name;
            program.unpacked = unpacked;
        } else
            program.missing = name + QStringLiteral(" is missing: bash scripts/setup.sh --tests unpacks it into ") + unpacked;
        return program;
    }
    program.missing = name + QStringLiteral(" is not in tests/programs.txt, by which the tests find what they run");
    return program;
}

QStringList ProgramsRunBy(const QString& runner)
{
    QStringList names;
    for (const QStringList& listed : ListedPrograms()) {
        // The search starts past name and package: "a tests program" is run by program, not by
        // tests.
        if (listed.indexOf(runner, 2) >= 2)
            names << listed[0];
    }
    return names;
}
