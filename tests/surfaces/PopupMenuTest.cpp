// The surfaces' pop-up menu: items by index, sub-menus, column breaks, disabled items, and the
// pick reported by index; also the drag data that carries names from the names list.
#include "surfaces/NamesSource.h"
#include "surfaces/PopupMenu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidgetAction>
#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(PopupMenu, APickIsReportedByTheItemsIndex)
{
    QWidget owner;
    PopupMenu menu(&owner);
    EXPECT_EQ(menu.AddItem("Copy"), 1);
    EXPECT_EQ(menu.AddItem("Align"), 2);
    menu.AddItem("Left", "", 0, 2, 27);
    menu.AddItem("Centre", "", 4, 2, 31);
    menu.AddItem("-");
    menu.AddItem("Remove", "", 0, 0, 19, 0, false);
    menu.SetItemChecked(4, true);
    EXPECT_EQ(menu.ItemData(4), 4);
    EXPECT_TRUE(menu.ItemChecked(4));
    EXPECT_FALSE(menu.ItemEnabled(6));

    QSignalSpy clicks(&menu, &PopupMenu::Click);
    Ui().menuPicks = {"Centre", "Copy", "Remove", ""};
    menu.ShowAt(150, 300);
    menu.ShowAt(0, 0);
    menu.ShowAt(0, 0); // disabled: no report
    menu.ShowAt(0, 0); // dismissed
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 4);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 1);
}

TEST(PopupMenu, ColumnBreaksLayOutTheItemsAndStillReportThem)
{
    QWidget owner;
    PopupMenu menu(&owner);
    for (int page = 1; page <= 45; ++page)
        menu.AddItem(QString(page % 20 == 1 && page > 1 ? "|" : "") + "Page " + QString::number(page));
    menu.SetItemChecked(22, true);
    QSignalSpy clicks(&menu, &PopupMenu::Click);
    Ui().menuPicks = {"Page 21"};
    menu.ShowAt(0, 0);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 21);

    // Three columns of 20, 20 and 5 pages, the captions shown without the "|".
    auto* shown = owner.findChild<QMenu*>();
    ASSERT_NE(shown, nullptr);
    QWidget* grid = nullptr;
    for (QAction* action : shown->actions()) {
        if (auto* holder = qobject_cast<QWidgetAction*>(action))
            grid = holder->defaultWidget();
    }
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->layout()->count(), 3);
    QStringList captions;
    for (auto* button : grid->findChildren<QToolButton*>())
        captions << button->text();
    EXPECT_EQ(captions.size(), 45);
    EXPECT_TRUE(captions.contains("Page 21"));
    EXPECT_EQ(captions.filter("|").size(), 0);
    EXPECT_TRUE(grid->findChildren<QToolButton*>().at(21)->isChecked());
}

// Texts from data show exactly as stored, beside the program's own captions with their keys, and
// the column break still starts a column in front of them.
TEST(PopupMenu, AnAmpersandFromDataShowsAsItIsWhileProgramCaptionsKeepTheirKeys)
{
    QWidget owner;
    PopupMenu menu(&owner);
    menu.AddItem("&Mark as Favorite");
    menu.AddItem(PopupMenu::DataText("Family & Friends"));
    menu.AddItem("|" + PopupMenu::DataText("Street & No"));
    QSignalSpy clicks(&menu, &PopupMenu::Click);
    Ui().menuPicks = {"Street && No"};
    menu.ShowAt(0, 0);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);

    auto* shown = owner.findChild<QMenu*>();
    ASSERT_NE(shown, nullptr);
    QStringList keys;
    QStringList captions;
    for (auto* button : shown->findChildren<QToolButton*>()) {
        captions << button->text();
        keys << QKeySequence::mnemonic(button->text()).toString();
    }
    // Qt shows "&&" as one "&" that marks no key.
    EXPECT_EQ(captions, QStringList({"&Mark as Favorite", "Family && Friends", "Street && No"}));
    EXPECT_EQ(keys, QStringList({"Alt+M", "", ""}));
    QWidget* grid = shown->findChild<QToolButton*>()->parentWidget();
    EXPECT_EQ(grid->layout()->count(), 2);
}

// A caption from data is never read as the menu's marks: a list named "-" is an entry to pick,
// "|Work" shows as typed and starts no column, while the program's own separator and column break
// work beside them.
TEST(PopupMenu, ACaptionFromDataShowsAsStoredWhateverItLooksLike)
{
    const QString mark(QChar(0xFDD0));
    const struct {
        QString stored;
        QString text; // as Qt holds it: "&&" shows one "&"
    } cases[] = {
        {"-", "-"},
        {"|Work", "|Work"},
        {"--", "--"},
        {"Family & Friends", "Family && Friends"},
        {mark + "Odd" + mark + mark, mark + "Odd" + mark + mark},
    };
    QWidget owner;
    PopupMenu menu(&owner);
    const int lists = menu.AddItem("Lists");
    for (const auto& c : cases)
        menu.AddItem(PopupMenu::DataText(c.stored), "", 0, lists);
    menu.AddItem("-");
    menu.AddItem("Close");
    QSignalSpy clicks(&menu, &PopupMenu::Click);
    Ui().menuPicks = {"-"};
    menu.ShowAt(0, 0);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);

    auto* shown = owner.findChild<QMenu*>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->actions().size(), 3);
    EXPECT_TRUE(shown->actions().at(1)->isSeparator());
    const QList<QAction*> entries = shown->actions().at(0)->menu()->actions();
    ASSERT_EQ(entries.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(entries.at(int(i))->isSeparator()) << cases[i].stored.toStdString();
        EXPECT_TRUE(entries.at(int(i))->isVisible()) << cases[i].stored.toStdString();
        EXPECT_EQ(entries.at(int(i))->text(), cases[i].text);
    }

    // In a menu of columns, the program's "|" starts one, and the data after it shows whole.
    PopupMenu columns(&owner);
    columns.AddItem(PopupMenu::DataText("|Home"));
    columns.AddItem("|" + PopupMenu::DataText("|Work"));
    columns.AddItem(PopupMenu::DataText("-"));
    Ui().menuPicks = {""};
    columns.ShowAt(0, 0);
    QStringList buttons;
    QWidget* grid = nullptr;
    for (auto* button : owner.findChildren<QMenu*>().last()->findChildren<QToolButton*>()) {
        buttons << button->text();
        grid = button->parentWidget();
    }
    EXPECT_EQ(buttons, QStringList({"|Home", "|Work", "-"}));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->layout()->count(), 2);
}

TEST(NamesDrag, TheDragDataCarriesTheSelectedNamesInOrder)
{
    const NamesSelection names({{"Ann Lee", "1 Elm St\r\nSpringfield"}, {"Bob Roe", ""}});
    std::unique_ptr<QMimeData> data(NamesSelection::ToMimeData(names));
    NamesSelection back;
    ASSERT_TRUE(NamesSelection::FromMimeData(data.get(), back));
    EXPECT_EQ(back.SelectedNames(), names.SelectedNames());
    QMimeData text;
    text.setText("Ann");
    EXPECT_FALSE(NamesSelection::FromMimeData(&text, back));
}
