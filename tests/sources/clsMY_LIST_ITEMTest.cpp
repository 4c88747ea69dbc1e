// My List entries as the lists, the entry window, the import and the surfaces use them, on a
// copy of the program database.
#include "core/clsDB.h"
#include "core/clsDICT.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "tests/support/TestSupport.h"

#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// A second copy of the program: the entries' own record pattern on a connection of its thread.
thread_local clsDB* tOtherCopy = nullptr;
class clsOTHER_COPY_ITEM : public clsRecord<clsOTHER_COPY_ITEM> {
public:
    QString MY_LIST_ITEM_ID;
    QString MY_LIST_ITEM_LINE1;
    QString MY_LIST_ITEM_LINE2;
    QString MY_LIST_ID;

    const RecordLayout<clsOTHER_COPY_ITEM>& Layout() const
    {
        static const RecordLayout<clsOTHER_COPY_ITEM> layout{
            "MY_LIST_ITEM",
            {Column("MY_LIST_ITEM_ID", &clsOTHER_COPY_ITEM::MY_LIST_ITEM_ID),
             Column("MY_LIST_ITEM_LINE1", &clsOTHER_COPY_ITEM::MY_LIST_ITEM_LINE1),
             Column("MY_LIST_ITEM_LINE2", &clsOTHER_COPY_ITEM::MY_LIST_ITEM_LINE2),
             Column("MY_LIST_ID", &clsOTHER_COPY_ITEM::MY_LIST_ID)},
            QString(),
            QString()};
        return layout;
    }
    clsDB& DB() const { return *tOtherCopy; }
};

// The messages of both copies, which run at once.
class CountingUi : public UiRunner {
public:
    int MessageBox(const QString& prompt, int, const QString&) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        shown.append(prompt);
        return vb::OK;
    }
    std::mutex mutex;
    QStringList shown;
};

class MyListEntries : public ::testing::Test {
protected:
    static QString AddList(const QString& name)
    {
        clsDICT list;
        list.DICT = MY_LIST_DICT;
        list.TX = name;
        EXPECT_TRUE(list.Save(true));
        return list.ID;
    }

    static QString AddEntry(const QString& list, const QString& line1, const QString& line2 = QString())
    {
        clsMY_LIST_ITEM entry;
        entry.MY_LIST_ITEM_LINE1 = line1;
        entry.MY_LIST_ITEM_LINE2 = line2;
        entry.MY_LIST_ID = list;
        EXPECT_TRUE(entry.Save(true));
        return entry.MY_LIST_ITEM_ID;
    }

    static QStringList Lines(const QString& list)
    {
        QStringList lines;
        for (const clsMY_LIST_ITEM& entry : clsMY_LIST_ITEM().OpenRecords(list))
            lines.append(entry.MY_LIST_ITEM_LINE1_NOCRLF() + " / " + entry.MY_LIST_ITEM_LINE2_NOCRLF());
        return lines;
    }

    TempProgramFolder mFolder{true};
};

} // namespace

TEST_F(MyListEntries, AListShowsItsEntriesByLineOneThenLinesTwoAsTheUsersLanguageSortsThem)
{
    const QString family = AddList("Family");
    const QString friends = AddList("Friends");
    AddEntry(family, "Smith", "12 Oak Road");
    AddEntry(family, "Zoë Adler", "7 Birch Way");
    AddEntry(family, "adams", "3 Elm Street");
    AddEntry(friends, "Baker");
    AddEntry(family, "Smith", "1 Ash Lane");
    AddEntry(family, "Élodie & Mathieu Garnier", "12 rue de la Paix");
    // Capitals make no difference, and an accented letter sorts with its base letter.
    EXPECT_EQ(Lines(family), QStringList({"adams / 3 Elm Street", "Élodie & Mathieu Garnier / 12 rue de la Paix",
                                          "Smith / 1 Ash Lane", "Smith / 12 Oak Road", "Zoë Adler / 7 Birch Way"}));
    EXPECT_EQ(clsMY_LIST_ITEM().Total(family), 5);
    EXPECT_EQ(clsMY_LIST_ITEM().Total(friends), 1);
    const Collection<clsMY_LIST_ITEM> entries = clsMY_LIST_ITEM().OpenRecords(family);
    EXPECT_EQ(entries.Item(1).MY_LIST_TX, "Family");
    EXPECT_EQ(entries.Item(1).MY_LIST_ID, family);
}

TEST_F(MyListEntries, AnEmptyListHasNoEntriesAndShowsNothing)
{
    const QString list = AddList("Empty");
    EXPECT_TRUE(clsMY_LIST_ITEM().OpenRecords(list).IsEmpty());
    EXPECT_EQ(clsMY_LIST_ITEM().Total(list), 0);
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(MyListEntries, ANewEntryTakesTheLargestKeyPlusOne)
{
    const QString list = AddList("Neighbours");
    EXPECT_EQ(AddEntry(list, "One"), "1");
    EXPECT_EQ(AddEntry(list, "Two"), "2");
    ASSERT_TRUE(clsMY_LIST_ITEM().Delete("1"));
    EXPECT_EQ(AddEntry(list, "Three"), "3");
    // The import saves one object again and again: each save is a new entry.
    clsMY_LIST_ITEM reused;
    reused.MY_LIST_ID = list;
    for (const QString name : {"Four", "Five"}) {
        reused.MY_LIST_ITEM_LINE1 = name;
        ASSERT_TRUE(reused.Save(true));
    }
    EXPECT_EQ(reused.MY_LIST_ITEM_ID, "5");
    EXPECT_EQ(clsMY_LIST_ITEM().Total(list), 4);
}

TEST_F(MyListEntries, AnEntryReadsBackAsItWasWritten)
{
    const QString list = AddList("Guests");
    const QString id = AddEntry(list, "Mr. O'Neil\r\nMrs. O'Neil", "");
    clsMY_LIST_ITEM entry;
    ASSERT_TRUE(entry.OpenRecord(id));
    EXPECT_EQ(entry.MY_LIST_ITEM_LINE1, "Mr. O'Neil\r\nMrs. O'Neil");
    EXPECT_EQ(entry.MY_LIST_ITEM_LINE2, "");
    EXPECT_EQ(entry.MY_LIST_TX, "Guests");
    Recordset rs = gDB().Execute("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ITEM_LINE2 IS NULL");
    EXPECT_EQ(rs.Text(0), "1");
}

TEST_F(MyListEntries, EachLineBreakShowsAsACommaOnOneLine)
{
    const QList<QPair<QString, QString>> cases = {
        {"Ann Lee\r\nBob Lee", "Ann Lee, Bob Lee"},
        {"1 Main St\r\nApt 4\r\nSpringfield", "1 Main St, Apt 4, Springfield"},
        {"Ends with a break\r\n", "Ends with a break, "},
        // Every line break the label and the document show as one, written by another program.
        {"Lone\nfeed and lone\rreturn", "Lone, feed and lone, return"},
        {QString::fromUtf8("Eva\u2028und Jan Berg\u2028\u2028Hinterhaus\u2029Berlin"), "Eva, und Jan Berg, , Hinterhaus, Berlin"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        clsMY_LIST_ITEM entry;
        entry.MY_LIST_ITEM_LINE1 = text;
        entry.MY_LIST_ITEM_LINE2 = text;
        EXPECT_EQ(entry.MY_LIST_ITEM_LINE1_NOCRLF(), shown);
        EXPECT_EQ(entry.MY_LIST_ITEM_LINE2_NOCRLF(), shown);
    }
}

TEST_F(MyListEntries, ChangingAnEntryRewritesItsTextsAndList)
{
    const QString family = AddList("Family");
    const QString friends = AddList("Friends");
    const QString id = AddEntry(family, "Carol", "Old address");
    clsMY_LIST_ITEM entry;
    ASSERT_TRUE(entry.OpenRecord(id));
    entry.MY_LIST_ITEM_LINE1 = "Carol King";
    entry.MY_LIST_ITEM_LINE2 = "New address\r\nSecond line";
    entry.MY_LIST_ID = friends;
    ASSERT_TRUE(entry.Save(false));
    EXPECT_EQ(entry.MY_LIST_ITEM_ID, id);
    EXPECT_TRUE(Lines(family).isEmpty());
    EXPECT_EQ(Lines(friends), QStringList({"Carol King / New address, Second line"}));
}

TEST_F(MyListEntries, DeletingAnEntryLeavesTheOthers)
{
    const QString list = AddList("Family");
    const QString gone = AddEntry(list, "Gone");
    AddEntry(list, "Stays");
    ASSERT_TRUE(clsMY_LIST_ITEM().Delete(gone));
    EXPECT_EQ(Lines(list), QStringList({"Stays / "}));
    EXPECT_TRUE(clsMY_LIST_ITEM().Delete("99"));
    EXPECT_TRUE(Ui().shown.empty());
}

TEST_F(MyListEntries, DeletingAListDeletesItsEntriesSoANewListStartsEmpty)
{
    AddList("Family");
    const QString old = AddList("Old friends");
    AddEntry(old, "Dan");
    AddEntry(old, "Eve");
    ASSERT_TRUE(clsDICT().Delete(MY_LIST_DICT, old));
    EXPECT_EQ(clsMY_LIST_ITEM().Total(old), 0);
    const QString fresh = AddList("New colleagues");
    ASSERT_EQ(fresh, old);
    EXPECT_TRUE(clsMY_LIST_ITEM().OpenRecords(fresh).IsEmpty());
    EXPECT_EQ(clsMY_LIST_ITEM().Total(fresh), 0);
}

TEST_F(MyListEntries, AnEntryForAListThatIsGoneIsRefusedWithAMessage)
{
    clsMY_LIST_ITEM entry;
    entry.MY_LIST_ITEM_LINE1 = "Nobody";
    entry.MY_LIST_ID = "42";
    EXPECT_FALSE(entry.Save(true));
    EXPECT_EQ(Ui().shown.size(), 1u);
    Recordset rs = gDB().Execute("SELECT COUNT(*) FROM MY_LIST_ITEM");
    EXPECT_EQ(rs.Text(0), "0");
}

TEST_F(MyListEntries, TwoCopiesAddingAtTheSameMomentAreAllStored)
{
    const QString list = AddList("Guests");
    auto counting = std::make_unique<CountingUi>();
    CountingUi& ui = *counting;
    SetUiRunner(std::move(counting));
    // Durability is not the point here, and a write that waits for the disk makes a slow test.
    gDB().Execute("PRAGMA synchronous = OFF");
    constexpr int kSaves = 300;
    std::atomic<int> refused{0};
    // Each round the two copies start their save at the same moment.
    std::barrier round(2);
    // This copy saves single entries, and now and then a batch, on the program's connection.
    std::thread here([&] {
        for (int i = 0; i < kSaves; ++i) {
            round.arrive_and_wait();
            clsMY_LIST_ITEM entry;
            entry.MY_LIST_ITEM_LINE1 = QStringLiteral("here %1").arg(i);
            entry.MY_LIST_ID = list;
            if (!entry.Save(true))
                ++refused;
            if (i % 30 == 0) {
                try {
                    clsMY_LIST_ITEM::AddEntries(list, {{"batch", ""}, {"batch", ""}});
                } catch (const std::exception& e) {
                    ui.MessageBox(QString::fromUtf8(e.what()), 0, QString());
                    ++refused;
                }
            }
        }
    });
    std::thread there([&] {
        clsDB connection;
        connection.Database = mFolder.DatabasePath();
        connection.Execute("PRAGMA synchronous = OFF");
        tOtherCopy = &connection;
        for (int i = 0; i < kSaves; ++i) {
            round.arrive_and_wait();
            clsOTHER_COPY_ITEM entry;
            entry.MY_LIST_ITEM_LINE1 = QStringLiteral("there %1").arg(i);
            entry.MY_LIST_ID = list;
            if (!entry.Save(true))
                ++refused;
        }
    });
    here.join();
    there.join();
    EXPECT_EQ(refused, 0) << ui.shown.value(0).toStdString();
    EXPECT_EQ(clsMY_LIST_ITEM().Total(list), 2 * kSaves + 20);
}
