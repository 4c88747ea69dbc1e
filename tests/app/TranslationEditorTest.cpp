// The translation editor: the texts of a language, one translation edited in its dialog, and the
// language file exported and imported again.
#include "app/frmLang.h"
#include "app/frmLangEdit.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/modGrid.h"
#include "core/controls/vbalGrid.h"
#include "core/modCSV.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every translation row, in a fixed order, to compare a database before and after.
QStringList Translations()
{
    // Each row becomes "language|text|translation", such as "2|3|" and the German of text 3, so
    // two lists compare in one step and a row can be found by its exact string.
    QStringList rows;
    for (Recordset rs = gDB().Execute("SELECT LANG_ID, LANG_TEXT_ID, TRANSLATED_TX FROM LANG_TEXT_TO_LANG "
                                      "ORDER BY LANG_ID, LANG_TEXT_ID");
         !rs.AtEnd(); rs.MoveNext())
        rows << rs.Text(0) + "|" + rs.Text(1) + "|" + rs.Text(2);
    return rows;
}

// The language comes first here, while OpenRecord takes the text's id first. Translation(2, 3) is
// text 3 in language 2.
QString Translation(int language, int text)
{
    clsLANG_TEXT_TO_LANG record;
    record.OpenRecord(QString::number(text), QString::number(language));
    return record.TRANSLATED_TX;
}

// The file is opened without QIODevice::Text, so every "\r\n" reaches the comparison as it stands
// in the file.
QString ReadFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// ASSERT_TRUE returns only from this helper: when the file can't be opened the failure is
// recorded, but the calling test goes on. Truncate matters where a shorter text replaces a longer
// one, or the old tail would stay.
void WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The folder is a member, so it exists before SetUp runs and lasts until after TearDown, one for
// each test. SetUp starts each test in language 1, on which the refusals compared as English
// literals depend.
class TranslationEditor : public ::testing::Test {
protected:
    TempProgramFolder folder{true};

    void SetUp() override
    {
        // 1440 twips to the inch at 15 twips to the pixel makes 96 pixels to the inch.
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        gApp().SetLang(QStringLiteral("1"));
        gLangText().LoadLanguage(QStringLiteral("1"));
    }
    // The loaded texts hang on a global, so they are emptied here and don't carry over into the
    // tests that follow.
    void TearDown() override { gLangText().SetTexts({}); }

    // Exports the language file as the Export button writes it and returns its path.
    static QString Export()
    {
        // The path takes no argument, so each export goes to the same place, and a test that has
        // altered the file there gets a fresh one by exporting again.
        clsLANG_TEXT_TO_LANG texts;
        texts.PrintCSV();
        return clsLANG_TEXT_TO_LANG::CSVPath();
    }
    // Imports a file through the window, as the user picks it in the file chooser.
    static void Import(frmLang& window, const QString& path)
    {
        // The answer must be queued before the click, because the click runs the whole import
        // before it returns. An empty path stands for a cancelled chooser.
        Ui().fileNames.push_back(path);
        QTest::mouseClick(window.cmdImport, Qt::LeftButton);
    }
    static void ChooseLanguage(frmLang& window, int id)
    {
        // The items carry their id as a string such as "2 ID"; findData gives -1 when no item has
        // it.
        const int index = window.cboLang->findData(QString::number(id) + " ID");
        ASSERT_GE(index, 0);
        window.cboLang->setCurrentIndex(index);
        // Qt emits activated only when the user picks an item, not on setCurrentIndex, so the
        // signal is sent by hand.
        emit window.cboLang->activated(index);
    }
    static void SelectText(frmLang& window, int text)
    {
        modGrid::GridSelectItemData(*window.grid, text);
        // Without this check, a text missing from the grid would leave another row selected and
        // the test would go on to edit that one.
        ASSERT_EQ(window.grid->RowItemData(window.grid->SelectedRow()), text);
    }
};

} // namespace

TEST_F(TranslationEditor, ExportThenImportOfOneEditedTextChangesThatTextAndNothingElse)
{
    frmLang window;
    window.show();
    const QStringList before = Translations();
    const QString path = Export();
    QString file = ReadFile(path);
    const QString german = Translation(2, 3);
    // The record is built as the export writes it, with the text in quotes. Quotes inside the text
    // are not doubled here, so text 3 must have none in its German.
    const QString line = "2," + QString::number(3) + ",\"" + german + "\"";
    // replace does nothing when it finds no match, and the import would then be tried on an
    // unchanged file.
    ASSERT_TRUE(file.contains(line)) << line.toStdString();
    // A translator's text with the delimiter, quotes and a line break in it.
    file.replace(line, "2,3,\"Sichern, \"\"jetzt\"\"\r\nund hier\"");
    WriteFile(path, file);

    Import(window, path);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, gLangText().GetText(167));
    EXPECT_EQ(Translation(2, 3), "Sichern, \"jetzt\"\r\nund hier");
    QStringList after = Translations();
    QStringList expected = before;
    // The rows are sorted by their ids and not by their text, so the edited one keeps its position
    // and can be replaced in place.
    expected.replace(expected.indexOf("2|3|" + german), "2|3|Sichern, \"jetzt\"\r\nund hier");
    EXPECT_EQ(after, expected);

    // The file written now reads back to the same database.
    Import(window, Export());
    // This export has to write the comma, the doubled quotes and the line break itself, so the
    // second import tests the writing as well as the reading.
    EXPECT_EQ(Translations(), expected);
}

TEST_F(TranslationEditor, AFileWithAFaultyRecordIsRefusedWholeAndNamesTheRecord)
{
    frmLang window;
    window.show();
    const QStringList before = Translations();
    const QString path = Export();
    // One line per record, as the export writes it: a text of several lines stays in its quotes.
    QStringList lines;
    // Splitting the file at its line breaks would cut such a text in two. Going through Records
    // makes one list entry per record, and Field puts the quotes back.
    for (const QStringList& record : modCSV::Records(ReadFile(path), ","))
        lines.append(record.at(0) + "," + record.at(1) + "," + modCSV::Field(record.at(2)));
    const int firstGerman = lines.indexOf(QRegularExpression("^2,.*"));
    // Above 0 rules out both -1, no German record, and 0, since the second case needs an English
    // record at index 0.
    ASSERT_GT(firstGerman, 0);
    // The line of the file on which the last record starts.
    const qsizetype lastRecordLine = (lines.mid(0, lines.size() - 1).join("\r\n") + "\r\n").count('\n') + 1;

    const struct {
        const char* name;
        int record;         // 0-based line replaced
        QString replacement;
        QString reason;
    } cases[] = {
        {"numbers with SQL after them", firstGerman, "2 OR 1=1,5,x", "record"},
        {"a changed English text", 0, "1,1,Something else", "English text"},
        {"a pair without a translation", firstGerman, "2,99999,x", "no translation"},
        {"too few fields", firstGerman, "2,5", "Invalid line"},
        {"a quote never closed", static_cast<int>(lines.size()) - 1, "4,5,\"open",
         QString("starts on line %1 is never closed").arg(lastRecordLine)},
    };
    for (const auto& c : cases) {
        // Each case starts from a copy of the good lines, so the faults don't add up.
        QStringList changed = lines;
        // An edit to the last German record first, so a refusal must undo what went before it.
        changed[firstGerman + 1] = changed[firstGerman + 1].section(',', 0, 1) + ",\"edited\"";
        changed[c.record] = c.replacement;
        WriteFile(path, changed.join("\r\n") + "\r\n");
        // The messages gather in one list; clearing it keeps this case's message at index 0.
        Ui().shown.clear();
        Import(window, path);
        ASSERT_EQ(Ui().shown.size(), 1u) << c.name;
        EXPECT_TRUE(Ui().shown[0].prompt.contains(c.reason)) << c.name << ": " << Ui().shown[0].prompt.toStdString();
        // The edited record is valid in itself, but it must not be stored either.
        EXPECT_EQ(Translations(), before) << c.name;
    }
    Ui().shown.clear();
    QStringList refused = lines;
    refused[firstGerman] = "2 OR 1=1,5,x";
    WriteFile(path, refused.join("\r\n"));
    Import(window, path);
    ASSERT_EQ(Ui().shown.size(), 1u);
    // The message counts records from 1 and the list from 0, so index 5 is "record 6 ". The blank
    // at the end keeps "record 1 " from matching "record 12".
    EXPECT_TRUE(Ui().shown[0].prompt.contains(QString("record %1 ").arg(firstGerman + 1))) << Ui().shown[0].prompt.toStdString();
}

TEST_F(TranslationEditor, AFileOfAnotherLengthOrWithABlankInItsNameIsRefused)
{
    frmLang window;
    window.show();
    const QStringList before = Translations();
    const QString path = Export();
    WriteFile(path, ReadFile(path) + "2,1,\"one too many\"\r\n");
    Import(window, path);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown[0].prompt.startsWith("Unable to import file.  Please contact Oru Software"));
    // The refusal says why: the counts that differ.
    const int held = gDB().Execute("SELECT (SELECT COUNT(*) FROM LANG_TEXT) + (SELECT COUNT(*) FROM LANG_TEXT_TO_LANG)").Text(0).toInt();
    EXPECT_TRUE(Ui().shown[0].prompt.contains(QString("The file holds %1 texts, and a language file of this database holds %2 (")
                                                  .arg(held + 1)
                                                  .arg(held)))
        << Ui().shown[0].prompt.toStdString();
    EXPECT_EQ(Translations(), before);

    const QString blank = folder.Path() + "/Reports/my lang.csv";
    // The fresh export drops the extra record, so the blank in the name is all that can be
    // refused.
    QFile::copy(Export(), blank);
    Import(window, blank);
    // The list was not cleared, so this message is the second, at index 1.
    ASSERT_EQ(Ui().shown.size(), 2u);
    EXPECT_TRUE(Ui().shown[1].prompt.contains("Current file name: my lang.csv\r\nRecommended file name: my_lang.csv"));

    Ui().shown.clear();
    Import(window, QString()); // the chooser cancelled
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(TranslationEditor, ExportAndImportBothUseTheDelimiterSetting)
{
    gApp().SetDelimiter(";");
    frmLang window;
    window.show();
    const QStringList before = Translations();
    const QString path = Export();
    // The first record is text 1 of language 1, its ids bare and its text in quotes.
    EXPECT_TRUE(ReadFile(path).startsWith("1;1;\""));
    Import(window, path);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, gLangText().GetText(167));
    EXPECT_EQ(Translations(), before);
}

TEST_F(TranslationEditor, ATranslationIsEditedInItsDialogAndTheBaseTextsAreOnlyShown)
{
    frmLang window;
    window.show();
    const int total = gDB().Execute("SELECT COUNT(*) FROM LANG_TEXT").Text(0).toInt();
    // The grid has a row for each base text.
    EXPECT_EQ(window.grid->Rows(), total);
    EXPECT_EQ(window.lblCount->text(), QString::number(total));
    SelectText(window, 3);
    // English: the translation column is the base text, and a double-click opens nothing.
    const int row = window.grid->SelectedRow();
    EXPECT_EQ(window.grid->CellText(row, 3), window.grid->CellText(row, 4));
    emit window.grid->DblClick();
    EXPECT_EQ(window.EditWindow(), nullptr);

    // Choosing German keeps text 3 selected.
    ChooseLanguage(window, 2);
    EXPECT_EQ(window.grid->RowItemData(window.grid->SelectedRow()), 3);
    const QString stored = Translation(2, 3);

    // It starts as true so that the check after the double-click fails if the dialog never opens.
    bool saveEnabledAfterRestore = true;
    // The handler is queued first because the double-click returns only when the dialog is done.
    // It plays the user and hands back the dialog's result.
    Ui().dialogs.push_back([&](QDialog* dialog) {
        auto* edit = qobject_cast<frmLangEdit*>(dialog);
        EXPECT_NE(edit, nullptr);
        dialog->show();
        EXPECT_EQ(edit->txt->toPlainText(), stored);
        EXPECT_FALSE(edit->cmdSave->isEnabled());
        edit->txt->setPlainText(stored + "!");
        EXPECT_TRUE(edit->cmdSave->isEnabled());
        // Putting the old text back must disable Save again: what counts is the difference from
        // the stored text, not that the box was touched.
        edit->txt->setPlainText(stored);
        saveEnabledAfterRestore = edit->cmdSave->isEnabled();
        edit->txt->setPlainText("Speichern\nbitte");
        QTest::mouseClick(edit->cmdSave, Qt::LeftButton);
        return dialog->result();
    });
    emit window.grid->DblClick();
    EXPECT_FALSE(saveEnabledAfterRestore);
    // The box separates lines with "\n", while the database and the grid hold "\r\n".
    EXPECT_EQ(Translation(2, 3), "Speichern\r\nbitte");
    EXPECT_EQ(window.grid->CellText(window.grid->SelectedRow(), 4), "Speichern\r\nbitte");
}
