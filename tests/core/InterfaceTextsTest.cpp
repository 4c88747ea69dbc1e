// The interface texts as the user meets them: loaded in the chosen language on a copy of the
// program database, switched while the program runs, and written to and read back from the
// language file.
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modStrings.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Drives the interface texts through the shared gApp(), gDB() and gLangText() rather than through
// objects of its own. GoogleTest builds a new fixture for each test, so each gets its own mFolder,
// and a test may change rows or drop a table without upsetting the next. A test first changes rows
// if it needs to, then loads a language, then reads texts by number, since a change in the
// database reaches GetText only with a load.
class InterfaceTexts : public ::testing::Test {
protected:
    // The loaded texts live in gLangText(), which outlasts the fixture. Without this, a test that
    // forgot to load would pass on the language left by the one before it.
    void TearDown() override { gLangText().SetTexts({}); }

    static void LoadLanguage(const QString& lang)
    {
        // LoadStrings takes no language, so the setting has to be in place before it runs.
        gApp().SetLang(lang);
        modStrings::LoadStrings();
    }

    static std::string Text(int number) { return gLangText().GetText(number).toStdString(); }

    static int Count(const QString& sql)
    {
        Recordset rs = gDB().Execute(sql);
        return rs.Text(0).toInt();
    }

    TempProgramFolder mFolder{true};
};

} // namespace

TEST_F(InterfaceTexts, EachSeededLanguageLoadsAndTheLanguageSwitchesWhileRunning)
{
    // The list goes back to 1 and 2 after 4, so a load must replace texts from an earlier load and
    // not only fill an empty set.
    const QList<QPair<QString, std::string>> cases = {
        {"1", "Save"}, {"2", "Speichern"}, {"3", "Guardar"}, {"4", "Enregistrer"}, {"1", "Save"}, {"2", "Speichern"}};
    for (const auto& [lang, save] : cases) {
        LoadLanguage(lang);
        EXPECT_EQ(Text(3), save) << "language " << lang.toStdString();
    }
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(InterfaceTexts, TheBaseLanguageHoldsEveryBaseTextInEnglish)
{
    clsLANG_TEXT_TO_LANG texts;
    const Collection<clsLANG_TEXT_TO_LANG> table = texts.OpenRecords("1");
    // Base texts are counted in LANG_TEXT, not in the translation table: language 1 has no rows of
    // its own there, yet OpenRecords lists it like any other language.
    ASSERT_EQ(table.Count(), clsLANG_TEXT().Total());
    const clsLANG_TEXT_TO_LANG& top = table.Item("41 KEY");
    EXPECT_EQ(top.LANG_NM, "English");
    EXPECT_EQ(top.LANG_ID, "1");
    EXPECT_EQ(top.LANG_CONSTANT_TX, "TOP_LINES");
    EXPECT_EQ(top.TRANSLATED_TX, "Top Lines");
    EXPECT_EQ(top.TRANSLATED_TX, top.LANG_TEXT_TX);
    // In ascending text number.
    for (int i = 2; i <= table.Count(); ++i)
        EXPECT_LT(table.Item(i - 1).LANG_TEXT_ID.toInt(), table.Item(i).LANG_TEXT_ID.toInt());
}

TEST_F(InterfaceTexts, AnotherLanguageHoldsItsTranslationsBesideTheBaseTexts)
{
    clsLANG_TEXT_TO_LANG texts;
    const Collection<clsLANG_TEXT_TO_LANG> table = texts.OpenRecords("2");
    EXPECT_EQ(table.Count(), Count("SELECT COUNT(*) FROM LANG_TEXT_TO_LANG WHERE LANG_ID = 2"));
    const clsLANG_TEXT_TO_LANG& top = table.Item("41 KEY");
    EXPECT_EQ(top.LANG_NM, "Deutsch");
    EXPECT_EQ(top.LANG_TEXT_TX, "Top Lines");
    EXPECT_EQ(top.TRANSLATED_TX, "Obere Zeilen");
    EXPECT_EQ(top.LANG_CONSTANT_TX, "TOP_LINES");
}

TEST_F(InterfaceTexts, AMissingTranslationShowsTheBaseTextAndTheRestStaysTranslated)
{
    // The text number comes first, then the language, as in OpenRecord; OpenRecords takes the
    // language alone.
    ASSERT_TRUE(clsLANG_TEXT_TO_LANG().Delete("3", "2"));
    // OpenRecords leaves out a text without a translation row. The fallback to the base text
    // happens only in the load that follows.
    EXPECT_FALSE(clsLANG_TEXT_TO_LANG().OpenRecords("2").Contains("3 KEY"));
    LoadLanguage("2");
    EXPECT_EQ(Text(3), "Save");
    EXPECT_EQ(Text(4), "Abbrechen");
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(InterfaceTexts, ALanguageThatCannotBeReadShowsItsErrorOnceAndTheProgramGoesOnInEnglish)
{
    gDB().Execute("DROP TABLE LANG_TEXT_TO_LANG");
    LoadLanguage("3");
    // One message for the whole load, not one for each text that could not be translated.
    EXPECT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Text(3), "Save");
    EXPECT_EQ(Text(41), "Top Lines");
}

TEST_F(InterfaceTexts, ALangSettingThatNamesNoLanguageReadsAsTheBaseLanguage)
{
    for (const QString lang : {"", "abc", "0", "-2", "99", "2 OR 1=1", "2; DELETE FROM LANG_TEXT"}) {
        // German is loaded first so that "Save" can only come from the second load; a load that
        // did nothing would leave "Speichern".
        LoadLanguage("2");
        LoadLanguage(lang);
        EXPECT_EQ(Text(3), "Save") << "Lang '" << lang.toStdString() << "'";
        // 99 is a proper number that merely has no language, so only its texts are checked here,
        // not what Lang() returns.
        if (lang != "99") {
            EXPECT_EQ(gApp().Lang(), "1") << "Lang '" << lang.toStdString() << "'";
        }
    }
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LANG_TEXT"), clsLANG_TEXT().Total());
    // The comparison above would also hold with 0 on both sides, so this line is what notices an
    // emptied table.
    EXPECT_GT(clsLANG_TEXT().Total(), 0);
}

TEST_F(InterfaceTexts, ANumberWithoutAnyTextIsAnError)
{
    LoadLanguage("2");
    EXPECT_THROW(gLangText().GetText(99999), std::exception);
    // Text 3 exists in the database, but GetText looks only at the texts set last and does not
    // load them on demand.
    gLangText().SetTexts({});
    EXPECT_THROW(gLangText().GetText(3), std::exception);
}

TEST_F(InterfaceTexts, ASavedTranslationIsReadByTheNextLoad)
{
    LoadLanguage("4");
    clsLANG_TEXT_TO_LANG text;
    ASSERT_TRUE(text.OpenRecord("3", "4"));
    EXPECT_EQ(text.LANG_TEXT_TX, "Save");
    EXPECT_EQ(text.TRANSLATED_TX, "Enregistrer");
    EXPECT_EQ(text.LANG_NM, "Français");
    // The apostrophe also checks that Save carries a quote character through its statement intact.
    text.TRANSLATED_TX = "Sauver l'ouvrage";
    ASSERT_TRUE(text.Save(false));
    EXPECT_EQ(Text(3), "Enregistrer"); // until the next load
    modStrings::LoadStrings();
    EXPECT_EQ(Text(3), "Sauver l'ouvrage");
}

TEST_F(InterfaceTexts, AnEmptiedTranslationIsStoredAsNullAndLoadsAsTheEmptyText)
{
    clsLANG_TEXT_TO_LANG text;
    ASSERT_TRUE(text.OpenRecord("3", "2"));
    text.TRANSLATED_TX.clear();
    ASSERT_TRUE(text.Save(false));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LANG_TEXT_TO_LANG WHERE LANG_TEXT_ID = 3 AND LANG_ID = 2 AND TRANSLATED_TX IS NULL"), 1);
    // The row is still there, unlike after Delete, so "3 KEY" is found and its NULL reads as the
    // empty text.
    EXPECT_EQ(clsLANG_TEXT_TO_LANG().OpenRecords("2").Item("3 KEY").TRANSLATED_TX, "");
}

TEST_F(InterfaceTexts, SavingATextThatHasNoTranslationRowChangesNothingAndSucceeds)
{
    const int before = clsLANG_TEXT_TO_LANG().Total();
    clsLANG_TEXT_TO_LANG text;
    // Language 1 keeps its texts in LANG_TEXT, so no translation row matches. Save must neither
    // report this nor insert a row, which the unchanged total shows.
    text.LANG_ID = "1";
    text.LANG_TEXT_ID = "3";
    text.TRANSLATED_TX = "Keep";
    EXPECT_TRUE(text.Save(false));
    EXPECT_TRUE(Ui().shown.empty());
    EXPECT_EQ(clsLANG_TEXT_TO_LANG().Total(), before);
}

TEST_F(InterfaceTexts, NumbersFromOutsideNeverEnterAStatement)
{
    clsLANG_TEXT_TO_LANG text;
    text.LANG_ID = "2";
    text.LANG_TEXT_ID = "3 OR 1=1";
    text.TRANSLATED_TX = "Everything";
    EXPECT_FALSE(text.Save(false));
    EXPECT_FALSE(text.Delete("3", "2 OR 1=1"));
    // One message for the refused Save and one for the refused Delete.
    EXPECT_EQ(Ui().shown.size(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LANG_TEXT_TO_LANG WHERE TRANSLATED_TX = 'Everything'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LANG_TEXT_TO_LANG WHERE LANG_ID = 2"), Count("SELECT COUNT(*) FROM LANG_TEXT_TO_LANG WHERE LANG_ID = 3"));
}

TEST_F(InterfaceTexts, TheSplashWindowPutsABaseTextBack)
{
    clsLANG_TEXT base;
    ASSERT_TRUE(base.OpenRecord("41"));
    EXPECT_EQ(base.LANG_CONSTANT_TX, "TOP_LINES");
    base.LANG_TEXT_TX = "Upper Lines";
    ASSERT_TRUE(base.Save(false));
    // A second object reads the row afresh; base would still hold the assigned text even if
    // nothing had been stored.
    clsLANG_TEXT reread;
    reread.OpenRecord("41");
    EXPECT_EQ(reread.LANG_TEXT_TX, "Upper Lines");
    LoadLanguage("1");
    EXPECT_EQ(Text(41), "Upper Lines");
}

TEST_F(InterfaceTexts, TheLanguageFileHoldsEveryBaseTextThenEachTranslationAndOpens)
{
    clsLANG_TEXT_TO_LANG().PrintCSV();
    const QString path = clsLANG_TEXT_TO_LANG::CSVPath();
    EXPECT_EQ(path, mFolder.Path() + "/Reports/quenbrook_lang.csv");
    ASSERT_EQ(OpenedTargets(), QStringList{path});

    const std::vector<clsLANG_TEXT_TO_LANG> lines = clsLANG_TEXT_TO_LANG::ReadCSV(path, ",");
    // One entry for each text and translation, with no heading line.
    ASSERT_EQ(static_cast<int>(lines.size()), clsLANG_TEXT().Total() + clsLANG_TEXT_TO_LANG().Total());
    EXPECT_EQ(lines.front().LANG_ID, "1");
    EXPECT_EQ(lines.front().LANG_TEXT_ID, "1");
    EXPECT_EQ(lines.back().LANG_ID, "4");
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& a = lines[i - 1];
        const auto& b = lines[i];
        // Compared as numbers, because as text "10" would come before "9". Language decides first:
        // 1,41 may be followed by 2,1. The strict comparison also rules out a repeated pair.
        EXPECT_TRUE(a.LANG_ID.toInt() < b.LANG_ID.toInt()
                    || (a.LANG_ID == b.LANG_ID && a.LANG_TEXT_ID.toInt() < b.LANG_TEXT_ID.toInt()))
            << "line " << i;
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checked on the raw bytes, because ReadCSV would hide the quoting and line ends. Starting
    // with "1" also rules out a byte order mark.
    EXPECT_TRUE(bytes.startsWith("1,1,\"Quenbrook\"\r\n1,2,\"Save and New\"\r\n"));
    // A hex escape takes in every hex digit that follows it; this one ends after BC only because g
    // is not a hex digit.
    EXPECT_TRUE(bytes.contains("2,5,\"Hinzuf\xC3\xBCgen\"\r\n")) << "UTF-8";
}

TEST_F(InterfaceTexts, TextsWithCommasQuotesAndLineBreaksSurviveTheLanguageFile)
{
    const QStringList awkward = {"Name, first", "Say \"cheese\"", "Line one\r\nLine two", "\"", "", "Ça coûte 5 €"};
    const QStringList numbers = {"3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < awkward.size(); ++i) {
        clsLANG_TEXT_TO_LANG text;
        text.LANG_ID = "3";
        text.LANG_TEXT_ID = numbers[i];
        text.TRANSLATED_TX = awkward[i];
        ASSERT_TRUE(text.Save(false));
    }
    clsLANG_TEXT_TO_LANG().PrintCSV();
    QHash<QString, QString> read;
    // The key joins language and number, since the same number occurs once in each language and
    // would otherwise be overwritten.
    for (const clsLANG_TEXT_TO_LANG& line : clsLANG_TEXT_TO_LANG::ReadCSV(clsLANG_TEXT_TO_LANG::CSVPath(), ","))
        read.insert(line.LANG_ID + " " + line.LANG_TEXT_ID, line.TRANSLATED_TX);
    for (int i = 0; i < awkward.size(); ++i)
        EXPECT_EQ(read.value("3 " + numbers[i]).toStdString(), awkward[i].toStdString());
}

TEST_F(InterfaceTexts, ALanguageFileReadWithAnotherDelimiterIsRefused)
{
    clsLANG_TEXT_TO_LANG().PrintCSV();
    // The file is written with commas, so reading it with semicolons must throw rather than return
    // wrongly split lines.
    EXPECT_THROW(clsLANG_TEXT_TO_LANG::ReadCSV(clsLANG_TEXT_TO_LANG::CSVPath(), ";"), std::exception);
}

TEST_F(InterfaceTexts, ALanguageFileThatCannotBeWrittenStopsWithAnError)
{
    QFile::remove(mFolder.Path() + "/Reports/quenbrook_lang.csv");
    // A folder under the file's name makes opening it for writing fail. Any file there has to go
    // first, or mkpath could not create the folder.
    ASSERT_TRUE(QDir(mFolder.Path() + "/Reports").mkpath("quenbrook_lang.csv"));
    EXPECT_THROW(clsLANG_TEXT_TO_LANG().PrintCSV(), std::exception);
    // The error must come before the file is opened for the user.
    EXPECT_TRUE(OpenedTargets().isEmpty());
}
