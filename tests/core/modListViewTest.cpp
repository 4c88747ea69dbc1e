/*
 * Checks the list helpers on a real QTreeWidget: sorting, row keys, checking, selecting and
 * fitting a column's width. The helpers count columns from 1, while Qt and NamesList::Column count
 * from 0, so column 2 in a helper call is read back as column 1. The sort direction is remembered
 * in the list between calls, which makes the order of the sort calls matter.
 */
#include "core/controls/modListView.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A report list with a name column and a number column.
struct NamesList {
    QTreeWidget list;
    explicit NamesList(const QStringList& numbers)
    {
        list.setColumnCount(2);
        // A tree widget allows only one selected row by default, and selecting all needs more.
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        int i = 0;
        for (const QString& n : numbers)
            new QTreeWidgetItem(&list, {QStringLiteral("name %1").arg(++i), n});
    }
    QStringList Column(int c) const
    {
        QStringList texts;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts << list.topLevelItem(i)->text(c);
        return texts;
    }
};

} // namespace

TEST(modListView, NumericSortOrdersByValueAndShowsTheNumbersPlain)
{
    // As text, "10" and "100" would come before "9". The numeric sort also rewrites "007" as "7".
    NamesList names({"10", "9", "100", "007"});
    modListView::ListViewSortByColumn(&names.list, 2, true, true);
    EXPECT_EQ(names.Column(1), QStringList({"7", "9", "10", "100"}));
    // Sorting again (descending) keeps the numeric order.
    modListView::ListViewSortByColumn(&names.list, 2, false, true);
    EXPECT_EQ(names.Column(1), QStringList({"100", "10", "9", "7"}));
}

TEST(modListView, SortingTheSameColumnTogglesUnlessAscendingIsForced)
{
    NamesList names({"b", "c", "a"});
    const QStringList up({"a", "b", "c"});
    const QStringList down({"c", "b", "a"});
    // The first sort of a column is ascending and each repeat turns it round.
    modListView::ListViewSortByColumn(&names.list, 2, false, false);
    EXPECT_EQ(names.Column(1), up);
    modListView::ListViewSortByColumn(&names.list, 2, false, false);
    EXPECT_EQ(names.Column(1), down);
    modListView::ListViewSortByColumn(&names.list, 2, false, false);
    EXPECT_EQ(names.Column(1), up);
    modListView::ListViewSortByColumn(&names.list, 2, false, false);
    // Another column starts ascending.
    modListView::ListViewSortByColumn(&names.list, 1, false, false);
    EXPECT_EQ(names.list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Column 1 is ascending already, so a plain repeat would make it descending; the forced call
    // must not.
    modListView::ListViewSortByColumn(&names.list, 1, true, false);
    EXPECT_EQ(names.list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST(modListView, RowKeysAreTheIdFollowedByIdAndUniqueWithinTheList)
{
    NamesList names({"1", "2"});
    modListView::ListItemSetKey(names.list.topLevelItem(0), QStringLiteral("5"));
    EXPECT_EQ(modListView::ListItemKey(names.list.topLevelItem(0)), QStringLiteral("5 ID"));
    EXPECT_TRUE(modListView::ListViewKeyExists(&names.list, QStringLiteral("5 ID")));
    EXPECT_FALSE(modListView::ListViewKeyExists(&names.list, QStringLiteral("6 ID")));
    // The first row already holds "5 ID". A second row asking for it throws, so a key can never
    // stand for two rows.
    EXPECT_ANY_THROW(modListView::ListItemSetKey(names.list.topLevelItem(1), QStringLiteral("5")));
}

TEST(modListView, CountsAndSelectAllOnFilledAndEmptyLists)
{
    // With no rows the calls must do nothing and the counts must be 0.
    NamesList empty({});
    modListView::ListViewCheckAll(&empty.list);
    modListView::ListViewSelectAll(&empty.list);
    EXPECT_EQ(modListView::ListViewCheckedCount(&empty.list), 0);
    EXPECT_EQ(modListView::ListViewSelectedCount(&empty.list), 0);

    NamesList names({"1", "2", "3"});
    modListView::ListViewCheckAll(&names.list);
    EXPECT_EQ(modListView::ListViewCheckedCount(&names.list), 3);
    modListView::ListViewUncheckAll(&names.list);
    EXPECT_EQ(modListView::ListViewCheckedCount(&names.list), 0);
    names.list.topLevelItem(1)->setSelected(true);
    EXPECT_EQ(modListView::ListViewSelectedCount(&names.list), 1);
    modListView::ListViewSelectAll(&names.list);
    EXPECT_EQ(modListView::ListViewSelectedCount(&names.list), 3);
}

TEST(modListView, TheLastVisibleColumnFillsTheListOnlyWhenThereIsRoom)
{
    QTreeWidget list;
    list.setColumnCount(4);
    list.setColumnWidth(0, 100);
    list.setColumnWidth(1, 50);
    list.setColumnWidth(2, 30);
    // The scroll bar's width depends on the style, so the expected width is worked out from it.
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);

    list.resize(100 + 80, 200);
    modListView::ListViewFitColumn(&list, 2);
    EXPECT_EQ(list.columnWidth(1), 50);

    // The first column takes 100, so the room is 80 above and 81 here. At 80 the second column
    // keeps its 50; at 81 it takes the room less a scroll bar, and the column behind it keeps its
    // 30.
    list.resize(100 + 81, 200);
    modListView::ListViewFitColumn(&list, 2);
    EXPECT_EQ(list.columnWidth(1), 81 - scrollBar);
    EXPECT_EQ(list.columnWidth(2), 30);
}
