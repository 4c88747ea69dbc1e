#include "core/controls/clsColor.h"
#include "core/controls/usrColor.h"
#include "core/controls/usrHint.h"
#include "core/controls/usrHyperlink.h"
#include "core/controls/usrSearch.h"
#include "core/modColor.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor CaptionColour(const usrHyperlink& link)
{
    return link.CaptionLabel()->palette().color(QPalette::WindowText);
}

void Hover(QWidget* part, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(part, &event);
}

} // namespace

TEST(usrHyperlink, ALinkWithoutStoredValuesShowsSetCaptionInTheLinkColour)
{
    usrHyperlink link;
    EXPECT_EQ(link.Caption(), QStringLiteral("set_caption"));
    EXPECT_EQ(link.ForeColor(), gColor().Hyperlink());
    EXPECT_EQ(CaptionColour(link), QColor(0, 61, 178));
    EXPECT_TRUE(link.Autosize());
    EXPECT_TRUE(link.Picture().isNull());
    EXPECT_FALSE(link.IsUnderlined());
    EXPECT_EQ(link.property("Caption").toString(), QStringLiteral("set_caption"));
}

TEST(usrHyperlink, HoverUnderlinesUntilThePointerLeaves)
{
    usrHyperlink plain;
    Hover(plain.CaptionLabel(), true);
    EXPECT_TRUE(plain.IsUnderlined());
    Hover(plain.CaptionLabel(), false);
    EXPECT_FALSE(plain.IsUnderlined());

    usrHyperlink underlined;
    underlined.SetAlwaysUnderline(true);
    Hover(underlined.CaptionLabel(), true);
    Hover(underlined.CaptionLabel(), false);
    EXPECT_TRUE(underlined.IsUnderlined());
}

TEST(usrHyperlink, ClickingTheCaptionOrTheIconRaisesClickOnce)
{
    usrHyperlink link;
    link.SetCaption(QStringLiteral("Add"));
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    link.SetPicture(icon);
    link.SetIndentCaptionLeft(21);
    link.show();
    QSignalSpy clicks(&link, &usrHyperlink::Click);
    QTest::mouseClick(link.CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(link.IconLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(usrHyperlink, ADropOntoTheLinkDoesNotClickIt)
{
    usrHyperlink link;
    link.show();
    QSignalSpy clicks(&link, &usrHyperlink::Click);
    QMimeData names;
    names.setText(QStringLiteral("Ann Smith"));
    const QPoint at = link.CaptionLabel()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &names, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(link.CaptionLabel(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &names, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(link.CaptionLabel(), &drop);
    // A press that began elsewhere (the drag's source) and ends on the caption is no click.
    QTest::mouseRelease(link.CaptionLabel(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(drop.isAccepted());
}

TEST(usrHyperlink, ADisabledLinkIsGreyDoesNotUnderlineAndDoesNotClick)
{
    usrHyperlink link;
    link.show();
    QSignalSpy clicks(&link, &usrHyperlink::Click);
    link.SetEnabled(false);
    EXPECT_EQ(CaptionColour(link), QColor(185, 185, 185));
    Hover(link.CaptionLabel(), true);
    EXPECT_FALSE(link.IsUnderlined());
    QTest::mouseClick(link.CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    link.SetEnabled(true);
    EXPECT_EQ(CaptionColour(link), QColor(0, 61, 178));
}

TEST(usrHyperlink, AutosizeFitsCaptionAndIconAndOffWrapsWithinTheControl)
{
    usrHyperlink link;
    link.show();
    link.SetCaption(QStringLiteral("Deselect All & more"));
    EXPECT_EQ(link.CaptionLabel()->text(), QStringLiteral("Deselect All & more"));
    link.SetIndentCaptionLeft(21);
    EXPECT_EQ(link.IndentCaptionLeft(), 21);
    EXPECT_EQ(link.width(), 21 + link.CaptionLabel()->width());
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    link.SetPicture(icon);
    link.SetCaption(QStringLiteral("Page"));
    EXPECT_EQ(link.height(), std::max(16, link.CaptionLabel()->y() + link.CaptionLabel()->height()));

    link.SetAutosize(false);
    link.resize(60, 40);
    EXPECT_TRUE(link.CaptionLabel()->wordWrap());
    EXPECT_EQ(link.CaptionLabel()->width(), 60 - 21);
    EXPECT_EQ(link.CaptionLabel()->height(), 40);
}

TEST(usrHyperlink, ACaptionBreaksItsLineAtCrLf)
{
    usrHyperlink link;
    link.show();
    link.SetCaption(QStringLiteral("Page 1"));
    const int oneLine = link.height();
    link.SetCaption(QStringLiteral("Page 1\r\nof 3"));
    EXPECT_EQ(link.Caption(), QStringLiteral("Page 1\r\nof 3"));
    EXPECT_GT(link.height(), oneLine);
}

TEST(usrColor, APlainColourGivesItsChannelsTooltipAndRtfEntry)
{
    usrColor colour;
    QSignalSpy changed(&colour, &usrColor::ColorChanged);
    colour.SetFillColor(modColor::RgbColor(255, 0, 0));
    EXPECT_EQ(colour.RTFColor(), QStringLiteral("\\red255\\green0\\blue0;"));
    EXPECT_TRUE(colour.SwatchToolTip().endsWith(QStringLiteral("R: 255 G: 0 B: 0")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<long>(), 0xFFL);
}

TEST(usrColor, ASystemColourShowsItsCurrentValueButIsReportedAsGiven)
{
    usrColor colour;
    QSignalSpy changed(&colour, &usrColor::ColorChanged);
    colour.SetFillColor(0x8000000FL);
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(colour.R, face.red());
    EXPECT_EQ(colour.G, face.green());
    EXPECT_EQ(colour.b, face.blue());
    EXPECT_EQ(colour.FillColor(), modColor::FromQColor(face));
    EXPECT_EQ(colour.RTFColor(), QStringLiteral("\\red%1\\green%2\\blue%3;").arg(face.red()).arg(face.green()).arg(face.blue()));
    EXPECT_EQ(changed.at(0).at(0).value<long>(), 0x8000000FL);
}

TEST(usrColor, ChoosingFromTheSwatchOrCaptionSetsTheColourAndCancelKeepsIt)
{
    usrColor colour;
    colour.show();
    colour.SetFillColor(modColor::RgbColor(10, 20, 30));
    QSignalSpy changed(&colour, &usrColor::ColorChanged);
    Ui().colors.push_back(QColor(1, 2, 3));
    QTest::mouseClick(colour.Swatch(), Qt::LeftButton);
    EXPECT_EQ(colour.FillColor(), modColor::RgbColor(1, 2, 3));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<long>(), modColor::RgbColor(1, 2, 3));

    QTest::mouseClick(colour.CaptionLabel(), Qt::LeftButton); // no colour scripted: cancelled
    EXPECT_EQ(colour.FillColor(), modColor::RgbColor(1, 2, 3));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(usrHint, TheTextFollowsTheControlsSize)
{
    usrHint hint;
    hint.show();
    EXPECT_EQ(hint.Caption(), QStringLiteral("set_caption"));
    hint.SetCaption(QStringLiteral("Drag names onto the labels."));
    hint.resize(400, 40);
    EXPECT_EQ(hint.TextLabel()->width(), 400 - hint.TextLabel()->x() - 5);
    EXPECT_EQ(hint.TextLabel()->height(), 40 - hint.TextLabel()->y() - 5);
    EXPECT_TRUE(hint.TextLabel()->wordWrap());
}

namespace {
bool LooksLikePlaceholder(const usrSearch& search)
{
    return search.Box()->font().italic() && search.SearchPicture()->isVisibleTo(&search)
           && !search.ClosePicture()->isVisibleTo(&search);
}
} // namespace

TEST(usrSearch, StartsWithTheGreyPlaceholderAndAnEmptyText)
{
    usrSearch search;
    EXPECT_EQ(search.Box()->text(), QStringLiteral("Search..."));
    EXPECT_TRUE(search.Text().isEmpty());
    EXPECT_TRUE(LooksLikePlaceholder(search));
    EXPECT_EQ(search.height(), 20);
}

TEST(usrSearch, TypingRaisesChangeAndEscBringsThePlaceholderBack)
{
    QWidget window;
    auto* search = new usrSearch(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy changes(search, &usrSearch::Change);

    search->SetFocusEx();
    EXPECT_TRUE(search->Box()->text().isEmpty());
    EXPECT_EQ(changes.count(), 0);

    QTest::keyClicks(search->Box(), QStringLiteral("a"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(search->Text(), QStringLiteral("a"));
    EXPECT_FALSE(search->Box()->font().italic());
    EXPECT_TRUE(search->ClosePicture()->isVisibleTo(search));

    QTest::keyClick(search->Box(), Qt::Key_Escape);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(search->Box()->text(), QStringLiteral("Search..."));
    EXPECT_TRUE(search->Text().isEmpty());

    search->SetFocusEx();
    QTest::keyClicks(search->Box(), QStringLiteral("b"));
    QTest::mouseClick(search->ClosePicture(), Qt::LeftButton);
    EXPECT_EQ(search->Box()->text(), QStringLiteral("Search..."));
    EXPECT_EQ(changes.count(), 4);

    // Leaving an emptied box brings the placeholder back quietly.
    search->SetFocusEx();
    other->setFocus();
    EXPECT_EQ(search->Box()->text(), QStringLiteral("Search..."));
    EXPECT_EQ(changes.count(), 4);
}

TEST(usrSearch, BlanksLookLikeThePlaceholderAndResetIsQuiet)
{
    usrSearch search;
    QSignalSpy changes(&search, &usrSearch::Change);
    search.Box()->setText(QStringLiteral("   "));
    EXPECT_TRUE(search.Text().isEmpty());
    EXPECT_TRUE(LooksLikePlaceholder(search));
    search.Reset(QStringLiteral("Smith"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(search.Text(), QStringLiteral("Smith"));
}
