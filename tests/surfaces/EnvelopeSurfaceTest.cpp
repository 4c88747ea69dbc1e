// The envelope surface: an envelope drawn to scale with its two addresses, names dropped as
// envelopes, paging, and the passive preview of the design windows.
#include "surfaces/usrEnvelopeDesign.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/usrHyperlink.h"
#include "core/modColor.h"
#include "core/modNumber.h"
#include "surfaces/frmLabelEdit.h"
#include "tests/support/TestSupport.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Numbering starts at 1, so entry i reads "Name i" over "i Elm St". The prefix changes only the
// top line: batches dropped with different prefixes share their street lines, and tests tell them
// apart by the top text.
std::vector<NameTexts> Names(int count, const QString& prefix = "Name ")
{
    std::vector<NameTexts> names;
    for (int i = 1; i <= count; ++i)
        names.push_back({prefix + QString::number(i), QString::number(i) + " Elm St"});
    return names;
}

// Each test gets its own program folder, surface and record of envelope counts. Tests call Load()
// themselves, because the preview tests set the surface up without it. The members' order matters:
// the folder comes first, so its database is there before the surface is built and until after it
// is destroyed, and the spy goes before the surface it watches.
class EnvelopeSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests state places in twips and send mouse events in pixels. At a fixed 15 twips a
        // pixel, neither depends on the screen the tests run on.
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        LoadSurfaceTexts();
        // 283 by 235 pixels, both without remainder, so the surface is exactly 4,245 twips wide,
        // the width a centred line is later expected to span.
        surface.resize(4245 / 15, 3525 / 15);
        // The spy hears only what is emitted from here on, so it has to exist before a test calls
        // Load().
        counts = std::make_unique<QSignalSpy>(&surface, &usrEnvelopeDesign::NumberOfEnvelopes);
    }
    void Load()
    {
        surface.RemoveAllEnvelopes();
        surface.LoadDesign("1"); // #10: 9.5 x 4.125 in, the To address 4 in across and 2 down
    }
    void DropNames(const std::vector<NameTexts>& names, const QPoint& at)
    {
        // The data stays owned here. DragAndDrop gets a bare pointer, which holds until the drop
        // has been handled.
        std::unique_ptr<QMimeData> data(NamesSelection::ToMimeData(NamesSelection(names)));
        DragAndDrop(&surface, data.get(), at);
    }
    // Pixel (141, 117) is 2,115 by 1,755 twips, inside the loaded design's envelope, which spans
    // 75 to 4,170 across and 375 to 2,160 down.
    QPoint OnTheEnvelope() const { return {surface.width() / 2, surface.height() / 2}; }
    QPoint OnThePageTurn() const { return surface.PageTurnPicture()->geometry().center(); }
    QStringList TopTexts() const
    {
        QStringList texts;
        const Collection<clsEnvelope> envelopes = surface.Envelopes();
        // Envelopes are read by key, "1 ID", "2 ID" and so on, not by position. The result is in
        // page order only while the keys run without a gap from 1 to the count.
        for (int i = 1; i <= envelopes.Count(); ++i)
            texts << envelopes.Item(QString::number(i) + " ID").TO_ADDRESS_TOP_TX;
        return texts;
    }
    // -1 means that no count was announced at all, which no real count can be mistaken for.
    int LastCount() const { return counts->isEmpty() ? -1 : counts->last().at(0).toInt(); }

    TempProgramFolder folder{true};
    usrEnvelopeDesign surface;
    std::unique_ptr<QSignalSpy> counts;
};
} // namespace

TEST_F(EnvelopeSurface, AnEnvelopeIsDrawnToScaleWithItsAddressesAtTheirPlaces)
{
    // The envelope keeps 75 twips free on both sides: 4,245 - 150 = 4,095 for 9.5 in, about 431
    // twips an inch. Places fall on whole pixels, multiples of 15: the height, 4.125 x 431 =
    // 1,778, becomes 1,785, and the To address lies at 75 + 4 x 431 = 1,799, so 1,800, across and
    // 375 + 2 x 431 = 1,237, so 1,230, down.
    Load();
    surface.SetMARGIN_TOP(0.5);
    surface.SetMARGIN_LEFT(0.5);
    surface.SetMARGIN_RIGHT(0.5);
    surface.SetTO_ADDRESS_TX("Ann Lee", "1 Elm St\r\nSpringfield");
    const clsEnvelopeLayout& layout = surface.Layout();
    EXPECT_EQ(layout.Page, (modSurfaceGeometry::TwipsRect{75, 375, 4095, 1785}));
    EXPECT_EQ(layout.MarginTopY, 585);
    EXPECT_EQ(layout.MarginLeftX, 285);
    EXPECT_EQ(layout.MarginRightX, 3945);
    EXPECT_EQ(layout.From.left, 300);
    EXPECT_EQ(layout.From.top, 600);
    // This refers to the surface's own lines, so the checks after the change of alignment read the
    // new layout through it.
    const clsTextLines& to = surface.ToLines();
    ASSERT_EQ(to.Count(), 3);
    EXPECT_EQ(to.Line(1).left, 1800);
    EXPECT_EQ(to.Line(1).top, 1230);
    EXPECT_EQ(to.Line(2).top, 1230 + to.Height(1)); // the style has no spacing
    EXPECT_TRUE(to.Line(1).font.bold());
    EXPECT_DOUBLE_EQ(to.Line(1).font.pointSizeF(), 12 * surface.Layout().Zoom());
    EXPECT_EQ(layout.Stamp.Right(), layout.MarginRightX);
    EXPECT_EQ(layout.Stamp.top, layout.MarginTopY + 15);
    EXPECT_EQ(surface.StyleCaption(), "Style: Standard, Envelope Address");
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "Ann Lee\r\n1 Elm St\r\nSpringfield");

    // Centred: every To line spans the surface, its first line still at the anchor's top.
    surface.goENVELOPE_DESIGN.ALIGNMENT_ID = "4";
    // The alignment was written straight into the design. Setting the position to the 2 in it
    // already has makes the surface lay its lines out again without moving the anchor, so the top
    // stays 1,230.
    surface.SetADDRESS_POSITION_Y(2);
    EXPECT_EQ(to.Line(2).left, 0);
    EXPECT_EQ(to.Width(2), 4245);
    EXPECT_EQ(to.Line(2).alignment, Qt::AlignHCenter);
    EXPECT_EQ(to.Line(1).top, 1230);
}

TEST_F(EnvelopeSurface, AnAddressImportedWithLineSeparatorsShowsEachOfItsLines)
{
    Load();
    // U+2028 and U+2029 each start a new line, as CR LF does. The tag tells which part a line came
    // from, 1 for the top text and 2 for the bottom, so both halves of a split name keep tag 1.
    surface.SetTO_ADDRESS_TX(QString::fromUtf8("Eva\u2028und Jan Berg"), QString::fromUtf8("1 Rue de la Paix\u202975002 Paris"));
    const clsTextLines& to = surface.ToLines();
    QStringList lines;
    for (int i = 1; i <= to.Count(); ++i)
        lines << QString::number(to.Line(i).tag) + ": " + to.Line(i).text;
    EXPECT_EQ(lines, QStringList({"1: Eva", "1: und Jan Berg", "2: 1 Rue de la Paix", "2: 75002 Paris"}));
}

TEST_F(EnvelopeSurface, TheReturnAddressShowsItsPlaceholderOrItsLinesAndIsSaved)
{
    Load();
    // Blanks and line breaks alone count as no address: the placeholder shows, but the saved text
    // is empty, not the placeholder's.
    surface.SetRETURN_ADDRESS_TX(" \r\n", "");
    EXPECT_EQ(surface.ReturnLines().Count(), 1);
    EXPECT_EQ(surface.ReturnLines().Line(1).text, "Double-click to enter your return address");
    EXPECT_EQ(surface.ReturnLines().Line(1).color, modColor::ToQColor(0x80000011L));
    EXPECT_EQ(gApp().ReturnAddressTop(), "");

    // The blank after A and the last line break are dropped both on the surface and in what is
    // saved, so three lines remain and no empty fourth.
    surface.SetRETURN_ADDRESS_TX("A ", "B\r\nC\r\n");
    const clsTextLines& lines = surface.ReturnLines();
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Line(2).tag, 2);
    EXPECT_EQ(lines.Line(3).text, "C");
    EXPECT_EQ(lines.Line(3).top, lines.Line(2).top + lines.Height(2));
    EXPECT_EQ(gApp().ReturnAddressTop(), "A");
    EXPECT_EQ(gApp().ReturnAddressBottom(), "B\r\nC");

    surface.SetRETURN_ADDRESS_TX("", "B");
    EXPECT_EQ(surface.ReturnLines().Line(1).text, "");
    EXPECT_EQ(surface.ReturnLines().Line(2).text, "B");
}

TEST_F(EnvelopeSurface, AnEmptySurfaceCountsOneEnvelopeForTheReturnAddressAlone)
{
    Load();
    EXPECT_TRUE(surface.Envelopes().IsEmpty());
    // The announced count is not the collection's size: with no names there is still one envelope,
    // carrying the return address. The first name dropped takes its place, so the count stays 1.
    EXPECT_EQ(LastCount(), 1);
    EXPECT_EQ(surface.PageCaption(), "Envelope 1 of 1");
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "");
    EXPECT_EQ(surface.ToLines().Line(1).text, "Drag names here");
    // The fixture never shows the surface itself, so isVisibleTo asks whether the picture would
    // appear if the surface did.
    EXPECT_FALSE(surface.PageTurnPicture()->isVisibleTo(&surface));

    DropNames(Names(1), OnTheEnvelope());
    EXPECT_EQ(LastCount(), 1);
    EXPECT_EQ(surface.PageCaption(), "Envelope 1 of 1");
    EXPECT_TRUE(surface.PageTurnPicture()->isVisibleTo(&surface));
}

TEST_F(EnvelopeSurface, ASwitchOfLanguageReCaptionsTheStyleAndPageLinksAtOnce)
{
    Load();
    DropNames(Names(2), OnTheEnvelope());
    ASSERT_EQ(surface.StyleCaption(), "Style: Standard, Envelope Address");
    // The order counts: the new language's texts must be loaded before gxStrings() sets the
    // captions from them. The style's own name, "Standard, Envelope Address", is not translated.
    gApp().SetLang("2");
    gLangText().LoadLanguage("2");
    surface.gxStrings();
    EXPECT_EQ(surface.StyleCaption(), "Schriftstil: Standard, Envelope Address");
    EXPECT_EQ(surface.PageCaption(), "Umschlag 1 von 2");
}

TEST_F(EnvelopeSurface, NamesDroppedOnTheEnvelopeReplaceFromThePageShownOn)
{
    Load();
    DropNames(Names(5), OnTheEnvelope());
    QTest::keyClick(&surface, Qt::Key_Right);
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "Name 2\r\n2 Elm St");
    DropNames(Names(3, "New "), OnTheEnvelope());
    // The three names overwrite pages 2 to 4. Pages 1 and 5 keep theirs, so the count stays 5, and
    // the page shown is the first one replaced.
    EXPECT_EQ(TopTexts(), QStringList({"Name 1", "New 1", "New 2", "New 3", "Name 5"}));
    EXPECT_EQ(surface.CurrentPage(), 2);
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "New 1\r\n1 Elm St");
    EXPECT_EQ(LastCount(), 5);

    QTest::keyClick(&surface, Qt::Key_Right);
    QTest::keyClick(&surface, Qt::Key_Right);
    // The two key presses lead from page 2 to page 4. Three names from there replace pages 4 and
    // 5, and the third is added as page 6.
    DropNames(Names(3, "Late "), OnTheEnvelope());
    EXPECT_EQ(TopTexts(), QStringList({"Name 1", "New 1", "New 2", "Late 1", "Late 2", "Late 3"}));
    EXPECT_EQ(surface.PageCaption(), "Envelope 4 of 6");
}

TEST_F(EnvelopeSurface, NamesDroppedOnThePageTurnComeAfterTheLast)
{
    Load();
    DropNames(Names(5), OnTheEnvelope());
    DropNames(Names(3, "More "), OnThePageTurn());
    // The first five stay as they were. The surface turns to the first name added, page 6 of 8,
    // and the arrow then leads on to page 7, "More 2".
    EXPECT_EQ(TopTexts().mid(5), QStringList({"More 1", "More 2", "More 3"}));
    EXPECT_EQ(surface.PageCaption(), "Envelope 6 of 8");
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "More 1\r\n1 Elm St");
    EXPECT_TRUE(surface.PageArrow(0)->isVisibleTo(&surface));
    EXPECT_TRUE(surface.PageArrow(1)->isVisibleTo(&surface));
    QTest::mouseClick(surface.PageArrow(1), Qt::LeftButton);
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "More 2\r\n2 Elm St");
    EXPECT_EQ(LastCount(), 8);
}

TEST_F(EnvelopeSurface, ADropPastTheLargestEnvelopeNumberIsRefusedWithAMessage)
{
    Load();
    // One name more than 32,767. The drop is refused as a whole: no envelope is made from the
    // names that would have fitted.
    DropNames(Names(32768), OnTheEnvelope());
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains("32767"));
    EXPECT_TRUE(surface.Envelopes().IsEmpty());
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "");
}

TEST_F(EnvelopeSurface, EditingTheToAddressStoresItOnThePageShown)
{
    Load();
    DropNames(Names(3), OnTheEnvelope());
    QTest::keyClick(&surface, Qt::Key_Down);
    // The script must wait in the queue before the double-click, since the dialog runs inside the
    // handling of that click.
    Ui().dialogs.push_back([](QDialog* dialog) {
        auto* editor = qobject_cast<frmLabelEdit*>(dialog);
        EXPECT_EQ(editor->txtLABEL_TOP_TX->toPlainText(), "Name 2");
        editor->txtLABEL_TOP_TX->setPlainText("Ann Lee");
        QTest::mouseClick(editor->cmdApply, Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    const TextLine& line = surface.ToLines().Line(1);
    // Line places are in twips and the click is in pixels. Two pixels more each way put it inside
    // the line rather than on its edge.
    QTest::mouseDClick(&surface, Qt::LeftButton, {}, QPoint(line.left / 15 + 2, line.top / 15 + 2));
    EXPECT_EQ(TopTexts(), QStringList({"Name 1", "Ann Lee", "Name 3"}));
    EXPECT_EQ(surface.CurrentPage(), 2);
}

TEST_F(EnvelopeSurface, APreviewShowsPlaceholdersAndTheStampWithoutAPageBar)
{
    surface.SetShowPages(false);
    // With redraw off the setters only store their values, so the page still has no width after
    // all of them. Switching it on again lays the envelope out once, from the complete design.
    surface.SetRedraw(false);
    surface.SetPAGE_WIDTH(9.5);
    surface.SetPAGE_HEIGHT(4.125);
    surface.SetMARGIN_TOP(0.5);
    surface.SetMARGIN_BOTTOM(0.5);
    surface.SetMARGIN_LEFT(0.5);
    surface.SetMARGIN_RIGHT(0.5);
    surface.SetADDRESS_POSITION_X(4);
    surface.SetADDRESS_POSITION_Y(2);
    EXPECT_EQ(surface.Layout().Page.width, 0);
    surface.SetRedraw(true);
    const clsEnvelopeLayout& layout = surface.Layout();
    // 75 instead of the 375 of a surface with pages: the envelope moves up into the room of the
    // page bar.
    EXPECT_EQ(layout.Page.top, 75);
    EXPECT_TRUE(surface.Placeholder('f')->isVisibleTo(&surface));
    EXPECT_TRUE(surface.Placeholder('t')->isVisibleTo(&surface));
    EXPECT_TRUE(surface.Placeholder('s')->isVisibleTo(&surface));
    EXPECT_EQ(surface.Placeholder('t')->geometry().topLeft(), QPoint(layout.To.left / 15, layout.To.top / 15));
    EXPECT_EQ(layout.To.width, modNumber::RoundInt(1.5 * layout.ScreenScale));
    EXPECT_FALSE(surface.PageArrow(1)->parentWidget()->isVisibleTo(&surface));
}

// The placeholder pictures stand for the whole addresses: a design shown in the preview, as the
// product window shows it, draws no line of the saved return address (nor "Drag a name here")
// under or beside them.
TEST_F(EnvelopeSurface, APreviewDrawsNoAddressTextUnderOrBesideItsPlaceholders)
{
    // The throw-away program folder needs the pictures before the design is drawn. QFile::copy
    // returns false rather than overwrite a file, so a picture already there would stop the test.
    for (const char* picture : {"FromAddress.png", "ToAddress.png", "stamp.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QB_PROGRAM_SUPPORT "/") + picture, gApp().SupportPath() + picture));
    surface.SetShowPages(false);
    // The address is changed in the application's settings, not on the surface, so the design is
    // loaded afterwards for the surface to take it up.
    const auto shown = [&](const QString& top, const QString& bottom) {
        gApp().SetReturnAddressTop(top);
        gApp().SetReturnAddressBottom(bottom);
        surface.LoadDesign("1");
        return surface.grab().toImage();
    };
    const QImage withAddress = shown("Ann Lee", "1701 Elm Street\r\nSpringfield, IL 62701");
    // The surface does hold the address's three lines. Without this check, equal pictures could
    // merely mean that the address never reached it.
    ASSERT_EQ(surface.ReturnLines().Count(), 3);
    const QImage withoutAddress = shown("", "");
    EXPECT_TRUE(withAddress == withoutAddress);

    // The return-address placeholder is drawn, at the address's place.
    const QRect from = surface.Placeholder('f')->geometry();
    // A point just outside the placeholder, 4 pixels to the right and 3 up, gives the bare
    // envelope's colour. Two equal pictures could both lack the placeholder, so more than half of
    // its middle row must differ from that colour.
    const QColor page = withAddress.pixelColor(from.right() + 4, from.top() - 3);
    int drawn = 0;
    for (int x = from.left(); x <= from.right(); ++x)
        drawn += withAddress.pixelColor(x, from.center().y()) != page;
    EXPECT_GT(drawn, from.width() / 2);
}

TEST_F(EnvelopeSurface, ThePageLinkListsTheEnvelopesTwentyToAColumn)
{
    Load();
    DropNames(Names(1), OnTheEnvelope());
    Ui().menuPicks = {"Envelope 1"};
    QTest::mouseClick(surface.PageLink()->CaptionLabel(), Qt::LeftButton);
    // A menu would have taken the pick from the queue.
    EXPECT_EQ(Ui().menuPicks.size(), 1u); // one envelope: no menu

    // The drop starts on page 1 and replaces its name, so there are 45 envelopes, not 46.
    DropNames(Names(45), OnTheEnvelope());
    Ui().menuPicks = {"Envelope 41"};
    QTest::mouseClick(surface.PageLink()->CaptionLabel(), Qt::LeftButton);
    EXPECT_TRUE(Ui().menuPicks.empty());
    EXPECT_EQ(surface.PageCaption(), "Envelope 41 of 45");
    EXPECT_EQ(surface.TO_ADDRESS_TX(), "Name 41\r\n41 Elm St");
}

TEST_F(EnvelopeSurface, TheToAddressWrapsAtTheWidthTheReaderGivesItBesideTheRoomToItsLeft)
{
    // An envelope 8.1438 in wide with its To address 3.025 in across: the row is the room to the
    // left, 3,996 twips, and the address, 7,011 twips to the row's end at 11,007. LibreOffice 7.4
    // lays the address out 7,012 twips wide, and prints this name, which it breaks in a cell of
    // 7,011 twips, on one row there (Envelope Address, Arial 12 bold).
    gDB().Execute("UPDATE ENVELOPE_DESIGN SET PAPER_WIDTH_NB = '8.1438', ADDRESS_POSITION_X = '3.025' WHERE ENVELOPE_DESIGN_ID = 1");
    // The design is read here, so the new measures had to be in the database first. In twips the
    // width is 11,727 and the address starts at 4,356.
    Load();
    const QString name = "Ashby Alexandra Ashby Kingsley Bartholomew Elizabeth Zed";
    surface.SetTO_ADDRESS_TX(name, "1 Elm St");
    ASSERT_TRUE(surface.ToLines().Line(1).font.bold());
    // Rows are filled only for a line that wraps. An empty list means the name stands on one row.
    EXPECT_TRUE(surface.ToLines().Line(1).rows.isEmpty()) << surface.ToLines().Line(1).rows.join(" / ").toStdString();
}

TEST_F(EnvelopeSurface, AddressesShowWrappedAndCutAsTheirPrintedCellsHoldThem)
{
    Load();
    QStringList many;
    for (int i = 2; i <= 30; ++i)
        many << "Line " + QString::number(i);
    const QString longLine = QString("Avenue ").repeated(40).trimmed();
    surface.SetTO_ADDRESS_TX("Ann Lee", longLine + "\r\n" + many.join("\r\n"));
    surface.SetRETURN_ADDRESS_TX("Bob Ray", many.join("\r\n"));

    for (const clsTextLines* lines : {&surface.ToLines(), &surface.ReturnLines()}) {
        // The printed cell ends above the envelope's bottom edge or at the To address: the last
        // lines drop, the first show, and nothing shown starts below the cell.
        EXPECT_TRUE(lines->Line(1).visible);
        EXPECT_FALSE(lines->Line(lines->Count()).visible);
        int shown = 0;
        for (int i = 1; i <= lines->Count(); ++i)
            shown += lines->Line(i).visible ? 1 : 0;
        EXPECT_GE(shown, 4);
        for (int i = 2; i <= shown; ++i)
            EXPECT_TRUE(lines->Line(i).visible) << i;
    }
    // The long line breaks at its spaces within the cell's width, as the page breaks it.
    const QStringList rows = surface.ToLines().Line(2).rows;
    EXPECT_GT(rows.size(), 1);
    // The blank at each break belongs to neither row, so joining the rows with blanks gives the
    // text back only if no word was split or lost.
    EXPECT_EQ(rows.join(' '), longLine);
}
