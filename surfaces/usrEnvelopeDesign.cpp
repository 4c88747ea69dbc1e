#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/clsPrintedCell.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/usrColor.h"
#include "core/controls/usrHyperlink.h"
#include "core/modColor.h"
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

#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
QLabel* PlaceholderPicture(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setScaledContents(true);
    return label;
}
} // namespace

usrEnvelopeDesign::usrEnvelopeDesign(QWidget* parent) : QWidget(parent), mFrame(this)
{
    for (QLabel* arrow : mFrame.imgPage)
        arrow->installEventFilter(this);
    connect(mFrame.linkPage, &usrHyperlink::Click, this, &usrEnvelopeDesign::linkPage_Click);
    connect(mFrame.linkStyle, &usrHyperlink::Click, this, &usrEnvelopeDesign::linkStyle_Click);
    flashFrom = PlaceholderPicture(this);
    flashTo = PlaceholderPicture(this);
    flashStamp = PlaceholderPicture(this);
    mFrame.picPageTurn->hide();
    mColor = new usrColor(this);
    mColor->hide();
    tim.setSingleShot(true);
    tim.setInterval(100);
    connect(&tim, &QTimer::timeout, this, &usrEnvelopeDesign::Resized);
    // A Style link that takes another line pushes the page down, as a resize does.
    mFrame.BarHeightChanged = [this] { tim.start(); };
    SetShowPages(true);
}

usrEnvelopeDesign::~usrEnvelopeDesign() = default;

// ---- Measures and layout -------------------------------------------------------------------

void usrEnvelopeDesign::SetPAGE_WIDTH(double value)
{
    mLayout.PAGE_WIDTH = value;
    LayoutChanged(0);
}

void usrEnvelopeDesign::SetPAGE_HEIGHT(double value)
{
    mLayout.PAGE_HEIGHT = value;
    LayoutChanged(1);
}

void usrEnvelopeDesign::SetMARGIN_TOP(double value)
{
    mLayout.MARGIN_TOP = value;
    LayoutChanged(2);
}

void usrEnvelopeDesign::SetMARGIN_BOTTOM(double value)
{
    mLayout.MARGIN_BOTTOM = value;
    LayoutChanged(3);
}

void usrEnvelopeDesign::SetMARGIN_LEFT(double value)
{
    mLayout.MARGIN_LEFT = value;
    LayoutChanged(4);
}

void usrEnvelopeDesign::SetMARGIN_RIGHT(double value)
{
    mLayout.MARGIN_RIGHT = value;
    LayoutChanged(5);
}

void usrEnvelopeDesign::SetADDRESS_POSITION_X(double value)
{
    mLayout.ADDRESS_POSITION_X = value;
    LayoutChanged(6);
}

void usrEnvelopeDesign::SetADDRESS_POSITION_Y(double value)
{
    mLayout.ADDRESS_POSITION_Y = value;
    LayoutChanged(7);
}

long usrEnvelopeDesign::BackColor() const
{
    return modColor::FromQColor(palette().color(QPalette::Window));
}

void usrEnvelopeDesign::SetBackColor(long color)
{
    QPalette background = palette();
    background.setColor(QPalette::Window, modColor::ToQColor(color));
    setPalette(background);
}

void usrEnvelopeDesign::SetRedraw(bool value)
{
    mRedraw = value;
    if (!value)
        return;
    IgnoringErrors(modGeneral::MouseBusy);
    IgnoringErrors([this] { RedrawEnvelope(); });
    IgnoringErrors(modGeneral::MouseDefault);
}

void usrEnvelopeDesign::SetShowPages(bool value)
{
    mShowPages = value;
    mFrame.picTop->setVisible(value);
    mFrame.picPageTurn->setVisible(value && mStore.Count() > 0);
    update();
}

int usrEnvelopeDesign::SurfaceWidthTwips() const
{
    return width() * modSurfaceGeometry::CurrentPixelTwips().x;
}

int usrEnvelopeDesign::SurfaceHeightTwips() const
{
    return height() * modSurfaceGeometry::CurrentPixelTwips().y;
}

void usrEnvelopeDesign::RedrawEnvelope()
{
    if (!mRedraw)
        return;
    ShowPlaceholders();
    FitEnvelopePage();
    for (int code = 2; code <= 7; ++code)
        LayoutChanged(code);
    ApplyZoomToAddresses();
}

void usrEnvelopeDesign::FitEnvelopePage()
{
    IgnoringErrors([this] { mLayout.FitPage(SurfaceWidthTwips(), SurfaceHeightTwips(), mShowPages, mFrame.BarGrowth()); });
    mFrame.PlaceArrowsBesidePage(modSurfaceGeometry::ToPixels(mLayout.Page));
    mFrame.picPageTurn->raise();
    mFrame.picPageTurn->setGeometry(modSurfaceGeometry::ToPixels(mLayout.PageTurn));
    update();
}

void usrEnvelopeDesign::LayoutChanged(int code)
{
    if (!mRedraw)
        return;
    if (code == 0 || code == 1)
        IgnoringErrors([this] { RedrawEnvelope(); });
    else
        IgnoringErrors([&] { mLayout.PlaceMeasure(code); });
    ArrowsPosition(code);
    IgnoringErrors([this] { PlaceAddresses(); });
    IgnoringErrors([this] { SizePlaceholders(); });
    update();
}

void usrEnvelopeDesign::ShowPlaceholders()
{
    flashFrom->setVisible(!mShowPages);
    flashTo->setVisible(!mShowPages);
    flashStamp->show();
    if (mPicturesLoaded)
        return;
    mPicturesLoaded = true;
    const QString support = gApp().SupportPath();
    if (!mShowPages) {
        flashFrom->setPixmap(QPixmap(support + QStringLiteral("FromAddress.png")));
        flashTo->setPixmap(QPixmap(support + QStringLiteral("ToAddress.png")));
    }
    flashStamp->setPixmap(QPixmap(support + QStringLiteral("stamp.png")));
}

void usrEnvelopeDesign::SizePlaceholders()
{
    mLayout.SizePlaceholders();
    flashFrom->setGeometry(modSurfaceGeometry::ToPixels(mLayout.From));
    flashTo->setGeometry(modSurfaceGeometry::ToPixels(mLayout.To));
    flashStamp->setGeometry(modSurfaceGeometry::ToPixels(mLayout.Stamp));
}

void usrEnvelopeDesign::FitAddressesToPrintedCells()
{
    const double zoom = mLayout.Zoom();
    if (zoom <= 0 || goENVELOPE_DESIGN.ENVELOPE_DESIGN_ID.isEmpty())
        return;
    // The cells the document prints the addresses in, in twips of the page, both across the
    // margins. The screen takes each measure to whole twips before it works with them, so the
    // differences are whole twips too.
    const auto twips = [](const QString& inches) -> double {
        return modNumber::RoundInt(DesignMeasure(inches) * 1440.0);
    };
    const clsENVELOPE_DESIGN& design = goENVELOPE_DESIGN;
    const int tableWidth = modNumber::RoundInt(twips(design.PAPER_WIDTH_NB) - twips(design.MARGIN_LEFT_NB) -
                                               twips(design.MARGIN_RIGHT_NB));
    clsPrintedCell from;
    from.width = tableWidth;
    from.height = modNumber::RoundInt(modDesignGeometry::ReturnAddressHeight(design, twips));
    from.spacing = design.RA_FONT_STYLE.SPACING_IN_TWIPS();
    from.Fit(mReturn, zoom);
    clsPrintedCell to;
    // As wide as the reader lays it out beside the cell of the room to its left.
    const int indent = modNumber::RoundInt(modDesignGeometry::ToAddressIndent(design, twips));
    to.width = indent > 0 ? modDesignGeometry::ReaderCellWidths({indent, tableWidth}).back() : tableWidth;
    to.height = modNumber::RoundInt(modDesignGeometry::ToAddressHeight(design, twips));
    to.spacing = design.TA_FONT_STYLE.SPACING_IN_TWIPS();
    to.Fit(mTo, zoom);
}

void usrEnvelopeDesign::PlaceAddresses()
{
    IgnoringErrors([this] { FitAddressesToPrintedCells(); });
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    const auto stack = [&](clsTextLines& lines, const clsFONT_STYLE& style, int top) {
        const int gap = modSurfaceGeometry::LineGap(style.SPACING, mLayout.Zoom(), px);
        lines.Line(1).top = top;
        for (int i = 2; i <= lines.Count(); ++i)
            lines.Line(i).top = lines.Line(i - 1).top + lines.Height(i - 1) + gap;
    };
    for (int i = 1; i <= mReturn.Count(); ++i) {
        mReturn.Line(i).left = mLayout.From.left;
        mReturn.Line(i).boxWidth = 0;
    }
    stack(mReturn, goENVELOPE_DESIGN.RA_FONT_STYLE, mLayout.From.top);
    update();
    const std::optional<double> alignment = modNumber::ParseNumber(goENVELOPE_DESIGN.ALIGNMENT_ID);
    if (!alignment)
        throw QbError(QStringLiteral("Type mismatch"));
    for (int i = 1; i <= mTo.Count(); ++i) {
        TextLine& line = mTo.Line(i);
        if (*alignment != 0) {
            line.left = 0;
            line.boxWidth = SurfaceWidthTwips();
            line.alignment = Qt::AlignHCenter;
        } else {
            line.left = mLayout.To.left;
            line.boxWidth = 0;
            line.alignment = Qt::AlignLeft;
        }
    }
    stack(mTo, goENVELOPE_DESIGN.TA_FONT_STYLE, mLayout.To.top);
}

void usrEnvelopeDesign::ApplyZoomToAddresses()
{
    const clsFONT_STYLE& ra = goENVELOPE_DESIGN.RA_FONT_STYLE;
    const clsFONT_STYLE& ta = goENVELOPE_DESIGN.TA_FONT_STYLE;
    mReturn.ApplyZoom(LineFontOf(ra, 1), LineFontOf(ra, 2), mLayout.Zoom());
    mTo.ApplyZoom(LineFontOf(ta, 1), LineFontOf(ta, 2), mLayout.Zoom());
    IgnoringErrors([this] { PlaceAddresses(); });
}

void usrEnvelopeDesign::ApplyFontStyles()
{
    if (goENVELOPE_DESIGN.ENVELOPE_DESIGN_ID.isEmpty())
        return;
    const clsFONT_STYLE& ra = goENVELOPE_DESIGN.RA_FONT_STYLE;
    const clsFONT_STYLE& ta = goENVELOPE_DESIGN.TA_FONT_STYLE;
    mFrame.ShowStyleNames(ra.FONT_STYLE_NM + QStringLiteral(", ") + ta.FONT_STYLE_NM);
    if (mRedraw) {
        // The return-address placeholder keeps its own grey look.
        if (!mReturnPlaceholder)
            mReturn.ApplyFonts(LineFontOf(ra, 1), LineFontOf(ra, 2));
        mTo.ApplyFonts(LineFontOf(ta, 1), LineFontOf(ta, 2));
    }
    ApplyZoomToAddresses();
}

void usrEnvelopeDesign::SetAddress(clsTextLines& lines, const QString& top, const QString& bottom, const clsFONT_STYLE& style)
{
    lines.SetTop(top, LineFontOf(style, 1));
    lines.AddBottom(bottom, LineFontOf(style, 2));
    for (int i = 2; i <= lines.Count(); ++i)
        lines.Line(i).visible = true;
}

void usrEnvelopeDesign::SetRETURN_ADDRESS_TX(const QString& rsADDRESS_TOP_TX, const QString& rsADDRESS_BOTTOM_TX)
{
    const QString top = modGeneral::TrimCrLf(rsADDRESS_TOP_TX);
    const QString bottom = modGeneral::TrimCrLf(rsADDRESS_BOTTOM_TX);
    gApp().SetReturnAddressTop(top);
    gApp().SetReturnAddressBottom(bottom);
    ShowReturnAddress(top, bottom);
}

// Loading a design and a change of language show the saved address again without saving it: a
// preview only looks at the settings, and a settings store that cannot be written stays as it is.
void usrEnvelopeDesign::ShowReturnAddress(const QString& rsADDRESS_TOP_TX, const QString& rsADDRESS_BOTTOM_TX)
{
    const QString top = modGeneral::TrimCrLf(rsADDRESS_TOP_TX);
    const QString bottom = modGeneral::TrimCrLf(rsADDRESS_BOTTOM_TX);
    mReturnPlaceholder = (top + bottom).isEmpty();
    if (mReturnPlaceholder) {
        mReturn.SetTop(QString(), LineFont());
        mReturn.Line(1).text = gLangText().GetText(121);
        mReturn.Line(1).color = modColor::ToQColor(0x80000011L);
    } else {
        // The lines trim the text as stored, once, as the document does.
        SetAddress(mReturn, rsADDRESS_TOP_TX, rsADDRESS_BOTTOM_TX, goENVELOPE_DESIGN.RA_FONT_STYLE);
    }
    if (!mReturnPlaceholder && mRedraw)
        ApplyFontStyles();
    update();
}

void usrEnvelopeDesign::SetTO_ADDRESS_TX(const QString& rsTO_ADDRESS_TOP_TX, const QString& rsTO_ADDRESS_BOTTOM_TX)
{
    mToTop = modGeneral::TrimCrLf(rsTO_ADDRESS_TOP_TX);
    mToBottom = modGeneral::TrimCrLf(rsTO_ADDRESS_BOTTOM_TX);
    if ((mToTop + mToBottom).isEmpty()) {
        mTo.SetTop(QString(), LineFont());
        mTo.Line(1).text = gLangText().GetText(136);
        update();
        return;
    }
    SetAddress(mTo, rsTO_ADDRESS_TOP_TX, rsTO_ADDRESS_BOTTOM_TX, goENVELOPE_DESIGN.TA_FONT_STYLE);
    if (mRedraw)
        ApplyFontStyles();
    update();
}

QString usrEnvelopeDesign::TO_ADDRESS_TX() const
{
    if (mTo.Line(1).text == gLangText().GetText(136))
        return QString();
    return mTo.JoinedText();
}

void usrEnvelopeDesign::LoadDesign(const QString& rsENVELOPE_DESIGN_ID)
{
    gxStrings();
    goENVELOPE_DESIGN.OpenRecord(rsENVELOPE_DESIGN_ID);
    SetRedraw(false);
    SetPAGE_WIDTH(DesignMeasure(goENVELOPE_DESIGN.PAPER_WIDTH_NB));
    SetPAGE_HEIGHT(DesignMeasure(goENVELOPE_DESIGN.PAPER_HEIGHT_NB));
    SetMARGIN_TOP(DesignMeasure(goENVELOPE_DESIGN.MARGIN_TOP_NB));
    SetMARGIN_BOTTOM(DesignMeasure(goENVELOPE_DESIGN.MARGIN_BOTTOM_NB));
    SetMARGIN_LEFT(DesignMeasure(goENVELOPE_DESIGN.MARGIN_LEFT_NB));
    SetMARGIN_RIGHT(DesignMeasure(goENVELOPE_DESIGN.MARGIN_RIGHT_NB));
    SetADDRESS_POSITION_X(DesignMeasure(goENVELOPE_DESIGN.ADDRESS_POSITION_X));
    SetADDRESS_POSITION_Y(DesignMeasure(goENVELOPE_DESIGN.ADDRESS_POSITION_Y));
    ShowReturnAddress(gApp().ReturnAddressTop(), gApp().ReturnAddressBottom());
    SetRedraw(true);
    ApplyFontStyles();
    mStore.CurrentPage = 1;
}

void usrEnvelopeDesign::resizeEvent(QResizeEvent*)
{
    mFrame.FitBar(width());
    tim.start();
}

void usrEnvelopeDesign::Resized()
{
    tim.stop();
    IgnoringErrors([this] { RedrawEnvelope(); });
    PositionPageLinks();
}

void usrEnvelopeDesign::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SurfaceFrame::PaintPage(painter, mLayout.Page, !mShowPages, mLayout.MarginTopY, mLayout.MarginBottomY,
                            mLayout.MarginLeftX, mLayout.MarginRightX);
    // In a preview the placeholder pictures stand for the whole addresses: no line of them is drawn
    // under or beside the pictures.
    if (!mShowPages)
        return;
    mReturn.Paint(painter);
    mTo.Paint(painter);
}

void usrEnvelopeDesign::keyPressEvent(QKeyEvent* event)
{
    if (!mFrame.SurfaceKey(event->key(), 7, [this](int step) { SelectPage(mStore.CurrentPage + step); })) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool usrEnvelopeDesign::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto px = modSurfaceGeometry::CurrentPixelTwips();
        if (mShowPages && mReturn.LineAt(help->pos().x() * px.x, help->pos().y() * px.y) == 1 && !mReturnToolTip.isEmpty())
            QToolTip::showText(help->globalPos(), mReturnToolTip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// ---- Words, arrows and colours ---------------------------------------------------------------

void usrEnvelopeDesign::gxStrings()
{
    if (!mFrame.LanguageChanged())
        return;
    mReturnToolTip = gLangText().GetText(161) + QLatin1Char(' ') + gLangText().GetText(162);
    ShowReturnAddress(gApp().ReturnAddressTop(), gApp().ReturnAddressBottom());
    mFrame.ReadStyleWords();
    mWord134 = gLangText().GetText(134);
    mWord130 = gLangText().GetText(130);
    RefreshPages();
    if (mStore.Count() == 0)
        SetTO_ADDRESS_TX(QString(), QString());
}

void usrEnvelopeDesign::ArrowsInvisible()
{
    mFrame.ArrowsInvisible();
}

void usrEnvelopeDesign::ArrowsVisible(bool rbShowTopBottomArrows)
{
    mFrame.ArrowsVisible(rbShowTopBottomArrows);
}

void usrEnvelopeDesign::ArrowsPosition(int e)
{
    mFrame.ArrowsPosition(e, mLayout.MarginLinePosition(e));
}

QString usrEnvelopeDesign::msfRTFColor(long ro) const
{
    mColor->SetFillColor(ro);
    return mColor->RTFColor();
}

// ---- Envelopes and pages -----------------------------------------------------------------------

Collection<clsEnvelope> usrEnvelopeDesign::Envelopes() const
{
    return mStore.Envelopes();
}

void usrEnvelopeDesign::StoreEnvelope(int position, const QString& top, const QString& bottom, bool refresh)
{
    mStore.StoreEnvelope(position, top, bottom);
    if (refresh)
        RefreshPages();
}

void usrEnvelopeDesign::RefreshPages()
{
    const bool pageChanged = mStore.RefreshPages();
    mFrame.linkPage->SetCaption(mStore.PageCaption(mWord134, mWord130));
    mFrame.ShowPageArrows(mStore.PreviousPageVisible(), mStore.NextPageVisible());
    PositionPageLinks();
    emit NumberOfEnvelopes(mStore.NumberOfEnvelopes());
    mFrame.picPageTurn->setVisible(mStore.Count() > 0);
    // A page past the last envelope moved back to the last: show the envelope of that page.
    if (pageChanged) {
        if (const clsEnvelope* envelope = mStore.Find(mStore.CurrentPage))
            SetTO_ADDRESS_TX(envelope->TO_ADDRESS_TOP_TX, envelope->TO_ADDRESS_BOTTOM_TX);
    }
}

void usrEnvelopeDesign::PositionPageLinks()
{
    mFrame.PositionPageLinks(width());
}

void usrEnvelopeDesign::SelectPage(int page)
{
    mStore.CurrentPage = page;
    RefreshPages();
    if (const clsEnvelope* envelope = mStore.Find(mStore.CurrentPage))
        SetTO_ADDRESS_TX(envelope->TO_ADDRESS_TOP_TX, envelope->TO_ADDRESS_BOTTOM_TX);
}

void usrEnvelopeDesign::linkPage_Click()
{
    if (mStore.PageCount < 2)
        return;
    if (mPopMenuPage)
        mPopMenuPage->deleteLater();
    mPopMenuPage = mFrame.BuildPageMenu(this, mWord134, mStore.PageCount, mStore.CurrentPage, AvuIcon::Envelope);
    connect(mPopMenuPage, &PopupMenu::Click, this, &usrEnvelopeDesign::mPopMenuPage_Click);
    mFrame.ShowBelow(mPopMenuPage, mFrame.linkPage);
}

void usrEnvelopeDesign::mPopMenuPage_Click(int ItemNumber)
{
    SelectPage(ItemNumber);
}

void usrEnvelopeDesign::DragDropX(const NamesSource& Source, double X, double Y)
{
    const bool onPageTurn = mLayout.PageTurn.width > 0 && mLayout.PageTurn.Contains(X, Y);
    const int first = mStore.DropPosition(onPageTurn);
    const std::vector<NameTexts> names = Source.SelectedNames();
    if (!clsEnvelopeStore::Fits(first, static_cast<int>(names.size()))) {
        modGeneral::ShowMessage(clsEnvelopeStore::OverflowPrompt(), vb::Exclamation);
        return;
    }
    mStore.CurrentPage = first;
    int position = first;
    for (const NameTexts& name : names) {
        if (position == first)
            SetTO_ADDRESS_TX(name.top, name.bottom);
        StoreEnvelope(position, name.top, name.bottom, false);
        ++position;
    }
    RefreshPages();
}

void usrEnvelopeDesign::RemoveAllEnvelopes()
{
    gxStrings();
    mStore.Clear();
    SetTO_ADDRESS_TX(QString(), QString());
    RefreshPages();
}

QString usrEnvelopeDesign::PageCaption() const
{
    return mFrame.linkPage->Caption();
}

QString usrEnvelopeDesign::StyleCaption() const
{
    return mFrame.linkStyle->Caption();
}

QWidget* usrEnvelopeDesign::PageArrow(int index) const
{
    return mFrame.imgPage[index == 0 ? 0 : 1];
}

QWidget* usrEnvelopeDesign::PageTurnPicture() const
{
    return mFrame.picPageTurn;
}

QWidget* usrEnvelopeDesign::Placeholder(char which) const
{
    switch (which) {
    case 'f': return flashFrom;
    case 't': return flashTo;
    default: return flashStamp;
    }
}

// ---- Editing -----------------------------------------------------------------------------------

void usrEnvelopeDesign::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !mShowPages)
        return;
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    BuildEnvelopeMenu(event->position().x() * px.x, event->position().y() * px.y);
}

void usrEnvelopeDesign::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    const double x = event->position().x() * px.x;
    const double y = event->position().y() * px.y;
    if (mReturn.LineAt(x, y) > 0)
        EditAddress(true);
    else if (mTo.LineAt(x, y) > 0)
        EditAddress(false);
}

void usrEnvelopeDesign::EditAddress(bool returnAddress)
{
    mEditingReturn = returnAddress;
    if (!mShowPages)
        return;
    if (mfrmLabelEdit)
        mfrmLabelEdit->deleteLater();
    mfrmLabelEdit = new frmLabelEdit(window());
    if (returnAddress)
        mfrmLabelEdit->SetOriginalText(gApp().ReturnAddressTop(), gApp().ReturnAddressBottom());
    else
        mfrmLabelEdit->SetOriginalText(mToTop, mToBottom);
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const TextLine& anchor = returnAddress ? mReturn.Line(1) : mTo.Line(1);
    const int aimedLeft = returnAddress ? anchor.left : modNumber::RoundInt((width() - mfrmLabelEdit->width()) * px.x / 2.0);
    mfrmLabelEdit->move(SurfaceFrame::EditorPosition(this, mfrmLabelEdit, modNumber::RoundInt(aimedLeft + origin.x() * px.x),
                                                     anchor.top + origin.y() * px.y, 0));
    connect(mfrmLabelEdit, &frmLabelEdit::LabelChanged, this, &usrEnvelopeDesign::LabelChanged);
    gUi().ExecDialog(mfrmLabelEdit);
}

void usrEnvelopeDesign::LabelChanged(const QString& top, const QString& bottom)
{
    if (mEditingReturn) {
        SetRETURN_ADDRESS_TX(top, bottom);
        return;
    }
    // An empty Apply still stores the envelope; its placeholder then shows.
    StoreEnvelope(std::max(mStore.CurrentPage, 1), top, bottom, true);
    SetTO_ADDRESS_TX(top, bottom);
}

// ---- The envelope menu and the Style link ------------------------------------------------------

void usrEnvelopeDesign::BuildEnvelopeMenu(double x, double y)
{
    const auto text = [](int number) { return gLangText().GetText(number); };
    const bool addressShown = !TO_ADDRESS_TX().isEmpty();
    if (mPopMenuEnvelope)
        mPopMenuEnvelope->deleteLater();
    mPopMenuEnvelope = new PopupMenu(this);
    PopupMenu& menu = *mPopMenuEnvelope;
    menu.Images = &AvuImages();
    menu.MenuStyle = 1;
    menu.SetItemEnabled(menu.AddItem(text(137), QString(), 0, 0, AvuIcon::Remove), addressShown);
    menu.SetItemEnabled(menu.AddItem(text(138)), mStore.Count() > 0);
    const int alignment = menu.AddItem(text(114));
    const std::optional<double> code = modNumber::ParseNumber(goENVELOPE_DESIGN.ALIGNMENT_ID);
    menu.SetItemChecked(menu.AddItem(text(88), QString(), 0, alignment, AvuIcon::AlignTopLeft), code && *code == 0);
    menu.SetItemChecked(menu.AddItem(text(110), QString(), 4, alignment, AvuIcon::AlignTopLeft + 4), code && *code == 4);
    menu.AddItem(QStringLiteral("-"));
    mNewMyListItem = modSurfaceMenus::AddMyListItems(menu, addressShown);
    menu.ShowFlag = true;
    connect(mPopMenuEnvelope, &PopupMenu::Click, this, &usrEnvelopeDesign::mPopMenuEnvelope_Click);
    menu.ShowAt(modNumber::RoundInt(x), modNumber::RoundInt(y));
}

void usrEnvelopeDesign::mPopMenuEnvelope_Click(int ItemNumber)
{
    const long data = mPopMenuEnvelope->ItemData(ItemNumber);
    if (ItemNumber == 1) {
        RemoveEnvelope();
    } else if (ItemNumber == 2) {
        RemoveAllEnvelopes();
    } else if (ItemNumber == 4 || ItemNumber == 5) {
        if (modSurfaceMenus::SaveDesignColumn(goENVELOPE_DESIGN, &clsENVELOPE_DESIGN::ALIGNMENT_ID, QString::number(data)))
            IgnoringErrors([this] { PlaceAddresses(); });
    } else if (ItemNumber == mNewMyListItem) {
        const QString id = modSurfaceMenus::NewMyList(window());
        if (!id.isEmpty())
            AddEnvelopeToMyList(id);
    } else if (ItemNumber > mNewMyListItem && mNewMyListItem > 0) {
        AddEnvelopeToMyList(QString::number(data));
    }
    RefreshPages();
    update();
}

// The envelopes behind the one removed move one page forward; the page shown stays, or becomes
// the last one.
void usrEnvelopeDesign::RemoveEnvelope()
{
    mStore.RemoveStoredEnvelope(mStore.CurrentPage);
    if (mStore.CurrentPage > mStore.Count())
        mStore.CurrentPage = mStore.Count();
    if (mStore.CurrentPage == 0)
        mStore.CurrentPage = 1;
    if (mStore.Find(mStore.CurrentPage))
        mPopMenuPage_Click(mStore.CurrentPage);
    else
        SetTO_ADDRESS_TX(QString(), QString());
}

void usrEnvelopeDesign::AddEnvelopeToMyList(const QString& MY_LIST_ID)
{
    QString line1;
    QString line2;
    modSurfaceMenus::SplitAddress(TO_ADDRESS_TX(), line1, line2);
    modSurfaceMenus::SaveMyListEntry(MY_LIST_ID, line1, line2);
    emit MyListAdded();
}

void usrEnvelopeDesign::linkStyle_Click()
{
    if (goENVELOPE_DESIGN.ENVELOPE_DESIGN_ID.isEmpty())
        return;
    const QString style = gLangText().GetText(18) + QLatin1Char(' ');
    if (mPopMenuStyle)
        mPopMenuStyle->deleteLater();
    mPopMenuStyle = new PopupMenu(this);
    mPopMenuStyle->Images = &AvuImages();
    mPopMenuStyle->MenuStyle = 1;
    mPopMenuStyle->AddItem(gLangText().GetText(162) + style + PopupMenu::DataText(goENVELOPE_DESIGN.RA_FONT_STYLE.FONT_STYLE_NM),
                           QString(), 0, 0, AvuIcon::FontStyle);
    mPopMenuStyle->AddItem(gLangText().GetText(163) + style + PopupMenu::DataText(goENVELOPE_DESIGN.TA_FONT_STYLE.FONT_STYLE_NM),
                           QString(), 0, 0, AvuIcon::FontStyle);
    mPopMenuStyle->ShowFlag = true;
    connect(mPopMenuStyle, &PopupMenu::Click, this, &usrEnvelopeDesign::mPopMenuStyle_Click);
    mFrame.ShowBelow(mPopMenuStyle, mFrame.linkStyle);
}

void usrEnvelopeDesign::mPopMenuStyle_Click(int ItemNumber)
{
    mStyleTarget = ItemNumber;
    if (mfrmFontStyles)
        mfrmFontStyles->deleteLater();
    mfrmFontStyles = new frmFontStyles(window());
    const bool returnAddress = ItemNumber == 1;
    mfrmFontStyles->APPLY_TO = gLangText().GetText(returnAddress ? 162 : 163);
    mfrmFontStyles->FONT_STYLE_ID = returnAddress ? goENVELOPE_DESIGN.RA_FONT_STYLE.FONT_STYLE_ID
                                                  : goENVELOPE_DESIGN.TA_FONT_STYLE.FONT_STYLE_ID;
    connect(mfrmFontStyles, &frmFontStyles::FontStyleSelected, this, &usrEnvelopeDesign::mfrmFontStyles_FontStyleSelected);
    gUi().ExecDialog(mfrmFontStyles);
    // Styles edited in the chooser, applied or not, are shown and printed as they were saved; a
    // design no longer stored keeps what it had.
    if (!goENVELOPE_DESIGN.OpenRecord(goENVELOPE_DESIGN.ENVELOPE_DESIGN_ID))
        return;
    ApplyFontStyles();
    update();
}

void usrEnvelopeDesign::mfrmFontStyles_FontStyleSelected(const QString& FONT_STYLE_ID)
{
    if (mStyleTarget == 1)
        modSurfaceMenus::SaveDesignColumn(goENVELOPE_DESIGN, &clsENVELOPE_DESIGN::RA_FONT_STYLE_ID, FONT_STYLE_ID);
    else
        modSurfaceMenus::SaveDesignColumn(goENVELOPE_DESIGN, &clsENVELOPE_DESIGN::TA_FONT_STYLE_ID, FONT_STYLE_ID);
}

// ---- Drops -------------------------------------------------------------------------------------

void usrEnvelopeDesign::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(NamesSelection::kMimeType))
        event->acceptProposedAction();
}

void usrEnvelopeDesign::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void usrEnvelopeDesign::dropEvent(QDropEvent* event)
{
    NamesSelection names;
    if (!NamesSelection::FromMimeData(event->mimeData(), names))
        return;
    event->acceptProposedAction();
    const auto px = modSurfaceGeometry::CurrentPixelTwips();
    DragDropX(names, event->position().x() * px.x, event->position().y() * px.y);
    setFocus();
}

bool usrEnvelopeDesign::eventFilter(QObject* watched, QEvent* event)
{
    if (const int arrow = mFrame.PageArrowReleased(watched, event); arrow >= 0) {
        SelectPage(mStore.CurrentPage + (arrow == 0 ? -1 : 1));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
