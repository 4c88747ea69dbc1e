/*
 * Builds the three-pane working window and keeps its panes fitted to the window and to two
 * draggable splitters. The constructor creates the widgets at design positions, then the two
 * helper objects that work on them, and then loads the captions, the source tree and the product.
 * The first resize restores the stored splitter positions, and later ones lay the panes out again
 * from the first splitter. Layout runs left to right: LayoutLeftPanes places the second splitter
 * and calls LayoutRightPanes, which ends in FitProductHeader. Splitter drags arrive through
 * eventFilter and share mDragging, and closing stores the positions.
 */
#include "app/frmMain.h"
#include "core/controls/clsCutTextTips.h"

#include "app/clsMyListActions.h"
#include "app/clsSourcePanes.h"
#include "app/frmFeatureTour.h"
#include "app/frmForums.h"
#include "app/mdiMain.h"
#include "app/modNodeKey.h"
#include "app/modPictures.h"
#include "app/modPlacement.h"
#include "catalogue/frmProducts.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/modGradient.h"
#include "core/controls/modGrid.h"
#include "core/controls/modListView.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "core/modNumber.h"
#include "platform/FileHelper.h"
#include "platform/QbApplication.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "surfaces/PopupMenu.h"
#include "surfaces/SurfaceFrame.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/usrLabelDesign.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The panel fills its own background, because a plain child widget otherwise lets its parent show
// through and the palette colour would not appear. The place is in pixels, so callers convert from
// twips first.
QWidget* NewPanel(QWidget* parent, const QString& name, const QRect& place, const QColor& background)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    panel->setPalette(palette);
    return panel;
}

// Left and top are twips inside the parent. The size is taken after the font is set, so that it
// fits the bold text; a caller that changes the text has to call adjustSize again, as LoadCaptions
// does.
QLabel* NewHeaderLabel(QWidget* parent, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    label->setFont(font);
    modWindowParts::SetTextColor(label, Qt::white);
    label->move(modGeneral::TwipsToPixelsX(left), modGeneral::TwipsToPixelsY(top));
    label->adjustSize();
    return label;
}

// Centres the link once, from the heights at this moment: a strip 20 pixels high and a link of 14
// put it at y 3. The strip therefore needs its final height before this call.
usrHyperlink* NewStripLink(QWidget* strip, const QString& caption)
{
    auto* link = new usrHyperlink(strip);
    link->SetCaption(caption);
    link->move(modGeneral::TwipsToPixelsX(120), (strip->height() - link->height()) / 2);
    return link;
}

// Makes the thin border drawn around a pane. It gets no geometry here; modGrid::FrameControl fits
// it to its pane whenever the layout runs. It is lowered beneath its siblings and lets the mouse
// through, so that it neither covers a pane nor takes its clicks.
QFrame* NewFrameShape(QWidget* parent)
{
    auto* shape = new QFrame(parent);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    modWindowParts::SetTextColor(shape, QColor(192, 192, 192));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->lower();
    return shape;
}

// A splitter is a plain label with a resize cursor. It has no behaviour of its own: the
// constructor installs the window's event filter on it, and SplitterMove does the moving.
QLabel* NewSplitter(QWidget* parent, const QString& name, const QRect& place)
{
    auto* splitter = new QLabel(parent);
    splitter->setObjectName(name);
    splitter->setGeometry(place);
    splitter->setCursor(Qt::SizeHorCursor);
    return splitter;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(244, 244, 244));
    setPalette(palette);
    setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
    // The window is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent uses widgets that are created further down.
    resize(modGeneral::TwipsToPixelsX(12705), modGeneral::TwipsToPixelsY(8970));
    const QColor stripGreen(234, 255, 235);

    shppicTree = NewFrameShape(this);
    shpTree = NewFrameShape(this);
    shpQuenbrook = NewFrameShape(this);
    shppicLVW = NewFrameShape(this);
    shpMiddle = NewFrameShape(this);
    shppicProduct = NewFrameShape(this);
    shpProduct = NewFrameShape(this);

    picAddressLists = NewPanel(this, QStringLiteral("picAddressLists"), modGeneral::TwipsRect(60, 60, 2895, 780), QColor(0, 102, 0));
    lblAddressLists = NewHeaderLabel(picAddressLists, QStringLiteral("Address Lists"), 120, 105);
    picTreeMyList = NewPanel(picAddressLists, QStringLiteral("picTreeMyList"), modGeneral::TwipsRect(0, 480, 4860, 300), stripGreen);
    linkManage = NewStripLink(picTreeMyList, QStringLiteral("Manage"));

    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setGeometry(modGeneral::TwipsRect(60, 855, 2895, 6840));
    tree->setHeaderHidden(true);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setIconSize(QSize(16, 16));
    clsCutTextTips::Install(tree);

    imgQuenbrook = new QLabel(this);
    imgQuenbrook->setObjectName(QStringLiteral("imgQuenbrook"));
    imgQuenbrook->setGeometry(modGeneral::TwipsRect(60, 7785, 2895, 1095));
    imgQuenbrook->setAlignment(Qt::AlignCenter);
    imgQuenbrook->setAutoFillBackground(true);
    {
        QPalette white = imgQuenbrook->palette();
        white.setColor(QPalette::Window, Qt::white);
        imgQuenbrook->setPalette(white);
    }
    imgQuenbrook->setToolTip(modGeneral::WebAddress(QStringLiteral("/quenbrook")));
    // The label has no click signal; the filter opens the web page when a mouse button is released
    // on it.
    imgQuenbrook->installEventFilter(this);

    picNames = NewPanel(this, QStringLiteral("picNames"), modGeneral::TwipsRect(3045, 60, 4860, 780), QColor(0, 102, 0));
    lblNames = NewHeaderLabel(picNames, QStringLiteral("Names & Addresses"), 120, 105);
    picEditLines = NewPanel(picNames, QStringLiteral("picEditLines"), modGeneral::TwipsRect(0, 480, 4860, 300), stripGreen);
    linkEditLines = NewStripLink(picEditLines, QStringLiteral("Edit Lines"));

    lvw = new QTreeWidget(this);
    lvw->setObjectName(QStringLiteral("lvw"));
    lvw->setGeometry(modGeneral::TwipsRect(3060, 855, 4845, 8010));
    lvw->setRootIsDecorated(false);
    lvw->setFrameShape(QFrame::NoFrame);
    lvw->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Columns 1 and 2 get their captions again in SetColumnHeaders. Columns 3 to 5 are hidden by
    // the loop below, so their captions stay untranslated.
    lvw->setHeaderLabels({QString(), QStringLiteral("Line1"), QStringLiteral("Lines 2+"), QStringLiteral("ADDRESS_TOP_TX"),
                          QStringLiteral("ADDRESS_BOTTOM_TX"), QStringLiteral("SORT_ORDER_NB")});
    // Stretching is turned off before columns are hidden: turned off after, the header goes on
    // counting the hidden columns' widths, and an empty list shows a horizontal scroll bar.
    lvw->header()->setStretchLastSection(false);
    // This width is in pixels already, unlike the next one, which is converted from twips.
    lvw->setColumnWidth(0, 22);
    lvw->setColumnWidth(1, modGeneral::TwipsToPixelsX(1800));
    for (int hidden = 3; hidden <= 5; ++hidden)
        lvw->setColumnHidden(hidden, true);
    clsCutTextTips::Install(lvw);

    // Created after the list, so it is stacked above it and covers it when shown. The layout gives
    // it the list's position, width and height.
    picReloadLines = NewPanel(this, QStringLiteral("picReloadLines"), modGeneral::TwipsRect(3060, 1410, 4845, 2640), QColor(244, 244, 244));
    picReloadLines->installEventFilter(this);
    lblLine1 = new QLabel(QStringLiteral("Line 1"), picReloadLines);
    lblLine1->move(modGeneral::TwipsToPixelsX(150), modGeneral::TwipsToPixelsY(300));
    cboLine1 = new QComboBox(picReloadLines);
    cboLine1->setGeometry(modGeneral::TwipsRect(150, 540, 4545, 315));
    lblLines2 = new QLabel(QStringLiteral("Lines 2+"), picReloadLines);
    lblLines2->move(modGeneral::TwipsToPixelsX(150), modGeneral::TwipsToPixelsY(1020));
    cboLines2 = new QComboBox(picReloadLines);
    cboLines2->setGeometry(modGeneral::TwipsRect(150, 1260, 4545, 315));
    cmdReload = new QPushButton(QStringLiteral("Reload"), picReloadLines);
    cmdReload->setGeometry(modGeneral::TwipsRect(150, 1950, 2175, 390));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), picReloadLines);
    cmdCancel->setGeometry(modGeneral::TwipsRect(2475, 1950, 2175, 390));
    picReloadLines->hide();

    // Also stacked above the list. Its place here is provisional: LayoutRightPanes spreads it over
    // the list's width and moves it to near mid-height.
    picLoading = NewPanel(this, QStringLiteral("picLoading"), modGeneral::TwipsRect(3120, 5805, 3195, 585), Qt::white);
    imgLoading = new QLabel(picLoading);
    imgLoading->setGeometry(modGeneral::TwipsRect(0, 0, 3195, 600));
    lblLoading = new QLabel(QStringLiteral("Loading..."), picLoading);
    lblLoading->setGeometry(modGeneral::TwipsRect(0, 135, 3180, 300));
    lblLoading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QFont font(QStringLiteral("Verdana"), 11);
        font.setBold(true);
        lblLoading->setFont(font);
        modWindowParts::SetTextColor(lblLoading, QColor(0, 51, 153));
    }
    progress = new QProgressBar(picLoading);
    progress->setGeometry(modGeneral::TwipsRect(0, 480, 3210, 105));
    progress->setTextVisible(false);
    picLoading->hide();

    picProduct = NewPanel(this, QStringLiteral("picProduct"), modGeneral::TwipsRect(8010, 60, 4605, 780), QColor(0, 102, 0));
    linkProduct = new usrHyperlink(picProduct);
    {
        QFont font(QStringLiteral("Arial"), 12);
        font.setBold(true);
        linkProduct->SetFont(font);
    }
    linkProduct->SetForeColor(0xFFFFFF);
    linkProduct->SetCaption(QStringLiteral("Select Product"));
    // The caption starts after the product kind's icon.
    linkProduct->SetIndentCaptionLeft(22);
    // Wrapping makes the link's height depend on the width LayoutRightPanes allows it, and
    // FitProductHeader sizes the header from that height.
    linkProduct->SetWordWrap(true);
    linkProduct->move(modGeneral::TwipsToPixelsX(120), modGeneral::TwipsToPixelsY(105));

    // Both design surfaces start hidden. FitProductHeader gives them the same rectangle, so one
    // can take the other's place without a new layout.
    usrLabelDesign1 = new usrLabelDesign(this);
    usrLabelDesign1->setGeometry(modGeneral::TwipsRect(8040, 840, 4560, 4365));
    usrLabelDesign1->hide();
    usrEnvelopeDesign1 = new usrEnvelopeDesign(this);
    usrEnvelopeDesign1->setGeometry(modGeneral::TwipsRect(8130, 5820, 4500, 2190));
    usrEnvelopeDesign1->hide();

    // The strip is a sibling of the Preview button, not its parent. It is created first so that
    // the button lies above it, and both are placed in window coordinates.
    shpPreview = NewPanel(this, QStringLiteral("shpPreview"), modGeneral::TwipsRect(8025, 8175, 4590, 675), QColor(214, 254, 215));
    shpPreview->installEventFilter(this);
    cmdPreview = new QPushButton(QStringLiteral("Preview"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setGeometry(modGeneral::TwipsRect(8370, 8325, 3870, 390));

    imgSplitter1 = NewSplitter(this, QStringLiteral("imgSplitter1"), modGeneral::TwipsRect(2955, 540, 105, 8340));
    imgSplitter2 = NewSplitter(this, QStringLiteral("imgSplitter2"), modGeneral::TwipsRect(7920, 540, 105, 8340));
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which a plain braced list could not deduce one. The splitters are watched for the mouse, the
    // panels for painting and the link for its size.
    for (QWidget* watched : std::initializer_list<QWidget*>{imgSplitter1, imgSplitter2, picAddressLists, picNames, picProduct, linkProduct})
        watched->installEventFilter(this);
    connect(linkProduct, &usrHyperlink::Click, this, &frmMain::linkProduct_Click);

    // The helpers are handed this window and work on its widgets, so they are made after the
    // widgets and before the loading steps below, which call them.
    sourcePanes = std::make_unique<clsSourcePanes>(this);
    myListActions = std::make_unique<clsMyListActions>(this);
    connect(linkManage, &usrHyperlink::Click, this, [this] { Guard([&] { linkManage_Click(); }); });

    // Load: each step on its own, so that one that fails does not keep the window from opening.
    IgnoringErrors([&] { modGeneral::SetHandCursor(imgQuenbrook); });
    IgnoringErrors([&] { LoadCaptions(); });
    IgnoringErrors([&] { LoadSourceTree(); });
    IgnoringErrors([&] { LoadSelectedProduct(); });
}

// Defined here and not in the header because the unique_ptr members point to classes the header
// only declares; destroying them needs the full definitions included above.
frmMain::~frmMain() = default;

// Runs at start-up and again from gxStrings after a change of language, so each step has to bear
// repeating. The numbers are text ids. Labels placed by position alone are resized to the new
// words, while the buttons keep the size the layout gives them.
void frmMain::LoadCaptions()
{
    const clsLANG_TEXT_TO_LANG& texts = gLangText();
    lblAddressLists->setText(texts.GetText(115));
    lblAddressLists->adjustSize();
    linkManage->SetCaption(texts.GetText(146));
    lblNames->setText(texts.GetText(116));
    lblNames->adjustSize();
    linkEditLines->SetCaption(texts.GetText(117));
    msLine1 = texts.GetText(41);
    lblLine1->setText(msLine1);
    lblLine1->adjustSize();
    msLines2 = texts.GetText(42);
    lblLines2->setText(msLines2);
    lblLines2->adjustSize();
    // Emptied first, or a second run would append another seven entries. The order counts: entry 0
    // is text 118, entry 1 is text 121 and entry 6 is text 126.
    msLineChoices.clear();
    for (int text : {118, 121, 122, 123, 124, 125, 126})
        msLineChoices.append(texts.GetText(text));
    cmdReload->setText(texts.GetText(120));
    cmdCancel->setText(texts.GetText(4));
    lblLoading->setText(texts.GetText(128));
    msPreview = texts.GetText(17);
    msLabels = texts.GetText(129);
    msEnvelopes = texts.GetText(135);
    msNames = texts.GetText(130);
    msChoiceSeparator = texts.GetText(18);
    msDeleteMyList = texts.GetText(140);
    msMyLists = texts.GetText(141);
    // Comes last because it reads msLine1 and msLines2, which are set above.
    SetColumnHeaders();
}

void frmMain::SetColumnHeaders()
{
    // The plain captions; once the line choices have added the chosen words, a change of
    // language makes those captions again in its words.
    lvw->headerItem()->setText(1, msLine1);
    lvw->headerItem()->setText(2, msLines2);
    if (sourcePanes != nullptr)
        sourcePanes->RetextColumnHeaders();
    // Captions of another language have other widths: the columns fit them again.
    FitLastColumn();
}

void frmMain::LoadSourceTree()
{
    sourcePanes->LoadSourceTree();
}

// Runs at start-up and again each time the product window signals ProductSelected, so the panel
// follows the choice while that window is still open.
void frmMain::LoadSelectedProduct()
{
    sourcePanes->LoadSelectedProduct();
}

// Called on every activation of the window, and offers at most one thing per call: the feature
// tour while it has not been shown, otherwise the forum invitation. Once both flags are set, the
// call does nothing.
void frmMain::OfferTourOrForums()
{
    if (!gApp().ShownFeatureTour()) {
        modGeneral::MouseDefault();
        frmFeatureTour tour(this);
        gUi().ExecDialog(&tour);
        gApp().SetShownFeatureTour(true);
    } else if (!gApp().ShownForums()) {
        modGeneral::MouseDefault();
        // Owned by the frame, so it stays over it without blocking the main window.
        QWidget* owner = mdiMain::Exists() ? static_cast<QWidget*>(&mdiMain::Instance()) : window();
        mfrmForums = new frmForums(owner);
        // The invitation outlives this window when the user goes to the forum page and back (each
        // return makes a new main window): the main window shown when the user accepts passes it
        // on, and the frame answers that window's event.
        if (mdiMain::Exists())
            connect(mfrmForums, &frmForums::ShowForum, &mdiMain::Instance(), [] {
                // The handler captures nothing and asks the frame for the main window of the
                // moment, so it does not depend on the window that made the connection. With no
                // main window present, the acceptance is dropped.
                if (frmMain* shown = mdiMain::Instance().MainWindow())
                    emit shown->ShowForum();
            });
        else
            connect(mfrmForums, &frmForums::ShowForum, this, &frmMain::ShowForum);
        mfrmForums->show();
        gApp().SetShownForums(true);
    }
}

// Applies the current language to the window without reloading it. The tree nodes are found by
// fixed keys, not by their visible text, so the lookup works whichever language they show, and a
// node that is not in the tree is skipped.
void frmMain::gxStrings()
{
    // The tree's own nodes first: the names pane's heading repeats the selected node's text.
    if (QTreeWidgetItem* node = sourcePanes->TreeItem(QStringLiteral(" Microsoft_Outlook")))
        node->setText(0, gLangText().GetText(179));
    if (QTreeWidgetItem* node = sourcePanes->TreeItem(QStringLiteral(" My_Lists")))
        node->setText(0, gLangText().GetText(141));
    if (QTreeWidgetItem* node = sourcePanes->TreeItem(QStringLiteral(" Output Folder")))
        node->setText(0, gLangText().GetText(164));
    if (QTreeWidgetItem* node = sourcePanes->TreeItem(QStringLiteral(" Backup Database")))
        node->setText(0, gLangText().GetText(178));
    // Renews the kept words before the panes are asked to write their texts again.
    LoadCaptions();
    sourcePanes->Retext();
    usrLabelDesign1->gxStrings();
    usrEnvelopeDesign1->gxStrings();
}

bool frmMain::IsMyListSelected() const
{
    return myListActions->IsMyListSelected();
}

void frmMain::linkManage_Click()
{
    myListActions->Manage();
}

void frmMain::mPopMenuTree_Click(int item)
{
    myListActions->TreeMenuClick(item);
}

void frmMain::DeleteSelectedMyList()
{
    myListActions->DeleteSelectedMyList();
}

// The window is held in a QPointer, which turns null if the dialog is destroyed while it runs. The
// test then skips reading its selection, and deleting a null pointer does nothing. The tab and
// design have to be read before the delete.
void frmMain::linkProduct_Click()
{
    mfrmProducts = new frmProducts(this);
    connect(mfrmProducts, &frmProducts::ProductSelected, this, [this] { Guard([&] { LoadSelectedProduct(); }); });
    gUi().ExecDialog(mfrmProducts);
    if (mfrmProducts)
        Guard([&] { sourcePanes->ProductWindowClosed(modProductKind::FromTabKey(mfrmProducts->SelectedTabKey()), mfrmProducts->SelectedDesignId()); });
    delete mfrmProducts;
}

// With false it stores both splitters' left edges, with true it restores them and lays out the
// panes. Positions are stored in twips and converted back on reading, so they do not depend on the
// pixel scale at the time of saving.
void frmMain::SplitterPositions(bool rbRestore)
{
    if (!rbRestore) {
        IgnoringErrors([&] { gRegistry().SaveValue(kSettingsKey, QStringLiteral("Splitter1"), QString::number(imgSplitter1->x() * gTwipsPerPixelX)); });
        IgnoringErrors([&] { gRegistry().SaveValue(kSettingsKey, QStringLiteral("Splitter2"), QString::number(imgSplitter2->x() * gTwipsPerPixelX)); });
        return;
    }
    // A position stored in a wider window, or on a larger screen, would leave a pane out of
    // sight: each splitter is kept within the reach of its own drag.
    IgnoringErrors([&] {
        const auto stored = modNumber::ParseNumber(gRegistry().GetValue(kSettingsKey, QStringLiteral("Splitter1"), QStringLiteral("3100")));
        // A stored text that is not a number leaves the splitter where it is, and the layout below
        // still runs from that place. The limits match those in SplitterMove.
        if (stored)
            imgSplitter1->move(modPlacement::SplitterInView(modGeneral::TwipsToPixelsX(modNumber::RoundInt(*stored)), modGeneral::TwipsToPixelsX(1200), 442), imgSplitter1->y());
        LayoutLeftPanes(imgSplitter1->x());
    });
    // Has to follow the first splitter's block: LayoutLeftPanes moves the second splitter itself,
    // and would undo a position restored earlier.
    IgnoringErrors([&] {
        const QString half = QString::number(width() * gTwipsPerPixelX / 2);
        const auto stored = modNumber::ParseNumber(gRegistry().GetValue(kSettingsKey, QStringLiteral("Splitter2"), half));
        if (stored) {
            // In a window 1000 pixels wide the lowest place is 1000 / 2.1, rounded to 476. The
            // default, half the width, is 500 and so lies just above it.
            const int lowest = modNumber::RoundInt(width() / 2.1);
            imgSplitter2->move(modPlacement::SplitterInView(modGeneral::TwipsToPixelsX(modNumber::RoundInt(*stored)), lowest, width() - modGeneral::TwipsToPixelsX(3300)),
                               imgSplitter2->y());
        }
        LayoutRightPanes(imgSplitter2->x());
    });
    // The columns share the list's width, which is final only after both splitters are placed.
    IgnoringErrors([&] { FitLastColumn(); });
}

// Lays out what depends on the first splitter, then carries on to the right. The caller moves the
// splitter first, since the code reads its position as well as rlLeft. With the tree at x 4 and
// rlLeft 300, the tree becomes 296 wide. Each step ignores its own errors, so one that fails
// leaves the others to run.
void frmMain::LayoutLeftPanes(int rlLeft)
{
    IgnoringErrors([&] { tree->resize(rlLeft - tree->x(), tree->height()); });
    // A frame is fitted after its control is resized, since it takes its size from the control;
    // the other way round it would keep the old outline.
    IgnoringErrors([&] { modGrid::FrameControl(*tree, *shpTree); });
    IgnoringErrors([&] { picAddressLists->resize(tree->width(), picAddressLists->height()); });
    IgnoringErrors([&] { modGrid::FrameControl(*picAddressLists, *shppicTree); });
    IgnoringErrors([&] { picTreeMyList->resize(picAddressLists->width(), picTreeMyList->height()); });
    IgnoringErrors([&] {
        // The logo sits 4 pixels below the tree's frame, so that frame has to be up to date here.
        imgQuenbrook->setGeometry(imgQuenbrook->x(), shpTree->y() + shpTree->height() + 4, tree->width(), imgQuenbrook->height());
        // The picture is requested at no more than three times its height in width: a label of 300
        // by 73 asks for 219 by 73, and one of 150 by 73 asks for 150 by 73.
        imgQuenbrook->setPixmap(modPictures::ProductLogo(QSize(std::min(imgQuenbrook->width(), 3 * imgQuenbrook->height()), imgQuenbrook->height())));
    });
    IgnoringErrors([&] { modGrid::FrameControl(*imgQuenbrook, *shpQuenbrook); });
    // Moves the list without changing its width. Its right edge therefore shifts too, and the
    // second splitter is placed by that edge below.
    IgnoringErrors([&] { lvw->move(imgSplitter1->x() + imgSplitter1->width(), lvw->y()); });
    IgnoringErrors([&] { modGrid::FrameControl(*lvw, *shpMiddle); });
    IgnoringErrors([&] { picReloadLines->move(lvw->pos()); });
    IgnoringErrors([&] {
        // The second splitter follows the list's right edge within limits. With the first splitter
        // at 300 the least is 400. If the highest is 780, an edge at 700 stays and one at 850 is
        // pulled back to 780. If the window is so narrow that the highest is 350, an edge beyond
        // it goes to 400.
        const int r = lvw->x() + lvw->width();
        const int highest = width() - modGeneral::TwipsToPixelsX(3300);
        const int least = imgSplitter1->x() + 100;
        imgSplitter2->move(r <= highest ? r : (highest >= least ? highest : least), imgSplitter2->y());
    });
    IgnoringErrors([&] { LayoutRightPanes(imgSplitter2->x()); });
}

// Lays out what depends on the second splitter: the list and the panels above and over it, then
// the product side. Dragging that splitter calls it directly; other changes reach it through
// LayoutLeftPanes. The list's left edge has to be settled already, because its width is measured
// from there to rlLeft.
void frmMain::LayoutRightPanes(int rlLeft)
{
    IgnoringErrors([&] { lvw->resize(rlLeft - lvw->x(), lvw->height()); });
    IgnoringErrors([&] {
        picReloadLines->resize(lvw->width(), picReloadLines->height());
        // Keeps the left margin on the right as well: a box at x 10 in a panel of 320 becomes 300
        // wide.
        cboLine1->resize(picReloadLines->width() - 2 * cboLine1->x(), cboLine1->height());
        cboLines2->resize(picReloadLines->width() - 2 * cboLines2->x(), cboLines2->height());
    });
    IgnoringErrors([&] {
        // The 30 pixels are three gaps of 10: before, between and after the buttons. A list 330
        // wide gives two buttons of 150, at 10 and at 170, ending at 320.
        const int w = modNumber::RoundInt((lvw->width() - 30) / 2.0);
        cmdReload->setGeometry(10, cmdReload->y(), w, cmdReload->height());
        cmdCancel->setGeometry(cmdReload->x() + cmdReload->width() + 10, cmdCancel->y(), w, cmdCancel->height());
    });
    IgnoringErrors([&] {
        // The top is a window coordinate taken from the list's height alone: a list 550 high puts
        // the panel at y 250.
        picLoading->setGeometry(lvw->x(), modNumber::RoundInt(lvw->height() / 2.2), lvw->width(), picLoading->height());
        for (QWidget* part : {static_cast<QWidget*>(imgLoading), static_cast<QWidget*>(progress), static_cast<QWidget*>(lblLoading)})
            part->resize(picLoading->width(), part->height());
    });
    IgnoringErrors([&] { modGrid::FrameControl(*tree, *shpTree); });
    IgnoringErrors([&] { modGrid::FrameControl(*lvw, *shpMiddle); });
    IgnoringErrors([&] { picNames->setGeometry(lvw->x(), picNames->y(), lvw->width(), picNames->height()); });
    IgnoringErrors([&] { modGrid::FrameControl(*picNames, *shppicLVW); });
    IgnoringErrors([&] { picEditLines->resize(picNames->width(), picEditLines->height()); });
    IgnoringErrors([&] {
        // The header runs from the splitter's right edge to 12 pixels before the window's edge: in
        // a window of 1000 with left at 600 it is 388 wide.
        const int left = rlLeft + imgSplitter2->width();
        picProduct->setGeometry(left, picProduct->y(), width() - left - 12, picProduct->height());
    });
    // A new maximum width can wrap the caption differently and resize the link, which reaches
    // FitProductHeader through eventFilter. The direct call below covers the case where the link
    // keeps its size.
    IgnoringErrors([&] { linkProduct->SetMaxWidth(picProduct->width() - linkProduct->x() - 4); });
    FitProductHeader();
}

void frmMain::FitProductHeader()
{
    // The product's caption, wrapped at the header's width, is shown whole: a narrow pane (a
    // small screen, or a large desktop scale) makes the header taller and the sheet below it
    // shorter.
    IgnoringErrors([&] {
        const int designed = modGeneral::TwipsToPixelsY(780);
        // Leaves the same space under the caption as above it. With a designed height of 52 and
        // the link at y 7, a caption 18 high needs 32 and the header stays at 52, while one 54
        // high makes it 68.
        picProduct->resize(picProduct->width(), std::max(designed, 2 * linkProduct->y() + linkProduct->height()));
    });
    IgnoringErrors([&] { modGrid::FrameControl(*picProduct, *shppicProduct); });
    IgnoringErrors([&] {
        const int top = picProduct->y() + picProduct->height();
        // The sheet ends 5 pixels above the Preview strip. With the header's bottom at 56, the
        // list at y 57 and 600 high, and a strip of 45, the height is 600 + 1 - 45 - 5 = 551. The
        // sheet then ends at 607 and the strip starts at 612.
        usrLabelDesign1->setGeometry(picProduct->x(), top, picProduct->width(),
                                     lvw->height() - (top - lvw->y()) - shpPreview->height() - 5);
    });
    IgnoringErrors([&] { modGrid::FrameControl(*usrLabelDesign1, *shpProduct); });
    IgnoringErrors([&] { usrEnvelopeDesign1->setGeometry(usrLabelDesign1->geometry()); });
    IgnoringErrors([&] {
        // Lines the strip up with the header's frame and the list's bottom edge, so it needs that
        // frame fitted first. The button is then placed from the strip.
        shpPreview->setGeometry(shppicProduct->x(), lvw->y() + lvw->height() - shpPreview->height(), shppicProduct->width(),
                                shpPreview->height());
    });
    IgnoringErrors([&] {
        cmdPreview->setGeometry(shpPreview->x() + 10, shpPreview->y() + 10, usrLabelDesign1->width() - 20, cmdPreview->height());
    });
}

void frmMain::FitLastColumn()
{
    modListView::ListViewFitColumns(lvw, 1, 3);
}

// Sets the heights here and leaves the widths to the splitter layout that follows, which needs the
// new heights to place the logo and the product sheet.
void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The logo's frame takes its size from the logo before the tree leaves room for it; at start-up
    // it has none yet, and the logo would be pushed below the window's edge.
    IgnoringErrors([&] { modGrid::FrameControl(*imgQuenbrook, *shpQuenbrook); });
    // The 8 pixels are the gap of 4 above the logo and as much again below it. A window 600 high,
    // a tree at y 57 and a logo frame of 75 give a tree height of 460.
    IgnoringErrors([&] { tree->resize(tree->width(), height() - tree->y() - shpQuenbrook->height() - 8); });
    IgnoringErrors([&] { lvw->resize(lvw->width(), height() - lvw->y() - 4); });
    IgnoringErrors([&] {
        picReloadLines->resize(picReloadLines->width(), lvw->height());
        imgSplitter1->resize(imgSplitter1->width(), lvw->height());
        imgSplitter2->resize(imgSplitter2->width(), lvw->height());
    });
    // The stored positions are applied at the first resize and not in the constructor, because
    // their limits and the second default depend on the window's real width. Later resizes start
    // from wherever the splitters now stand.
    if (!mLaidOut) {
        SplitterPositions(true);
        mLaidOut = true;
    } else {
        LayoutLeftPanes(imgSplitter1->x());
        IgnoringErrors([&] { FitLastColumn(); });
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A window that was never laid out still has its design positions; saving those would
    // overwrite what the user had set.
    if (mLaidOut)
        SplitterPositions(false);
    QWidget::closeEvent(event);
}

// The activation is handled in passing: the event still goes on to QWidget, whatever was offered.
bool frmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Guard([&] { OfferTourOrForums(); });
    return QWidget::event(event);
}

// Here x is the mouse position inside the splitter, so adding it to the splitter's own position
// gives the new left edge: a splitter at 300 with the mouse at 12 goes to 312. The next event is
// measured from the moved splitter.
void frmMain::SplitterMove(QLabel* splitter, int x, Qt::MouseButtons buttons)
{
    if (splitter == imgSplitter1) {
        if (!mDragging)
            return;
        // std::clamp requires that its low limit not exceed its high one. At a scale where 1200
        // twips come to more than 442 pixels, the max makes both limits equal.
        const int left = std::clamp(imgSplitter1->x() + x, modGeneral::TwipsToPixelsX(1200), std::max(modGeneral::TwipsToPixelsX(1200), 442));
        imgSplitter1->move(left, imgSplitter1->y());
        LayoutLeftPanes(left);
        return;
    }
    // A move with no button down ends the drag, which covers a release that did not reach the
    // splitter.
    if (buttons == Qt::NoButton || !mDragging) {
        mDragging = false;
        return;
    }
    int left = imgSplitter2->x() + x;
    const int lowest = modNumber::RoundInt(width() / 2.1);
    if (left < lowest)
        left = lowest;
    else if (left > width() - modGeneral::TwipsToPixelsX(3300))
        left = width() - modGeneral::TwipsToPixelsX(3300);
    imgSplitter2->move(left, imgSplitter2->y());
    LayoutRightPanes(left);
}

// Watches the child widgets in place of subclassing them. A paint it handles returns true and
// replaces the widget's own painting; the other events are acted on and then passed along, so the
// widgets still receive them.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // FitProductHeader does not resize the link, so handling its resize here starts no loop.
    case QEvent::Resize:
        // Another product's caption can take more or fewer lines.
        if (watched == linkProduct)
            FitProductHeader();
        break;
    case QEvent::Paint:
        // Swallows the panel's own paint event alone: the labels and links on it are widgets that
        // get their own and are drawn on top.
        if (watched == picAddressLists || watched == picNames) {
            modGradient::PaintGradient(static_cast<QWidget*>(watched), 3);
            return true;
        }
        if (watched == picProduct) {
            modGradient::PaintGradient(picProduct, 2);
            return true;
        }
        if (watched == shpPreview) {
            QPainter painter(shpPreview);
            painter.fillRect(shpPreview->rect(), QColor(214, 254, 215));
            painter.setPen(QColor(192, 192, 192));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so
            // without the adjustment the right and bottom lines would fall outside the strip.
            painter.drawRect(shpPreview->rect().adjusted(0, 0, -1, -1));
            return true;
        }
        if (watched == picReloadLines) {
            modGradient::PaintGradient(picReloadLines, 5);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // Qt keeps sending mouse moves to the widget that was pressed, so the drag goes on when
        // the pointer leaves the narrow splitter.
        if (watched == imgSplitter1 || watched == imgSplitter2)
            mDragging = true;
        break;
    case QEvent::MouseMove:
        if (watched == imgSplitter1 || watched == imgSplitter2) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            SplitterMove(static_cast<QLabel*>(watched), modNumber::RoundInt(mouse->position().x()), mouse->buttons());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == imgSplitter1 || watched == imgSplitter2) {
            mDragging = false;
            // The list's columns are fitted once, when the drag ends, rather than at each mouse
            // move.
            if (watched == imgSplitter2)
                IgnoringErrors([&] { FitLastColumn(); });
        } else if (watched == imgQuenbrook) {
            gFileHelper().ShellOpen(modGeneral::WebAddress(QStringLiteral("/quenbrook")), 0);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
