#include "surfaces/usrLabelDesign.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/usrColor.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "designs/frmFontStyles.h"
#include "designs/modDesignGeometry.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"
#include "surfaces/PopupMenu.h"
#include "surfaces/SurfaceFrame.h"
#include "surfaces/frmLabelEdit.h"
#include "surfaces/modSurfaceMenus.h"
#include "surfaces/usrLabel.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
const QString kCellMimeType = QStringLiteral("application/x-quenbrook-label-cell");

int WholeNumber(const QString& text)
{
    return modNumber::RoundInt(DesignMeasure(text));
}
} // namespace

usrLabelDesign::usrLabelDesign(QWidget* parent) : QWidget(parent), mFrame(this)
{
    for (QLabel* arrow : mFrame.imgPage)
        arrow->installEventFilter(this);
    connect(mFrame.linkPage, &usrHyperlink::Click, this, &usrLabelDesign::linkPage_Click);
    connect(mFrame.linkStyle, &usrHyperlink::Click, this, &usrLabelDesign::linkStyle_Click);
    mColor = new usrColor(this);
    mColor->hide();

    // Cell 1 always exists; it shows once the sheet is laid out.
    mCells.push_back(NewCell(1));
    mCells.front()->hide();

    tim.setSingleShot(true);
    tim.setInterval(100);
    connect(&tim, &QTimer::timeout, this, &usrLabelDesign::Resized);
    // A Style link that takes another line pushes the page down, as a resize does.
    mFrame.BarHeightChanged = [this] { tim.start(); };
    SetShowPages(true);
}

usrLabelDesign::~usrLabelDesign() = default;

// ---- Layout ------------------------------------------------------------------------------

void usrLabelDesign::SetRedraw(bool bRedraw)
{
    mRedraw = bRedraw;
    if (!bRedraw)
        return;
    IgnoringErrors(modGeneral::MouseBusy);
    IgnoringErrors([this] { gxStrings(); });
    IgnoringErrors([this] { RedrawSheet(true); });
    IgnoringErrors(modGeneral::MouseDefault);
}

void usrLabelDesign::SetShowPages(bool rbShowPages)
{
    mShowPages = rbShowPages;
    mFrame.picTop->setVisible(rbShowPages);
    mFrame.picPageTurn->setVisible(rbShowPages);
    update();
}

void usrLabelDesign::SetPAGE_WIDTH(double value)
{
    mLayout.PAGE_WIDTH = value;
    LayoutChanged(0, false);
}

void usrLabelDesign::SetPAGE_HEIGHT(double value)
{
    mLayout.PAGE_HEIGHT = value;
    LayoutChanged(1, false);
}

void usrLabelDesign::SetMARGIN_TOP(double value)
{
    mLayout.MARGIN_TOP = value;
    LayoutChanged(2, false);
}

void usrLabelDesign::SetMARGIN_BOTTOM(double value)
{
    mLayout.MARGIN_BOTTOM = value;
    LayoutChanged(3, false);
}

void usrLabelDesign::SetMARGIN_LEFT(double value)
{
    mLayout.MARGIN_LEFT = value;
    LayoutChanged(4, false);
}

void usrLabelDesign::SetMARGIN_RIGHT(double value)
{
    mLayout.MARGIN_RIGHT = value;
    LayoutChanged(5, false);
}

void usrLabelDesign::SetROWS(int value)
{
    mLayout.ROWS = value;
    LayoutChanged(6, true);
}

void usrLabelDesign::SetCOLUMNS(int value)
{
    mLayout.COLUMNS = value;
    LayoutChanged(7, true);
}

void usrLabelDesign::SetROW_HEIGHT(double value)
{
    mLayout.ROW_HEIGHT = value;
    LayoutChanged(8, true);
}

void usrLabelDesign::SetROW_BUFFER_HEIGHT(double value)
{
    mLayout.ROW_BUFFER_HEIGHT = value;
    LayoutChanged(9, true);
}

void usrLabelDesign::SetCOLUMN_WIDTH(double value)
{
    mLayout.COLUMN_WIDTH = value;
    LayoutChanged(10, true);
}

void usrLabelDesign::SetCOLUMN_BUFFER_WIDTH(double value)
{
    mLayout.COLUMN_BUFFER_WIDTH = value;
    LayoutChanged(11, true);
}

void usrLabelDesign::LoadLabelDesign(const QString& rsLABEL_DESIGN_ID)
{
    LoadDesign(false, rsLABEL_DESIGN_ID);
}

void usrLabelDesign::LoadTentCardDesign(const QString& rsTENT_CARD_DESIGN_ID)
{
    LoadDesign(true, rsTENT_CARD_DESIGN_ID);
}

void usrLabelDesign::LoadDesign(bool tentCard, const QString& id)
{
    gbTentCard = tentCard;
    gxStrings();
    if (tentCard)
        goTENT_CARD_DESIGN.OpenRecord(id);
    else
        goLABEL_DESIGN.OpenRecord(id);
    SetRedraw(false);
    // Both design kinds name their measures alike.
    const auto measures = [this](const auto& design) {
        SetPAGE_WIDTH(DesignMeasure(design.PAPER_WIDTH_NB));
        SetPAGE_HEIGHT(DesignMeasure(design.PAPER_HEIGHT_NB));
        SetMARGIN_TOP(DesignMeasure(design.MARGIN_TOP_NB));
        SetMARGIN_BOTTOM(DesignMeasure(design.MARGIN_BOTTOM_NB));
        SetMARGIN_LEFT(DesignMeasure(design.MARGIN_LEFT_NB));
        SetMARGIN_RIGHT(DesignMeasure(design.MARGIN_RIGHT_NB));
        SetROWS(WholeNumber(design.ROWS_NB));
        SetCOLUMNS(WholeNumber(design.COLUMNS_NB));
        SetROW_HEIGHT(DesignMeasure(design.ROW_HEIGHT_NB));
        SetROW_BUFFER_HEIGHT(DesignMeasure(design.ROW_BUFFER_HEIGHT_NB));
        SetCOLUMN_WIDTH(DesignMeasure(design.COLUMN_WIDTH_NB));
        SetCOLUMN_BUFFER_WIDTH(DesignMeasure(design.COLUMN_BUFFER_WIDTH_NB));
    };
    if (tentCard)
        measures(goTENT_CARD_DESIGN);
    else
        measures(goLABEL_DESIGN);
    SetRedraw(true);
    ApplyLabelAlignment(WholeNumber(tentCard ? goTENT_CARD_DESIGN.LABEL_ALIGNMENT_ID : goLABEL_DESIGN.LABEL_ALIGNMENT_ID));
    ApplyFontStyleToLabels();
}

const clsFONT_STYLE& usrLabelDesign::DesignStyle() const
{
    return gbTentCard ? goTENT_CARD_DESIGN.FONT_STYLE : goLABEL_DESIGN.FONT_STYLE;
}

QString usrLabelDesign::DesignId() const
{
    return gbTentCard ? goTENT_CARD_DESIGN.TENT_CARD_DESIGN_ID : goLABEL_DESIGN.LABEL_DESIGN_ID;
}

int usrLabelDesign::SurfaceWidthTwips() const
{
    return width() * modSurfaceGeometry::CurrentPixelTwips().x;
}

int usrLabelDesign::SurfaceHeightTwips() const
{
    return height() * modSurfaceGeometry::CurrentPixelTwips().y;
}

void usrLabelDesign::RedrawSheet(bool renew)
{
    if (!mRedraw)
        return;
    FitPage();
    for (int code = 2; code <= 5; ++code)
        LayoutChanged(code, renew);
    PlaceLabels(renew);
    ApplyZoomToLabels();
}

void usrLabelDesign::FitPage()
{
    IgnoringErrors([this] { mLayout.FitPage(SurfaceWidthTwips(), SurfaceHeightTwips(), mShowPages, mFrame.BarGrowth()); });
    mFrame.PlaceArrowsBesidePage(modSurfaceGeometry::ToPixels(mLayout.Page));
    mFrame.picPageTurn->setGeometry(modSurfaceGeometry::ToPixels(mLayout.PageTurn));
    update();
}

void usrLabelDesign::LayoutChanged(int code, bool renew)
{
    if (!mRedraw)
        return;
    bool replace = false;
    switch (code) {
    case 0:
    case 1: IgnoringErrors([&] { RedrawSheet(renew); }); break;
    case 2:
    case 4:
        mLayout.PlaceMarginLine(code);
        replace = RedrawOnMarginChange && !mResizeInProgress;
        break;
    case 3:
    case 5: mLayout.PlaceMarginLine(code); break;
    case 6: case 7: case 8: case 9: case 10: case 11: replace = true; break;
    default: break;
    }
    if (replace)
        PlaceLabels(renew);
    ArrowsPosition(code);
    update();
}

void usrLabelDesign::PlaceLabels(bool renew)
{
    if (!mRedraw)
        return;
    mLayout.TentCard = gbTentCard;
    IgnoringErrors([this] { mLayout.PlaceCells(); });
    const int wanted = static_cast<int>(mLayout.Cells.size());
    // Renewing makes cells 2 and up afresh; keeping moves the cells there are.
    const int keep = renew ? 1 : wanted;
    while (static_cast<int>(mCells.size()) > keep) {
        delete mCells.back();
        mCells.pop_back();
    }
    while (static_cast<int>(mCells.size()) < wanted)
        mCells.push_back(nullptr);
    // Each column's label as wide as the reader lays it out in its row of the document, where the
    // cells beside it move its edges by a twip.
    modDesignGeometry::SheetGrid grid;
    grid.rows = mLayout.ROWS;
    grid.columns = mLayout.COLUMNS;
    grid.rowHeight = mLayout.ROW_HEIGHT;
    grid.rowGap = mLayout.ROW_BUFFER_HEIGHT;
    grid.columnWidth = mLayout.COLUMN_WIDTH;
    grid.columnGap = mLayout.COLUMN_BUFFER_WIDTH;
    std::vector<int> widths;
    IgnoringErrors([&] { widths = grid.ReaderLabelWidths(); });
    for (int i = 1; i <= wanted; ++i) {
        usrLabel*& cell = mCells[static_cast<size_t>(i - 1)];
        if (!cell) {
            cell = NewCell(i);
            // A new cell takes the sheet's style and the name its number holds on this page.
            if (mStyleApplied)
                cell->ApplyFontStyle(DesignStyle());
            cell->ApplyZoom(Zoom());
            ShowCell(i);
        }
        cell->SetTwipsGeometry(mLayout.Cells[static_cast<size_t>(i - 1)]);
        cell->CELL_HORIZONTAL_ALIGNMENT = mHorizontal;
        cell->CELL_VERTICAL_ALIGNMENT = mVertical;
        const std::size_t column = static_cast<std::size_t>((i - 1) % std::max(mLayout.COLUMNS, 1));
        const int width = column < widths.size() ? widths[column] : modNumber::RoundInt(mLayout.COLUMN_WIDTH * 1440.0);
        cell->SetPrintedSize(width, modNumber::RoundInt(mLayout.ROW_HEIGHT * 1440.0));
        cell->show();
        cell->raise();
    }
    mFrame.picPageTurn->raise();
}

usrLabel* usrLabelDesign::NewCell(int index)
{
    auto* cell = new usrLabel(this);
    connect(cell, &usrLabel::MouseDown, this, [this, index](int button, int, double x, double y) { CellMouseDown(index, button, x, y); });
    connect(cell, &usrLabel::MouseMove, this, [this, index](int button, int, double x, double y) { CellMouseMove(index, button, x, y); });
    connect(cell, &usrLabel::DblClick, this, [this, index] { CellDblClick(index); });
    return cell;
}

void usrLabelDesign::ApplyLabelAlignment(int code)
{
    mAlignmentCode = code;
    modSurfaceGeometry::SplitAlignmentCode(code, mVertical, mHorizontal);
    for (usrLabel* cell : mCells) {
        cell->CELL_HORIZONTAL_ALIGNMENT = mHorizontal;
        cell->CELL_VERTICAL_ALIGNMENT = mVertical;
        cell->ApplyAlignmentAndSpacing();
    }
}

void usrLabelDesign::ApplyZoomToLabels()
{
    for (usrLabel* cell : mCells)
        cell->ApplyZoom(Zoom());
}

void usrLabelDesign::ApplyFontStyleToLabels()
{
    if (DesignId().isEmpty())
        return;
    const clsFONT_STYLE& style = DesignStyle();
    mFrame.ShowStyleNames(style.FONT_STYLE_NM);
    for (usrLabel* cell : mCells)
        cell->ApplyFontStyle(style);
    mStyleApplied = true;
    ApplyZoomToLabels();
}

void usrLabelDesign::resizeEvent(QResizeEvent*)
{
    mFrame.FitBar(width());
    tim.start();
}

void usrLabelDesign::Resized()
{
    tim.stop();
    mResizeInProgress = true;
    IgnoringErrors([this] { RedrawSheet(false); });
    PositionPageLinks();
    mResizeInProgress = false;
}

void usrLabelDesign::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SurfaceFrame::PaintPage(painter, mLayout.Page, !mShowPages, mLayout.MarginTopY, mLayout.MarginBottomY,
                            mLayout.MarginLeftX, mLayout.MarginRightX);
}

void usrLabelDesign::keyPressEvent(QKeyEvent* event)
{
    if (!mFrame.SurfaceKey(event->key(), gbTentCard ? 8 : 6, [this](int step) { SelectPage(mStore.CurrentPage + step); })) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// ---- Words, arrows and colours -----------------------------------------------------------------

void usrLabelDesign::gxStrings()
{
    if (!mFrame.LanguageChanged())
        return;
    mFrame.ReadStyleWords();
    mWord82 = gLangText().GetText(82);
    mWord130 = gLangText().GetText(130);
    RefreshPages();
}

void usrLabelDesign::ArrowsInvisible()
{
    mFrame.ArrowsInvisible();
}

void usrLabelDesign::ArrowsVisible(bool rbShowTopBottomArrows)
{
    mFrame.ArrowsVisible(rbShowTopBottomArrows);
}

void usrLabelDesign::ArrowsPosition(int e)
{
    mFrame.ArrowsPosition(e, mLayout.MarginLinePosition(e));
}

QString usrLabelDesign::msfRTFColor(long ro) const
{
    mColor->SetFillColor(ro);
    return mColor->RTFColor();
}

// ---- Names and pages ---------------------------------------------------------------------------

Collection<clsLabel> usrLabelDesign::Labels() const
{
    return mStore.Labels();
}

void usrLabelDesign::StoreLabel(int number, const QString& top, const QString& bottom, bool refresh)
{
    mStore.StoreLabel(number, top, bottom);
    if (refresh)
        RefreshPages();
}

void usrLabelDesign::RefreshPages()
{
    bool pageChanged = false;
    IgnoringErrors([&] { pageChanged = mStore.RefreshPages(TotalLabels()); });
    ShowPageBar();
    // Back on page 1, or on the last page, the cells show that page at once: a drop lands on
    // what the user sees, never on names of a page no longer shown.
    if (pageChanged) {
        for (int i = 1; i <= CellCount(); ++i)
            IgnoringErrors([&] { ShowCell(i); });
    }
    RaiseNumberOfLabels();
}

void usrLabelDesign::RaiseNumberOfLabels()
{
    emit NumberOfLabels(mStore.Count());
}

void usrLabelDesign::ShowPageBar()
{
    mFrame.linkPage->SetCaption(mStore.PageCaption(mWord82, mWord130));
    mFrame.ShowPageArrows(mStore.PreviousPageVisible(), mStore.NextPageVisible());
    PositionPageLinks();
}

void usrLabelDesign::PositionPageLinks()
{
    mFrame.PositionPageLinks(width());
}

void usrLabelDesign::SelectPage(int page)
{
    mStore.SelectPage(page, TotalLabels());
    ShowPageBar();
    RaiseNumberOfLabels();
    for (int i = 1; i <= CellCount(); ++i)
        IgnoringErrors([&] { ShowCell(i); });
}

void usrLabelDesign::linkPage_Click()
{
    if (mStore.PageCount < 2)
        return;
    if (mPopMenuPage)
        mPopMenuPage->deleteLater();
    mPopMenuPage = mFrame.BuildPageMenu(this, mWord82, mStore.PageCount, mStore.CurrentPage, -1);
    connect(mPopMenuPage, &PopupMenu::Click, this, &usrLabelDesign::mPopMenuPage_Click);
    mFrame.ShowBelow(mPopMenuPage, mFrame.linkPage);
}

void usrLabelDesign::mPopMenuPage_Click(int ItemNumber)
{
    SelectPage(ItemNumber);
}

void usrLabelDesign::ShowCell(int index)
{
    if (index > TotalLabels())
        return;
    if (const clsLabelStore::StoredLabel* stored = mStore.Find(mStore.PageBase + index))
        FillCell(index, stored->top, stored->bottom);
    else
        EmptyCell(index);
}

void usrLabelDesign::FillCell(int index, const QString& top, const QString& bottom)
{
    usrLabel* cell = Cell(index);
    cell->SetLABEL_TOP_TX(top);
    cell->SetLABEL_BOTTOM_TX(bottom);
}

void usrLabelDesign::EmptyCell(int index)
{
    usrLabel* cell = Cell(index);
    cell->SetLABEL_BOTTOM_TX(QString());
    cell->SetLABEL_TOP_TX(QString());
}

bool usrLabelDesign::OnPageTurn(double x, double y) const
{
    return mLayout.PageTurn.width > 0 && mLayout.PageTurn.Contains(x, y);
}

void usrLabelDesign::DragDropX(const NamesSource& Source, double X, double Y)
{
    const int total = TotalLabels();
    int c = mLayout.LabelAtPoint(X, Y);
    if (c == 0) {
        if (!OnPageTurn(X, Y))
            return;
        c = total + 1;
    }
    const std::vector<NameTexts> names = Source.SelectedNames();
    if (!clsLabelStore::Fits(mStore.PageBase + c, static_cast<int>(names.size()))) {
        modGeneral::ShowMessage(clsLabelStore::OverflowPrompt(), vb::Exclamation);
        return;
    }
    for (const NameTexts& name : names) {
        if (c <= total)
            FillCell(c, name.top, name.bottom);
        StoreLabel(mStore.PageBase + c, name.top, name.bottom, false);
        ++c;
    }
    RefreshPages();
}

void usrLabelDesign::RemoveAllLabels()
{
    gxStrings();
    mStore.Clear();
    for (int i = 1; i <= std::min(TotalLabels(), CellCount()); ++i)
        EmptyCell(i);
    RefreshPages();
}

QString usrLabelDesign::PageCaption() const
{
    return mFrame.linkPage->Caption();
}

QString usrLabelDesign::StyleCaption() const
{
    return mFrame.linkStyle->Caption();
}

usrLabel* usrLabelDesign::Cell(int index) const
{
    if (index < 1 || index > CellCount())
        throw QbError(QStringLiteral("Subscript out of range"));
    return mCells[static_cast<size_t>(index - 1)];
}

QWidget* usrLabelDesign::PageArrow(int index) const
{
    return mFrame.imgPage[index == 0 ? 0 : 1];
}

QWidget* usrLabelDesign::PageTurnPicture() const
{
    return mFrame.picPageTurn;
}

QWidget* usrLabelDesign::MarginArrow(char which) const
{
    switch (which) {
    case 't': return mFrame.imgTopArrow;
    case 'b': return mFrame.imgBottomArrow;
    case 'l': return mFrame.imgLeftArrow;
    default: return mFrame.imgRightArrow;
    }
}

// ---- Cells: pressing, dragging, editing ---------------------------------------------------------

void usrLabelDesign::CellMouseDown(int index, int button, double x, double y)
{
    mSelectedCell = index;
    mDragging = false;
    if (button == 1) {
        mPressX = modNumber::RoundInt(x);
        mPressY = modNumber::RoundInt(y);
    } else if (button == 2 && mShowPages) {
        const auto& cell = Cell(index)->TwipsGeometry();
        BuildLabelMenu(modNumber::RoundInt(cell.left + x), modNumber::RoundInt(cell.top + y));
    }
}

void usrLabelDesign::CellMouseMove(int index, int button, double x, double y)
{
    usrLabel* cell = Cell(index);
    if (button != 1 || !cell->IsNotEmpty() || mDragging) {
        mDragging = false;
        return;
    }
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    if (std::abs(x - mPressX) <= 2 * px.x && std::abs(y - mPressY) <= 2 * px.y)
        return;
    mDragging = true;
    auto* drag = new QDrag(cell);
    auto* data = new QMimeData;
    data->setData(kCellMimeType, QByteArray::number(index));
    drag->setMimeData(data);
    drag->setPixmap(cell->grab());
    mDraggedCell = index;
    gUi().ExecDrag(drag);
    mDraggedCell = 0;
}

void usrLabelDesign::MoveCell(int from, double x, double y)
{
    usrLabel* source = Cell(from);
    const QString top = source->LABEL_TOP_TX();
    const QString bottom = source->LABEL_BOTTOM_TX();
    const int target = mLayout.LabelAtPoint(x, y);
    if (target > 0) {
        if (target == from)
            return;
        mStore.RemoveStoredLabel(mStore.PageBase + from);
        StoreLabel(mStore.PageBase + target, top, bottom, false);
        FillCell(target, top, bottom);
        EmptyCell(from);
        RefreshPages();
    } else if (OnPageTurn(x, y)) {
        const int number = mStore.PageBase + TotalLabels() + 1;
        if (!clsLabelStore::Fits(number, 1)) {
            modGeneral::ShowMessage(clsLabelStore::OverflowPrompt(), vb::Exclamation);
            return;
        }
        mStore.RemoveStoredLabel(mStore.PageBase + from);
        StoreLabel(number, top, bottom, false);
        EmptyCell(from);
        RefreshPages();
    }
}

void usrLabelDesign::CellDblClick(int index)
{
    if (!mShowPages)
        return;
    mSelectedCell = index;
    usrLabel* cell = Cell(index);
    if (mfrmLabelEdit)
        mfrmLabelEdit->deleteLater();
    mfrmLabelEdit = new frmLabelEdit(window());
    mfrmLabelEdit->SetOriginalText(cell->LABEL_TOP_TX(), cell->LABEL_BOTTOM_TX());

    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const auto& cellRect = cell->TwipsGeometry();
    mfrmLabelEdit->move(SurfaceFrame::EditorPosition(this, mfrmLabelEdit, origin.x() * px.x + cellRect.left,
                                                     origin.y() * px.y + cellRect.top, cellRect.height));
    connect(mfrmLabelEdit, &frmLabelEdit::LabelChanged, this, &usrLabelDesign::LabelChanged);
    gUi().ExecDialog(mfrmLabelEdit);
}

void usrLabelDesign::LabelChanged(const QString& top, const QString& bottom)
{
    const int number = mStore.PageBase + mSelectedCell;
    mStore.RemoveStoredLabel(number);
    if (!modGeneral::TrimCrLf(top + bottom).isEmpty())
        StoreLabel(number, top, bottom, false);
    FillCell(mSelectedCell, top, bottom);
    RefreshPages();
}

// ---- The label menu and the Style link -----------------------------------------------------------

void usrLabelDesign::BuildLabelMenu(int x, int y)
{
    const auto text = [](int number) { return gLangText().GetText(number); };
    const bool filled = Cell(mSelectedCell)->IsNotEmpty();
    if (mPopMenuLabel)
        mPopMenuLabel->deleteLater();
    mPopMenuLabel = new PopupMenu(this);
    PopupMenu& menu = *mPopMenuLabel;
    menu.Images = &AvuImages();
    menu.MenuStyle = 1;
    menu.SetItemEnabled(menu.AddItem(text(111), QString(), 0, 0, AvuIcon::LabelSheet), filled);
    menu.SetItemEnabled(menu.AddItem(text(gbTentCard ? 174 : 112), QString(), 0, 0, AvuIcon::Remove), filled);
    menu.SetItemEnabled(menu.AddItem(text(gbTentCard ? 175 : 113)), mStore.Count() > 0);
    const int alignment = menu.AddItem(text(114));
    // Three columns of three, one column per horizontal position, laid out like the cell.
    const int verticalWords[3] = {86, 110, 87};
    const int horizontalWords[3] = {88, 110, 89};
    for (int code = 0; code <= 8; ++code) {
        int vertical = 0;
        int horizontal = 0;
        modSurfaceGeometry::SplitAlignmentCode(code, vertical, horizontal);
        QString caption = code == 4 ? text(110) : text(verticalWords[vertical]) + QLatin1Char(' ') + text(horizontalWords[horizontal]);
        if (code == 3 || code == 6)
            caption.prepend(QLatin1Char('|'));
        const int item = menu.AddItem(caption, QString(), code, alignment, AvuIcon::AlignTopLeft + 3 * vertical + horizontal);
        menu.SetItemChecked(item, code == mAlignmentCode);
    }
    menu.AddItem(QStringLiteral("-"));
    mNewMyListItem = modSurfaceMenus::AddMyListItems(menu, filled);
    menu.ShowFlag = true;
    connect(mPopMenuLabel, &PopupMenu::Click, this, &usrLabelDesign::mPopMenuLabel_Click);
    menu.ShowAt(x, y);
}

void usrLabelDesign::mPopMenuLabel_Click(int ItemNumber)
{
    const long data = mPopMenuLabel->ItemData(ItemNumber);
    if (ItemNumber == 1) {
        CopyLabelToPage();
    } else if (ItemNumber == 2) {
        RemoveLabel();
    } else if (ItemNumber == 3) {
        RemoveAllLabels();
    } else if (ItemNumber >= 5 && ItemNumber <= 13) {
        if (SaveDesignChoice(true, QString::number(data)))
            ApplyLabelAlignment(WholeNumber(gbTentCard ? goTENT_CARD_DESIGN.LABEL_ALIGNMENT_ID : goLABEL_DESIGN.LABEL_ALIGNMENT_ID));
    } else if (ItemNumber == mNewMyListItem) {
        const QString id = modSurfaceMenus::NewMyList(window());
        if (!id.isEmpty())
            AddLabelToMyList(id);
    } else if (ItemNumber > mNewMyListItem && mNewMyListItem > 0) {
        AddLabelToMyList(QString::number(data));
    }
}

// The whole page shows the label, the numbers past the largest label number excepted.
void usrLabelDesign::CopyLabelToPage()
{
    usrLabel* cell = Cell(mSelectedCell);
    const QString top = cell->LABEL_TOP_TX();
    const QString bottom = cell->LABEL_BOTTOM_TX();
    for (int i = 1; i <= std::min(TotalLabels(), CellCount()); ++i) {
        if (!clsLabelStore::Fits(mStore.PageBase + i, 1))
            break;
        StoreLabel(mStore.PageBase + i, top, bottom, false);
        FillCell(i, top, bottom);
    }
    RefreshPages();
}

void usrLabelDesign::RemoveLabel()
{
    mStore.RemoveStoredLabel(mStore.PageBase + mSelectedCell);
    EmptyCell(mSelectedCell);
    RaiseNumberOfLabels();
}

void usrLabelDesign::AddLabelToMyList(const QString& MY_LIST_ID)
{
    usrLabel* cell = Cell(mSelectedCell);
    modSurfaceMenus::SaveMyListEntry(MY_LIST_ID, cell->LABEL_TOP_TX(), cell->LABEL_BOTTOM_TX());
    emit LoadMyLists();
}

bool usrLabelDesign::SaveDesignChoice(bool alignment, const QString& value)
{
    if (gbTentCard)
        return modSurfaceMenus::SaveDesignColumn(goTENT_CARD_DESIGN,
                                                 alignment ? &clsTENT_CARD_DESIGN::LABEL_ALIGNMENT_ID : &clsTENT_CARD_DESIGN::FONT_STYLE_ID, value);
    return modSurfaceMenus::SaveDesignColumn(goLABEL_DESIGN,
                                             alignment ? &clsLABEL_DESIGN::LABEL_ALIGNMENT_ID : &clsLABEL_DESIGN::FONT_STYLE_ID, value);
}

void usrLabelDesign::linkStyle_Click()
{
    if (DesignId().isEmpty())
        return;
    if (mfrmFontStyles)
        mfrmFontStyles->deleteLater();
    mfrmFontStyles = new frmFontStyles(window());
    mfrmFontStyles->FONT_STYLE_ID = gbTentCard ? goTENT_CARD_DESIGN.FONT_STYLE_ID : goLABEL_DESIGN.FONT_STYLE_ID;
    connect(mfrmFontStyles, &frmFontStyles::FontStyleSelected, this, &usrLabelDesign::mfrmFontStyles_FontStyleSelected);
    gUi().ExecDialog(mfrmFontStyles);
    // Styles edited in the chooser, applied or not, are shown and printed as they were saved.
    ReloadFontStyle();
}

void usrLabelDesign::mfrmFontStyles_FontStyleSelected(const QString& FONT_STYLE_ID)
{
    SaveDesignChoice(false, FONT_STYLE_ID);
}

void usrLabelDesign::ReloadFontStyle()
{
    // A design no longer stored keeps what it had.
    const bool opened = gbTentCard ? goTENT_CARD_DESIGN.OpenRecord(goTENT_CARD_DESIGN.TENT_CARD_DESIGN_ID)
                                   : goLABEL_DESIGN.OpenRecord(goLABEL_DESIGN.LABEL_DESIGN_ID);
    if (opened)
        ApplyFontStyleToLabels();
}

// ---- Drops -------------------------------------------------------------------------------------

void usrLabelDesign::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(NamesSelection::kMimeType) ||
        (mDraggedCell > 0 && event->mimeData()->hasFormat(kCellMimeType)))
        event->acceptProposedAction();
}

void usrLabelDesign::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void usrLabelDesign::dropEvent(QDropEvent* event)
{
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    const double x = event->position().x() * px.x;
    const double y = event->position().y() * px.y;
    if (mDraggedCell > 0 && event->mimeData()->hasFormat(kCellMimeType)) {
        event->acceptProposedAction();
        MoveCell(mDraggedCell, x, y);
        return;
    }
    NamesSelection names;
    if (!NamesSelection::FromMimeData(event->mimeData(), names))
        return;
    event->acceptProposedAction();
    DragDropX(names, x, y);
    setFocus();
}

bool usrLabelDesign::eventFilter(QObject* watched, QEvent* event)
{
    if (const int arrow = mFrame.PageArrowReleased(watched, event); arrow >= 0) {
        SelectPage(mStore.CurrentPage + (arrow == 0 ? -1 : 1));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
