/*
 * Checks the source tree that clsSourceTree builds from the two sibling editions' databases, the
 * program's own lists and the contact store, and the text keys that name its nodes. Tests set up
 * databases, settings or replaced callbacks first, then call LoadSourceTree, and then look nodes
 * up by key or compare whole lists of keys, so both the order and the presence of nodes are
 * tested. Occasions and contact folders are filled by later calls on a tree already built. The
 * parameterized tests at the end of the unnamed namespace cover how keys are split and joined, and
 * which key a command line selects.
 */
#include "app/clsSourceTree.h"
#include "app/modNodeKey.h"
#include "core/Globals.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"
#include "tests/app/AppFixtures.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

QStringList KeysOf(const std::vector<SourceNode>& nodes)
{
    QStringList keys;
    for (const SourceNode& node : nodes)
        keys.append(node.key);
    return keys;
}

QStringList TextsOf(const std::vector<SourceNode>& nodes)
{
    QStringList texts;
    // A node without a count shows as -1, which keeps it apart from a real count of zero: an empty
    // folder gives "Empty 0", an uncounted one would give "Empty -1".
    for (const SourceNode& node : nodes)
        texts.append(node.text + " " + QString::number(node.count.value_or(-1)));
    return texts;
}

// GoogleTest makes a new fixture object for each test, so every test starts with a tree that has
// loaded nothing and with its callbacks at their defaults. A test must call LoadSourceTree itself,
// after its settings are in place.
class SourceTree : public MainWindowModel {
protected:
    clsSourceTree tree;
    // Looks a node up by its full key, leading blank included, and throws when it is absent, so a
    // wrong key fails the test with its name instead of dereferencing null. The reference points
    // into the tree; fetch it again after a call that rebuilds that part.
    const SourceNode& Node(const char* key)
    {
        const SourceNode* node = tree.Find(QString::fromUtf8(key));
        if (node == nullptr)
            throw std::runtime_error(std::string("no node ") + key);
        return *node;
    }
};

TEST_F(SourceTree, BothEditionsGiveTheirBranchesBeforeMyListsAndTheTwoFolders)
{
    tree.LoadSourceTree();
    // The list is compared as a whole, so an extra root, a missing one or a changed order fails.
    // Keys of heads start with a blank where a leaf has its number.
    EXPECT_EQ(KeysOf(tree.roots), QStringList({"999 AVUHRT", "999 AVUGLD", " My_Lists", " Output Folder", " Backup Database"}));
    EXPECT_EQ(Node("999 AVUHRT").text, "Avu Hearth Edition");
    EXPECT_EQ(Node("999 AVUHRT").icon, 24);
    EXPECT_FALSE(Node("999 AVUHRT").count);
    EXPECT_EQ(KeysOf(Node("999 AVUHRT").children),
              QStringList({" ContactsHRT", " InvitationsHRT", " AttendeesHRT", " GiftsHRT", " VendorsHRT", " Widgets"}));
    EXPECT_EQ(Node(" Output Folder").text, "Output Folder");
    EXPECT_EQ(Node(" Output Folder").icon, 40);
    EXPECT_EQ(Node(" Backup Database").text, "Backup Database");
    EXPECT_EQ(Node(" Backup Database").icon, 42);
}

TEST_F(SourceTree, HearthLeavesCarryTheirFiltersAndCounts)
{
    tree.LoadSourceTree();
    const SourceNode& contacts = Node(" ContactsHRT");
    EXPECT_EQ(contacts.text, "Contacts");
    EXPECT_FALSE(contacts.count);
    // ASSERT rather than EXPECT, because front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(contacts.children.size(), 17u);
    EXPECT_EQ(contacts.children.front().key, "0 ContactsHRT");
    EXPECT_EQ(contacts.children.back().key, "31 ContactsHRT");
    EXPECT_EQ(Node("0 ContactsHRT").text, "All Contacts");
    EXPECT_EQ(Node("0 ContactsHRT").count, 20);
    EXPECT_EQ(Node("37 ContactsHRT").text, "Male");
    EXPECT_EQ(Node("37 ContactsHRT").count, 9);
    EXPECT_EQ(Node("0 InvitationsHRT").count, 9 + 1); // every household, also the one nobody stands for
    EXPECT_EQ(Node("16 InvitationsHRT").text, "A-list");
    EXPECT_EQ(Node("16 InvitationsHRT").icon, 1);

    // Fourteen attendee filters, one leaf per meal, the tent cards last.
    const SourceNode& attendees = Node(" AttendeesHRT");
    ASSERT_EQ(attendees.children.size(), 14u + 4u + 1u);
    // Index 14 is the first leaf after the fourteen filters 0 to 13. Meal leaves share the number
    // 998 and differ only in the meal id at the end of the key, here 1.
    EXPECT_EQ(attendees.children[14].key, "998 AttendeesHRT 1");
    EXPECT_EQ(attendees.children[14].text, "Beef Tenderloin");
    EXPECT_EQ(attendees.children[14].count, 5);
    EXPECT_EQ(attendees.children.back().key, "0 TentcardsHRT");
    EXPECT_EQ(attendees.children.back().icon, 22);
    EXPECT_EQ(attendees.children.back().count, 6);

    // A gift leaf per event with gifts, by event date; the brunch has none.
    EXPECT_EQ(KeysOf(Node(" GiftsHRT").children),
              QStringList({"0 GiftsHRT", "1 GiftsHRT", "2 GiftsHRT", "3 GiftsHRT 2", "3 GiftsHRT 3", "3 GiftsHRT 1"}));
    EXPECT_EQ(Node("3 GiftsHRT 1").text, "Wedding");
    EXPECT_EQ(Node("3 GiftsHRT 1").count, 4);
    EXPECT_EQ(KeysOf(Node(" VendorsHRT").children), QStringList({"0 VendorsHRT"}));
    EXPECT_EQ(Node("0 VendorsHRT").count, 4);
    // The wedding's widget list (event 1) is never offered.
    EXPECT_EQ(KeysOf(Node(" Widgets").children), QStringList({"3 Widgets"}));
    EXPECT_EQ(Node("3 Widgets").count, 2);
}

TEST_F(SourceTree, GildedOccasionsWaitWithAPlaceholderUntilOpened)
{
    tree.LoadSourceTree();
    // Each occasion's id stands in front of its key, unlike the nodes inside an occasion, which
    // carry it at the end: "1 Occasion" holds " ContactsGLD 1".
    EXPECT_EQ(KeysOf(Node("999 AVUGLD").children),
              QStringList({" Clients", "5 Occasion", "3 Occasion", "2 Occasion", "1 Occasion", "6 Occasion", "999 Master_Vendors"}));
    EXPECT_EQ(Node(" Clients").text, "Clients");
    EXPECT_EQ(KeysOf(Node(" Clients").children), QStringList({"0 Clients", "1 Clients", "2 Clients", "3 Clients"}));
    EXPECT_EQ(Node("1 Occasion").text, "Smith, Wedding");
    EXPECT_EQ(Node("1 Occasion").icon, 37);
    ASSERT_EQ(Node("1 Occasion").children.size(), 1u);
    // The unopened occasion holds exactly one child, with no text and with icon -1. ExpandOccasion
    // must put the real heads in its place, not beside it.
    EXPECT_EQ(Node("1 Occasion").children.front().key, "1 OccasionTEMP");
    EXPECT_EQ(Node("1 Occasion").children.front().text, "");
    EXPECT_EQ(Node("1 Occasion").children.front().icon, -1);
    EXPECT_EQ(Node("999 Master_Vendors").count, 5);

    SourceNode& occasion = *tree.Find(QStringLiteral("1 Occasion"));
    tree.ExpandOccasion(occasion);
    // The second call is deliberate: opening an occasion again must leave the same five heads,
    // neither doubling them to ten nor bringing the placeholder back.
    tree.ExpandOccasion(occasion);
    EXPECT_EQ(KeysOf(occasion.children),
              QStringList({" ContactsGLD 1", " InvitationsGLD 1", " AttendeesGLD 1", " GiftsGLD 1", " VendorsGLD 1"}));
    EXPECT_EQ(Node(" ContactsGLD 1").children.size(), 15u);
    EXPECT_EQ(Node("0 ContactsGLD 1").count, 16);
    EXPECT_EQ(Node(" AttendeesGLD 1").children.back().key, "0 TentcardsGLD 1");
    EXPECT_EQ(Node("0 TentcardsGLD 1").count, 3);
    EXPECT_EQ(Node("0 VendorsGLD 1").text, "Assigned Vendors");
    EXPECT_EQ(Node("0 VendorsGLD 1").count, 4); // one per booking
}

TEST_F(SourceTree, MyListsStandInTheOrderOfTheirNamesWithTheirEntries)
{
    tree.LoadSourceTree();
    EXPECT_EQ(Node(" My_Lists").text, "My Lists");
    EXPECT_EQ(Node(" My_Lists").icon, 39);
    // Ordering by list id would give 4, 7, 12, so this list shows that the ids do not decide the
    // order.
    EXPECT_EQ(KeysOf(Node(" My_Lists").children), QStringList({"12 My_Lists", "4 My_Lists", "7 My_Lists"}));
    EXPECT_EQ(Node("4 My_Lists").text, "family");
    EXPECT_EQ(Node("4 My_Lists").count, 3);

    gDB().Execute("DELETE FROM MY_LIST_DICT WHERE MY_LIST_ID = 12");
    // Only the lists are loaded again. The deleted list must vanish, the others must not be
    // doubled, and the root must keep its place at index 2, right behind the two editions.
    tree.LoadMyListNodes();
    EXPECT_EQ(KeysOf(Node(" My_Lists").children), QStringList({"4 My_Lists", "7 My_Lists"}));
    EXPECT_EQ(KeysOf(tree.roots).indexOf(" My_Lists"), 2);
}

TEST_F(SourceTree, WithoutTheEditionsOnlyTheProgramsOwnRootsStand)
{
    // Stays in scope to the end of the test, so both loads below run under the same condition.
    SiblingDatabases none{QString(), QString()};
    tree.LoadSourceTree();
    EXPECT_EQ(KeysOf(tree.roots), QStringList({" My_Lists", " Output Folder", " Backup Database"}));

    // Replacing the callback changes nothing in the tree already built; the new root comes with
    // the next load. That load must also replace the old roots, or the three from before would
    // appear twice.
    tree.OutlookInstalled = [] { return true; };
    tree.LoadSourceTree();
    EXPECT_EQ(KeysOf(tree.roots), QStringList({" Microsoft_Outlook", " My_Lists", " Output Folder", " Backup Database"}));
    EXPECT_EQ(Node(" Microsoft_Outlook").text, "Contacts");
    EXPECT_EQ(Node(" Microsoft_Outlook").icon, 25);
    EXPECT_EQ(KeysOf(Node(" Microsoft_Outlook").children), QStringList({"TEMP"}));
}

// The planner's settings name these databases while the test runs, and nothing afterwards.
class PlannerSettings {
public:
    // Both values are saved before ReadCommandLine is called, and the destructor keeps the same
    // order, so that the call runs with the new settings in place.
    PlannerSettings(const QString& appPath, const QString& gildedPath)
    {
        gRegistry().SaveValue(kAvuKey, "AppPath", appPath);
        gRegistry().SaveValue(kAvuGldKey, "DatabasePath", gildedPath);
        modCommand::ReadCommandLine(QString());
    }
    // Writes empty values instead of putting back what was there before, so a test that needs
    // other paths in these two settings must save them again afterwards.
    ~PlannerSettings()
    {
        gRegistry().SaveValue(kAvuKey, "AppPath", QString());
        gRegistry().SaveValue(kAvuGldKey, "DatabasePath", QString());
        modCommand::ReadCommandLine(QString());
    }
    // A copy would run the destructor a second time and blank the settings while the other object
    // still needs them.
    PlannerSettings(const PlannerSettings&) = delete;
    PlannerSettings& operator=(const PlannerSettings&) = delete;
};

// An edition that cannot be read must not disturb the rest: its root stays in its usual place
// without children, the reason stands in parentheses in its caption, the other roots are still
// built and no message is shown.
TEST_F(SourceTree, AnEditionWhoseDatabaseCannotBeReadStaysInTheTreeWithTheReason)
{
    struct Case {
        const char* name;
        // A fixture's name, "damaged", "locked" (the Hearth book, held by another program) or "" for no file.
        QString hearth;
        QString gilded;
        QString hearthText;
        QString gildedText;
    };
    const std::vector<Case> cases = {
        {"each edition's database in the other's place", "gilded", "hearth",
         "Avu Hearth Edition (not an Avu Hearth Edition database)", "Avu Gilded Edition (not an Avu Gilded Edition database)"},
        {"a damaged file and one that is gone", "damaged", "",
         "Avu Hearth Edition (database damaged)", "Avu Gilded Edition (database not found)"},
        {"a database another program is writing", "locked", "gilded",
         "Avu Hearth Edition (database in use by another program)", "Avu Gilded Edition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of an earlier case would otherwise fail the check at the end of this one.
        Ui().shown.clear();
        QTemporaryDir dir;
        // QFile::copy and QFile::open do not create folders, so the path has to exist before the
        // databases are placed in it.
        QDir(dir.path()).mkpath("Avu/Database");
        // Leaves an empty file behind: the temporary QFile creates it on opening and closes it at
        // the end of the statement.
        QFile(dir.filePath("Avu/Avu.exe")).open(QIODevice::WriteOnly);
        const auto place = [](const QString& what, const QString& path) {
            if (what == "damaged") {
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                // The length is given because the text holds a zero byte, at which a plain C
                // string would end after 15 characters. The 16 bytes up to and including the zero
                // are SQLite's file signature, the other 34 make up the 50. The file thus starts
                // like a database but is too short for even the 100-byte header.
                file.write("SQLite format 3\0 and then nothing a database holds", 50);
            } else if (!what.isEmpty()) {
                QFile::copy(FixtureDatabase(what == "locked" ? "hearth" : what), path);
                // QFile::copy also copies the permissions, so a copy of a read-only fixture could
                // not be written to. The locked case needs write access to take its exclusive
                // lock.
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            }
        };
        const QString hearthPath = dir.filePath("Avu/Database/Avu.orudata");
        const QString gildedPath = dir.filePath("AvuGLD.orudata");
        place(c.hearth, hearthPath);
        place(c.gilded, gildedPath);
        // Stays null unless the case is "locked"; sqlite3_close accepts null and does nothing, so
        // the close below needs no condition.
        sqlite3* holder = nullptr;
        if (c.hearth == "locked") {
            sqlite3_open_v2(QFile::encodeName(hearthPath).constData(), &holder, SQLITE_OPEN_READWRITE, nullptr);
            // The exclusive transaction is left open on purpose. It has to last through
            // LoadSourceTree, which is why the connection is closed only after the load.
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        {
            // The inner block ends the settings right after the load, so the checks below see only
            // what the tree kept.
            PlannerSettings settings(dir.filePath("Avu"), gildedPath);
            tree.LoadSourceTree();
        }
        sqlite3_close(holder);

        // Guards the direct access to roots[0] and roots[1] below.
        ASSERT_GE(tree.roots.size(), 2u);
        EXPECT_EQ(KeysOf(tree.roots).mid(0, 2), QStringList({"999 AVUHRT", "999 AVUGLD"}));
        EXPECT_EQ(tree.roots[0].text, c.hearthText);
        EXPECT_EQ(tree.roots[1].text, c.gildedText);
        EXPECT_TRUE(tree.roots[0].children.empty());
        // A parenthesis in the expected caption marks a failed edition, so the Gilded root must be
        // empty exactly then. In the third case it must have children although the Hearth book is
        // locked.
        EXPECT_EQ(tree.roots[1].children.empty(), c.gildedText.contains('('));
        EXPECT_EQ(KeysOf(tree.roots).mid(2), QStringList({" My_Lists", " Output Folder", " Backup Database"}));
        EXPECT_TRUE(Ui().shown.empty());
    }
}

TEST_F(SourceTree, MealAndEventIdsThatAreNoWholeNumbersReachNoStatement)
{
    QTemporaryDir dir;
    // A book whose id columns hold text: the ids would otherwise widen the lists' conditions.
    const QString book = dir.filePath("hearth.db");
    QFile::copy(FixtureDatabase("hearth"), book);
    QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner);
    // CREATE TABLE AS copies the rows without keys or constraints. An INTEGER PRIMARY KEY column
    // would refuse the text ids written next, so each table is rebuilt this way and renamed before
    // its update.
    CreateDatabase(book, "CREATE TABLE M AS SELECT * FROM MEAL_DICT; DROP TABLE MEAL_DICT; ALTER TABLE M RENAME TO MEAL_DICT;"
                         "UPDATE MEAL_DICT SET MEAL_ID = '1 OR 1=1' WHERE MEAL_ID = 1;"
                         "CREATE TABLE E AS SELECT * FROM EVENT; DROP TABLE EVENT; ALTER TABLE E RENAME TO EVENT;"
                         "UPDATE EVENT SET EVENT_ID = '2 OR 1=1' WHERE EVENT_ID = 2;");
    // The connection is closed before the path changes, so that the load opens the altered copy
    // and does not go on with a database already open.
    gDBAvuHRT().CloseConnection();
    gDBAvuHRT().Database = book;
    tree.LoadSourceTree();
    // Compared with the untouched fixture, only "3 GiftsHRT 2" is gone. A row with an unusable id
    // loses its own leaf, while the leaves before and after it stay.
    EXPECT_EQ(KeysOf(Node(" GiftsHRT").children), QStringList({"0 GiftsHRT", "1 GiftsHRT", "2 GiftsHRT", "3 GiftsHRT 3", "3 GiftsHRT 1"}));
    QStringList meals;
    for (const SourceNode& leaf : Node(" AttendeesHRT").children) {
        // Picks out the meal leaves by their shared number, leaving aside the filters and the tent
        // cards. Of meals 1 to 4, the one with the text id is skipped.
        if (leaf.key.startsWith("998 "))
            meals.append(leaf.key);
    }
    EXPECT_EQ(meals, QStringList({"998 AttendeesHRT 2", "998 AttendeesHRT 3", "998 AttendeesHRT 4"}));
    EXPECT_TRUE(Ui().shown.empty());
}

// Unlike a database that cannot be opened, a query failing halfway ends the whole build and shows
// a message. The attendees keep just their 14 filters and the gifts their 3 fixed leaves, the
// Widgets head stays empty, and even the readable Gilded edition gets no root.
TEST_F(SourceTree, AnOldHearthBookWithoutTentCardsOrWidgetsStopsTheBuildAtTheWidgets)
{
    SiblingDatabases old{QStringLiteral("hearth_notent"), QStringLiteral("gilded")};
    tree.LoadSourceTree();
    EXPECT_EQ(Node(" AttendeesHRT").children.size(), 14u);
    EXPECT_EQ(Node(" GiftsHRT").children.size(), 3u);
    EXPECT_TRUE(Node(" Widgets").children.empty());
    // The widget events could not be read: what was built stays, nothing after it is added.
    EXPECT_EQ(KeysOf(tree.roots), QStringList({"999 AVUHRT"}));
    EXPECT_FALSE(Ui().shown.empty());
}

TEST_F(SourceTree, AFolderNodeWhoseCaptionCannotBeReadIsLeftOut)
{
    // Captions come through this callback by number. Number 164 belongs to the output folder, so
    // the error strikes that node alone; the other captions become their own numbers as text.
    tree.Text = [](int number) -> QString {
        if (number == 164)
            throw QbError(QStringLiteral("no text"));
        return QString::number(number);
    };
    tree.LoadSourceTree();
    // Uses Find directly, since Node would throw for the key that is meant to be absent.
    EXPECT_EQ(tree.Find(QStringLiteral(" Output Folder")), nullptr);
    EXPECT_NE(tree.Find(QStringLiteral(" Backup Database")), nullptr);
}

// One key with the three parts expected from it. The kind includes its leading blank, and a key
// without a leading number gives 0.
struct KeyCase {
    const char* key;
    int number;
    const char* kind;
    const char* extra;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as KeyCase; otherwise failures would show the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.key;
}

class NodeKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NodeKeys, ReadBackIntoNumberKindAndExtra)
{
    const KeyCase c = GetParam();
    const QString key = QString::fromUtf8(c.key);
    EXPECT_EQ(modNodeKey::NodeKeyNumber(key), c.number);
    EXPECT_EQ(modNodeKey::NodeKeyKind(key).toStdString(), c.kind);
    EXPECT_EQ(modNodeKey::NodeKeyExtra(key).toStdString(), c.extra);
}

// Keys split at blanks: "998 AttendeesHRT 4" gives 998, " AttendeesHRT" and "4". So " Output
// Folder" reads as kind " Output" with extra "Folder", and "TEMP", with no blank, has a single
// blank as its kind. In the last key the leading digits are read as far as the letters;
// 1234567890123 is too large for an int and is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(SourceTree, NodeKeys,
                         ::testing::Values(KeyCase{"998 AttendeesHRT 4", 998, " AttendeesHRT", "4"},
                                           KeyCase{" ContactsGLD 5", 0, " ContactsGLD", "5"},
                                           KeyCase{"999 AVUHRT", 999, " AVUHRT", ""},
                                           KeyCase{" Output Folder", 0, " Output", "Folder"},
                                           KeyCase{"TEMP", 0, " ", ""},
                                           KeyCase{"12 My_Lists", 12, " My_Lists", ""},
                                           KeyCase{"000000001234567890123AB Microsoft_Outlook", 2147483647, " Microsoft_Outlook", ""}));

// The way back from parts to key: an empty extra leaves no blank at the end, and a head key has a
// blank but no number in front. SelectedSourceKind drops number and extra, and gives an empty
// text, not a lone blank, for an empty key.
TEST(NodeKeysWritten, NumberKindAndExtraJoinedBySingleBlanks)
{
    EXPECT_EQ(modNodeKey::NodeKey(3, modNodeKey::kGiftsHRT, QStringLiteral("12")), QStringLiteral("3 GiftsHRT 12"));
    EXPECT_EQ(modNodeKey::NodeKey(0, modNodeKey::kContactsHRT), QStringLiteral("0 ContactsHRT"));
    EXPECT_EQ(modNodeKey::HeadKey(modNodeKey::kVendorsGLD, QStringLiteral("5")), QStringLiteral(" VendorsGLD 5"));
    EXPECT_EQ(clsSourceTree::SelectedSourceKind(QStringLiteral("0 ContactsGLD 5")), QStringLiteral(" ContactsGLD"));
    EXPECT_EQ(clsSourceTree::SelectedSourceKind(QStringLiteral("999 AVUHRT")), QStringLiteral(" AVUHRT"));
    EXPECT_EQ(clsSourceTree::SelectedSourceKind(QString()), QString());
}

// -1 stands for a number the line does not give. The order in the text differs by edition:
// "2,15,1,14" names occasion 1 before record 14, while "1,6,3,2" names record 3 first and then
// event 2, which also travels in occasionId.
struct StartCase {
    const char* line; // as the sibling product writes it, for the failure message
    bool hearth;
    int type;
    int recordId;
    int occasionId;
    const char* startKey;
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.line;
}

// MainWindowModel supplies the fixture and WithParamInterface adds only the parameter, so these
// cases run in the same surroundings as the SourceTree tests.
class StartNode : public MainWindowModel, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartNode, TheCommandLineNamesTheNodeToSelect)
{
    const StartCase c = GetParam();
    // Set up before the tree is loaded and kept in scope until StartNodeKey has answered.
    CommandLine line(c.hearth, !c.hearth, c.type, c.recordId, c.occasionId);
    clsSourceTree tree;
    tree.LoadSourceTree();
    EXPECT_EQ(tree.StartNodeKey().toStdString(), c.startKey) << c.line;
}

// An empty key means nothing is selected: no command line, an unknown type (99), meal number 998
// without a meal, or an occasion not in the tree (77). Event 0 counts as none, so "1,6,0,0" gives
// "0 GiftsHRT". Record 999 under type 23 leads to the vendors shared by all occasions, so occasion
// 5 drops out of that key.
INSTANTIATE_TEST_SUITE_P(
    EveryListType, StartNode,
    ::testing::Values(StartCase{"(none)", false, -1, -1, -1, ""},
                      StartCase{"1,1,0", true, 1, 0, -1, "0 ContactsHRT"},
                      StartCase{"1,2,1", true, 2, 1, -1, "1 InvitationsHRT"},
                      StartCase{"1,4,14", true, 4, 14, -1, "14 AttendeesHRT"},
                      StartCase{"1,4,998", true, 4, 998, -1, ""},
                      StartCase{"1,6,0", true, 6, 0, -1, "0 GiftsHRT"},
                      StartCase{"1,6,0,0", true, 6, 0, 0, "0 GiftsHRT"},
                      StartCase{"1,6,3,2", true, 6, 3, 2, "3 GiftsHRT 2"},
                      StartCase{"1,9,0", true, 9, 0, -1, "0 VendorsHRT"},
                      StartCase{"1,12,3", true, 12, 3, -1, "3 Widgets"},
                      StartCase{"1,17,0", true, 17, 0, -1, "0 TentcardsHRT"},
                      StartCase{"1,99,0", true, 99, 0, -1, ""},
                      StartCase{"2,1,0", false, 1, 0, -1, "0 Clients"},
                      StartCase{"2,12,1,0", false, 12, 0, 1, "0 ContactsGLD 1"},
                      StartCase{"2,13,1,1", false, 13, 1, 1, "1 InvitationsGLD 1"},
                      StartCase{"2,15,1,14", false, 15, 14, 1, "14 AttendeesGLD 1"},
                      StartCase{"2,19,1,0", false, 19, 0, 1, "0 TentcardsGLD 1"},
                      StartCase{"2,20,2,0", false, 20, 0, 2, "0 GiftsGLD 2"},
                      StartCase{"2,23,5,999", false, 23, 999, 5, "999 Master_Vendors"},
                      StartCase{"2,23,5,0", false, 23, 0, 5, "0 VendorsGLD 5"},
                      StartCase{"2,12,77,0", false, 12, 0, 77, ""}));

// The fourth number does not change the selected node, which stays in the Hearth branch. Occasion
// 2 holds its five heads without a call to ExpandOccasion here, while occasion 1 still has only
// its placeholder.
TEST_F(SourceTree, AHearthCommandLineWithAFourthNumberAlsoOpensThatGildedOccasion)
{
    CommandLine line(true, false, 1, 0, 2);
    tree.LoadSourceTree();
    EXPECT_EQ(tree.StartNodeKey(), QStringLiteral("0 ContactsHRT"));
    EXPECT_EQ(Node("2 Occasion").children.size(), 5u);
    EXPECT_EQ(Node("1 Occasion").children.size(), 1u);
}

} // namespace

TEST_F(SourceTree, AnOccasionIdIsTrimmedAndTakenOnlyAsAWholeNumber)
{
    tree.LoadSourceTree();
    SourceNode& occasion = *tree.Find(QStringLiteral("1 Occasion"));
    // Only digits pass, so a sign, a decimal point, a hex prefix or trailing text is refused, and
    // so is 99999999999, which does not fit a 32-bit integer.
    for (const char* id : {"", "1 OR 1=1", "1;", "1.5", "-1", "0x1", "99999999999"}) {
        // Removes the placeholder first, so that an empty list afterwards proves the refused id
        // added nothing.
        occasion.children.clear();
        EXPECT_FALSE(tree.LoadOccasionBranch(occasion, QString::fromUtf8(id))) << id;
        EXPECT_TRUE(occasion.children.empty()) << id;
    }
    // The blanks and the leading zero must not reach the keys: " 01 " has to give the same "
    // ContactsGLD 1" as the id 1.
    EXPECT_TRUE(tree.LoadOccasionBranch(occasion, QStringLiteral(" 01 ")));
    EXPECT_EQ(KeysOf(occasion.children),
              QStringList({" ContactsGLD 1", " InvitationsGLD 1", " AttendeesGLD 1", " GiftsGLD 1", " VendorsGLD 1"}));
    // Every leaf of the branch carries the occasion as its last field.
    EXPECT_EQ(KeysOf(Node(" ContactsGLD 1").children).join(","),
              "0 ContactsGLD 1,1 ContactsGLD 1,2 ContactsGLD 1,3 ContactsGLD 1,4 ContactsGLD 1,5 ContactsGLD 1,6 ContactsGLD 1,"
              "7 ContactsGLD 1,35 ContactsGLD 1,36 ContactsGLD 1,41 ContactsGLD 1,42 ContactsGLD 1,24 ContactsGLD 1,"
              "25 ContactsGLD 1,8 ContactsGLD 1");
    EXPECT_EQ(KeysOf(Node(" InvitationsGLD 1").children).join(","),
              "0 InvitationsGLD 1,1 InvitationsGLD 1,2 InvitationsGLD 1,5 InvitationsGLD 1,6 InvitationsGLD 1,"
              "7 InvitationsGLD 1,11 InvitationsGLD 1,12 InvitationsGLD 1,9 InvitationsGLD 1,10 InvitationsGLD 1,"
              "8 InvitationsGLD 1");
    EXPECT_EQ(KeysOf(Node(" AttendeesGLD 1").children).join(","),
              "14 AttendeesGLD 1,15 AttendeesGLD 1,16 AttendeesGLD 1,17 AttendeesGLD 1,21 AttendeesGLD 1,22 AttendeesGLD 1,"
              "28 AttendeesGLD 1,29 AttendeesGLD 1,0 TentcardsGLD 1");
    EXPECT_EQ(KeysOf(Node(" GiftsGLD 1").children), QStringList({"0 GiftsGLD 1", "1 GiftsGLD 1", "2 GiftsGLD 1"}));
    EXPECT_EQ(Node("0 ContactsGLD 1").count, 16);
}

TEST_F(SourceTree, TheContactStoresFoldersReplaceThePlaceholderOnceWithTheirCounts)
{
    SiblingDatabases none{QString(), QString()};
    // Saved before the load, because the Outlook root has to be there already when the folders are
    // fetched. Here the setting brings the root without OutlookInstalled being replaced.
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("ContactStore"), FixturePath(QStringLiteral("contacts")));
    tree.LoadSourceTree();
    EXPECT_EQ(KeysOf(tree.roots), QStringList({" Microsoft_Outlook", " My_Lists", " Output Folder", " Backup Database"}));
    EXPECT_EQ(KeysOf(Node(" Microsoft_Outlook").children), QStringList({"TEMP"}));

    ASSERT_TRUE(tree.LoadOutlookFolders());
    const SourceNode& root = Node(" Microsoft_Outlook");
    // Blanks separate the fields of a key, so a blank inside a folder name is written as %20:
    // "Book Club" becomes "Book%20Club". The store's own top folder has the key "." but shows its
    // folder name as text.
    EXPECT_EQ(KeysOf(root.children), QStringList({". Microsoft_Outlook", "Book%20Club Microsoft_Outlook", "Empty Microsoft_Outlook",
                                                  "Family Microsoft_Outlook", "Odd%20Exports Microsoft_Outlook",
                                                  "Pen%20Pals Microsoft_Outlook", "Phones Microsoft_Outlook"}));
    // A name keeps its blanks; the count is the number in parentheses.
    EXPECT_EQ(TextsOf(root.children),
              QStringList({"contacts 4", "Book Club 1", "Empty 0", "Family 3", "Odd Exports 11", "Pen Pals 5", "Phones 4"}));
    EXPECT_EQ(root.children.front().icon, 0);
    // False means nothing was loaded this time, not that something failed; the seven folders from
    // the first call stay as they are.
    EXPECT_FALSE(tree.LoadOutlookFolders());
    EXPECT_EQ(Node(" Microsoft_Outlook").children.size(), 7u);
    ASSERT_NE(tree.ContactStore(), nullptr);
    EXPECT_EQ(tree.ContactStore()->Root(), FixturePath(QStringLiteral("contacts")));
}

TEST_F(SourceTree, AStoreThatFailsToListKeepsThePlaceholderForTheNextTry)
{
    SiblingDatabases none{QString(), QString()};
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("ContactStore"), FixturePath(QStringLiteral("contacts")));
    tree.LoadSourceTree();
    // Keeps the original callback so that the later tries can list real folders again.
    const auto store = tree.OutlookFolders;
    tree.OutlookFolders = [](const clsContactStore&) -> Collection<clsOutlookFolder> { throw QbError("disk gone"); };
    // The error passes through to the caller, but the tree must be left as it was: placeholder in
    // place and no store kept, so that another try is possible.
    EXPECT_THROW(tree.LoadOutlookFolders(), QbError);
    EXPECT_EQ(KeysOf(Node(" Microsoft_Outlook").children), QStringList({"TEMP"}));
    EXPECT_EQ(tree.ContactStore(), nullptr);

    // Emptied since the tree was built: nothing to list, and nothing given up either.
    tree.OutlookFolders = store;
    // The tree is not rebuilt between these tries, so LoadOutlookFolders has to take up the
    // changed setting itself. A missing folder gives false, not an exception.
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("ContactStore"), FixturePath(QStringLiteral("no such folder")));
    EXPECT_FALSE(tree.LoadOutlookFolders());
    EXPECT_EQ(KeysOf(Node(" Microsoft_Outlook").children), QStringList({"TEMP"}));

    gRegistry().SaveValue(kSettingsKey, QStringLiteral("ContactStore"), FixturePath(QStringLiteral("contacts")));
    EXPECT_TRUE(tree.LoadOutlookFolders());
    EXPECT_EQ(Node(" Microsoft_Outlook").children.size(), 7u);
}
