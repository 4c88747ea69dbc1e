#pragma once
// The on-screen envelope: one envelope of a design drawn to scale with the return address at the
// top-left margin corner, the To address at the design's address position (or centred) and a
// stamp. On the main window (ShowPages) names dropped on it become envelopes, one a page; the
// product window and the envelope editor use it as a passive preview with placeholders.
#include "designs/clsENVELOPE_DESIGN.h"
#include "surfaces/NamesSource.h"
#include "surfaces/SurfaceFrame.h"
#include "surfaces/clsEnvelopeLayout.h"
#include "surfaces/clsEnvelopeStore.h"
#include "surfaces/clsTextLines.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class PopupMenu;
class frmFontStyles;
class frmLabelEdit;
class usrColor;
class usrHyperlink;

class usrEnvelopeDesign : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShowPages READ ShowPages WRITE SetShowPages)

public:
    explicit usrEnvelopeDesign(QWidget* parent = nullptr);
    ~usrEnvelopeDesign() override;

    clsENVELOPE_DESIGN goENVELOPE_DESIGN;

    // The measures in inches; each write lays out what it concerns while Redraw is True.
    double ADDRESS_POSITION_X() const { return mLayout.ADDRESS_POSITION_X; }
    void SetADDRESS_POSITION_X(double value);
    double ADDRESS_POSITION_Y() const { return mLayout.ADDRESS_POSITION_Y; }
    void SetADDRESS_POSITION_Y(double value);
    long BackColor() const;
    void SetBackColor(long color);
    // The placed envelopes in position order, each under its position followed by " ID".
    Collection<clsEnvelope> Envelopes() const;
    double MARGIN_BOTTOM() const { return mLayout.MARGIN_BOTTOM; }
    void SetMARGIN_BOTTOM(double value);
    double MARGIN_LEFT() const { return mLayout.MARGIN_LEFT; }
    void SetMARGIN_LEFT(double value);
    double MARGIN_RIGHT() const { return mLayout.MARGIN_RIGHT; }
    void SetMARGIN_RIGHT(double value);
    double MARGIN_TOP() const { return mLayout.MARGIN_TOP; }
    void SetMARGIN_TOP(double value);
    double PAGE_HEIGHT() const { return mLayout.PAGE_HEIGHT; }
    void SetPAGE_HEIGHT(double value);
    double PAGE_WIDTH() const { return mLayout.PAGE_WIDTH; }
    void SetPAGE_WIDTH(double value);
    // False suspends every layout step; True lays the whole envelope out once.
    bool Redraw() const { return mRedraw; }
    void SetRedraw(bool value);
    // Shows the return address and saves it as the program's return address.
    void SetRETURN_ADDRESS_TX(const QString& rsADDRESS_TOP_TX, const QString& rsADDRESS_BOTTOM_TX);
    bool ShowPages() const { return mShowPages; }
    void SetShowPages(bool value);
    // Shows a To address; two empty texts show the To-address placeholder.
    void SetTO_ADDRESS_TX(const QString& rsTO_ADDRESS_TOP_TX, const QString& rsTO_ADDRESS_BOTTOM_TX);
    // The To address shown, its lines joined by CR LF; "" while the placeholder shows.
    QString TO_ADDRESS_TX() const;

    void ArrowsInvisible();
    void ArrowsPosition(int e);
    void ArrowsVisible(bool rbShowTopBottomArrows);
    // Places the selected names as envelopes from the envelope shown on, or after the last one
    // when the point (twips in the surface) is on the page-turn picture; the first is shown.
    // A drop that would number past 32767 is refused with a message.
    void DragDropX(const NamesSource& Source, double X, double Y);
    void gxStrings();
    void LoadDesign(const QString& rsENVELOPE_DESIGN_ID);
    QString msfRTFColor(long ro) const;
    void RemoveAllEnvelopes();

    // What the surface shows, for its hosts and tests.
    const clsEnvelopeLayout& Layout() const { return mLayout; }
    const clsTextLines& ReturnLines() const { return mReturn; }
    const clsTextLines& ToLines() const { return mTo; }
    int CurrentPage() const { return mStore.CurrentPage; }
    int PageCount() const { return mStore.PageCount; }
    QString PageCaption() const;
    QString StyleCaption() const;
    QWidget* PageArrow(int index) const;
    QWidget* PageTurnPicture() const;
    usrHyperlink* PageLink() const { return mFrame.linkPage; }
    usrHyperlink* StyleLink() const { return mFrame.linkStyle; }
    QWidget* Placeholder(char which) const; // 'f' return address, 't' To address, 's' stamp

signals:
    void NumberOfEnvelopes(int rlNumber);
    void MyListAdded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RedrawEnvelope();
    void FitEnvelopePage();
    void LayoutChanged(int code);
    void ShowPlaceholders();
    void SizePlaceholders();
    // Wraps and cuts the addresses as the document's cells print them.
    void FitAddressesToPrintedCells();
    void PlaceAddresses();
    void ApplyZoomToAddresses();
    void ApplyFontStyles();
    void Resized();
    void SetAddress(clsTextLines& lines, const QString& top, const QString& bottom, const clsFONT_STYLE& style);
    // Shows a return address on this surface only; two empty texts show its placeholder.
    void ShowReturnAddress(const QString& rsADDRESS_TOP_TX, const QString& rsADDRESS_BOTTOM_TX);

    void StoreEnvelope(int position, const QString& top, const QString& bottom, bool refresh);
    void RefreshPages();
    void PositionPageLinks();
    void SelectPage(int page);
    void linkPage_Click();
    void mPopMenuPage_Click(int ItemNumber);
    // The envelope menu, opened at a point in twips on the surface.
    void BuildEnvelopeMenu(double x, double y);
    void mPopMenuEnvelope_Click(int ItemNumber);
    void RemoveEnvelope();
    void AddEnvelopeToMyList(const QString& MY_LIST_ID);
    // The Style link's menu: which address's style is to change; then the style chooser.
    void linkStyle_Click();
    void mPopMenuStyle_Click(int ItemNumber);
    void mfrmFontStyles_FontStyleSelected(const QString& FONT_STYLE_ID);
    void EditAddress(bool returnAddress);
    void LabelChanged(const QString& top, const QString& bottom);

    int SurfaceWidthTwips() const;
    int SurfaceHeightTwips() const;

    clsEnvelopeLayout mLayout;
    clsEnvelopeStore mStore;
    clsTextLines mReturn{8.25};
    clsTextLines mTo{8.25};
    bool mRedraw = false;
    bool mShowPages = true;
    bool mPicturesLoaded = false;
    QString mToTop;
    QString mToBottom;
    // True while the return address shows its placeholder, which keeps its own grey look.
    bool mReturnPlaceholder = true;
    QString mWord130, mWord134;
    QString mReturnToolTip;
    bool mEditingReturn = false;

    SurfaceFrame mFrame;
    QLabel* flashFrom;
    QLabel* flashTo;
    QLabel* flashStamp;
    usrColor* mColor;
    QTimer tim;
    QPointer<frmLabelEdit> mfrmLabelEdit;
    QPointer<PopupMenu> mPopMenuPage;
    QPointer<PopupMenu> mPopMenuEnvelope;
    QPointer<PopupMenu> mPopMenuStyle;
    QPointer<frmFontStyles> mfrmFontStyles;
    // 1: the return address's style is being chosen; 2: the To address's.
    int mStyleTarget = 0;
    // The envelope menu's New entry; the lists follow it.
    int mNewMyListItem = 0;
};
