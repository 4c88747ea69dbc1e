// The user's own lists, driven as a user drives them: the import wizard from a CSV file into a
// list, the list manager's deletes, the entry window's unsaved-changes rule, and the main window's
// menus that add names to a list and rename or delete one.
#include "app/clsMyListActions.h"
#include "app/clsSourcePanes.h"
#include "app/frmImport.h"
#include "app/frmMain.h"
#include "app/frmMyLists.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/controls/modListView.h"
#include "core/controls/usrDropdown.h"
#include "core/controls/usrHyperlink.h"
#include "core/controls/vbalGrid.h"
#include "core/frmCategory.h"
#include "core/modCSV.h"
#include "core/modGeneral.h"
#include "core/modStrings.h"
#include "core/modWindowParts.h"
#include "sources/clsIMPORT_FIELD.h"
#include "surfaces/PopupMenu.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "sources/frmImportCSVDelimiter.h"
#include "sources/frmMyListItem.h"
#include "tests/app/AppFixtures.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <utility>

namespace {

// Fixture for tests that drive real windows without a user. Ui() holds what the user would do
// next: file names to choose, menu entries to pick, answers to questions, and functions that
// operate a dialog. These must be queued before the click that needs them, because the window asks
// for them while the click is still being handled. Messages and questions are collected in
// Ui().shown, in the order they appeared.
class MyListsWindows : public MainWindowModel {
protected:
    void SetUp() override
    {
        // The base sets itself up first, so that the values below are the ones in force when a
        // test starts.
        MainWindowModel::SetUp();
        // A logical inch has 1440 twips, so 15 twips per pixel means 96 pixels per inch, whatever
        // screen runs the tests.
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        gLangText().LoadLanguage(QStringLiteral("1"));
        // The delimiter belongs to the application, not to a wizard, and some tests change it to a
        // semicolon; each test therefore starts from a comma.
        gApp().SetDelimiter(",");
    }

    static void ClickLink(usrHyperlink* link) { QTest::mouseClick(link->CaptionLabel(), Qt::LeftButton); }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void ClickRow(vbalGrid* grid, int row)
    {
        // RowRect is taken in the viewport's coordinates, so the click goes to the viewport and
        // not to the grid around it.
        QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, grid->RowRect(row).center());
    }

    // Reads the entries from the database instead of a window, so a test sees what was stored,
    // with its CR LF. The lines come in the order of OpenRecords, and the expected lists rely on
    // that order.
    static QStringList Entries(const QString& list)
    {
        QStringList lines;
        for (const clsMY_LIST_ITEM& entry : clsMY_LIST_ITEM().OpenRecords(list))
            lines << entry.MY_LIST_ITEM_LINE1 + " / " + entry.MY_LIST_ITEM_LINE2;
        return lines;
    }
    static QStringList Column(const vbalGrid& grid, int column)
    {
        QStringList texts;
        // Grid rows count from 1, so Rows() is itself the last valid row; an empty grid gives an
        // empty list.
        for (int row = 1; row <= grid.Rows(); ++row)
            texts << grid.CellText(row, column);
        return texts;
    }
    // Index 0 is the oldest message since the last clear. at() throws for a message that was not
    // shown, which fails the test instead of reading past the end.
    static QString Shown(int index) { return Ui().shown.at(static_cast<size_t>(index)).prompt; }
    // Types a text key by key, as a keyboard that has its letters does (QTest's own typing knows
    // ASCII only).
    static void Type(QWidget* box, const QString& text)
    {
        // The key code comes from the capital letter, as Qt names its keys, while the event's text
        // carries the character as typed, so case and accents reach the box.
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
    }

    // The wizard opened on a list with a file chosen: it stands on the templates.
    static std::unique_ptr<frmImport> WizardWithFile(const QString& list, const QString& path)
    {
        // The caller owns the wizard, which opens the file with the delimiter in force at this
        // moment. The path is queued before the link is clicked, because the click opens the
        // chooser.
        auto wizard = std::make_unique<frmImport>();
        wizard->MY_LIST_ID = list;
        wizard->show();
        Ui().fileNames.push_back(path);
        ClickLink(wizard->linkCSV);
        return wizard;
    }

    // Each test has its own fixture object and thus its own directory, which is removed together
    // with the files at the end of the test.
    QTemporaryDir mDir;
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(mDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The name is copied out before the QFile goes out of scope. Its destructor closes the
        // file and flushes the bytes, so the wizard finds the whole content.
        return file.fileName();
    }
};

// The step count stands apart from the wizard's name in every language, whose word ends in dots.
TEST_F(MyListsWindows, TheWizardsHeaderCountsItsStepsApartFromItsName)
{
    const std::pair<const char*, const char*> languages[] = {{"1", "Import... 1 of 3"},
                                                             {"2", "Importieren... 1 von 3"},
                                                             {"3", "Importar... 1 de 3"},
                                                             {"4", "Importer... 1 sur 3"}};
    for (const auto& [language, header] : languages) {
        // The language is loaded before the wizard is built, and each language gets a new wizard,
        // so the test does not depend on an open window changing its texts.
        gLangText().LoadLanguage(QString::fromUtf8(language));
        frmImport wizard;
        wizard.show();
        EXPECT_EQ(wizard.lblHeader->text(), QString::fromUtf8(header)) << language;
    }
}

TEST_F(MyListsWindows, TheWizardImportsTheTickedRowsOfASemicolonFileIntoTheList)
{
    auto wizard = std::make_unique<frmImport>();
    // The target list is set before show(), as an opener would do; the same id comes back in
    // ImportCompleted at the end.
    wizard->MY_LIST_ID = "7";
    wizard->show();
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_EQ(wizard->lblHeader->text(), "Import... 1 of 3");
    EXPECT_FALSE(wizard->cmdNext->isEnabled());
    EXPECT_FALSE(wizard->cmdBack->isEnabled());

    // The delimiter dialog: an empty box cannot be saved, and Esc keeps the old delimiter.
    Ui().dialogs.push_back([](QDialog* dialog) {
        // The cast is unchecked. It holds because queued functions are used in turn, and the next
        // dialog to open is the one behind linkDelimiter.
        auto* delimiter = static_cast<frmImportCSVDelimiter*>(dialog);
        delimiter->show();
        QTest::keyClick(delimiter->txt(), Qt::Key_Backspace);
        EXPECT_FALSE(delimiter->cmdSave()->isEnabled());
        QTest::keyClick(delimiter->txt(), Qt::Key_Escape);
        EXPECT_FALSE(delimiter->isVisible());
        return delimiter->result();
    });
    ClickLink(wizard->linkDelimiter);
    EXPECT_EQ(gApp().Delimiter(), ",");
    EXPECT_EQ(wizard->linkDelimiter->Caption(), "CSV Delimiter = ,");

    // It is set there before the file is chosen.
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* delimiter = static_cast<frmImportCSVDelimiter*>(dialog);
        delimiter->show();
        EXPECT_EQ(delimiter->txt()->text(), ",");
        // Nothing is deleted first: the typed semicolon replaces the comma the box opened with,
        // otherwise the delimiter would become two characters.
        QTest::keyClicks(delimiter->txt(), ";");
        QTest::keyClick(delimiter->txt(), Qt::Key_Return);
        return delimiter->result();
    });
    ClickLink(wizard->linkDelimiter);
    EXPECT_EQ(gApp().Delimiter(), ";");
    EXPECT_EQ(wizard->linkDelimiter->Caption(), "CSV Delimiter = ;");

    // A file name with blanks is taken as it is.
    QFile::copy(FixturePath("import/semicolon.csv"), mDir.filePath("my guests.csv"));
    Ui().fileNames.push_back(mDir.filePath("my guests.csv"));
    ClickLink(wizard->linkCSV);
    ASSERT_EQ(wizard->Step(), 1);
    EXPECT_EQ(wizard->txtPath->text(), mDir.filePath("my guests.csv"));
    // The field names of the chosen file are kept in the database, numbered from 1 in the order of
    // its columns. Reading them back shows how the header line was split.
    QStringList fields;
    for (const clsIMPORT_FIELD& field : clsIMPORT_FIELD().OpenRecords())
        fields << field.IMPORT_FIELD_ID + "=" + field.IMPORT_FIELD_NM;
    EXPECT_EQ(fields, QStringList({"1=First", "2=Last", "3=Zip"}));
    EXPECT_FALSE(wizard->cmdNext->isEnabled());

    Ui().menuPicks.push_back("First");
    ClickLink(wizard->linkInsert[0]);
    QTest::keyClicks(wizard->txtLine1, " ");
    Ui().menuPicks.push_back("Last");
    ClickLink(wizard->linkInsert[0]);
    EXPECT_EQ(wizard->txtLine1->text(), "<First> <Last>");
    // The second template has fixed text in it: "USA" goes into each entry, after a line break
    // that is stored as CR LF.
    wizard->txtLines2->setPlainText("<Zip>\nUSA");
    ASSERT_TRUE(wizard->cmdNext->isEnabled());

    Click(wizard->cmdNext);
    ASSERT_EQ(wizard->Step(), 2);
    EXPECT_EQ(wizard->lvwItems->topLevelItemCount(), 2);
    EXPECT_EQ(wizard->lblCount->text(), "0 of 2");
    EXPECT_FALSE(wizard->cmdNext->isEnabled());
    EXPECT_EQ(wizard->cmdNext->text(), "Import");

    // Back and Next read the rows anew: no doubles, no ticks left.
    wizard->lvwItems->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Click(wizard->cmdBack);
    EXPECT_EQ(wizard->Step(), 1);
    Click(wizard->cmdNext);
    EXPECT_EQ(wizard->lvwItems->topLevelItemCount(), 2);
    EXPECT_EQ(wizard->lblCount->text(), "0 of 2");

    wizard->lvwItems->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(wizard->lblCount->text(), "1 of 2");
    EXPECT_FALSE(wizard->lvwItems->topLevelItem(0)->icon(0).isNull());
    ClickLink(wizard->linkSelect[0]);
    EXPECT_EQ(wizard->lblCount->text(), "2 of 2");
    ASSERT_TRUE(wizard->cmdNext->isEnabled());

    // The spy has to exist before the click, since the signal is sent while the click is handled.
    QSignalSpy completed(wizard.get(), &frmImport::ImportCompleted);
    Click(wizard->cmdNext);
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.at(0).at(0).toString(), "7");
    EXPECT_FALSE(wizard->isVisible());
    // "Boss" was in list 7 before the import. Cy has no zip code, so the tag <Zip> becomes empty,
    // but the template's line break stays and his second text starts with CR LF.
    EXPECT_EQ(Entries("7"), QStringList({"Ann Lee / 02134\r\nUSA", "Boss / 9 Office Park", "Cy \"the kid\" Day / \r\nUSA"}));
    EXPECT_TRUE(Ui().shown.empty());
}

// A spreadsheet breaks the lines of a cell with Unicode's line or paragraph separator, which a CSV
// export keeps in its quoted fields: the wizard's list shows each break as a comma, as it shows a
// CR LF, and the entries are stored with CR LF.
TEST_F(MyListsWindows, TheWizardShowsALineSeparatorOfAFieldAsALineBreakAndStoresItAsCrLf)
{
    // The two separators stand inside quoted fields, so they are part of the data and do not end a
    // record. Marie's record ends in a comma, which gives her an empty town.
    const QString file = QString::fromUtf8("First,Street,Town\r\n"
                                           "\"Eva\u2028und Jan Berg\",\"Birkenweg 3\u2028Hinterhaus\",10115 Berlin\r\n"
                                           "Marie Dubois,\"1 Rue de la Paix\u202975002 Paris\",\r\n");
    auto wizard = WizardWithFile("7", WriteFile("separators.csv", file.toUtf8()));
    QTest::keyClicks(wizard->txtLine1, "<First>");
    wizard->txtLines2->setPlainText("<Street>\n<Town>");
    Click(wizard->cmdNext);
    ASSERT_EQ(wizard->lvwItems->topLevelItemCount(), 2);
    const QTreeWidgetItem* eva = wizard->lvwItems->topLevelItem(0);
    EXPECT_EQ(eva->text(1), "Eva, und Jan Berg");
    EXPECT_EQ(eva->text(2), "Birkenweg 3, Hinterhaus, 10115 Berlin");
    // The trailing comma and blank are the template's own line break between <Street> and <Town>,
    // with nothing after it.
    EXPECT_EQ(wizard->lvwItems->topLevelItem(1)->text(2), "1 Rue de la Paix, 75002 Paris, ");
    ClickLink(wizard->linkSelect[0]);
    Click(wizard->cmdNext);
    const QStringList stored = Entries("7");
    // Looks for the entry instead of comparing the whole list, because list 7 already has an entry
    // of its own.
    EXPECT_TRUE(stored.contains("Eva\r\nund Jan Berg / Birkenweg 3\r\nHinterhaus\r\n10115 Berlin")) << stored.join(" | ").toStdString();
    EXPECT_TRUE(stored.contains("Marie Dubois / 1 Rue de la Paix\r\n75002 Paris\r\n")) << stored.join(" | ").toStdString();
}

TEST_F(MyListsWindows, AFailedImportSavesNothingSaysSoOnceAndStaysOnItsStep)
{
    // List 12 starts without entries, so a total of 0 at the end proves that no ticked row was
    // stored.
    auto wizard = WizardWithFile("12", FixturePath("import/comma.csv"));
    QTest::keyClicks(wizard->txtLine1, "<First>");
    Click(wizard->cmdNext);
    ClickLink(wizard->linkSelect[0]);
    ASSERT_TRUE(wizard->cmdNext->isEnabled());

    // The list goes away while the wizard waits.
    gDB().Execute("DELETE FROM MY_LIST_DICT WHERE MY_LIST_ID = 12");
    QSignalSpy completed(wizard.get(), &frmImport::ImportCompleted);
    Click(wizard->cmdNext);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_EQ(wizard->Step(), 2);
    // One message for the whole import, although all rows were ticked and each of them would have
    // failed.
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Shown(0).startsWith("Nothing was imported")) << Shown(0).toStdString();
    EXPECT_EQ(clsMY_LIST_ITEM().Total("12"), 0);
}

TEST_F(MyListsWindows, TheWizardRefusesFilesItCannotUseAndSaysWhenItReadOnlyTheFirstRows)
{
    auto wizard = std::make_unique<frmImport>();
    wizard->show();
    const QString empty = WriteFile("empty.csv", QByteArray());
    Ui().fileNames.push_back(empty);
    ClickLink(wizard->linkCSV);
    EXPECT_EQ(wizard->Step(), 0);
    // A refused file does not get as far as the path box, so the wizard does not look as if it had
    // a file.
    EXPECT_TRUE(wizard->txtPath->text().isEmpty());
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Shown(0).contains(empty));

    // Cancelling the chooser changes nothing and says nothing.
    Ui().fileNames.push_back(QString());
    ClickLink(wizard->linkCSV);
    EXPECT_EQ(wizard->Step(), 0);
    EXPECT_EQ(Ui().shown.size(), 1u);

    QByteArray rows = "Name\n";
    // One row more than the 10,000 the wizard reads, so exactly the last guest is missing.
    for (int i = 1; i <= 10001; ++i)
        rows += "Guest " + QByteArray::number(i) + "\n";
    Ui().fileNames.push_back(WriteFile("guests.csv", rows));
    ClickLink(wizard->linkCSV);
    QTest::keyClicks(wizard->txtLine1, "<Name>");
    Click(wizard->cmdNext);
    EXPECT_EQ(wizard->lvwItems->topLevelItemCount(), 10000);
    // The first message is the one about the empty file; cancelling added none.
    ASSERT_EQ(Ui().shown.size(), 2u);
    EXPECT_EQ(Shown(1), "Only the first 10,000 rows were read.");
}

// A file chosen by mistake, an export whose second line is one long field or a log without line
// breaks, is refused when chosen, naming the file and the line, and the file chosen before stays;
// so is a long guest list with a stray quote, for what it is. A record at the bound is imported
// whole, while its row shows no more than a column holds.
TEST_F(MyListsWindows, AFileWithARecordPastTheBoundIsRefusedWhenChosenAndOneAtTheBoundIsImportedWhole)
{
    constexpr qsizetype kMax = modCSV::Reader::kMaxRecord;
    const QString guests = FixturePath("import/comma.csv");
    auto wizard = WizardWithFile("12", guests);
    // The file link belongs to the first step, so the wizard goes back there. A refused file has
    // to leave it on that step.
    Click(wizard->cmdBack);
    const QStringList fields = {"First", "Last", "City"};
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } refused[] = {
        {"export.csv", "Name,Note\r\nAnn," + QByteArray(kMax - 3, 'x') + "\r\nBob,Bath\r\n",
         "Line 2 of '%1' is too long: a record can hold at most 1,048,576 characters."},
        {"log.csv", QByteArray(3 * kMax, 'x'), "Line 1 of '%1' is too long: a record can hold at most 1,048,576 characters."},
        {"guests.csv", "Name,Town\r\nAnn,Leeds\r\n\"Bob,Jones\r\n" + QByteArray("Guest,Bath\r\n").repeated(kMax / 6),
         "A quoted field that starts on line 3 of '%1' is never closed."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        // Each round counts its messages from zero, since exactly one is expected per file.
        Ui().shown.clear();
        const QString path = WriteFile(r.name, r.bytes);
        Ui().fileNames.push_back(path);
        ClickLink(wizard->linkCSV);
        EXPECT_EQ(wizard->Step(), 0);
        EXPECT_EQ(wizard->txtPath->text(), guests);
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_EQ(Shown(0), QString(r.message).arg(path));
        QStringList stored;
        for (const clsIMPORT_FIELD& field : clsIMPORT_FIELD().OpenRecords())
            stored << field.IMPORT_FIELD_NM;
        // The stored field names must still be those of the first file. If a refused file replaced
        // them, the Insert Field menu would offer fields that do not belong to the path shown.
        EXPECT_EQ(stored, fields);
    }

    Ui().shown.clear();
    // With the 4 characters of "Ann," this record is exactly kMax long, the longest that is
    // accepted.
    const QString note(kMax - 4, QLatin1Char('x'));
    Ui().fileNames.push_back(WriteFile("notes.csv", "Name,Note\r\nAnn," + note.toLatin1() + "\r\n"));
    ClickLink(wizard->linkCSV);
    ASSERT_EQ(wizard->Step(), 1);
    QTest::keyClicks(wizard->txtLine1, "<Name>");
    QTest::keyClicks(wizard->txtLines2, "<Note>");
    Click(wizard->cmdNext);
    ASSERT_EQ(wizard->lvwItems->topLevelItemCount(), 1);
    // Only the first 1000 characters are shown in the column.
    EXPECT_EQ(wizard->lvwItems->topLevelItem(0)->text(2), note.left(1000));
    ClickLink(wizard->linkSelect[0]);
    Click(wizard->cmdNext);
    EXPECT_TRUE(Ui().shown.empty());
    const auto entries = clsMY_LIST_ITEM().OpenRecords("12");
    ASSERT_EQ(entries.Count(), 1);
    // The stored text has all kMax - 4 characters, so the shortening above concerns the display
    // alone. Item counts from 1.
    EXPECT_TRUE(entries.Item(1).MY_LIST_ITEM_LINE2 == note);
}

TEST_F(MyListsWindows, ADelimiterChangedAfterTheFileWasChosenSplitsItAnewAndBlankNamesAreLeftOut)
{
    // Chosen with "," in force, a ";" file has one field; Back, ";" in the delimiter dialog, Next.
    const QString path = WriteFile("gaeste.csv", "Vorname;Nachname;Stra\xc3\x9f" "e;PLZ;Ort\r\n"
                                                 "Ann;Lee;Hauptstra\xc3\x9f" "e 1;10115;Berlin\r\n"
                                                 " ; ;Ring 2;;Bonn\r\n");
    auto wizard = WizardWithFile("7", path);
    ASSERT_EQ(wizard->Step(), 1);
    // The Insert Field menu is built from the stored field names.
    const auto offeredFields = [] {
        QStringList names;
        for (const clsIMPORT_FIELD& field : clsIMPORT_FIELD().OpenRecords())
            names << field.IMPORT_FIELD_NM;
        return names;
    };
    // The header line has no comma, so the whole line counts as the name of a single field.
    ASSERT_EQ(offeredFields().size(), 1);
    Click(wizard->cmdBack);
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* delimiter = static_cast<frmImportCSVDelimiter*>(dialog);
        delimiter->show();
        QTest::keyClicks(delimiter->txt(), ";");
        QTest::keyClick(delimiter->txt(), Qt::Key_Return);
        return delimiter->result();
    });
    ClickLink(wizard->linkDelimiter);
    EXPECT_EQ(wizard->txtPath->text(), path);
    // The path has not changed, so Next has to read the same file again with the new delimiter;
    // otherwise the fields would still be those split at the comma.
    Click(wizard->cmdNext);
    ASSERT_EQ(wizard->Step(), 1);
    EXPECT_EQ(offeredFields(), QStringList({"Vorname", "Nachname", QString::fromUtf8("Straße"), "PLZ", "Ort"}));
    for (const char* field : {"Vorname", "Nachname"}) {
        Ui().menuPicks.push_back(field);
        ClickLink(wizard->linkInsert[0]);
        // The blank is typed after the second tag as well, so the template ends in one.
        QTest::keyClicks(wizard->txtLine1, " ");
    }
    EXPECT_EQ(wizard->txtLine1->text(), "<Vorname> <Nachname> ");
    Ui().menuPicks.push_back("Ort");
    ClickLink(wizard->linkInsert[1]);
    Click(wizard->cmdNext);
    ASSERT_EQ(wizard->Step(), 2);
    ASSERT_EQ(wizard->lvwItems->topLevelItemCount(), 2);
    // The template gives "Ann Lee" and a blank; the text is trimmed before it is shown.
    EXPECT_EQ(wizard->lvwItems->topLevelItem(0)->text(1), "Ann Lee");
    // Blanks alone are no name: the row gets no texts.
    EXPECT_EQ(wizard->lvwItems->topLevelItem(1)->text(1), "");

    // Only the row without a name ticked: nothing is imported, and the wizard says so and stays.
    QSignalSpy completed(wizard.get(), &frmImport::ImportCompleted);
    wizard->lvwItems->topLevelItem(1)->setCheckState(0, Qt::Checked);
    Click(wizard->cmdNext);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->Step(), 2);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Shown(0), "Nothing was imported: the Line 1 of every ticked record is empty.");
    EXPECT_EQ(Entries("7"), QStringList({"Boss / 9 Office Park"}));

    // Both ticked: the name is imported, and one message says what was left out and why.
    ClickLink(wizard->linkSelect[0]);
    Click(wizard->cmdNext);
    // Leaving a record out does not make the import fail: the signal is sent once as long as
    // something was stored.
    EXPECT_EQ(completed.count(), 1);
    ASSERT_EQ(Ui().shown.size(), 2u);
    EXPECT_EQ(Shown(1), "1 ticked record was left out: its Line 1 is empty.");
    EXPECT_EQ(Entries("7"), QStringList({"Ann Lee / Berlin", "Boss / 9 Office Park"}));
}

// A field name is data: its "&" shows in the Insert Field menu as it stands in the file (the menu's
// text doubles it, which Qt shows as one), and the tag keeps it.
TEST_F(MyListsWindows, AFieldNameWithAnAmpersandShowsAndGoesInAsItStands)
{
    // The delimiter is a comma here, so the header gives two fields, and the ampersand is part of
    // the second name.
    auto wizard = WizardWithFile("12", WriteFile("streets.csv", "Name,Street & No\nAnn,1 Elm St\n"));
    Ui().menuPicks.push_back("Street && No");
    ClickLink(wizard->linkInsert[0]);
    EXPECT_EQ(wizard->txtLine1->text(), "<Street & No>");
}

TEST_F(MyListsWindows, TheManagerOpensOnTheOpenersListAndDeletesEntriesAsTheUserExpects)
{
    // With the three entries list 4 already has, these two make five. Their names are placed so
    // that the rows 3 and 4 can be deleted by position.
    gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ID) VALUES "
                  "(5, 'Dan', 4), (6, 'Eve', 4)");
    frmMyLists manager;
    manager.MY_LIST_ID = "4";
    manager.show();
    // The lists are sorted without regard to case; by character code "family" would come after
    // "Work".
    EXPECT_EQ(Column(*manager.gridMyLists, 2), QStringList({"Choir", "family", "Work"}));
    EXPECT_EQ(Column(*manager.gridMyLists, 3), QStringList({"0", "5", "1"}));
    EXPECT_EQ(manager.msfMY_LIST_ID(), "4");
    EXPECT_EQ(Column(*manager.gridItems, 2), QStringList({"   ", "Aunt May", "Dan", "Eve", "The Carters, and their dog"}));
    EXPECT_FALSE(manager.linkItem[1]->Enabled());

    // One entry in the middle: the entry that moves up takes its place.
    ClickRow(manager.gridItems, 3);
    // linkItem[2] deletes. Its question is asked during the click, so the answer has to be
    // waiting.
    Ui().answers.push_back(vb::Yes);
    ClickLink(manager.linkItem[2]);
    EXPECT_EQ(Shown(0), "Delete 'Dan'?");
    EXPECT_EQ(manager.gridItems->CellText(manager.gridItems->SelectedRow(), 2), "Eve");
    // The last entry: the new last one is selected.
    ClickRow(manager.gridItems, 4);
    Ui().answers.push_back(vb::Yes);
    ClickLink(manager.linkItem[2]);
    EXPECT_EQ(manager.gridItems->CellText(manager.gridItems->SelectedRow(), 2), "Eve");
    // No keeps everything.
    Ui().answers.push_back(vb::No);
    ClickLink(manager.linkItem[2]);
    EXPECT_EQ(manager.gridItems->Rows(), 3);
    // Several at once: one question, and the count follows.
    ClickLink(manager.linkSelect);
    Ui().answers.push_back(vb::Yes);
    ClickLink(manager.linkItem[2]);
    // The fourth message: Dan, the Carters, the refused question and this one. The refused
    // question is recorded as well.
    EXPECT_EQ(Shown(3), "Delete the selected entries?");
    EXPECT_EQ(manager.gridItems->Rows(), 0);
    // The count in the upper grid must follow without the manager being opened again.
    EXPECT_EQ(manager.gridMyLists->CellText(manager.gridMyLists->SelectedRow(), 3), "0");
    EXPECT_FALSE(manager.linkItem[2]->Enabled());
    EXPECT_EQ(clsMY_LIST_ITEM().Total("4"), 0);
}

// The test screen is narrower than the manager, which then scrolls its content: its green heading
// band is drawn with the content, under its white title, as on a screen that holds it whole.
TEST_F(MyListsWindows, TheManagerScrolledOnASmallScreenKeepsItsHeadingBandUnderItsTitle)
{
    frmMyLists manager;
    manager.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
    // If the window fitted on the screen, nothing would be scrolled and the checks below would
    // pass without testing anything.
    ASSERT_NE(modWindowParts::ScrolledContent(&manager), nullptr) << "the test screen holds the whole window";
    const QImage shown = manager.grab().toImage();
    // Compares the channels instead of one exact colour: green has to exceed both red and blue by
    // more than 40, which neither white nor grey does.
    const auto green = [](const QColor& c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    EXPECT_TRUE(green(shown.pixelColor(3, 3)));
    EXPECT_TRUE(green(shown.pixelColor(shown.width() / 2, 40)));

    QLabel* title = nullptr;
    // The title has no member to reach it by, so it is found among the labels by its text.
    for (QLabel* label : manager.findChildren<QLabel*>())
        if (label->text() == gLangText().GetText(146))
            title = label;
    ASSERT_NE(title, nullptr);
    // mapTo adds up the offsets of all parents between the label and the window, so the rectangle
    // fits the grabbed picture even though the label lies in the scrolled content.
    const QRect place(title->mapTo(&manager, QPoint()), title->size());
    int white = 0;
    int band = 0;
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence the <= in both
    // loops.
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // A true condition adds 1, so both sums count pixels. Letter edges that blend into the
            // background count for neither.
            white += c.red() > 230 && c.green() > 230 && c.blue() > 230;
            band += green(c);
        }
    }
    // More than 20 white pixels show that letters are drawn at all. Green must cover more than
    // half of the label, so a title on a plain background fails.
    EXPECT_GT(white, 20);
    EXPECT_GT(band, place.width() * place.height() / 2);
}

TEST_F(MyListsWindows, ADeletedListTakesItsEntriesAndANewListStartsEmpty)
{
    // The newest list goes; the next list added takes its id.
    gDB().Execute("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (13, 'Tenors')");
    // Were this entry to survive its list, it would turn up in the next list that gets id 13.
    gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ID) VALUES (9, 'Tom', 13)");
    frmMyLists manager;
    manager.MY_LIST_ID = "13";
    manager.show();
    EXPECT_EQ(Column(*manager.gridItems, 2), QStringList({"Tom"}));
    Ui().answers.push_back(vb::Yes);
    // linkMyList[2] deletes the selected list and linkMyList[0] adds one.
    ClickLink(manager.linkMyList[2]);
    EXPECT_EQ(Column(*manager.gridMyLists, 2), QStringList({"Choir", "family", "Work"}));
    EXPECT_EQ(manager.gridItems->Rows(), 0);
    // With its list gone the manager has none selected, so there is nothing an entry could be
    // added to.
    EXPECT_FALSE(manager.linkItem[0]->Enabled());
    EXPECT_EQ(gDB().Execute("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ID = 13").Text(0), "0");

    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* entry = static_cast<frmCategory*>(dialog);
        entry->show();
        QTest::keyClicks(entry->txt(), "Band");
        Click(entry->cmd(1));
        return entry->result();
    });
    ClickLink(manager.linkMyList[0]);
    ASSERT_EQ(manager.gridMyLists->Rows(), 4);
    // The row's item data is the id of the list, here 13 again. The new list stands in the last
    // row, although "Band" would sort first.
    EXPECT_EQ(manager.gridMyLists->RowItemData(4), 13);
    ClickRow(manager.gridMyLists, 4);
    EXPECT_EQ(manager.msfMY_LIST_ID(), "13");
    // This is where Tom would show if deleting the list had left its entries in the database.
    EXPECT_EQ(manager.gridItems->Rows(), 0);
    EXPECT_EQ(manager.gridMyLists->CellText(4, 3), "0");
}

TEST_F(MyListsWindows, TheEntryWindowOffersSaveOnlyForAChangeItCanStore)
{
    const struct {
        const char* name;
        bool adding;
        const char* line1;  // typed over Line 1; null leaves the box as loaded
        bool saveEnabled;
    } cases[] = {
        {"adding, one letter", true, "x", true},
        {"adding, blanks only", true, "   ", false},
        {"adding, line breaks only", true, "\n\n", true},
        {"editing, nothing changed", false, nullptr, false},
        {"editing, Line 1 changed", false, "Aunt June", true},
        {"editing, Line 1 emptied", false, "", false},
    };
    for (const auto& c : cases) {
        frmMyListItem window;
        window.Adding = c.adding;
        window.MY_LIST_ID = "4";
        // Set in the adding cases too: Adding alone decides whether the window starts empty or
        // loads the entry.
        window.MY_LIST_ITEM_ID = "1";
        window.show();
        if (c.line1 != nullptr)
            window.txtLine(0)->setPlainText(c.line1);
        EXPECT_EQ(window.cmd(1)->isEnabled(), c.saveEnabled) << c.name;
        // cmd(0), which saves and starts the next entry, must be enabled and disabled together
        // with cmd(1), which saves and closes.
        EXPECT_EQ(window.cmd(0)->isEnabled(), c.saveEnabled) << c.name;
        // Closing a window without a change it could store asks nothing.
        if (!c.saveEnabled) {
            window.reject();
            EXPECT_TRUE(Ui().shown.empty()) << c.name;
        }
    }
}

TEST_F(MyListsWindows, TheEntryWindowShowsLineBreaksAsTheBoxDoesAndStoresThemAsCrLf)
{
    frmMyListItem window;
    window.MY_LIST_ID = "4";
    window.MY_LIST_ITEM_ID = "1";
    window.show();
    // The box gives each line break as a single LF, whatever is stored.
    EXPECT_EQ(window.txtLine(1)->toPlainText(), "1 Rose Lane\nOldtown");
    QSignalSpy updated(&window, &frmMyListItem::Updated);
    // The blanks at the start and the empty lines at the end are there to be trimmed: the stored
    // text begins with "2" and ends with "Newtown".
    window.txtLine(1)->setPlainText("  2 Rose Lane\nNewtown\n\n");
    // An unsaved change is offered for saving on close.
    Ui().answers.push_back(vb::Yes);
    window.reject();
    EXPECT_EQ(Shown(0), "Do you want to save your changes?");
    // Saving through the question on close must report the change just as the Save button does, or
    // an open list would keep showing the old text.
    EXPECT_EQ(updated.count(), 1);
    // Index 1, because the entry made of blanks sorts before Aunt May.
    EXPECT_EQ(Entries("4").at(1), "Aunt May / 2 Rose Lane\r\nNewtown");

    // Save and New adds the next entry to the same list.
    frmMyListItem adding;
    adding.Adding = true;
    adding.MY_LIST_ID = "7";
    adding.show();
    QSignalSpy added(&adding, &frmMyListItem::Added);
    adding.txtLine(0)->setPlainText("Clerk");
    Click(adding.cmd(0));
    // The window stays open with empty boxes, and Save is disabled until something is typed again.
    EXPECT_TRUE(adding.txtLine(0)->toPlainText().isEmpty());
    EXPECT_FALSE(adding.cmd(1)->isEnabled());
    adding.txtLine(0)->setPlainText("Porter");
    Click(adding.cmd(1));
    EXPECT_EQ(added.count(), 2);
    // The two new entries and the one list 7 had before.
    EXPECT_EQ(clsMY_LIST_ITEM().Total("7"), 3);
}

TEST_F(MyListsWindows, TheEntryWindowComparesTheTextsAsTheyStandAndKeepsThemWhenSaved)
{
    // The column "stored" is put into the database and "saved" is expected after a real save. Only
    // line breaks are turned into CR LF; the no-break space and the tab must come through
    // unchanged.
    const struct {
        const char* name;
        QString stored;
        QString saved;
    } cases[] = {
        {"no-break space", QString::fromUtf8("Müller\u00a0GmbH"), QString::fromUtf8("Müller\u00a0GmbH")},
        {"lone LF", "Ann\nLee", "Ann\r\nLee"},
        {"lone CR", "Ann\rLee", "Ann\r\nLee"},
        {"line separator, imported", QString::fromUtf8("Ann\u2028Lee"), "Ann\r\nLee"},
        {"paragraph separator, imported", QString::fromUtf8("Ann\u2029Lee"), "Ann\r\nLee"},
        {"tab", "Ann\tLee", "Ann\tLee"},
    };
    for (const auto& c : cases) {
        // Puts the entry back into list 4 each time, because the round before moved it to list 7.
        gDB().Execute("UPDATE MY_LIST_ITEM SET MY_LIST_ID = 4, MY_LIST_ITEM_LINE1 = " + modGeneral::SQLQuote(c.stored)
                      + ", MY_LIST_ITEM_LINE2 = " + modGeneral::SQLQuote(c.stored) + " WHERE MY_LIST_ITEM_ID = 1");
        {
            frmMyListItem window;
            window.MY_LIST_ID = "4";
            window.MY_LIST_ITEM_ID = "1";
            window.show();
            // The box returns LF for each kind of line break, so comparing its text with the raw
            // stored text would report a change the user did not make.
            EXPECT_FALSE(window.cmd(1)->isEnabled()) << c.name;
            QTest::keyClick(window.txtLine(0), Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible()) << c.name;
            EXPECT_TRUE(Ui().shown.empty()) << c.name;
            clsMY_LIST_ITEM unchanged;
            ASSERT_TRUE(unchanged.OpenRecord("1"));
            // Opening and closing must not tidy up the entry: the old separators are still in the
            // database.
            EXPECT_EQ(unchanged.MY_LIST_ITEM_LINE1, c.stored) << c.name;
        }
        // Moved to another list, the entry keeps its texts as they stand.
        frmMyListItem window;
        // The window is opened for a list other than the entry's own. That alone is a change to
        // store, so Save is enabled without any typing.
        window.MY_LIST_ID = "7";
        window.MY_LIST_ITEM_ID = "1";
        window.show();
        ASSERT_TRUE(window.cmd(1)->isEnabled()) << c.name;
        Click(window.cmd(1));
        clsMY_LIST_ITEM entry;
        ASSERT_TRUE(entry.OpenRecord("1"));
        EXPECT_EQ(entry.MY_LIST_ID, "7") << c.name;
        EXPECT_EQ(entry.MY_LIST_ITEM_LINE1, c.saved) << c.name;
        EXPECT_EQ(entry.MY_LIST_ITEM_LINE2, c.saved) << c.name;
        Ui().shown.clear();
    }
}

// Shift+Enter types a line separator into a box: it is a line break like Enter, stored as CR LF.
TEST_F(MyListsWindows, ShiftEnterInTheEntryWindowStartsANewLineLikeEnter)
{
    frmMyListItem window;
    window.Adding = true;
    window.MY_LIST_ID = "4";
    window.show();
    QString id;
    // The id is given on saving, so it is taken from the signal to find the entry again.
    QObject::connect(&window, &frmMyListItem::Added, [&](const clsMY_LIST_ITEM& entry) { id = entry.MY_LIST_ITEM_ID; });
    Type(window.txtLine(0), QString::fromUtf8("Dr. Zoë Ångström"));
    QTest::keyClick(window.txtLine(0), Qt::Key_Return, Qt::ShiftModifier);
    Type(window.txtLine(0), QString::fromUtf8("c/o Müller"));
    Type(window.txtLine(1), QString::fromUtf8("Straße 1"));
    QTest::keyClick(window.txtLine(1), Qt::Key_Return);
    Type(window.txtLine(1), "12345 Stadt");
    QTest::keyClick(window.txtLine(1), Qt::Key_Return, Qt::ShiftModifier);
    Type(window.txtLine(1), "Deutschland");
    Click(window.cmd(1));
    ASSERT_FALSE(id.isEmpty());
    clsMY_LIST_ITEM entry;
    ASSERT_TRUE(entry.OpenRecord(id));
    // toStdString gives UTF-8, so the escapes in the literal match as long as the compiler encodes
    // its strings in UTF-8, too.
    EXPECT_EQ(entry.MY_LIST_ITEM_LINE1.toStdString(), "Dr. Zo\u00eb \u00c5ngstr\u00f6m\r\nc/o M\u00fcller");
    EXPECT_EQ(entry.MY_LIST_ITEM_LINE2.toStdString(), "Stra\u00dfe 1\r\n12345 Stadt\r\nDeutschland");

    // Opened again and closed unchanged, the entry asks nothing.
    frmMyListItem again;
    again.MY_LIST_ID = "4";
    // The breaks typed with Shift+Enter are now stored as CR LF. Loading them must give the same
    // text the box returns, or closing would ask to save.
    again.MY_LIST_ITEM_ID = id;
    again.show();
    EXPECT_FALSE(again.cmd(1)->isEnabled());
    QTest::keyClick(again.txtLine(0), Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(MyListsWindows, SavingAnEntryThatAnotherCopyDeletedSaysSoAndKeepsTheTypedText)
{
    // The other copy deletes the entry while the window is open, or before it opens while the
    // list still shows it.
    for (const bool deletedBeforeOpening : {false, true}) {
        // The same id can be inserted in both rounds, because the other copy has deleted it by the
        // end of each.
        gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ID) VALUES (30, 'Uncle Ben', 4)");
        // A second connection to the same database file acts as the other copy, so the window gets
        // no notice of the delete.
        clsDB otherCopy;
        otherCopy.Database = folder.DatabasePath();
        if (deletedBeforeOpening)
            otherCopy.Execute("DELETE FROM MY_LIST_ITEM WHERE MY_LIST_ITEM_ID = 30");
        frmMyListItem window;
        window.MY_LIST_ID = "4";
        window.MY_LIST_ITEM_ID = "30";
        window.show();
        if (!deletedBeforeOpening)
            otherCopy.Execute("DELETE FROM MY_LIST_ITEM WHERE MY_LIST_ITEM_ID = 30");
        // Selects what the box holds, so that the typed name replaces it. When the entry was gone
        // before opening, there may be nothing to replace.
        QTest::keyClick(window.txtLine(0), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.txtLine(0), "Uncle Bob");
        QSignalSpy updated(&window, &frmMyListItem::Updated);
        // Save must be enabled in both rounds, because the missing record is only to be noticed on
        // saving.
        ASSERT_TRUE(window.cmd(1)->isEnabled());
        Click(window.cmd(1));
        ASSERT_EQ(Ui().shown.size(), 1u) << deletedBeforeOpening;
        EXPECT_EQ(Shown(0), "The record was not saved: it no longer exists in the database.");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.txtLine(0)->toPlainText(), "Uncle Bob");
        // No signal may be sent for a save that changed nothing, or the opener would refresh an
        // entry that is gone.
        EXPECT_EQ(updated.count(), 0);
        // The save must not bring the deleted entry back as a new one.
        EXPECT_EQ(gDB().Execute("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ITEM_ID = 30").Text(0), "0");
        Ui().shown.clear();
    }
}

// A user who switched to German reads the wizard's and the entry window's refusals in German,
// with nothing English left in them.
TEST_F(MyListsWindows, AGermanUserReadsTheImportsAndTheEntrysRefusalsInGerman)
{
    gLangText().LoadLanguage(QStringLiteral("2"));
    // Two of the three records have no name, one an empty field and one only blanks, so the
    // message has to use the plural.
    auto wizard = WizardWithFile("7", WriteFile("gaeste.csv", "Name,Ort\nAnn Lee,Berlin\n,Bonn\n  ,Köln\n"));
    Ui().menuPicks.push_back("Name");
    ClickLink(wizard->linkInsert[0]);
    Click(wizard->cmdNext);
    ASSERT_EQ(wizard->Step(), 2);
    ClickLink(wizard->linkSelect[0]);
    Click(wizard->cmdNext);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Shown(0), QString::fromUtf8("2 angehakte Datensätze wurden ausgelassen: Ihre Zeile 1 ist leer."));

    gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ID) VALUES (30, 'Onkel Ben', 4)");
    frmMyListItem window;
    window.MY_LIST_ID = "4";
    window.MY_LIST_ITEM_ID = "30";
    window.show();
    clsDB otherCopy;
    otherCopy.Database = folder.DatabasePath();
    otherCopy.Execute("DELETE FROM MY_LIST_ITEM WHERE MY_LIST_ITEM_ID = 30");
    QTest::keyClicks(window.txtLine(0), " Bob");
    Click(window.cmd(1));
    // The import's message is still the first in the list, so the entry window's refusal is the
    // second.
    ASSERT_EQ(Ui().shown.size(), 2u);
    EXPECT_EQ(Shown(1), QString::fromUtf8("Der Datensatz wurde nicht gespeichert: Er ist in der Datenbank nicht mehr vorhanden."));
    EXPECT_EQ(Ui().shown.back().title, "Quenbrook");
}

// Qt's own words follow the user's language too: the buttons of the entry window's question and
// the import's file chooser.
TEST_F(MyListsWindows, AGermanUsersQuestionAndFileChooserHaveGermanButtons)
{
    // Goes by SetLang and then LoadStrings, where the other tests call LoadLanguage alone, because
    // here the words that Qt supplies itself have to change as well.
    gApp().SetLang("2");
    modStrings::LoadStrings();

    frmMyListItem window;
    window.Adding = true;
    window.MY_LIST_ID = "4";
    window.show();
    QTest::keyClicks(window.txtLine(0), "Bob");
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Shown(0), QString::fromUtf8("Möchten Sie die Änderungen speichern?"));
    // The ampersands are part of Qt's button texts and mark the shortcut letter. The German texts
    // therefore bring their own shortcuts.
    EXPECT_EQ(Ui().shown[0].buttons, QStringList({"&Ja", "&Nein", "Abbrechen"}));

    auto wizard = std::make_unique<frmImport>();
    wizard->show();
    // The chooser is cancelled, since only its texts matter here.
    Ui().fileNames.push_back(QString());
    ClickLink(wizard->linkCSV);
    ASSERT_EQ(Ui().fileChoosers.size(), 1u);
    // The reference points into the recorded list and is good only while no further chooser is
    // opened.
    const ShownFileChooser& chooser = Ui().fileChoosers[0];
    EXPECT_EQ(chooser.caption, gLangText().GetText(159));
    EXPECT_EQ(chooser.filters, QStringList({"Kommagetrennte Werte (*.csv)", "Alle Dateien (*)"}));
    // Checks that each text is present and not where it stands, so further labels in the chooser
    // do no harm.
    for (const char* label : {"Suchen in:", "Datei&name:", "Dateien des Typs:"})
        EXPECT_TRUE(chooser.labels.contains(QString::fromUtf8(label))) << label << " in " << chooser.labels.join(" | ").toStdString();
    for (const char* button : {"&Öffnen", "Abbrechen"})
        EXPECT_TRUE(chooser.buttons.contains(QString::fromUtf8(button))) << button << " in " << chooser.buttons.join(" | ").toStdString();
}

// Adds the main window to the fixture. Its tree finds a node by its key: the list's id, a blank
// and "My_Lists", as in "4 My_Lists". The node above the lists has no id, so its key starts with
// the blank.
class MainWindowMyLists : public MyListsWindows {
protected:
    std::unique_ptr<frmMain> OpenMainWindow()
    {
        auto window = std::make_unique<frmMain>();
        // A fixed size keeps the names list large enough for the click at a fixed point in
        // RightClickNames.
        window->resize(1200, 700);
        window->show();
        return window;
    }
    static void Select(frmMain& window, const QString& key)
    {
        QTreeWidgetItem* item = window.sourcePanes->TreeItem(key);
        // A failed ASSERT returns from this helper only, and the test goes on. It can be used here
        // because the function returns void.
        ASSERT_NE(item, nullptr) << key.toStdString();
        window.tree->setCurrentItem(item);
    }
    static int Count(frmMain& window, const QString& key)
    {
        // Gives -1 both for a missing node and for a node without a count, so neither can pass for
        // an empty list with 0.
        const SourceNode* node = window.sourcePanes->sourceTree.Find(key);
        return node == nullptr || !node->count ? -1 : *node->count;
    }
    static void RightClickNames(frmMain& window)
    {
        // The point lies near the top left corner of the viewport, where the first name is shown.
        QTest::mouseClick(window.lvw->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    }
};

TEST_F(MainWindowMyLists, SelectedNamesGoToAListOrToANewOneAllAtOnce)
{
    auto window = OpenMainWindow();
    Select(*window, "4 My_Lists");
    ASSERT_EQ(window->lvw->topLevelItemCount(), 2);
    window->lvw->selectAll();

    // The menu runs inside the right click, so the pick is queued first. "Work" is the name of
    // list 7.
    Ui().menuPicks.push_back("Work");
    RightClickNames(*window);
    ASSERT_NE(window->myListActions->NamesMenu(), nullptr);
    EXPECT_EQ(window->myListActions->NamesMenu()->Caption(2), "Add to My List (2)");
    // One entry was there and two came. The count in the tree must follow without a reload by the
    // test.
    EXPECT_EQ(Count(*window, "7 My_Lists"), 3);
    EXPECT_EQ(Entries("7").at(0), "Aunt May / 1 Rose Lane\r\nOldtown");

    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* entry = static_cast<frmCategory*>(dialog);
        entry->show();
        QTest::keyClicks(entry->txt(), "Neighbours");
        Click(entry->cmd(1));
        return entry->result();
    });
    Ui().menuPicks.push_back("[New My List]");
    RightClickNames(*window);
    // The new list gets 13, the id after the highest one in use, and takes both selected names.
    EXPECT_EQ(Count(*window, "13 My_Lists"), 2);

    // A list that went away meanwhile takes nothing, and one message says so.
    gDB().Execute("DELETE FROM MY_LIST_DICT WHERE MY_LIST_ID = 12");
    // Both names are still selected, so two inserts would fail; the call returns false and shows a
    // single message.
    EXPECT_FALSE(window->myListActions->AddSelectedToMyList("12"));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Shown(0).startsWith("Nothing was added"));
    EXPECT_EQ(gDB().Execute("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ID = 12").Text(0), "0");
}

// Entries that an earlier import stored with Unicode's line and paragraph separators: every list
// shows each of their line breaks as a comma, none hides a line.
TEST_F(MainWindowMyLists, AnEntryStoredWithLineSeparatorsShowsEachBreakAsACommaInEveryList)
{
    // Empties the list first, so that the planted entry is its only row.
    gDB().Execute("DELETE FROM MY_LIST_ITEM WHERE MY_LIST_ID = 7");
    // Written by SQL, because the wizard and the entry window would turn the separators into CR LF
    // before storing them.
    gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ITEM_LINE2, MY_LIST_ID) VALUES "
                  "(40, " + modGeneral::SQLQuote(QString::fromUtf8("Ann\u2028Bob\u2028Cy Lee")) + ", "
                  + modGeneral::SQLQuote(QString::fromUtf8("1 Rue de la Paix\u202975002 Paris")) + ", 7)");
    const QStringList line1{"Ann, Bob, Cy Lee"};
    const QStringList lines2{"1 Rue de la Paix, 75002 Paris"};

    frmMyLists manager;
    manager.MY_LIST_ID = "7";
    manager.show();
    EXPECT_EQ(Column(*manager.gridItems, 2), line1);
    EXPECT_EQ(Column(*manager.gridItems, 3), lines2);
    manager.close();

    auto window = OpenMainWindow();
    Select(*window, "7 My_Lists");
    ASSERT_EQ(window->lvw->topLevelItemCount(), 1);
    // The main window shows the two texts one column further left than the manager does, in 1 and
    // 2 instead of 2 and 3.
    EXPECT_EQ(window->lvw->topLevelItem(0)->text(1), line1.front());
    EXPECT_EQ(window->lvw->topLevelItem(0)->text(2), lines2.front());
}

TEST_F(MainWindowMyLists, AListNameWithAnAmpersandShowsAsStored)
{
    gDB().Execute("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (30, 'Family & Friends')");
    auto window = OpenMainWindow();
    Select(*window, "4 My_Lists");
    window->lvw->selectAll();
    // The pick has to match the menu's own text, where the ampersand is doubled so that Qt does
    // not take it for a shortcut mark.
    Ui().menuPicks.push_back("Family && Friends");
    RightClickNames(*window);
    // Two entries in list 30 prove that the doubled text led to the list stored with a single
    // ampersand.
    EXPECT_EQ(Entries("30").size(), 2);
}

TEST_F(MainWindowMyLists, AListNodeIsRenamedAndDeletedFromItsMenu)
{
    auto window = OpenMainWindow();
    // Without a list node nothing happens.
    window->tree->setCurrentItem(nullptr);
    EXPECT_FALSE(window->IsMyListSelected());
    // Entry 1 of the tree's menu renames and entry 2 deletes. Neither a dialog nor an answer is
    // queued, because without a list node neither may ask for one.
    window->mPopMenuTree_Click(1);
    window->mPopMenuTree_Click(2);
    window->DeleteSelectedMyList();
    window->linkManage_Click();
    // The node above the lists is selected now. Deleting must not treat it as a list with an empty
    // id.
    Select(*window, " My_Lists");
    EXPECT_FALSE(window->IsMyListSelected());
    window->DeleteSelectedMyList();
    EXPECT_TRUE(Ui().shown.empty());

    Select(*window, "7 My_Lists");
    EXPECT_TRUE(window->IsMyListSelected());
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* entry = static_cast<frmCategory*>(dialog);
        entry->show();
        // The box may open with the list's present name, so its content is selected for the typing
        // to replace it.
        entry->txt()->selectAll();
        QTest::keyClicks(entry->txt(), "Office");
        Click(entry->cmd(1));
        return entry->result();
    });
    window->mPopMenuTree_Click(1);
    EXPECT_EQ(window->sourcePanes->TreeItem("7 My_Lists")->text(0), "Office");

    Select(*window, "4 My_Lists");
    Ui().answers.push_back(vb::No);
    window->mPopMenuTree_Click(2);
    EXPECT_NE(window->sourcePanes->TreeItem("4 My_Lists"), nullptr);
    Ui().answers.push_back(vb::Yes);
    window->mPopMenuTree_Click(2);
    // The first message was the question answered with No; this is the second. It ends with the
    // list's name in parentheses.
    EXPECT_TRUE(Shown(1).endsWith("(family)")) << Shown(1).toStdString();
    EXPECT_EQ(window->sourcePanes->TreeItem("4 My_Lists"), nullptr);
    // When the selected node goes, the selection moves to the node above it, and the names of the
    // deleted list leave the window.
    EXPECT_EQ(window->sourcePanes->SelectedKey(), " My_Lists");
    EXPECT_EQ(window->lvw->topLevelItemCount(), 0);
    EXPECT_EQ(gDB().Execute("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ID = 4").Text(0), "0");
}

TEST_F(MainWindowMyLists, ManageOpensTheManagerOnTheListAndShowsItsNamesAfterwards)
{
    auto window = OpenMainWindow();
    Select(*window, "7 My_Lists");
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* manager = static_cast<frmMyLists*>(dialog);
        manager->show();
        EXPECT_EQ(manager->msfMY_LIST_ID(), "7");
        // Queued from within the running dialog function, because the entry window opens inside
        // the manager, by the click that follows. Both functions have to return their dialog's
        // result, as the opener gets it from them.
        Ui().dialogs.push_back([](QDialog* entryDialog) {
            auto* entry = static_cast<frmMyListItem*>(entryDialog);
            entry->show();
            entry->txtLine(0)->setPlainText("Clerk");
            Click(entry->cmd(1));
            return entry->result();
        });
        ClickLink(manager->linkItem[0]);
        Click(manager->cmdClose);
        return manager->result();
    });
    ClickLink(window->linkManage);
    EXPECT_EQ(window->sourcePanes->SelectedKey(), "7 My_Lists");
    // "Boss" and the new "Clerk". The main window has to refresh both the count in the tree and
    // the names after the manager closes, while list 7 stays selected.
    EXPECT_EQ(Count(*window, "7 My_Lists"), 2);
    EXPECT_EQ(window->lvw->topLevelItemCount(), 2);
}

} // namespace
