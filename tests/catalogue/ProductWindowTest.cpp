// The product window: the designs of each kind by category, the stored choice and the splitter.
#include "catalogue/frmProducts.h"
#include "catalogue/modProductPicture.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/controls/modGrid.h"
#include "core/controls/vbalGrid.h"
#include "core/modGeneral.h"
#include "core/modStrings.h"
#include "platform/RegistryHelper.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string_view>

namespace {

// Opens the product window and checks what its list, header, picture and preview show, and what it
// leaves in the settings and the database. The window takes up its stored tab, design and splitter
// as it opens, so a test stores them before calling Open and reads the settings back after a
// choice or a close. Mouse clicks go to the grid's viewport, at heights taken from a row's
// rectangle. Menu picks are queued ahead of the right click that uses them, and messages gather in
// a list the test reads afterwards.
class ProductWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gReleaseKey = kSettingsKey + QStringLiteral("\\Release 6.0");
        // With 15 twips to the pixel, lengths stored in twips turn into pixels by a plain
        // division: 6000 becomes 400.
        gTwipsPerPixelX = 15;
        gTwipsPerPixelY = 15;
        modStrings::LoadStrings();
    }
    // Shows a new window as the main window opens it.
    std::unique_ptr<frmProducts> Open()
    {
        auto window = std::make_unique<frmProducts>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static void Store(const QString& name, const QString& value) { gRegistry().SaveValue(kSettingsKey, name, value); }
    // An entry that was not written reads as (none), which keeps it apart from one stored empty.
    static QString Stored(const QString& name) { return gRegistry().GetValue(kSettingsKey, name, QStringLiteral("(none)")); }
    static long SelectedId(const frmProducts& window)
    {
        const int row = window.grid->SelectedRow();
        return row > 0 ? window.grid->RowItemData(row) : 0;
    }
    // Made anew with each test's fixture, before SetUp runs; windows opened one after another
    // inside a test share it.
    TempProgramFolder mFolder{true};
};

// Ties a tab to the tables its list is expected to come from. categoryColumn is the grid's name
// for the category, not the database's: labels and tent cards use the same one, envelopes another.
struct Kind {
    const char* tabKey;
    const char* table;
    const char* categoryTable;
    const char* categoryColumn;
};

const Kind kKinds[] = {
    {"Labels", "LABEL_DESIGN", "LABEL_DESIGN_CATEGORY_DICT", "PRODUCT_CATEGORY_TX"},
    {"Envelopes", "ENVELOPE_DESIGN", "ENVELOPE_DESIGN_CATEGORY_DICT", "ENVELOPE_DESIGN_CATEGORY_TX"},
    {"Tent cards", "TENT_CARD_DESIGN", "TENT_CARD_DESIGN_CATEGORY_DICT", "PRODUCT_CATEGORY_TX"},
};

} // namespace

TEST_F(ProductWindowTest, AFirstOpeningShowsTheLabelSheetsWithDesignOneSelected)
{
    // The test stores no choice beforehand, so the tab and design found here are the window's own
    // defaults.
    auto window = Open();
    EXPECT_EQ(window->SelectedTabKey(), modProductKind::TabKey(ProductKind::Labels));
    EXPECT_EQ(SelectedId(*window), 1);
    EXPECT_TRUE(window->usrLabelDesign1->isVisible());
    EXPECT_FALSE(window->usrEnvelopeDesign1->isVisible());
    EXPECT_TRUE(window->cmdSelect->isEnabled());
    EXPECT_EQ(window->tabs->count(), 3);
}

TEST_F(ProductWindowTest, EachTabListsEveryDesignOfItsKindUnderItsCategory)
{
    auto window = Open();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.tabKey);
        window->SelectTab(QString::fromLatin1(kind.tabKey));
        const QString table = QString::fromLatin1(kind.table);
        const QString dict = QString::fromLatin1(kind.categoryTable);
        // The category's column names are its table's name less the last five characters, _DICT:
        // LABEL_DESIGN_CATEGORY_DICT gives LABEL_DESIGN_CATEGORY_ID and LABEL_DESIGN_CATEGORY_TX.
        // A category table named on another pattern would break this query.
        Recordset rs = gDB().Execute(QStringLiteral("SELECT d.%1_ID AS ID, c.%2_TX AS CATEGORY FROM %1 d INNER JOIN %3 c ON d.%2_ID = c.%2_ID")
                                         .arg(table, dict.left(dict.size() - 5), dict));
        std::map<long, QString> expected;
        for (; !rs.AtEnd(); rs.MoveNext())
            expected[rs.Text(QStringLiteral("ID")).toLong()] = rs.Text(QStringLiteral("CATEGORY"));
        // With no design to expect, the comparisons below would hold for an empty list as well.
        ASSERT_FALSE(expected.empty());

        std::map<long, QString> listed;
        std::set<QString> groups;
        QString currentGroup;
        for (int row = 1; row <= window->grid->Rows(); ++row) {
            // A group row carries its category in the same column as the designs below it, so the
            // last group passed tells where a design stands. State 1 is an unfolded group.
            if (window->grid->RowIsGroup(row)) {
                currentGroup = window->grid->CellText(row, QString::fromLatin1(kind.categoryColumn));
                groups.insert(currentGroup);
                EXPECT_EQ(window->grid->RowGroupState(row), 1);
                continue;
            }
            const long id = window->grid->RowItemData(row);
            listed[id] = window->grid->CellText(row, QString::fromLatin1(kind.categoryColumn));
            EXPECT_EQ(listed[id], currentGroup) << "design " << id << " stands under another category's group";
        }
        EXPECT_EQ(listed, expected);
        std::set<QString> categories;
        for (const auto& [id, category] : expected)
            categories.insert(category);
        // The expected names come from the designs, not from the category table, so a category
        // without designs must have no group row.
        EXPECT_EQ(groups, categories);
        EXPECT_EQ(window->usrEnvelopeDesign1->isVisible(), table == QStringLiteral("ENVELOPE_DESIGN"));
    }
}

TEST_F(ProductWindowTest, TheStoredTabAndDesignAreShownAgain)
{
    Store(QStringLiteral("TABKEY"), QStringLiteral("Tent cards"));
    // The design is kept per tab, under the tab's key with PRODUCT_ID joined on and nothing in
    // between.
    Store(QStringLiteral("Tent cardsPRODUCT_ID"), QStringLiteral("3"));
    auto window = Open();
    EXPECT_EQ(window->SelectedTabKey(), modProductKind::TabKey(ProductKind::TentCards));
    EXPECT_EQ(SelectedId(*window), 3);
    EXPECT_TRUE(window->usrLabelDesign1->isVisible());
    EXPECT_FALSE(window->usrEnvelopeDesign1->isVisible());
}

// The envelope preview shows the saved return address and writes nothing: not even the address
// trimmed, which only the user's Apply in the address's editor saves.
TEST_F(ProductWindowTest, TheEnvelopePreviewWritesNothingToTheSettings)
{
    Store(QStringLiteral("TABKEY"), QStringLiteral("Envelopes"));
    // The blanks and line ends around the text give a trim something to change; with a tidy
    // address a trimmed copy would look the same.
    gApp().SetReturnAddressTop(QStringLiteral(" Ann Lee \r\n"));
    gApp().SetReturnAddressBottom(QStringLiteral("\r\n1 Elm St"));
    // The store as written, less the list's own column widths, which the window keeps.
    const auto stored = [] {
        // Reads the file itself rather than asking gRegistry for known names, so an entry nobody
        // expected shows up too.
        QFile store(gRegistry().UserStorePath());
        EXPECT_TRUE(store.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(store.readAll()).split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.contains(QStringLiteral("\\frmProducts\\")); });
        return lines.join(QLatin1Char('\n')).toStdString();
    };
    // Taken after the test's own writes and before the window opens, so that a difference later on
    // can be laid to the window.
    const std::string before = stored();

    auto window = Open();
    ASSERT_TRUE(window->usrEnvelopeDesign1->isVisible());
    // Makes sure the preview was really filled with a design; an empty one would prove little
    // about what drawing it writes.
    ASSERT_GT(window->usrEnvelopeDesign1->PAGE_WIDTH(), 0);
    EXPECT_EQ(gApp().ReturnAddressTop(), " Ann Lee \r\n");
    EXPECT_EQ(gApp().ReturnAddressBottom(), "\r\n1 Elm St");
    EXPECT_EQ(stored(), before);
}

TEST_F(ProductWindowTest, AStoredDesignThatNoLongerExistsSelectsNothing)
{
    Store(QStringLiteral("LabelsPRODUCT_ID"), QStringLiteral("9999"));
    auto window = Open();
    EXPECT_EQ(window->grid->SelectedRow(), 0);
    EXPECT_FALSE(window->cmdSelect->isEnabled());
}

// Only a row selected changes what the header, the picture and the preview show: a tab whose
// stored design is not listed leaves them as they were.
TEST_F(ProductWindowTest, ATabWhoseStoredDesignIsNotListedKeepsTheDesignOnShow)
{
    for (const char* tab : {"Envelopes", "Tent cards"}) {
        SCOPED_TRACE(tab);
        Store(QString::fromLatin1(tab) + "PRODUCT_ID", QStringLiteral("9999"));
        auto window = Open();
        // No tab is stored, so the window comes up on the labels with design 1, and that is what
        // must stay on show.
        ASSERT_EQ(SelectedId(*window), 1);
        const std::string header = window->lblTopCaption->text().toStdString();
        // A picture loaded anew gets another cache key, so an equal key means the same picture is
        // still there, not one that merely looks like it.
        const qint64 picture = window->imgProduct->pixmap().cacheKey();
        const double pageWidth = window->usrLabelDesign1->PAGE_WIDTH();
        ASSERT_FALSE(header.empty());

        const int index = std::string_view(tab) == "Envelopes" ? 1 : 2;
        QTest::mouseClick(window->tabs, Qt::LeftButton, {}, window->tabs->tabRect(index).center());
        ASSERT_EQ(window->SelectedTabKey(), QString::fromLatin1(tab));
        EXPECT_EQ(window->grid->SelectedRow(), 0);
        EXPECT_FALSE(window->cmdSelect->isEnabled());
        EXPECT_EQ(window->lblTopCaption->text().toStdString(), header);
        EXPECT_EQ(window->imgProduct->pixmap().cacheKey(), picture);
        EXPECT_TRUE(window->usrLabelDesign1->isVisible());
        EXPECT_EQ(window->usrLabelDesign1->PAGE_WIDTH(), pageWidth);
        EXPECT_FALSE(window->usrEnvelopeDesign1->isVisible());

        // A design selected then is shown as ever.
        const int row = 2; // the first design under the first category
        ASSERT_FALSE(window->grid->RowIsGroup(row));
        QTest::mouseClick(window->grid->Viewport(), Qt::LeftButton, {}, QPoint(100, window->grid->RowRect(row).center().y()));
        ASSERT_EQ(window->grid->SelectedRow(), row);
        EXPECT_NE(window->lblTopCaption->text().toStdString(), header);
        EXPECT_TRUE(window->cmdSelect->isEnabled());
        EXPECT_EQ(window->usrEnvelopeDesign1->isVisible(), std::string_view(tab) == "Envelopes");
    }
}

TEST_F(ProductWindowTest, SelectingAProductStoresItAndReportsItOnce)
{
    Store(QStringLiteral("LabelsPRODUCT_ID"), QStringLiteral("4"));
    Store(QStringLiteral("Tent cardsPRODUCT_ID"), QStringLiteral("2"));
    auto window = Open();
    QSignalSpy selected(window.get(), &frmProducts::ProductSelected);
    QString tabWhenReported;
    // Reads the settings at the moment of the signal, to show that the choice is stored before it
    // is reported.
    QObject::connect(window.get(), &frmProducts::ProductSelected, [&] { tabWhenReported = Stored(QStringLiteral("TABKEY")); });

    window->SelectTab(modProductKind::TabKey(ProductKind::Envelopes));
    int last = window->grid->Rows();
    // Walks up from the last row until it meets a design, as a group row is no product to choose.
    while (last > 0 && window->grid->RowIsGroup(last))
        --last;
    const long id = window->grid->RowItemData(last);
    window->grid->SetCellSelected(last, 1, true);
    QTest::mouseClick(window->cmdSelect, Qt::LeftButton);

    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(tabWhenReported, modProductKind::TabKey(ProductKind::Envelopes));
    EXPECT_EQ(Stored(QStringLiteral("TABKEY")), modProductKind::TabKey(ProductKind::Envelopes));
    EXPECT_EQ(Stored(QStringLiteral("EnvelopesPRODUCT_ID")), QString::number(id));
    EXPECT_EQ(Stored(QStringLiteral("LabelsPRODUCT_ID")), QStringLiteral("4"));
    EXPECT_EQ(Stored(QStringLiteral("Tent cardsPRODUCT_ID")), QStringLiteral("2"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(ProductWindowTest, ClosingWithoutSelectingStoresNoChoice)
{
    auto window = Open();
    QSignalSpy selected(window.get(), &frmProducts::ProductSelected);
    window->SelectTab(modProductKind::TabKey(ProductKind::TentCards));
    window->close();
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(Stored(QStringLiteral("TABKEY")), QStringLiteral("(none)"));
}

TEST_F(ProductWindowTest, TheSplitterComesBackFromTheSettingsAndStaysInView)
{
    const QString key = modGeneral::FormRegistryKey(QStringLiteral("frmProducts"));
    struct Case {
        const char* stored;
        int expectedLeft; // pixels; -1: the window's width less 120 pixels
    };
    // Stored in twips: 2000 / 15 gives 133 pixels and 6000 / 15 gives 400. Neither 0 nor 999999,
    // which would be 66666 pixels, leaves room on both sides, and in both cases the splitter ends
    // up 120 pixels short of the window's width.
    const Case cases[] = {{"2000", 133}, {"6000", 400}, {"0", -1}, {"999999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set afresh in each pass, since the window writes its own splitter value when it closes.
        gRegistry().SaveValue(key, QStringLiteral("Splitter"), QString::fromLatin1(c.stored));
        auto window = Open();
        const int expected = c.expectedLeft < 0 ? window->width() - 120 : c.expectedLeft;
        EXPECT_EQ(window->imgSplitter->x(), expected);
        EXPECT_EQ(window->usrLabelDesign1->x(), expected + window->imgSplitter->width());
        window->close();
    }
    // Below 3300 twips the splitter is stored as half the window's width.
    gRegistry().SaveValue(key, QStringLiteral("Splitter"), QStringLiteral("2000"));
    auto window = Open();
    // Measured while the window is still open, frame included. Whole pixels are halved first and
    // turned into twips afterwards, so a width of 801 gives 400 and is stored as 6000.
    const int half = window->frameGeometry().width() / 2;
    window->close();
    EXPECT_EQ(gRegistry().GetValue(key, QStringLiteral("Splitter"), QString()), QString::number(half * 15));
}

TEST_F(ProductWindowTest, AClickOnAGroupRowsMarkFoldsItAndAClickBesideItDoesNot)
{
    auto window = Open();
    int group = 1;
    while (group <= window->grid->Rows() && !window->grid->RowIsGroup(group))
        ++group;
    // A number past the last row means no group row was found, and the clicks below would have
    // nothing to aim at.
    ASSERT_LE(group, window->grid->Rows());
    const QRect rowRect = window->grid->RowRect(group);
    // 13 pixels are 195 twips: beside the mark.
    QTest::mouseClick(window->grid->Viewport(), Qt::LeftButton, {}, QPoint(13, rowRect.center().y()));
    EXPECT_EQ(window->grid->RowGroupState(group), 1);
    // 6 pixels are 90 twips: on the mark.
    QTest::mouseClick(window->grid->Viewport(), Qt::LeftButton, {}, QPoint(6, window->grid->RowRect(group).center().y()));
    EXPECT_EQ(window->grid->RowGroupState(group), 0);
}

TEST_F(ProductWindowTest, AColumnWidthTheUserSetsIsStoredAndUsedByTheNextFill)
{
    const QString key = modGeneral::FormRegistryKey(QStringLiteral("frmProducts"));
    auto window = Open();
    auto* header = window->grid->findChild<QHeaderView*>();
    ASSERT_NE(header, nullptr);
    // Qt does not shrink a section below the header's minimum; setting that to 1 lets the width of
    // 2 through, which is then stored as 5.
    header->setMinimumSectionSize(1);
    // The grid counts columns from 1 and Qt's header counts sections from 0, hence the - 1.
    header->resizeSection(window->grid->ColumnIndex(QStringLiteral("PRODUCT_NB")) - 1, 2);
    EXPECT_EQ(gRegistry().GetValue(key, QStringLiteral("PRODUCT_NB"), QString()), QStringLiteral("5"));
    header->resizeSection(window->grid->ColumnIndex(QStringLiteral("PRODUCT_NB")) - 1, 90);
    EXPECT_EQ(gRegistry().GetValue(key, QStringLiteral("PRODUCT_NB"), QString()), QStringLiteral("90"));

    window->SelectTab(modProductKind::TabKey(ProductKind::TentCards));
    // The width is shared by the kinds: set on the labels, it holds for the tent cards too.
    EXPECT_EQ(window->grid->ColumnWidth(QStringLiteral("PRODUCT_NB")), 90);
}

namespace {

// Gives the row a design stands in, or 0 if it is not listed. Group rows are passed over so that
// their item data cannot be taken for a design's id.
int RowOf(const frmProducts& window, long id)
{
    for (int row = 1; row <= window.grid->Rows(); ++row) {
        if (!window.grid->RowIsGroup(row) && window.grid->RowItemData(row) == id)
            return row;
    }
    return 0;
}

// The menu has been dealt with by the time this returns, so the pick must already be in
// Ui().menuPicks.
void RightClick(const frmProducts& window, int row)
{
    QTest::mouseClick(window.grid->Viewport(), Qt::RightButton, {}, window.grid->RowRect(row).center());
}

QString Favorite(const QString& table, long id)
{
    return gDB().Execute(QStringLiteral("SELECT FAVORITE_FG FROM %1 WHERE %1_ID = %2").arg(table).arg(id)).Text(0);
}

} // namespace

TEST_F(ProductWindowTest, ARightClickMarksTheDesignUnderTheMouseAndAgainUnmarksIt)
{
    auto window = Open();
    ASSERT_EQ(SelectedId(*window), 1);
    // The row under the mouse, not the selected one, is the one marked.
    const int row = RowOf(*window, 4);
    Ui().menuPicks.push_back(QStringLiteral("&Mark as Favorite"));
    RightClick(*window, row);
    EXPECT_EQ(SelectedId(*window), 4);
    // Icon 23 shows the mark and -1 its absence. Grid and table are checked separately, as either
    // could change without the other.
    EXPECT_EQ(window->grid->CellIcon(row, QStringLiteral("FAV")), 23);
    EXPECT_EQ(Favorite(QStringLiteral("LABEL_DESIGN"), 4), QStringLiteral("Y"));
    EXPECT_EQ(Favorite(QStringLiteral("LABEL_DESIGN"), 1), QStringLiteral("N"));

    Ui().menuPicks.push_back(QStringLiteral("&Remove from Favorites"));
    // Uses the row number found earlier, which holds as long as marking does not move the design
    // in the list.
    RightClick(*window, row);
    EXPECT_EQ(window->grid->CellIcon(row, QStringLiteral("FAV")), -1);
    EXPECT_EQ(Favorite(QStringLiteral("LABEL_DESIGN"), 4), QStringLiteral("N"));

    // A group row has no menu.
    int group = 1;
    while (!window->grid->RowIsGroup(group))
        ++group;
    // Serves as bait: a menu, if one opened, would take this pick, so finding it still queued
    // shows that none did.
    Ui().menuPicks.push_back(QStringLiteral("&Mark as Favorite"));
    RightClick(*window, group);
    EXPECT_EQ(Ui().menuPicks.size(), 1u);
}

TEST_F(ProductWindowTest, AFavouriteMarkTheDatabaseRefusesStaysAsItWas)
{
    // RAISE(ABORT) undoes the update and hands back its text as the error, which is how the word
    // locked gets into the message. The icon must not show a mark the database has turned down.
    gDB().Execute(QStringLiteral("CREATE TRIGGER LOCKED BEFORE UPDATE ON ENVELOPE_DESIGN "
                                 "BEGIN SELECT RAISE(ABORT, 'The design is locked.'); END"));
    auto window = Open();
    window->SelectTab(modProductKind::TabKey(ProductKind::Envelopes));
    const int row = RowOf(*window, 3);
    Ui().menuPicks.push_back(QStringLiteral("&Mark as Favorite"));
    RightClick(*window, row);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown[0].prompt.contains(QStringLiteral("locked")));
    EXPECT_EQ(window->grid->CellIcon(row, QStringLiteral("FAV")), -1);
    EXPECT_EQ(Favorite(QStringLiteral("ENVELOPE_DESIGN"), 3), QStringLiteral("N"));
}

TEST_F(ProductWindowTest, TheLastDesignOfAKindIsNotDeletedAndTheUserIsToldWhy)
{
    gDB().Execute(QStringLiteral("DELETE FROM TENT_CARD_DESIGN WHERE TENT_CARD_DESIGN_ID > 1"));
    auto window = Open();
    window->SelectTab(modProductKind::TabKey(ProductKind::TentCards));
    modGrid::GridSelectItemData(*window->grid, 1);
    QTest::keyClick(window->grid->Viewport()->parentWidget(), Qt::Key_Delete);
    // A single message with no answer queued: the refusal comes in place of the question whether
    // to delete, not after it.
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown[0].prompt.startsWith(QStringLiteral("This is the only tent-card design")));
    EXPECT_EQ(Ui().shown[0].style, vb::OKOnly | vb::Exclamation);
    EXPECT_EQ(gDB().Execute(QStringLiteral("SELECT COUNT(*) FROM TENT_CARD_DESIGN")).Text(0), QStringLiteral("1"));
    EXPECT_EQ(RowOf(*window, 1), window->grid->SelectedRow());
}

TEST_F(ProductWindowTest, TheSelectedDesignsPictureIsFoundInTheSupportFolderOnly)
{
    const QString support = mFolder.Path() + QStringLiteral("/Support/");
    // The two pictures differ in size, 4 by 3 against 5 by 2, so the size on show tells which one
    // was found.
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("pictures/four_by_three.gif")), support + QStringLiteral("LABELS.GIF")));
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("pictures/five_by_two.gif")), support + QStringLiteral("2.Gif")));
    // A number that climbs out of the folder finds nothing, even where a picture lies.
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("pictures/four_by_three.gif")), mFolder.Path() + QStringLiteral("/secret.gif")));
    // Seen from the Support folder, this number leads one level up to secret.gif, which does
    // exist. That picture measures 4 by 3, so a size of 5 by 2 further down shows it was not used.
    gDB().Execute(QStringLiteral("UPDATE TENT_CARD_DESIGN SET TENT_CARD_DESIGN_NB = '../secret' WHERE TENT_CARD_DESIGN_ID = 3"));

    auto window = Open();
    EXPECT_EQ(window->imgProduct->pixmap().size(), QSize(4, 3));
    window->SelectTab(modProductKind::TabKey(ProductKind::TentCards));
    modGrid::GridSelectItemData(*window->grid, 1);
    EXPECT_EQ(window->imgProduct->pixmap().size(), QSize(5, 2));
    modGrid::GridSelectItemData(*window->grid, 3);
    EXPECT_EQ(window->imgProduct->pixmap().size(), QSize(5, 2));

    QTest::mouseClick(window->imgProduct, Qt::LeftButton);
    ASSERT_EQ(OpenedTargets().size(), 1);
    EXPECT_TRUE(OpenedTargets()[0].endsWith(QStringLiteral("/quenbrook/stationery.htm#tent_cards")));
}

TEST_F(ProductWindowTest, EverySeededDesignHasAPictureTheWindowCanShow)
{
    // The pictures the build drew for the starter catalogue, as the program finds them.
    const QDir built(QStringLiteral(QB_PROGRAM_SUPPORT));
    for (const QString& name : built.entryList({QStringLiteral("*.gif")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(built.filePath(name), mFolder.Path() + QStringLiteral("/Support/") + name));
    auto window = Open();
    for (ProductKind kind : modProductKind::kAll) {
        const QString key = modProductKind::TabKey(kind);
        window->SelectTab(key);
        for (int row = 1; row <= window->grid->Rows(); ++row) {
            if (window->grid->RowIsGroup(row))
                continue;
            const QString number = window->grid->CellText(row, QStringLiteral("PRODUCT_NB"));
            SCOPED_TRACE(key.toStdString() + " " + number.toStdString());
            // Emptied first, as a picture left over from the row before would otherwise pass for
            // this one's.
            window->imgProduct->clear();
            modGrid::GridSelectRow(*window->grid, row);
            EXPECT_FALSE(window->imgProduct->pixmap().isNull());
            // QFileInfo gives size 0 for a file that is not there, so this limit proves nothing
            // without the check above it.
            EXPECT_LE(QFileInfo(modProductPicture::PicturePath(kind, number)).size(), 4096);
        }
    }
}
