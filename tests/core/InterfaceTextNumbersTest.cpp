// Every interface text that the code asks for by number exists in every language that the user can
// choose: a missing one makes GetText fail where the window is built.
//
// The sources are searched for GetText( followed by a whole-number literal and ")", so a new call
// of that form is checked as soon as it is written. A number that reaches GetText through a
// variable is not seen there: list it in kNumbersChosenAtRunTime below with where it comes from.
#include "tests/core/ProgramDatabaseFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Numbers whose call site holds a variable, not the literal.
const QMap<int, QString> kNumbersChosenAtRunTime = {
    {1, "core/modGeneral.cpp: title of every message box"},
    {7, "core/modGeneral.cpp: title of a message box whose prompt begins with Delete"},
};

// The number of every GetText(<number>) call in the program's sources, with the first place it
// occurs.
QMap<int, QString> NumbersAskedForInTheSources()
{
    static const QRegularExpression call(QStringLiteral(R"(GetText\s*\(\s*(\d+)\s*\))"));
    const QDir root(QStringLiteral(QB_SOURCE_DIR));
    QMap<int, QString> numbers;
    for (const char* folder : {"platform", "core", "sources", "designs", "surfaces", "rtf", "catalogue", "app"}) {
        QDirIterator it(root.filePath(QString::fromLatin1(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                auto matches = call.globalMatch(lines[i]);
                while (matches.hasNext()) {
                    const int number = matches.next().captured(1).toInt();
                    if (!numbers.contains(number))
                        numbers.insert(number, root.relativeFilePath(path) + QLatin1Char(':') + QString::number(i + 1));
                }
            }
        }
    }
    return numbers;
}

} // namespace

TEST(InterfaceTextNumbers, EveryNumberTheCodeAsksForExistsInEveryLanguage)
{
    QMap<int, QString> numbers = NumbersAskedForInTheSources();
    ASSERT_FALSE(numbers.isEmpty()) << "the search for GetText calls found none";
    for (auto it = kNumbersChosenAtRunTime.cbegin(); it != kNumbersChosenAtRunTime.cend(); ++it)
        numbers.insert(it.key(), it.value());

    ProgramDatabaseFile db(QStringLiteral(QB_PROGRAM_DATABASE));
    ASSERT_TRUE(db.IsOpen()) << db.OpenError().toStdString();
    const QStringList languages = db.Column(QStringLiteral("SELECT LANG_ID FROM LANG_DICT WHERE LANG_ID <> 1"));
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
        const QString number = QString::number(it.key());
        SCOPED_TRACE("interface text " + number.toStdString() + ", asked for at " + it.value().toStdString());
        EXPECT_FALSE(
            db.Value("SELECT LANG_TEXT_TX FROM LANG_TEXT WHERE LANG_TEXT_ID = " + number).trimmed().isEmpty())
            << "no base text";
        for (const QString& language : languages) {
            EXPECT_FALSE(db.Value("SELECT TRANSLATED_TX FROM LANG_TEXT_TO_LANG WHERE LANG_TEXT_ID = " + number
                                  + " AND LANG_ID = " + language)
                             .trimmed()
                             .isEmpty())
                << "no translation in language " << language.toStdString();
        }
    }
}
