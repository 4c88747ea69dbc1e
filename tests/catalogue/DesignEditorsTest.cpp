// Adding, changing, deleting and test-printing designs of each kind from the product window, with
// the editors' checks of what was typed.
#include "catalogue/frmDesignEditor.h"
#include "catalogue/frmProducts.h"
#include "catalogue/frmTentCardDesign.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/controls/modGrid.h"
#include "core/controls/usrDropdown.h"
#include "core/controls/usrHyperlink.h"
#include "core/controls/vbalGrid.h"
#include "core/modStrings.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/rtf/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the design editors through the product window as a user would, then looks for the outcome
// in the database, the messages shown and the documents printed. A test queues a script for the
// editor and clicks a link; the click opens the editor, runs the script and returns once the
// editor is done. The constants of this type supply the texts to type and the columns to find them
// in. Messages and opened files pile up in lists shared by a whole test, so counting them means
// clearing them or noting their size first.
struct Kind {
    const char* tab;
    const char* table;
    // The measures a user types for a new design, and the columns that keep them.
    QStringList values;
    // Runs parallel to values, which in turn follows the editor's boxes: values[6] is typed into
    // txt[6] and expected back from columns[6]. A column without a value would index past the end
    // of values.
    QStringList columns;
};

// Stands ahead of kLabels and kTentCards, which copy it at start-up; objects of one source file
// are set up in the order they are defined.
const QStringList kSheetColumns = {"PAPER_WIDTH_NB", "PAPER_HEIGHT_NB", "MARGIN_TOP_NB", "MARGIN_BOTTOM_NB",
                                   "MARGIN_LEFT_NB", "MARGIN_RIGHT_NB", "ROWS_NB", "COLUMNS_NB", "ROW_HEIGHT_NB",
                                   "ROW_BUFFER_HEIGHT_NB", "COLUMN_WIDTH_NB", "COLUMN_BUFFER_WIDTH_NB"};

// This sheet fills its page to the edge. Across: 0.1875 + 0.1875 + 3 x 2.625 + 2 x 0.125 = 8.5;
// down: 0.5 + 0.5 + 10 x 1 = 11. One more column or row is therefore too much, and the refusal
// cases build on that.
const Kind kLabels{"Labels", "LABEL_DESIGN",
                   {"8.5", "11", "0.5", "0.5", "0.1875", "0.1875", "10", "3", "1", "0", "2.625", "0.125"}, kSheetColumns};
// One card with nothing to spare either: 4.25 + 4.25 = 8.5 down and 0.5 + 0.5 + 10 = 11 across.
const Kind kTentCards{"Tent cards", "TENT_CARD_DESIGN",
                      {"11", "8.5", "4.25", "0", "0.5", "0.5", "1", "1", "4.25", "0", "10", "0"}, kSheetColumns};
// Boxes 6 and 7 hold the address position here, where a sheet has its rows and columns.
const Kind kEnvelopes{"Envelopes", "ENVELOPE_DESIGN",
                      {"9.5", "4.125", "0.25", "0.25", "0.25", "0.25", "4", "2"},
                      {"PAPER_WIDTH_NB", "PAPER_HEIGHT_NB", "MARGIN_TOP_NB", "MARGIN_BOTTOM_NB", "MARGIN_LEFT_NB",
                       "MARGIN_RIGHT_NB", "ADDRESS_POSITION_X", "ADDRESS_POSITION_Y"}};
// Points to the constants themselves, not to copies, since the tests tell the kinds apart by
// address, as in kind == &kTentCards.
const Kind* const kKinds[] = {&kLabels, &kEnvelopes, &kTentCards};

class DesignEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gReleaseKey = kSettingsKey + QStringLiteral("\\Release 6.0");
        // A twip is 1/1440 inch, so 15 twips to the pixel fixes the screen at 96 pixels an inch,
        // whatever machine runs the tests.
        gTwipsPerPixelX = 15;
        gTwipsPerPixelY = 15;
        // Takes the language set at this moment; a test that changes the language has to load the
        // strings again.
        modStrings::LoadStrings();
    }
    // Hands over a window already on screen with the kind's tab chosen. The check is an EXPECT
    // because an ASSERT returns without a value, which does not compile in a function that has to
    // return one.
    std::unique_ptr<frmProducts> Open(const Kind& kind)
    {
        auto window = std::make_unique<frmProducts>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->SelectTab(QString::fromLatin1(kind.tab));
        return window;
    }
    // The next editor the product window opens is driven by the script.
    static void WhenEditorOpens(std::function<void(frmDesignEditor&)> script)
    {
        // Has to be queued before the click that opens the editor. The script is copied into the
        // entry, but whatever it captures by reference must outlive that click. An ASSERT that
        // fails inside a script leaves the script alone, not the test around it.
        Ui().dialogs.push_back([script](QDialog* dialog) {
            auto* editor = dynamic_cast<frmDesignEditor*>(dialog);
            EXPECT_NE(editor, nullptr);
            // A dialog of another class is reported and answered with 0, QDialog's Rejected, as
            // there is no editor to hand to the script.
            if (!editor)
                return 0;
            editor->show();
            script(*editor);
            return editor->result();
        });
    }
    // Makes a new design complete enough for Save to be enabled: category, number, description and
    // measures. A test that wants one bad value overwrites that box afterwards; in the other order
    // this call would undo it.
    static void Fill(frmDesignEditor& editor, const Kind& kind, const QString& number = QStringLiteral("T-1"))
    {
        editor.usrCategory->SetCode(QStringLiteral("1"));
        editor.txtLabels[0]->setText(number);
        editor.txtLabels[1]->setText(QStringLiteral("Test design"));
        for (int i = 0; i < kind.values.size(); ++i)
            editor.txt[i]->setText(kind.values[i]);
    }
    // The click goes to the label inside the control, not to the control. By index the links add
    // (0), change (1), delete (2) and test-print (3) a design.
    static void ClickLink(usrHyperlink* link) { QTest::mouseClick(link->CaptionLabel(), Qt::LeftButton); }
    // Reads one value of one design as text. With kLabels, id 1 and ROWS_NB the query is SELECT
    // ROWS_NB FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 1. A missing row gives (no row), which
    // keeps a deleted design apart from one with an empty value.
    static QString Column(const Kind& kind, long id, const QString& column)
    {
        Recordset rs = gDB().Execute(QStringLiteral("SELECT %1 FROM %2 WHERE %2_ID = %3").arg(column, kind.table).arg(id));
        return rs.AtEnd() ? QStringLiteral("(no row)") : rs.Text(0);
    }
    static int Count(const Kind& kind)
    {
        return gDB().Execute(QStringLiteral("SELECT COUNT(*) FROM %1").arg(kind.table)).Text(0).toInt();
    }
    // Rows count from 1, so row 0 means nothing is selected, and the id is then 0 as well.
    static long SelectedId(const frmProducts& window)
    {
        const int row = window.grid->SelectedRow();
        return row > 0 ? window.grid->RowItemData(row) : 0;
    }
    // Built with the fixture, before SetUp runs, and released after the test body. gtest makes a
    // new fixture for each test, while the passes of a loop inside one test share it.
    TempProgramFolder mFolder{true};
};

} // namespace

TEST_F(DesignEditorsTest, ADesignOfEachKindIsAddedChangedAndDeletedFromTheProductWindow)
{
    for (const Kind* kind : kKinds) {
        SCOPED_TRACE(kind->tab);
        auto window = Open(*kind);
        const int before = Count(*kind);

        WhenEditorOpens([kind](frmDesignEditor& editor) {
            EXPECT_TRUE(editor.Adding);
            EXPECT_EQ(editor.txt[0]->text(), QStringLiteral("8.5"));
            EXPECT_EQ(editor.txt[1]->text(), QStringLiteral("11"));
            EXPECT_TRUE(editor.usrCategory->Code().isEmpty());
            EXPECT_FALSE(editor.cmdSave->isEnabled());
            EXPECT_FALSE(editor.cmdPrint->isEnabled());
            Fill(editor, *kind);
            if (auto* tent = dynamic_cast<frmTentCardDesign*>(&editor))
                tent->chkLandscape->setChecked(true);
            EXPECT_TRUE(editor.cmdSave->isEnabled());
            QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
            EXPECT_FALSE(editor.isVisible());
        });
        ClickLink(window->link[0]);
        // Stops here if nothing was added, since the id read next would then belong to another
        // design or be 0.
        ASSERT_EQ(Count(*kind), before + 1);
        // Relies on the product window selecting the design it has just added.
        const long id = SelectedId(*window);
        EXPECT_EQ(Column(*kind, id, QStringLiteral("%1_NB").arg(kind->table)), QStringLiteral("T-1"));
        // Compared as text, so 0.1875 must come back with the digits typed, neither rounded nor
        // padded.
        for (int i = 0; i < kind->columns.size(); ++i)
            EXPECT_EQ(Column(*kind, id, kind->columns[i]), kind->values[i]) << kind->columns[i].toStdString();
        EXPECT_EQ(Column(*kind, id, QStringLiteral("FAVORITE_FG")), QStringLiteral("N"));
        if (kind == &kTentCards) {
            EXPECT_EQ(Column(*kind, id, QStringLiteral("LANDSCAPE_FG")), QStringLiteral("Y"));
        }
        if (kind == &kEnvelopes) {
            EXPECT_EQ(Column(*kind, id, QStringLiteral("ALIGNMENT_ID")), QStringLiteral("0"));
        }

        // Enter on the row opens it for editing; a value retyped with a leading 0 (08.5) is stored
        // in its shortest form (8.5).
        WhenEditorOpens([](frmDesignEditor& editor) {
            EXPECT_FALSE(editor.Adding);
            EXPECT_EQ(editor.txtLabels[0]->text(), QStringLiteral("T-1"));
            EXPECT_FALSE(editor.cmdSave->isEnabled());
            EXPECT_TRUE(editor.cmdPrint->isEnabled());
            editor.txtLabels[1]->setText(QStringLiteral("Changed"));
            editor.txt[0]->setText(QStringLiteral("0") + editor.txt[0]->text());
            QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
            EXPECT_FALSE(editor.isVisible());
        });
        QTest::keyClick(window->grid->Viewport()->parentWidget(), Qt::Key_Return);
        EXPECT_EQ(Column(*kind, id, QStringLiteral("%1_DESC").arg(kind->table)), QStringLiteral("Changed"));
        EXPECT_EQ(Column(*kind, id, QStringLiteral("PAPER_WIDTH_NB")), kind->values[0]);
        EXPECT_EQ(SelectedId(*window), id);

        // The answer must be waiting before the click, as the question comes up while the click is
        // being handled.
        Ui().answers.push_back(vb::Yes);
        ClickLink(window->link[2]);
        EXPECT_EQ(Ui().shown.back().prompt, QStringLiteral("Delete Product?"));
        EXPECT_EQ(Count(*kind), before);
        EXPECT_EQ(Column(*kind, id, QStringLiteral("%1_NB").arg(kind->table)), QStringLiteral("(no row)"));
        for (int row = 1; row <= window->grid->Rows(); ++row)
            EXPECT_NE(window->grid->RowItemData(row), id);
        EXPECT_FALSE(window->link[1]->Enabled());
        // The deleted design leaves the header and the preview.
        EXPECT_TRUE(window->lblTopCaption->text().isEmpty()) << window->lblTopCaption->text().toStdString();
        EXPECT_FALSE(window->usrLabelDesign1->isVisible());
        EXPECT_FALSE(window->usrEnvelopeDesign1->isVisible());
        // Another row selected is shown again.
        modGrid::GridSelectItemData(*window->grid, 1);
        EXPECT_TRUE(window->lblTopCaption->text().contains(QStringLiteral(" - ")));
        EXPECT_TRUE(window->usrLabelDesign1->isVisible() || window->usrEnvelopeDesign1->isVisible());
        // An entry left in the queue would mean a script that did not run, and with it checks that
        // were not made.
        EXPECT_TRUE(Ui().dialogs.empty());
        window->close();
    }
}

TEST_F(DesignEditorsTest, TheEditorsRefuseWhatIsNoMeasureAndNameTheBox)
{
    struct Case {
        const Kind* kind;
        int box; // -1: the product number
        const char* text;
        const char* message;
    };
    // Each case spoils one box of a design that is otherwise accepted. The sheets that do not fit
    // come to 0.375 + 4 x 2.625 + 3 x 0.125 = 11.25 across 8.5, 1 + 12 x 1 = 13 down 11, 50 + 0.5
    // + 10 = 60.5 down 11, and 4.25 + 4.5 = 8.75 down 8.5. The address position 10 lies beyond an
    // envelope 9.5 wide.
    const Case cases[] = {
        {&kLabels, -1, "   ", "\"Product\" holds only blanks"},
        {&kLabels, 6, "abc", "\"Rows\" under \"Design\" is not a number"},
        {&kLabels, 0, "8,5", "\"Width\" under \"Page\" is not a number"},
        {&kLabels, 7, ".", "\"Columns\" under \"Design\" is not a number"},
        {&kLabels, 6, "0", "\"Rows\" under \"Design\" must be a whole number from 1 to 100"},
        {&kLabels, 7, "5000", "\"Columns\" under \"Design\" must be a whole number from 1 to 100"},
        {&kLabels, 1, "101", "\"Height\" under \"Page\" must be more than 0 and at most 100 inches"},
        {&kLabels, 8, "0", "\"Row Height\" under \"Design\" must be more than 0"},
        {&kTentCards, 4, "-1", "\"Left\" under \"Margins\" must be 0 or more"},
        {&kEnvelopes, 6, "10", "\"Left\" under \"Address\" must be 0 or more and less than the envelope's width"},
        // Grids that pass their page: printed, they would lose labels without a word.
        {&kLabels, 7, "4", "The columns do not fit the page"},
        {&kLabels, 6, "12", "The rows do not fit the page"},
        {&kLabels, 2, "50", "The rows do not fit the page"},
        {&kTentCards, 8, "4.5", "The rows do not fit the page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto window = Open(*c.kind);
        const int before = Count(*c.kind);
        WhenEditorOpens([&c](frmDesignEditor& editor) {
            Fill(editor, *c.kind);
            QLineEdit* box = c.box < 0 ? editor.txtLabels[0] : editor.txt[c.box];
            box->setText(QString::fromLatin1(c.text));
            // Emptied so that the count of one below speaks for this click alone.
            Ui().shown.clear();
            QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
            ASSERT_EQ(Ui().shown.size(), 1u);
            EXPECT_TRUE(Ui().shown[0].prompt.startsWith(QString::fromLatin1(c.message))) << Ui().shown[0].prompt.toStdString();
            EXPECT_TRUE(editor.isVisible());
            // The test print is refused alike, a product number apart (it prints no number).
            QTest::mouseClick(editor.cmdPrint, Qt::LeftButton);
            // One opened file means the print went ahead, as it should with a blank product
            // number; none means the measures stopped it.
            EXPECT_EQ(OpenedTargets().size(), c.box < 0 ? 1 : 0);
            // Closing without saving drops the values.
            Ui().answers.push_back(vb::No);
            editor.reject();
        });
        ClickLink(window->link[0]);
        EXPECT_EQ(Count(*c.kind), before);
        // The blank-number case leaves its print in this list, which would upset the count in the
        // next pass.
        OpenedTargets().clear();
        window->close();
    }
}

TEST_F(DesignEditorsTest, AGermanUserReadsTheRefusalOfASheetThatCannotFitInGermanNamingTheGermanBoxes)
{
    // SetUp has already loaded the strings for the language set before, so they are loaded again
    // after the switch and ahead of the window that shows them.
    gApp().SetLang(QStringLiteral("2"));
    modStrings::LoadStrings();
    auto window = Open(kLabels);
    WhenEditorOpens([](frmDesignEditor& editor) {
        Fill(editor, kLabels);
        QTest::keyClick(editor.txt[7], Qt::Key_End);
        QTest::keyClick(editor.txt[7], Qt::Key_Backspace);
        QTest::keyClicks(editor.txt[7], QStringLiteral("4"));
        Ui().shown.clear();
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        ASSERT_EQ(Ui().shown.size(), 1u);
        // The whole text is compared, sum included: 0.1875 + 0.1875 + 4 x 2.625 + 3 x 0.125 =
        // 11.25. The figures keep their decimal point in German too.
        EXPECT_EQ(Ui().shown[0].prompt.toStdString(),
                  std::string("Die Spalten passen nicht auf die Seite: „Links“ unter „Ränder“ und „Rechts“ unter "
                              "„Ränder“ mit „Spalten“ unter „Layout“, „Spaltenbreite“ unter „Layout“ und "
                              "„Spaltenabstand“ unter „Layout“ ergeben 11.25 Zoll, mehr als die 8.5 Zoll von "
                              "„Breite“ unter „Seite“."));
        EXPECT_EQ(editor.focusWidget(), editor.txt[7]);
        Ui().answers.push_back(vb::No);
        editor.reject();
    });
    ClickLink(window->link[0]);
    EXPECT_TRUE(Ui().dialogs.empty());
}

TEST_F(DesignEditorsTest, AStoredSheetThatCannotFitOpensAndIsRefusedOnSave)
{
    // Written straight to the table, past the editor's checks, to get a design that Save refuses.
    gDB().Execute("UPDATE LABEL_DESIGN SET ROWS_NB = '12', MARGIN_TOP_NB = '0.15625' WHERE LABEL_DESIGN_ID = 1");
    auto window = Open(kLabels);
    modGrid::GridSelectItemData(*window->grid, 1);
    WhenEditorOpens([](frmDesignEditor& editor) {
        EXPECT_EQ(editor.txt[6]->text(), QStringLiteral("12"));
        // A value longer than its box shows from its start.
        EXPECT_EQ(editor.txt[2]->cursorPosition(), 0);
        // Save is enabled by a change. This one touches none of the measures, yet the stored
        // measures are checked along with it.
        editor.txtLabels[1]->setText(QStringLiteral("Renamed"));
        Ui().shown.clear();
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_TRUE(Ui().shown[0].prompt.startsWith(QStringLiteral("The rows do not fit the page: "))) << Ui().shown[0].prompt.toStdString();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.focusWidget(), editor.txt[6]);
        // Ten rows fit: the design is saved.
        editor.txt[6]->setText(QStringLiteral("10"));
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
    });
    ClickLink(window->link[1]);
    EXPECT_TRUE(Ui().dialogs.empty());
    EXPECT_EQ(Column(kLabels, 1, QStringLiteral("ROWS_NB")), QStringLiteral("10"));
    EXPECT_EQ(Column(kLabels, 1, QStringLiteral("LABEL_DESIGN_DESC")), QStringLiteral("Renamed"));
}

TEST_F(DesignEditorsTest, AStoredDesignTheEditorsRefuseIsNotTestPrintedAndTheUserIsToldWhy)
{
    // Designs from an older database, or changed outside the program.
    struct Case {
        const Kind* kind;
        const char* change;
        const char* refusal;
    };
    // Each statement changes a table of its own, so the changes can stay in place from pass to
    // pass without reaching the other kinds.
    const Case cases[] = {
        {&kLabels, "UPDATE LABEL_DESIGN SET COLUMNS_NB = '4', COLUMN_WIDTH_NB = '2.5' WHERE LABEL_DESIGN_ID = 1",
         "The columns do not fit the page: "},
        {&kTentCards, "UPDATE TENT_CARD_DESIGN SET ROWS_NB = '3' WHERE TENT_CARD_DESIGN_ID = 1",
         "The rows do not fit the page: "},
        {&kEnvelopes, "UPDATE ENVELOPE_DESIGN SET ADDRESS_POSITION_X = '10' WHERE ENVELOPE_DESIGN_ID = 1",
         "\"Left\" under \"Address\" must be 0 or more and less than the envelope's width."},
    };
    // Hidden files are listed too, so a report left behind under a hidden name would be noticed.
    const auto reports = [] { return QDir(gApp().ReportPath()).entryList(QDir::Files | QDir::Hidden); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->tab);
        gDB().Execute(QString::fromLatin1(c.change));
        auto window = Open(*c.kind);
        modGrid::GridSelectItemData(*window->grid, 1);
        // The product window's Test design.
        Ui().shown.clear();
        ClickLink(window->link[3]);
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_TRUE(Ui().shown[0].prompt.startsWith(QString::fromLatin1(c.refusal))) << Ui().shown[0].prompt.toStdString();
        // The editor's "Test Design..." on the design as stored.
        WhenEditorOpens([](frmDesignEditor& editor) {
            QTest::mouseClick(editor.cmdPrint, Qt::LeftButton);
            editor.reject();
        });
        ClickLink(window->link[1]);
        // The list is not cleared in between: entry 0 comes from the product window, entry 1 from
        // the editor, and both must read the same.
        ASSERT_EQ(Ui().shown.size(), 2u);
        EXPECT_EQ(Ui().shown[1].prompt, Ui().shown[0].prompt);
        EXPECT_TRUE(OpenedTargets().isEmpty());
        EXPECT_TRUE(reports().isEmpty()) << reports().join(", ").toStdString();
        window->close();
    }
}

TEST_F(DesignEditorsTest, EscapeAsksAboutCompleteUnsavedChangesAndEnterSavesOnlySheetDesigns)
{
    auto window = Open(kLabels);
    WhenEditorOpens([](frmDesignEditor& editor) {
        // Unchanged: no question.
        editor.txtLabels[1]->setText(editor.txtLabels[1]->text());
        EXPECT_FALSE(editor.cmdSave->isEnabled());
        // Changed: Cancel keeps the window with the values as typed.
        editor.txtLabels[1]->setText(QStringLiteral("Renamed"));
        Ui().answers.push_back(vb::Cancel);
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(Ui().shown.back().style, vb::YesNoCancel | vb::Question);
        // Escape typed in a measure box reaches the window, as everywhere else in it.
        Ui().answers.push_back(vb::Cancel);
        QTest::keyClick(editor.txt[2], Qt::Key_Escape);
        EXPECT_EQ(Ui().shown.back().style, vb::YesNoCancel | vb::Question);
        EXPECT_EQ(Ui().shown.size(), 2u);
        // An emptied box makes the change incomplete: it is dropped without a question.
        editor.txt[3]->clear();
        EXPECT_FALSE(editor.cmdSave->isEnabled());
        EXPECT_FALSE(editor.cmdPrint->isEnabled());
        // Noted so that a silent close can be told from one that asked.
        const std::size_t asked = Ui().shown.size();
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(Ui().shown.size(), asked);
    });
    ClickLink(window->link[1]);
    EXPECT_EQ(Count(kLabels), 15);

    // Enter saves the label sheet from any box; the envelope window has no default button.
    WhenEditorOpens([](frmDesignEditor& editor) {
        editor.txtLabels[1]->setText(QStringLiteral("Renamed"));
        QTest::keyClick(editor.txt[5], Qt::Key_Return);
        EXPECT_FALSE(editor.isVisible());
    });
    ClickLink(window->link[1]);
    EXPECT_EQ(Column(kLabels, SelectedId(*window), QStringLiteral("LABEL_DESIGN_DESC")), QStringLiteral("Renamed"));
    window->SelectTab(QString::fromLatin1(kEnvelopes.tab));
    WhenEditorOpens([](frmDesignEditor& editor) {
        editor.txtLabels[1]->setText(QStringLiteral("Renamed"));
        QTest::keyClick(editor.txt[5], Qt::Key_Return);
        QTest::keyClick(editor.txtLabels[1], Qt::Key_Return);
        EXPECT_TRUE(editor.isVisible());
        Ui().answers.push_back(vb::No);
        editor.reject();
    });
    ClickLink(window->link[1]);
    EXPECT_NE(Column(kEnvelopes, SelectedId(*window), QStringLiteral("ENVELOPE_DESIGN_DESC")), QStringLiteral("Renamed"));
}

// Save is the default button of the sheet editors, yet Enter (or Space) on a focused button presses
// that button: Close asks about the unsaved change, Test Design prints, and nothing is saved.
TEST_F(DesignEditorsTest, EnterOrSpaceOnAFocusedButtonPressesThatButtonNotSave)
{
    for (const Kind* kind : {&kLabels, &kTentCards}) {
        auto window = Open(*kind);
        const QString column = QString::fromLatin1(kind->table) + QStringLiteral("_DESC");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            SCOPED_TRACE(QString("%1, key %2").arg(kind->tab).arg(key).toStdString());
            OpenedTargets().clear();
            WhenEditorOpens([key](frmDesignEditor& editor) {
                editor.txtLabels[1]->setText(QStringLiteral("Renamed"));
                // The window and the message list live on through the three keys, so the count
                // starts from here.
                const std::size_t asked = Ui().shown.size();
                editor.cmdPrint->setFocus();
                QTest::keyClick(editor.cmdPrint, key);
                EXPECT_TRUE(editor.isVisible());
                EXPECT_EQ(OpenedTargets().size(), 1);
                editor.cmdClose->setFocus();
                // The first press is answered Cancel, which keeps the editor and the change; the
                // second is answered No, which closes the editor and drops the change.
                Ui().answers.push_back(vb::Cancel);
                QTest::keyClick(editor.cmdClose, key);
                EXPECT_TRUE(editor.isVisible());
                ASSERT_EQ(Ui().shown.size(), asked + 1);
                EXPECT_EQ(Ui().shown.back().style, vb::YesNoCancel | vb::Question);
                Ui().answers.push_back(vb::No);
                QTest::keyClick(editor.cmdClose, key);
                EXPECT_FALSE(editor.isVisible());
            });
            ClickLink(window->link[1]);
            // The old description still stands, which also makes Renamed a real change again for
            // the next key.
            EXPECT_NE(Column(*kind, SelectedId(*window), column), QStringLiteral("Renamed"));
        }
    }
}

TEST_F(DesignEditorsTest, TheTestPrintOfANewDesignHasItsPageSizeOrientationAndRows)
{
    struct Case {
        const Kind* kind;
        const char* page;
        // For tent cards this also sets the editor's own box. The envelope editor is given no such
        // setting, and its page is expected to come out landscape all the same.
        bool landscape;
        std::size_t rows;
        int perPage; // numbered cards or labels on the page; 0 for the sample envelope
    };
    // RTF measures the page in twips, 1440 to the inch: 8.5 x 11 becomes 12240 wide and 15840
    // high, and the envelope's 9.5 x 4.125 becomes 13680 and 5940. The label page has 10 rows of
    // 3, hence 30 labels.
    const Case cases[] = {
        {&kLabels, "\\pghsxn15840\\pgwsxn12240", false, 10, 30},
        {&kTentCards, "\\pghsxn12240\\pgwsxn15840", true, 1, 1},
        {&kEnvelopes, "\\pghsxn5940\\pgwsxn13680", true, 2, 0},
    };
    // Filled in the loop and checked in one go after it, so the printed files have to last until
    // then.
    std::vector<QStringList> checks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->tab);
        OpenedTargets().clear();
        auto window = Open(*c.kind);
        const int before = Count(*c.kind);
        WhenEditorOpens([&c](frmDesignEditor& editor) {
            Fill(editor, *c.kind);
            if (auto* tent = dynamic_cast<frmTentCardDesign*>(&editor))
                tent->chkLandscape->setChecked(c.landscape);
            QTest::mouseClick(editor.cmdPrint, Qt::LeftButton);
            Ui().answers.push_back(vb::No);
            editor.reject();
        });
        ClickLink(window->link[0]);
        EXPECT_EQ(Count(*c.kind), before);
        ASSERT_EQ(OpenedTargets().size(), 1);
        const Document document = ReadDocument(OpenedTargets()[0]);
        EXPECT_TRUE(document.head.contains(QString::fromLatin1(c.page))) << document.head.toStdString();
        EXPECT_EQ(document.head.contains(QStringLiteral("\\lndscpsxn")), c.landscape);
        EXPECT_EQ(document.rows.size(), c.rows);
        if (c.kind == &kEnvelopes) {
            // A new design is saved with its delivery address at the position: so is the sample.
            ASSERT_EQ(document.rows.size(), 2u);
            EXPECT_EQ(document.rows[1].edges.size(), 2u);
        }
        QStringList arguments{OpenedTargets()[0], QStringLiteral("1")};
        if (c.perPage > 0)
            arguments << QString::number(c.perPage);
        checks.push_back(arguments);
        window->close();
    }
    const std::vector<PageCheck> printed = CheckPages(checks);
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(checks[i].join(' ').toStdString());
        // Keeps a check that could not be run apart from one that ran and failed; without a run
        // the exit code says nothing.
        ASSERT_TRUE(printed[i].ran) << printed[i].output.toStdString();
        EXPECT_EQ(printed[i].exitCode, 0) << printed[i].output.toStdString();
    }
}

TEST_F(DesignEditorsTest, TheProductWindowsTestPrintUsesTheDefaultSizeForAStyleWithoutOne)
{
    gDB().Execute(QStringLiteral("UPDATE FONT_STYLE SET FONT1_SIZE = '', FONT2_SIZE = NULL"));
    const std::pair<const Kind*, const char*> cases[] = {
        {&kLabels, "Labels_"}, {&kEnvelopes, "Envelopes_"}, {&kTentCards, "TentCards_"}};
    for (const auto& [kind, prefix] : cases) {
        SCOPED_TRACE(kind->tab);
        OpenedTargets().clear();
        auto window = Open(*kind);
        modGrid::GridSelectItemData(*window->grid, 1);
        ClickLink(window->link[3]);
        // The text after << is built when the check fails and not otherwise, so front() is not
        // called on an empty list.
        EXPECT_TRUE(Ui().shown.empty()) << Ui().shown.front().prompt.toStdString();
        ASSERT_EQ(OpenedTargets().size(), 1);
        EXPECT_TRUE(QFileInfo(OpenedTargets()[0]).fileName().startsWith(QString::fromLatin1(prefix)));
        const Document document = ReadDocument(OpenedTargets()[0]);
        ASSERT_FALSE(document.rows.empty());
        // RTF counts font sizes in half points, so fs18 is 9 points. The blank at the end keeps
        // the search from matching a longer number such as fs180.
        EXPECT_TRUE(document.text.contains(QStringLiteral("\\fs18 ")));
        EXPECT_FALSE(document.text.contains(QStringLiteral("\\fs0 ")));
        window->close();
    }
}

TEST_F(DesignEditorsTest, TheEnvelopeEditorsTestPrintPlacesTheAddressAsTheSavedDesignDoes)
{
    // Design 2 is centred; design 1 keeps the address at its position.
    gDB().Execute(QStringLiteral("UPDATE ENVELOPE_DESIGN SET ALIGNMENT_ID = 4 WHERE ENVELOPE_DESIGN_ID = 2"));
    for (const long id : {1L, 2L}) {
        SCOPED_TRACE(id);
        OpenedTargets().clear();
        auto window = Open(kEnvelopes);
        modGrid::GridSelectItemData(*window->grid, id);
        WhenEditorOpens([](frmDesignEditor& editor) {
            QTest::mouseClick(editor.cmdPrint, Qt::LeftButton);
            editor.reject();
        });
        ClickLink(window->link[1]);
        ASSERT_EQ(OpenedTargets().size(), 1);
        const Document document = ReadDocument(OpenedTargets()[0]);
        ASSERT_EQ(document.rows.size(), 2u);
        // An address kept at its position prints as a row with two edges, a centred one as a row
        // with a single edge.
        EXPECT_EQ(document.rows[1].edges.size(), id == 1 ? 2u : 1u);
        window->close();
    }
}
