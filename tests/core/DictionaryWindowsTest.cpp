#include "core/Globals.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/modGrid.h"
#include "core/controls/usrDropdown.h"
#include "core/controls/usrHyperlink.h"
#include "core/controls/vbalGrid.h"
#include "core/frmCategories.h"
#include "core/frmCategory.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kLabelCategories = 0;
constexpr int kMyLists = 3;

// A program database with three My Lists, and the texts these windows show.
class DictionaryWindows : public ::testing::Test {
protected:
    TempProgramFolder folder{true};

    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        gLangText().SetTexts({{1, "Quenbrook"},
                              {2, "Save and New"},
                              {3, "Save"},
                              {4, "Cancel"},
                              {5, "Add"},
                              {6, "Edit"},
                              {7, "Delete"},
                              {8, "Do you want to save your changes?"},
                              {16, "Category"},
                              {20, "Categories"},
                              {21, "Delete the selected category?"},
                              {143, "My List"}});
        gDB().Execute("DELETE FROM MY_LIST_DICT");
        gDB().Execute("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (4, 'Family'), (7, 'Work'), "
                      "(12, 'Choir')");
    }
    void TearDown() override { gLangText().SetTexts({}); }

    static QStringList Texts(const vbalGrid& grid)
    {
        QStringList texts;
        for (int row = 1; row <= grid.Rows(); ++row)
            texts << grid.CellText(row, 1);
        return texts;
    }
    static QString ListName(const QString& id)
    {
        Recordset rs = gDB().Execute("SELECT MY_LIST_TX FROM MY_LIST_DICT WHERE MY_LIST_ID = " + id);
        return rs.AtEnd() ? QStringLiteral("<none>") : rs.Text(0);
    }
    static void ClickLink(usrHyperlink* link) { QTest::mouseClick(link->CaptionLabel(), Qt::LeftButton); }
    static void ClickRow(vbalGrid* grid, int row)
    {
        QTest::mouseClick(grid->Viewport(), Qt::LeftButton, {}, grid->RowRect(row).center());
    }
    static void Type(frmCategory* window, const QString& text)
    {
        window->txt()->selectAll();
        QTest::keyClicks(window->txt(), text);
    }
};

// The list window opened on a dictionary, as the dropdown or the product editors open it.
struct ListWindow {
    frmCategories window;
    ListWindow(int dict, const QString& id = QString())
    {
        window.DICT = dict;
        window.DICT_ID = id;
        window.show();
    }
    bool CanEdit() const { return window.link(1)->Enabled() && window.link(2)->Enabled(); }
};

// An entry window opened for adding or renaming.
struct EntryWindow {
    frmCategory window;
    EntryWindow(int dict, bool adding, const QString& id = QString())
    {
        window.DICT = dict;
        window.Adding = adding;
        window.DICT_ID = id;
        window.show();
    }
};

} // namespace

TEST_F(DictionaryWindows, TheListShowsTheEntriesByTextAndSelectsNothingUnlessAsked)
{
    ListWindow list(kMyLists);
    EXPECT_EQ(list.window.windowTitle(), QStringLiteral("Categories"));
    EXPECT_EQ(Texts(*list.window.grid()), QStringList({"Choir", "Family", "Work"}));
    EXPECT_EQ(list.window.grid()->ColumnHeader(1), QStringLiteral("Category"));
    EXPECT_EQ(list.window.grid()->SelectedRow(), 0);
    EXPECT_TRUE(list.window.link(0)->Enabled());
    EXPECT_FALSE(list.CanEdit());
    ClickRow(list.window.grid(), 2);
    EXPECT_TRUE(list.CanEdit());

    ListWindow preselected(kMyLists, QStringLiteral("7"));
    EXPECT_EQ(preselected.window.grid()->RowItemData(preselected.window.grid()->SelectedRow()), 7);
    EXPECT_TRUE(preselected.CanEdit());
}

TEST_F(DictionaryWindows, TheLinksStandInARowSixPixelsFromTheirSeparators)
{
    ListWindow list(kMyLists);
    const usrHyperlink* add = list.window.link(0);
    const usrHyperlink* edit = list.window.link(1);
    const usrHyperlink* del = list.window.link(2);
    EXPECT_EQ(edit->x(), add->x() + add->width() + 12);
    EXPECT_EQ(del->x(), edit->x() + edit->width() + 12);
    EXPECT_EQ(add->Caption(), QStringLiteral("Add"));
}

TEST_F(DictionaryWindows, AnsweringNoToTheDeleteQuestionKeepsTheEntry)
{
    ListWindow list(kMyLists, QStringLiteral("4"));
    QSignalSpy refreshed(&list.window, &frmCategories::Refresh);
    Ui().answers.push_back(vb::No);
    ClickLink(list.window.link(2));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, QStringLiteral("Delete the selected category?"));
    EXPECT_EQ(Ui().shown[0].style, vb::YesNo | vb::Question);
    EXPECT_EQ(list.window.grid()->Rows(), 3);
    EXPECT_EQ(ListName("4"), QStringLiteral("Family"));
    EXPECT_EQ(refreshed.count(), 0);
}

TEST_F(DictionaryWindows, AnsweringYesRemovesTheRowAndReportsOneRefresh)
{
    ListWindow list(kMyLists, QStringLiteral("4"));
    QSignalSpy refreshed(&list.window, &frmCategories::Refresh);
    Ui().answers.push_back(vb::Yes);
    QTest::keyClick(list.window.grid()->Viewport()->parentWidget(), Qt::Key_Delete);
    EXPECT_EQ(Texts(*list.window.grid()), QStringList({"Choir", "Work"}));
    EXPECT_EQ(ListName("4"), QStringLiteral("<none>"));
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_FALSE(list.CanEdit());
}

TEST_F(DictionaryWindows, AddingFromTheListSelectsTheNewEntryInItsPlace)
{
    ListWindow list(kMyLists);
    QSignalSpy refreshed(&list.window, &frmCategories::Refresh);
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* entry = static_cast<frmCategory*>(dialog);
        entry->show();
        EXPECT_TRUE(entry->Adding);
        EXPECT_EQ(entry->lblHeader()->text(), QStringLiteral("Add My List"));
        Type(entry, QStringLiteral("Neighbours"));
        QTest::mouseClick(entry->cmd(1), Qt::LeftButton);
        EXPECT_FALSE(entry->isVisible());
        return entry->result();
    });
    ClickLink(list.window.link(0));
    EXPECT_EQ(Texts(*list.window.grid()), QStringList({"Choir", "Family", "Neighbours", "Work"}));
    EXPECT_EQ(list.window.grid()->RowItemData(list.window.grid()->SelectedRow()), 13);
    EXPECT_EQ(refreshed.count(), 1);
}

TEST_F(DictionaryWindows, EnterInTheGridRenamesTheSelectedEntry)
{
    ListWindow list(kMyLists, QStringLiteral("7"));
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* entry = static_cast<frmCategory*>(dialog);
        entry->show();
        EXPECT_EQ(entry->DICT_ID, QStringLiteral("7"));
        EXPECT_EQ(entry->txt()->text(), QStringLiteral("Work"));
        EXPECT_EQ(entry->lblHeader()->text(), QStringLiteral("Edit My List"));
        Type(entry, QStringLiteral("Bowling"));
        QTest::keyClick(entry->txt(), Qt::Key_Return);
        return entry->result();
    });
    QTest::keyClick(list.window.grid()->Viewport()->parentWidget(), Qt::Key_Return);
    EXPECT_EQ(Texts(*list.window.grid()), QStringList({"Bowling", "Choir", "Family"}));
    EXPECT_EQ(list.window.grid()->RowItemData(list.window.grid()->SelectedRow()), 7);
    EXPECT_EQ(ListName("7"), QStringLiteral("Bowling"));
}

TEST_F(DictionaryWindows, F1OpensTheHelpTopicOfEachWindow)
{
    ListWindow list(kMyLists);
    QTest::keyClick(&list.window, Qt::Key_F1);
    EntryWindow rename(kMyLists, false, QStringLiteral("4"));
    QTest::keyClick(&rename.window, Qt::Key_F1);
    ASSERT_EQ(OpenedTargets().size(), 2);
    EXPECT_TRUE(OpenedTargets()[0].endsWith(QStringLiteral("adding_product_categories.htm")));
    EXPECT_TRUE(OpenedTargets()[1].endsWith(QStringLiteral("editing_product_categories.htm")));
}

TEST_F(DictionaryWindows, SaveIsOfferedOnlyForARealChange)
{
    EntryWindow entry(kMyLists, false, QStringLiteral("4"));
    const auto saveEnabled = [&] { return entry.window.cmd(1)->isEnabled(); };
    EXPECT_FALSE(saveEnabled());
    Type(&entry.window, QStringLiteral("   "));
    EXPECT_FALSE(saveEnabled());
    Type(&entry.window, QStringLiteral("Family"));
    EXPECT_FALSE(saveEnabled());
    QTest::keyClicks(entry.window.txt(), QStringLiteral(" "));
    EXPECT_TRUE(saveEnabled());
    QTest::mouseClick(entry.window.cmd(1), Qt::LeftButton);
    EXPECT_EQ(ListName("4"), QStringLiteral("Family"));
    EXPECT_FALSE(entry.window.isVisible());

    EntryWindow longText(kMyLists, true);
    Type(&longText.window, QString(60, QLatin1Char('x')));
    EXPECT_EQ(longText.window.txt()->text().size(), 50);
}

TEST_F(DictionaryWindows, SaveAndNewAddsOneEntryPerSaveAndStaysOpen)
{
    EntryWindow entry(kLabelCategories, true);
    EXPECT_TRUE(entry.window.cmd(0)->isVisible());
    EXPECT_TRUE(entry.window.cmd(0)->isDefault());
    EXPECT_EQ(entry.window.lblHeader()->text(), QStringLiteral("Add category"));
    QStringList events;
    QObject::connect(&entry.window, &frmCategory::Added, [&](const clsDICT& d) { events << "Added " + d.ID + " " + d.TX; });
    QObject::connect(&entry.window, &frmCategory::Refresh, [&](const clsDICT& d) { events << "Refresh " + d.ID; });
    Type(&entry.window, QStringLiteral("  Party  "));
    QTest::keyClick(entry.window.txt(), Qt::Key_Return);
    EXPECT_TRUE(entry.window.txt()->text().isEmpty());
    EXPECT_FALSE(entry.window.cmd(0)->isEnabled());
    Type(&entry.window, QStringLiteral("Gala"));
    QTest::mouseClick(entry.window.cmd(0), Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"Added 6 Party", "Refresh 6", "Added 7 Gala", "Refresh 7"}));
    EXPECT_TRUE(entry.window.isVisible());
}

TEST_F(DictionaryWindows, MyListsOfferOnlySaveAndCancelAndEnterSaves)
{
    EntryWindow entry(kMyLists, true);
    EXPECT_FALSE(entry.window.cmd(0)->isVisible());
    EXPECT_TRUE(entry.window.cmd(1)->isDefault());
    QSignalSpy added(&entry.window, &frmCategory::Added);
    Type(&entry.window, QStringLiteral("Book club"));
    QTest::keyClick(entry.window.txt(), Qt::Key_Return);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(ListName("13"), QStringLiteral("Book club"));
    EXPECT_FALSE(entry.window.isVisible());
}

TEST_F(DictionaryWindows, ClosingWithAnUnsavedChangeAsksFirst)
{
    EntryWindow entry(kMyLists, false, QStringLiteral("12"));
    Type(&entry.window, QStringLiteral("Chorus"));

    Ui().answers.push_back(vb::Cancel);
    QTest::mouseClick(entry.window.cmd(2), Qt::LeftButton);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, QStringLiteral("Do you want to save your changes?"));
    EXPECT_EQ(Ui().shown[0].style, vb::YesNoCancel | vb::Question);
    EXPECT_TRUE(entry.window.isVisible());
    EXPECT_EQ(entry.window.txt()->text(), QStringLiteral("Chorus"));

    Ui().answers.push_back(vb::Yes);
    QTest::keyClick(entry.window.txt(), Qt::Key_Escape);
    EXPECT_FALSE(entry.window.isVisible());
    EXPECT_EQ(ListName("12"), QStringLiteral("Chorus"));

    EntryWindow other(kMyLists, false, QStringLiteral("7"));
    Type(&other.window, QStringLiteral("Office"));
    Ui().answers.push_back(vb::No);
    other.window.close();
    EXPECT_FALSE(other.window.isVisible());
    EXPECT_EQ(ListName("7"), QStringLiteral("Work"));
}

TEST_F(DictionaryWindows, AFailedSaveKeepsTheWindowOpenAndRaisesNothing)
{
    EntryWindow entry(5, true);
    QSignalSpy refreshed(&entry.window, &frmCategory::Refresh);
    Type(&entry.window, QStringLiteral("Nowhere"));
    QTest::mouseClick(entry.window.cmd(1), Qt::LeftButton);
    EXPECT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(entry.window.isVisible());
    EXPECT_EQ(refreshed.count(), 0);
}

// ---- the dropdown, filled from the same dictionary ----

TEST_F(DictionaryWindows, ADropdownFilledFromADictionaryListsItByText)
{
    usrDropdown dropdown;
    dropdown.PopulateByDICT(kMyLists, false);
    EXPECT_EQ(dropdown.geDICT, kMyLists);
    ASSERT_EQ(dropdown.ListCount(), 3);
    EXPECT_EQ(dropdown.List()->itemText(0), QStringLiteral("Choir"));
    dropdown.PopulateByDICT(kMyLists, true);
    EXPECT_EQ(dropdown.ListCount(), 4);
    dropdown.SetListIndex(0);
    EXPECT_TRUE(dropdown.Text().isEmpty());
    EXPECT_TRUE(dropdown.Code().isEmpty());
    dropdown.SetListIndex(2);
    EXPECT_EQ(dropdown.Code(), QStringLiteral("4"));
}

TEST_F(DictionaryWindows, SettingACodeSelectsTheEntryOfThatCode)
{
    usrDropdown dropdown;
    QSignalSpy clicks(&dropdown, &usrDropdown::Click);
    dropdown.SetCode(QStringLiteral("7"));
    EXPECT_EQ(dropdown.Code(), QStringLiteral("7"));
    EXPECT_EQ(clicks.count(), 0);

    dropdown.AddItem(QStringLiteral("4"), QStringLiteral("Family"));
    dropdown.AddItem(QStringLiteral("9"), QStringLiteral("family"));
    dropdown.AddItem(QStringLiteral("5"), QStringLiteral("Fam"));
    for (const QString code : {"9", "5", "4"}) {
        clicks.clear();
        dropdown.SetCode(code);
        EXPECT_EQ(dropdown.Code(), code);
        EXPECT_EQ(dropdown.List()->currentIndex(), dropdown.List()->findText(dropdown.Text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        EXPECT_EQ(clicks.count(), 1);
    }
    EXPECT_EQ(dropdown.Text(), QStringLiteral("Family"));

    clicks.clear();
    dropdown.SetCode(QStringLiteral("99"));
    EXPECT_TRUE(dropdown.Code().isEmpty());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(dropdown.Text(), QStringLiteral("Family"));

    EXPECT_FALSE(dropdown.FindString(QStringLiteral("zz")));
    EXPECT_EQ(dropdown.Code(), QStringLiteral("4"));
    EXPECT_TRUE(dropdown.FindString(QStringLiteral("FA")));
}

TEST_F(DictionaryWindows, TheEditPictureFollowsEnabledAndEditIsVisible)
{
    QWidget host;
    auto* dropdown = new usrDropdown(&host);
    host.show();
    EXPECT_FALSE(dropdown->EditPicture()->isVisible());
    dropdown->SetEditIsVisible(true);
    EXPECT_TRUE(dropdown->EditPicture()->isVisible());
    dropdown->SetEnabled(false);
    EXPECT_FALSE(dropdown->EditPicture()->isVisible());
    EXPECT_FALSE(dropdown->Enabled());
    dropdown->SetEnabled(true);
    EXPECT_TRUE(dropdown->EditPicture()->isVisible());
    dropdown->SetEditIsVisible(false);
    dropdown->SetEnabled(true);
    EXPECT_FALSE(dropdown->EditPicture()->isVisible());
}

TEST_F(DictionaryWindows, DeletingTheSelectedEntryInTheListWindowEmptiesTheDropdownsCode)
{
    QWidget host;
    host.resize(400, 300);
    auto* dropdown = new usrDropdown(&host);
    dropdown->SetEditIsVisible(true);
    dropdown->PopulateByDICT(kMyLists, false);
    dropdown->SetCode(QStringLiteral("4"));
    host.show();
    QStringList events;
    QObject::connect(dropdown, &usrDropdown::Click, [&] { events << "Click"; });
    QObject::connect(dropdown, &usrDropdown::Refresh, [&] { events << "Refresh"; });
    Ui().answers.push_back(vb::Yes);
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* list = static_cast<frmCategories*>(dialog);
        list->show();
        EXPECT_EQ(list->DICT, kMyLists);
        EXPECT_EQ(list->grid()->RowItemData(list->grid()->SelectedRow()), 4);
        ClickLink(list->link(2));
        return 0;
    });
    QTest::mouseClick(dropdown->EditPicture(), Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"Click", "Refresh"}));
    EXPECT_TRUE(dropdown->Code().isEmpty());
    EXPECT_EQ(dropdown->ListCount(), 2);
}

TEST_F(DictionaryWindows, RenamingTheSelectedEntryKeepsTheDropdownsCodeUnderItsNewText)
{
    QWidget host;
    auto* dropdown = new usrDropdown(&host);
    dropdown->SetEditIsVisible(true);
    dropdown->PopulateByDICT(kMyLists, false);
    dropdown->SetCode(QStringLiteral("12"));
    host.show();
    QSignalSpy refreshed(dropdown, &usrDropdown::Refresh);
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* list = static_cast<frmCategories*>(dialog);
        list->show();
        ClickLink(list->link(1));
        return 0;
    });
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* entry = static_cast<frmCategory*>(dialog);
        entry->show();
        Type(entry, QStringLiteral("Singers"));
        QTest::mouseClick(entry->cmd(1), Qt::LeftButton);
        return entry->result();
    });
    QTest::mouseClick(dropdown->EditPicture(), Qt::LeftButton);
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(dropdown->Code(), QStringLiteral("12"));
    EXPECT_EQ(dropdown->Text(), QStringLiteral("Singers"));
}
