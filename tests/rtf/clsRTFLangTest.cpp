/*
 * Builds the list of interface texts in a temporary program folder, reads the RTF file back and
 * compares its rows with what the LANG_TEXT and LANG_TEXT_TO_LANG tables hold. A test first
 * changes the tables where it needs to, then picks the language with SetLang, and only then calls
 * Build, and Show where opening matters. BuiltDocument finds the file by its name pattern and Rows
 * cuts its text into cells, so the checks work on RTF source, with escapes and control words still
 * in it. The selected language belongs to the application object and outlives a test, so the
 * fixture sets it back.
 */
#include "rtf/clsRTFLang.h"

#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The one document in the Reports folder, line breaks between pieces taken out.
QString BuiltDocument()
{
    // The name is found by pattern because the tests don't know it beforehand. A test that builds
    // twice has to empty the folder in between, or this finds two files and fails.
    const QStringList files = QDir(gApp().ReportPath()).entryList({"Lang_*.rtf"}, QDir::Files);
    if (files.size() != 1) {
        ADD_FAILURE() << "expected one document, found " << files.join(", ").toStdString();
        return QString();
    }
    QFile file(gApp().ReportPath() + '/' + files.first());
    file.open(QIODevice::ReadOnly);
    // With the line ends gone, a search string can run across pieces that were written on separate
    // lines.
    return QString::fromLatin1(file.readAll()).remove("\r\n");
}

// The texts of each printed row, cell by cell; header marks a row carrying \trhdr.
struct Row {
    bool header = false;
    QStringList cells;
};

std::vector<Row> Rows(const QString& document)
{
    std::vector<Row> rows;
    // Whatever stands before the first \trowd is the document's head, not a row, so mid(1) drops
    // it.
    for (const QString& part : document.split("\\trowd").mid(1)) {
        Row row;
        // The split has taken \trowd away, so a header row's part begins with the control words
        // that followed it.
        row.header = part.startsWith("\\trkeep\\trhdr");
        // The lazy capture ends at the first \cell\pard, which keeps neighbouring cells apart; an
        // empty cell still matches and yields an empty string, so column positions hold.
        static const QRegularExpression cell("\\\\intbl\\\\q[lc]\\\\sb0\\\\sa0 (.*?)\\\\cell\\\\pard");
        for (auto it = cell.globalMatch(part); it.hasNext();)
            row.cells << it.next().captured(1);
        rows.push_back(row);
    }
    return rows;
}

class InterfaceTextList : public ::testing::Test {
protected:
    TempProgramFolder folder{true};
    void TearDown() override { gApp().SetLang("1"); }
};

} // namespace

TEST_F(InterfaceTextList, ListsEveryTextInOrderUnderABoldHeaderRow)
{
    gApp().SetLang("1");
    clsRTFLang list;
    list.Build();
    list.Show();
    const QString document = BuiltDocument();
    EXPECT_TRUE(document.contains("\\pghsxn12240\\pgwsxn15840\\margtsxn720\\margbsxn720\\marglsxn720\\margrsxn720"
                                  "\\lndscpsxn\\headery720\\footery720"));
    // The last edge is the landscape page width less both side margins: 15840 - 720 - 720 = 14400
    // twips.
    EXPECT_TRUE(document.contains("\\cellx1100") && document.contains("\\cellx4500") && document.contains("\\cellx7500") &&
                document.contains("\\cellx14400"));
    const std::vector<Row> rows = Rows(document);
    ASSERT_GT(rows.size(), 2u);
    EXPECT_TRUE(rows[0].header);
    EXPECT_EQ(rows[0].cells, QStringList({"\\b # \\b0", "\\b Code \\b0", "\\b Original \\b0", "\\b Translated \\b0"}));

    const int total = gDB().Execute("SELECT COUNT(*) FROM LANG_TEXT").Text(0).toInt();
    // One row for each text plus the header row.
    EXPECT_EQ(static_cast<int>(rows.size()), total + 1);
    // Starting at 0 and asking for strictly greater numbers also rules out a repeated text and a
    // first cell that is not a number, which toInt turns into 0.
    int previous = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        ASSERT_EQ(row.cells.size(), 4);
        EXPECT_FALSE(row.header);
        EXPECT_GT(row.cells[0].toInt(), previous);
        previous = row.cells[0].toInt();
        // In language 1 the translation column repeats the original.
        EXPECT_EQ(row.cells[2], row.cells[3]) << "text " << previous;
        EXPECT_FALSE(row.cells[2].contains("\\b ")) << "text " << previous;
    }
    // Every cell of every row is boxed.
    EXPECT_EQ(document.count("\\clbrdrl\\brdrs\\brdrw15\\brdrcf3\\clbrdrt\\brdrs\\brdrw15\\brdrcf3"
                             "\\clbrdrb\\brdrs\\brdrw15\\brdrcf3\\clbrdrr\\brdrs\\brdrw15\\brdrcf3"),
              4 * static_cast<int>(rows.size()));
    ASSERT_EQ(OpenedTargets().size(), 1);
    EXPECT_TRUE(OpenedTargets().first().startsWith(gApp().ReportPath() + "/Lang_"));
}

TEST_F(InterfaceTextList, TextsArePrintedAsTheyAreTyped)
{
    // The row of a text number in a freshly built list.
    const auto rowOf = [](const QString& id) {
        for (const Row& row : Rows(BuiltDocument()))
            if (!row.cells.isEmpty() && row.cells[0] == id)
                return row;
        ADD_FAILURE() << "no row for text " << id.toStdString();
        return Row();
    };
    gDB().Execute("UPDATE LANG_TEXT SET LANG_TEXT_TX = 'Folder C:\\Reports {new}' WHERE LANG_TEXT_ID = 1");
    gApp().SetLang("1");
    clsRTFLang english;
    english.Build();
    const Row first = rowOf("1");
    EXPECT_EQ(first.cells.value(2), "Folder C:\\\\Reports \\{new\\}");
    EXPECT_EQ(first.cells.value(3), "Folder C:\\\\Reports \\{new\\}");
    // Clears away the English list so that rowOf finds just the translated one after the second
    // build.
    QDir(gApp().ReportPath()).removeRecursively();

    const QString language = gDB().Execute("SELECT MIN(LANG_ID) FROM LANG_TEXT_TO_LANG WHERE LANG_ID <> 1").Text(0);
    // MIN over no rows gives NULL; stopping here keeps an empty id out of the SQL put together
    // below.
    ASSERT_FALSE(language.isEmpty());
    const QString translatedId = gDB().Execute("SELECT MIN(LANG_TEXT_ID) FROM LANG_TEXT_TO_LANG WHERE LANG_ID = " + language).Text(0);
    // The next higher id in the same language, so the filled and the missing translation are two
    // different rows.
    const QString missingId = gDB().Execute("SELECT MIN(LANG_TEXT_ID) FROM LANG_TEXT_TO_LANG WHERE LANG_ID = " + language +
                                            " AND LANG_TEXT_ID > " + translatedId).Text(0);
    gDB().Execute("UPDATE LANG_TEXT_TO_LANG SET TRANSLATED_TX = 'Zoë' || char(13, 10) || 'Müller' WHERE LANG_ID = " +
                  language + " AND LANG_TEXT_ID = " + translatedId);
    gDB().Execute("UPDATE LANG_TEXT_TO_LANG SET TRANSLATED_TX = NULL WHERE LANG_ID = " + language +
                  " AND LANG_TEXT_ID = " + missingId);
    gApp().SetLang(language);
    clsRTFLang translated;
    translated.Build();
    // ë is code 235 and ü is 252, each followed by the ? that a reader without Unicode shows
    // instead; the CR LF pair becomes a single \par.
    EXPECT_EQ(rowOf(translatedId).cells.value(3), "Zo\\u235? \\par M\\u252?ller");
    // A missing translation leaves its cell empty; the row is still boxed like the others.
    EXPECT_EQ(rowOf(missingId).cells.value(3), "");
}

TEST_F(InterfaceTextList, AListThatCannotBeWrittenIsReportedAndNothingOpens)
{
    // A file where the Reports folder belongs: the folder can be neither made nor written.
    const QString reports = folder.Path() + "/Reports";
    ASSERT_TRUE(QDir(reports).removeRecursively());
    QFile blocker(reports);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    clsRTFLang list;
    list.Build();
    list.Show();
    // Build and Show are both called, yet the user gets one message, and it names the file.
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown[0].prompt.contains("Lang_")) << Ui().shown[0].prompt.toStdString();
    EXPECT_TRUE(OpenedTargets().isEmpty());
}

// Unlike a NULL translation, here the row itself is gone: a list that joined the two tables
// strictly would lose text 2 altogether.
TEST_F(InterfaceTextList, ATextWithNoTranslationRowStillHasItsRowWithAnEmptyTranslation)
{
    const QString language = gDB().Execute("SELECT MIN(LANG_ID) FROM LANG_TEXT_TO_LANG WHERE LANG_ID <> 1").Text(0);
    ASSERT_FALSE(language.isEmpty());
    gDB().Execute("DELETE FROM LANG_TEXT_TO_LANG WHERE LANG_ID = " + language + " AND LANG_TEXT_ID = 2");
    gApp().SetLang(language);
    clsRTFLang list;
    list.Build();
    const std::vector<Row> rows = Rows(BuiltDocument());
    const int total = gDB().Execute("SELECT COUNT(*) FROM LANG_TEXT").Text(0).toInt();
    ASSERT_EQ(static_cast<int>(rows.size()), total + 1);
    // value(0) gives an empty string for a row without cells, where an index would be out of
    // range.
    const auto second = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.cells.value(0) == "2"; });
    ASSERT_NE(second, rows.end());
    EXPECT_FALSE(second->cells.value(2).isEmpty());
    EXPECT_EQ(second->cells.value(3), "");
}
