// The label sheet as the main window and the design windows use it: designs drawn to scale,
// names dropped from the names list, paging, moving and editing names.
#include "surfaces/usrLabel.h"
#include "surfaces/usrLabelDesign.h"

#include "core/Globals.h"
#include "core/clsDB.h"
#include "core/controls/usrHyperlink.h"
#include "surfaces/frmLabelEdit.h"
#include "tests/support/TestSupport.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
std::vector<NameTexts> Names(int count, const QString& prefix = "Name ")
{
    std::vector<NameTexts> names;
    for (int i = 1; i <= count; ++i)
        names.push_back({prefix + QString::number(i), QString::number(i) + " Elm St\r\nSpringfield"});
    return names;
}

class LabelSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        LoadSurfaceTexts();
        sheet.resize(600, 700);
        counts = std::make_unique<QSignalSpy>(&sheet, &usrLabelDesign::NumberOfLabels);
    }

    // The centre of a cell, in pixels on the sheet.
    QPoint CellCentre(int index) const { return sheet.Cell(index)->geometry().center(); }

    // Drops names the way the names list does: a drag carrying them lets go over the point.
    void DropNames(const std::vector<NameTexts>& names, const QPoint& at)
    {
        std::unique_ptr<QMimeData> data(NamesSelection::ToMimeData(NamesSelection(names)));
        DragAndDrop(&sheet, data.get(), at);
    }

    QStringList Keys() const
    {
        QStringList keys;
        const Collection<clsLabel> labels = sheet.Labels();
        for (int i = 1; i <= labels.Count(); ++i)
            keys << labels.Key(i);
        return keys;
    }
    int LastCount() const { return counts->isEmpty() ? -1 : counts->last().at(0).toInt(); }

    TempProgramFolder folder{true};
    usrLabelDesign sheet;
    std::unique_ptr<QSignalSpy> counts;
};
} // namespace

TEST_F(LabelSheet, ALabelDesignIsDrawnToScaleWithItsGridAlignmentAndStyle)
{
    sheet.LoadLabelDesign("1"); // 30 labels, 10 rows of 3, on a Letter page
    EXPECT_FALSE(sheet.gbTentCard);
    EXPECT_EQ(sheet.TotalLabels(), 30);
    EXPECT_EQ(sheet.CellCount(), 30);
    const auto& layout = sheet.Layout();
    EXPECT_EQ(layout.Page.top, 25 * 15);
    EXPECT_EQ(layout.Page.height, 700 * 15 - 30 * 15);      // fitted to the height
    EXPECT_NEAR(layout.Page.width / 8.5, layout.Page.height / 11.0, 15);
    EXPECT_DOUBLE_EQ(sheet.Zoom(), layout.Page.width / 8.5 / 1440);
    EXPECT_EQ(layout.Cells[0].left, layout.MarginLeftX);
    EXPECT_EQ(layout.Cells[0].top, layout.MarginTopY);
    EXPECT_EQ(layout.Cells[3].left, layout.Cells[0].left); // three to a row
    EXPECT_GT(layout.Cells[2].left, layout.Cells[1].left);
    EXPECT_EQ(sheet.CELL_VERTICAL_ALIGNMENT(), 1);
    EXPECT_EQ(sheet.CELL_HORIZONTAL_ALIGNMENT(), 0);
    EXPECT_EQ(sheet.Cell(30)->CELL_VERTICAL_ALIGNMENT, 1);
    EXPECT_EQ(sheet.StyleCaption(), "Style: Standard");
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 1");
    EXPECT_EQ(sheet.goLABEL_DESIGN.LABEL_DESIGN_NB, "5160");
}

TEST_F(LabelSheet, ATentCardSheetCentresItsCardsAndOpensItsOwnHelp)
{
    sheet.LoadTentCardDesign("2");
    EXPECT_TRUE(sheet.gbTentCard);
    EXPECT_EQ(sheet.TotalLabels(), 4);
    EXPECT_EQ(sheet.AlignmentCode(), 4);
    EXPECT_EQ(sheet.Cell(4)->CELL_HORIZONTAL_ALIGNMENT, 1);
    EXPECT_EQ(sheet.StyleCaption(), "Style: Tent Card");
    QTest::keyClick(&sheet, Qt::Key_F1);
    ASSERT_EQ(OpenedTargets().size(), 1);
    EXPECT_TRUE(OpenedTargets().first().endsWith("applying_names_to_tent_cards.htm"));
}

TEST_F(LabelSheet, DroppedNamesAreNumberedFromTheCellUnderThePointer)
{
    sheet.LoadLabelDesign("1");
    DropNames(Names(5), CellCentre(28));
    EXPECT_EQ(sheet.Cell(28)->LABEL_TOP_TX(), "Name 1");
    EXPECT_EQ(sheet.Cell(30)->LABEL_TOP_TX(), "Name 3");
    EXPECT_EQ(sheet.Cell(30)->LABEL_BOTTOM_TX(), "3 Elm St\r\nSpringfield");
    EXPECT_FALSE(sheet.Cell(27)->IsNotEmpty());
    EXPECT_EQ(Keys(), QStringList({"28 ID", "29 ID", "30 ID", "31 ID", "32 ID"}));
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 2");
    EXPECT_TRUE(sheet.PageArrow(1)->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.PageArrow(0)->isVisibleTo(&sheet));
    EXPECT_EQ(LastCount(), 5);

    // Names dropped on filled cells replace them one for one; nothing moves down.
    DropNames(Names(2, "New "), CellCentre(29));
    EXPECT_EQ(sheet.Labels().Item("29 ID").LABEL_TOP_TX, "New 1");
    EXPECT_EQ(sheet.Labels().Item("31 ID").LABEL_TOP_TX, "Name 4");
    EXPECT_EQ(LastCount(), 5);
}

TEST_F(LabelSheet, NamesArePagedThroughAndThePageTurnStartsTheNextPage)
{
    sheet.LoadLabelDesign("1");
    DropNames(Names(35), CellCentre(1));
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 2");
    QTest::mouseClick(sheet.PageArrow(1), Qt::LeftButton);
    EXPECT_EQ(sheet.PageCaption(), "Page 2 of 2");
    EXPECT_EQ(sheet.Cell(1)->LABEL_TOP_TX(), "Name 31");
    EXPECT_EQ(sheet.Cell(5)->LABEL_TOP_TX(), "Name 35");
    EXPECT_FALSE(sheet.Cell(6)->IsNotEmpty());

    // On page 2 the page-turn picture takes names from number 61 on and shows none of them.
    DropNames(Names(2, "Turn "), sheet.PageTurnPicture()->geometry().center());
    EXPECT_EQ(sheet.Labels().Item("61 ID").LABEL_TOP_TX, "Turn 1");
    EXPECT_EQ(sheet.Labels().Item("62 ID").LABEL_TOP_TX, "Turn 2");
    EXPECT_EQ(sheet.Cell(1)->LABEL_TOP_TX(), "Name 31");
    EXPECT_EQ(sheet.PageCaption(), "Page 2 of 3");
    EXPECT_EQ(LastCount(), 37);

    QTest::keyClick(&sheet, Qt::Key_Left);
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 3");
    EXPECT_EQ(sheet.Cell(1)->LABEL_TOP_TX(), "Name 1");
    QTest::keyClick(&sheet, Qt::Key_Left); // no previous page: nothing
    EXPECT_EQ(sheet.CurrentPage(), 1);
}

TEST_F(LabelSheet, ADropBesideTheCellsAndThePageTurnPlacesNothing)
{
    sheet.LoadLabelDesign("1");
    counts->clear();
    const QRect turn = sheet.PageTurnPicture()->geometry();
    const QPoint outside[] = {{2, 2}, QPoint(turn.center().x(), turn.top() - 4), QPoint(turn.center().x(), turn.bottom() + 4)};
    for (const QPoint& point : outside)
        DropNames(Names(3), point);
    EXPECT_TRUE(Keys().isEmpty());
    EXPECT_TRUE(counts->isEmpty());
}

TEST_F(LabelSheet, ADropPastTheLargestLabelNumberIsRefusedWithAMessage)
{
    sheet.LoadLabelDesign("1");
    DropNames(Names(32768), CellCentre(1));
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains("32767"));
    EXPECT_TRUE(Keys().isEmpty());
    EXPECT_FALSE(sheet.Cell(1)->IsNotEmpty());

    DropNames(Names(32766), CellCentre(2));
    EXPECT_EQ(sheet.Labels().Count(), 32766);
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 1093");

    // On the last page a name moved onto the page-turn picture would pass 32767: refused too.
    Ui().menuPicks = {"Page 1093"};
    QTest::mouseClick(sheet.PageLink()->CaptionLabel(), Qt::LeftButton);
    ASSERT_EQ(sheet.Cell(7)->LABEL_TOP_TX(), "Name 32766");
    Ui().onDrag = [&](QDrag* drag) {
        DragAndDrop(&sheet, drag->mimeData(), sheet.PageTurnPicture()->geometry().center(), Qt::MoveAction);
        return int(Qt::MoveAction);
    };
    QTest::mousePress(sheet.Cell(1), Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPoint(20, 10), sheet.Cell(1)->mapToGlobal(QPoint(20, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet.Cell(1), &move);
    ASSERT_EQ(Ui().shown.size(), 2u);
    EXPECT_TRUE(Ui().shown.back().prompt.contains("32767"));
    EXPECT_EQ(sheet.Labels().Count(), 32766);
    EXPECT_EQ(sheet.Cell(1)->LABEL_TOP_TX(), "Name 32760");
}

TEST_F(LabelSheet, BackOnPageOneTheCellsShowPageOneBeforeTheNextDrop)
{
    sheet.LoadLabelDesign("1");
    DropNames(Names(1, "First "), CellCentre(1));
    DropNames(Names(1, "Second "), sheet.PageTurnPicture()->geometry().center());
    QTest::keyClick(&sheet, Qt::Key_Right);
    ASSERT_EQ(sheet.Cell(1)->LABEL_TOP_TX(), "Second 1");

    // The only name of page 2 is edited away: everything fits on page 1 again.
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* editor = qobject_cast<frmLabelEdit*>(dialog);
        editor->txtLABEL_TOP_TX->clear();
        editor->txtLABEL_BOTTOM_TX->clear();
        QTest::mouseClick(editor->cmdApply, Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    QTest::mouseDClick(sheet.Cell(1), Qt::LeftButton);
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 1");
    EXPECT_EQ(sheet.Cell(1)->LABEL_TOP_TX(), "First 1");
    EXPECT_EQ(LastCount(), 1);

    DropNames(Names(1, "Third "), CellCentre(2));
    EXPECT_EQ(Keys(), QStringList({"1 ID", "2 ID"}));
    EXPECT_EQ(sheet.Labels().Item("1 ID").LABEL_TOP_TX, "First 1");
}

TEST_F(LabelSheet, AFilledCellDraggedOntoAnotherMovesItsName)
{
    sheet.LoadLabelDesign("1");
    DropNames(Names(2), CellCentre(1));
    usrLabel* first = sheet.Cell(1);
    const QPoint press(10, 10);

    // Two pixels do not start a drag; an empty cell never does.
    int drags = 0;
    Ui().onDrag = [&](QDrag* drag) {
        ++drags;
        DragAndDrop(&sheet, drag->mimeData(), CellCentre(5), Qt::MoveAction);
        return int(Qt::MoveAction);
    };
    QTest::mousePress(first, Qt::LeftButton, {}, press);
    QMouseEvent small(QEvent::MouseMove, press + QPoint(2, 2), first->mapToGlobal(press + QPoint(2, 2)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(first, &small);
    EXPECT_EQ(drags, 0);
    QTest::mousePress(sheet.Cell(9), Qt::LeftButton, {}, press);
    QMouseEvent emptyMove(QEvent::MouseMove, press + QPoint(8, 0), sheet.Cell(9)->mapToGlobal(press + QPoint(8, 0)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet.Cell(9), &emptyMove);
    EXPECT_EQ(drags, 0);

    QTest::mousePress(first, Qt::LeftButton, {}, press);
    QMouseEvent far(QEvent::MouseMove, press + QPoint(3, 0), first->mapToGlobal(press + QPoint(3, 0)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(first, &far);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(Keys(), QStringList({"2 ID", "5 ID"}));
    EXPECT_EQ(sheet.Cell(5)->LABEL_TOP_TX(), "Name 1");
    EXPECT_FALSE(sheet.Cell(1)->IsNotEmpty());
}

TEST_F(LabelSheet, DoubleClickingACellEditsItsName)
{
    sheet.LoadLabelDesign("1");
    QString opened;
    Ui().dialogs.push_back([&](QDialog* dialog) {
        auto* editor = qobject_cast<frmLabelEdit*>(dialog);
        opened = editor->txtLABEL_TOP_TX->toPlainText() + "|" + editor->txtLABEL_BOTTOM_TX->toPlainText();
        editor->txtLABEL_TOP_TX->setPlainText("Ann Lee");
        editor->txtLABEL_BOTTOM_TX->setPlainText("1 Elm St\nSpringfield");
        QTest::mouseClick(editor->cmdApply, Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    QTest::mouseDClick(sheet.Cell(4), Qt::LeftButton);
    EXPECT_EQ(opened, "|");
    EXPECT_EQ(sheet.Labels().Item("4 ID").LABEL_BOTTOM_TX, "1 Elm St\r\nSpringfield");
    EXPECT_EQ(sheet.Cell(4)->LABEL_TOP_TX(), "Ann Lee");
    EXPECT_EQ(LastCount(), 1);
}

TEST_F(LabelSheet, RemovingAllLabelsReturnsToOneEmptyPage)
{
    sheet.LoadLabelDesign("1");
    DropNames(Names(40), CellCentre(1));
    sheet.RemoveAllLabels();
    EXPECT_TRUE(Keys().isEmpty());
    EXPECT_FALSE(sheet.Cell(1)->IsNotEmpty());
    EXPECT_EQ(sheet.PageCaption(), "Page 1 of 1");
    EXPECT_FALSE(sheet.PageArrow(0)->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.PageArrow(1)->isVisibleTo(&sheet));
    EXPECT_EQ(LastCount(), 0);
}

TEST_F(LabelSheet, AFontSizeThatIsNoNumberNeverStopsTheSheetDrawing)
{
    gDB().Execute("UPDATE FONT_STYLE SET FONT1_SIZE = 'large' WHERE FONT_STYLE_ID = 1");
    ASSERT_NO_THROW(sheet.LoadLabelDesign("1"));
    DropNames(Names(30), CellCentre(1));
    const clsTextLines& lines = sheet.Cell(30)->Lines();
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_DOUBLE_EQ(lines.Line(2).font.pointSizeF(), 9 * sheet.Zoom());
    EXPECT_GT(lines.Line(1).top, 0); // placed, vertically centred
    EXPECT_EQ(lines.Line(2).top, lines.Line(1).top + lines.Height(1));
}

TEST_F(LabelSheet, EachColumnsLabelsWrapAtTheWidthTheReaderGivesThemInTheirRow)
{
    // Design 1's row is three labels of 3,780 twips with gaps of 180 between them; LibreOffice 7.4
    // lays the middle one out a twip narrower, and in Elegant, aligned top left or bottom right
    // (90 twips inset on one side), prints this name there on three rows, beside two.
    const QString name = QString::fromUtf8("Fam\u00edlia Magalh\u00e3es Guimar\u00e3es Bittencourt Nogueira");
    const QStringList twoRows = {QString::fromUtf8("Fam\u00edlia Magalh\u00e3es Guimar\u00e3es"), "Bittencourt Nogueira"};
    const QStringList threeRows = {QString::fromUtf8("Fam\u00edlia Magalh\u00e3es"),
                                   QString::fromUtf8("Guimar\u00e3es Bittencourt"), "Nogueira"};
    for (const char* alignment : {"0", "8"}) {
        SCOPED_TRACE(alignment);
        gDB().Execute(QStringLiteral("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = 4, LABEL_ALIGNMENT_ID = %1 WHERE LABEL_DESIGN_ID = 1")
                          .arg(alignment));
        sheet.LoadLabelDesign("1");
        DropNames({{name, ""}, {name, ""}, {name, ""}}, CellCentre(4));
        EXPECT_EQ(sheet.Cell(4)->Lines().Line(1).rows, twoRows);
        EXPECT_EQ(sheet.Cell(5)->Lines().Line(1).rows, threeRows);
        EXPECT_EQ(sheet.Cell(6)->Lines().Line(1).rows, twoRows);
    }
}

TEST_F(LabelSheet, APreviewTakesItsMeasuresWithOneLayoutAtTheEnd)
{
    sheet.SetShowPages(false);
    sheet.SetRedraw(false);
    sheet.SetPAGE_WIDTH(8.5);
    sheet.SetPAGE_HEIGHT(11);
    sheet.SetMARGIN_TOP(0.5);
    sheet.SetMARGIN_BOTTOM(0.5);
    sheet.SetMARGIN_LEFT(0.25);
    sheet.SetMARGIN_RIGHT(0.25);
    sheet.SetROWS(4);
    sheet.SetCOLUMNS(2);
    sheet.SetROW_HEIGHT(2.5);
    sheet.SetCOLUMN_WIDTH(4);
    EXPECT_EQ(sheet.CellCount(), 1);
    EXPECT_EQ(sheet.Layout().Page.width, 0);
    sheet.SetRedraw(true);
    EXPECT_EQ(sheet.CellCount(), 8);
    EXPECT_EQ(sheet.Layout().Page.top, 5 * 15);
    EXPECT_EQ(sheet.Layout().Cells[0].top, sheet.Layout().MarginTopY);

    // Active now: a new column count renews the cells, a new top margin moves only its line.
    sheet.SetCOLUMNS(1);
    EXPECT_EQ(sheet.CellCount(), 4);
    const int cellTop = sheet.Layout().Cells[0].top;
    sheet.SetMARGIN_TOP(1);
    EXPECT_GT(sheet.Layout().MarginTopY, cellTop);
    EXPECT_EQ(sheet.Layout().Cells[0].top, cellTop);
    sheet.RedrawOnMarginChange = true;
    sheet.SetMARGIN_TOP(1.25);
    EXPECT_EQ(sheet.Layout().Cells[0].top, sheet.Layout().MarginTopY);

    sheet.ArrowsPosition(4);
    sheet.ArrowsVisible(true);
    EXPECT_EQ(sheet.MarginArrow('t')->x(), sheet.Layout().MarginLeftX / 15 - 2);
    EXPECT_TRUE(sheet.MarginArrow('t')->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.MarginArrow('l')->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.msfRTFColor(255), "\\red255\\green0\\blue0;");
}

TEST_F(LabelSheet, ThePageLinkOffersEveryPageOnceThereAreTwo)
{
    sheet.LoadLabelDesign("1");
    Ui().menuPicks = {"Page 1"};
    QTest::mouseClick(sheet.PageLink()->CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(Ui().menuPicks.size(), 1u); // one page: no menu

    DropNames(Names(65), CellCentre(1));
    Ui().menuPicks = {"Page 3"};
    QTest::mouseClick(sheet.PageLink()->CaptionLabel(), Qt::LeftButton);
    EXPECT_TRUE(Ui().menuPicks.empty());
    EXPECT_EQ(sheet.PageCaption(), "Page 3 of 3");
    EXPECT_EQ(sheet.Cell(5)->LABEL_TOP_TX(), "Name 65");
}

TEST_F(LabelSheet, ResizingLaysTheSheetOutAgainOnceTheResizesStop)
{
    sheet.show(); // a hidden widget hears of its resizes only when shown
    sheet.LoadLabelDesign("1");
    DropNames(Names(2), CellCentre(1));
    const int before = sheet.Layout().Page.width;
    sheet.resize(300, 700);
    sheet.resize(400, 700);
    EXPECT_EQ(sheet.Layout().Page.width, before);
    // The layout comes a tenth of a second after the last resize; a busy machine may take longer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.Layout().Page.width != before; }, kHangBackstopMs));
    EXPECT_EQ(sheet.Layout().Page.width, (400 - 10) * 15);
    EXPECT_EQ(sheet.Cell(1)->TwipsGeometry().left, sheet.Layout().MarginLeftX);
    EXPECT_EQ(sheet.Cell(2)->LABEL_TOP_TX(), "Name 2");
    EXPECT_EQ(sheet.PageLink()->geometry().right() + 1 + 5 + sheet.PageArrow(1)->width() + 3, 400);
}

TEST_F(LabelSheet, TheEditorOpensBesideItsCellInsideTheScreen)
{
    sheet.LoadLabelDesign("1");
    sheet.show();
    const QRect screen = sheet.screen()->geometry();
    QPoint opened;
    QSize size;
    const auto record = [&](QDialog* dialog) {
        opened = dialog->pos();
        size = dialog->size();
        return int(QDialog::Rejected);
    };

    sheet.move(0, 0);
    Ui().dialogs.push_back(record);
    QTest::mouseDClick(sheet.Cell(1), Qt::LeftButton);
    EXPECT_EQ(opened, sheet.Cell(1)->mapToGlobal(QPoint(0, 0)));

    // Near the right edge it stays 10 pixels inside; near the bottom it is centred down the screen.
    sheet.move(screen.width() - 200, screen.height() - 100);
    Ui().dialogs.push_back(record);
    QTest::mouseDClick(sheet.Cell(1), Qt::LeftButton);
    EXPECT_EQ(opened.x(), screen.width() - size.width() - 10);
    EXPECT_NEAR(opened.y(), (screen.height() - size.height()) / 2.0, 1);
    EXPECT_TRUE(Keys().isEmpty()); // cancelled: nothing stored
}

// A sheet too narrow for the Style link beside the page links (a narrow pane at a large desktop
// scale) breaks the link onto more lines instead of cutting the style's name: its bar grows for
// them and the page starts below the bar, until a wider sheet gives the bar its one line back.
TEST_F(LabelSheet, ANarrowSheetShowsTheWholeStyleNameOnMoreLinesAndThePageBelowThem)
{
    gDB().Execute("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = 6 WHERE LABEL_DESIGN_ID = 1");
    sheet.LoadLabelDesign("1");
    sheet.show();
    const usrHyperlink* style = sheet.StyleLink();
    const QWidget* bar = style->parentWidget();
    const int designedBar = bar->height();
    ASSERT_EQ(sheet.StyleCaption(), "Style: Envelope Address");
    const auto pageTop = [this] { return modSurfaceGeometry::ToPixels(sheet.Layout().Page).top(); };
    const int designedPageTop = pageTop();

    sheet.resize(190, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->height() > designedBar && pageTop() >= bar->height(); }, kHangBackstopMs));
    EXPECT_FALSE(style->IsCut());
    EXPECT_EQ(style->CaptionLabel()->text().replace('\n', ' '), "Style: Envelope Address");
    EXPECT_LE(style->x() + style->width(), sheet.PageLink()->x());
    EXPECT_LE(style->y() + style->height(), bar->height());
    EXPECT_LE(sheet.PageLink()->y() + sheet.PageLink()->height(), designedBar);

    sheet.resize(600, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageTop() == designedPageTop; }, kHangBackstopMs));
    EXPECT_EQ(bar->height(), designedBar);
    EXPECT_EQ(style->CaptionLabel()->text(), "Style: Envelope Address");
}
