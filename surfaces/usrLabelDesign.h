#pragma once
// The on-screen label sheet, for label and tent-card designs: one page drawn to scale with its
// margin lines and a grid of label cells. On the main window (ShowPages) it takes names dropped
// from the names list, keeps them by label number across pages and pages through them; the
// product window and the design editors use it as a passive preview.
#include "designs/clsLABEL_DESIGN.h"
#include "designs/clsTENT_CARD_DESIGN.h"
#include "surfaces/NamesSource.h"
#include "surfaces/SurfaceFrame.h"
#include "surfaces/clsLabelSheetLayout.h"
#include "surfaces/clsLabelStore.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class PopupMenu;
class frmFontStyles;
class frmLabelEdit;
class usrColor;
class usrHyperlink;
class usrLabel;

class usrLabelDesign : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShowPages READ ShowPages WRITE SetShowPages)

public:
    explicit usrLabelDesign(QWidget* parent = nullptr);
    ~usrLabelDesign() override;

    // The placed names in ascending label number, each under its number followed by " ID".
    Collection<clsLabel> Labels() const;

    int CELL_HORIZONTAL_ALIGNMENT() const { return mHorizontal; }
    void SetCELL_HORIZONTAL_ALIGNMENT(int value) { mHorizontal = value; }
    int CELL_VERTICAL_ALIGNMENT() const { return mVertical; }
    void SetCELL_VERTICAL_ALIGNMENT(int value) { mVertical = value; }

    // False suspends every layout step; True lays the whole sheet out once, cells renewed.
    bool Redraw() const { return mRedraw; }
    void SetRedraw(bool bRedraw);
    // The interactive sheet (page bar, page-turn picture, paging) or the passive preview (margin
    // lines shown).
    bool ShowPages() const { return mShowPages; }
    void SetShowPages(bool rbShowPages);

    // The design's measures in inches (ROWS and COLUMNS are counts); each write lays out what it
    // concerns while Redraw is True.
    double PAGE_HEIGHT() const { return mLayout.PAGE_HEIGHT; }
    void SetPAGE_HEIGHT(double value);
    double PAGE_WIDTH() const { return mLayout.PAGE_WIDTH; }
    void SetPAGE_WIDTH(double value);
    double MARGIN_TOP() const { return mLayout.MARGIN_TOP; }
    void SetMARGIN_TOP(double value);
    double MARGIN_BOTTOM() const { return mLayout.MARGIN_BOTTOM; }
    void SetMARGIN_BOTTOM(double value);
    double MARGIN_LEFT() const { return mLayout.MARGIN_LEFT; }
    void SetMARGIN_LEFT(double value);
    double MARGIN_RIGHT() const { return mLayout.MARGIN_RIGHT; }
    void SetMARGIN_RIGHT(double value);
    int ROWS() const { return mLayout.ROWS; }
    void SetROWS(int value);
    double ROW_HEIGHT() const { return mLayout.ROW_HEIGHT; }
    void SetROW_HEIGHT(double value);
    double ROW_BUFFER_HEIGHT() const { return mLayout.ROW_BUFFER_HEIGHT; }
    void SetROW_BUFFER_HEIGHT(double value);
    int COLUMNS() const { return mLayout.COLUMNS; }
    void SetCOLUMNS(int value);
    double COLUMN_WIDTH() const { return mLayout.COLUMN_WIDTH; }
    void SetCOLUMN_WIDTH(double value);
    double COLUMN_BUFFER_WIDTH() const { return mLayout.COLUMN_BUFFER_WIDTH; }
    void SetCOLUMN_BUFFER_WIDTH(double value);
    // Kept for the caller; it changes nothing on the sheet.
    bool LANDSCAPE() const { return mLandscape; }
    void SetLANDSCAPE(bool value) { mLandscape = value; }

    // Cells on one page (ROWS x COLUMNS) and the screen scale over 1440 twips per inch.
    int TotalLabels() const { return mLayout.TotalLabels(); }
    double Zoom() const { return mLayout.Zoom(); }

    // The margin markers the design editors point at the margin being edited.
    void ArrowsInvisible();
    void ArrowsPosition(int e);
    void ArrowsVisible(bool rbShowTopBottomArrows);

    // Places the selected names of the names list from the cell under the point (twips in the
    // sheet) onwards, or from the first number of the next page when the point is on the
    // page-turn picture; elsewhere nothing happens. A drop that would number past 32767 is
    // refused with a message.
    void DragDropX(const NamesSource& Source, double X, double Y);
    // Re-reads the sheet's words when the interface language changed.
    void gxStrings();
    void LoadLabelDesign(const QString& rsLABEL_DESIGN_ID);
    void LoadTentCardDesign(const QString& rsTENT_CARD_DESIGN_ID);
    // The RTF colour-table entry of a colour number ("\red255\green0\blue0;").
    QString msfRTFColor(long ro) const;
    void RemoveAllLabels();

    bool gbTentCard = false;
    bool RedrawOnMarginChange = false;
    clsLABEL_DESIGN goLABEL_DESIGN;
    clsTENT_CARD_DESIGN goTENT_CARD_DESIGN;

    // What the sheet shows, for its hosts and tests.
    usrLabel* Cell(int index) const;
    int CellCount() const { return static_cast<int>(mCells.size()); }
    int CurrentPage() const { return mStore.CurrentPage; }
    int PageCount() const { return mStore.PageCount; }
    QString PageCaption() const;
    QString StyleCaption() const;
    QWidget* PageArrow(int index) const;
    QWidget* PageTurnPicture() const;
    usrHyperlink* PageLink() const { return mFrame.linkPage; }
    usrHyperlink* StyleLink() const { return mFrame.linkStyle; }
    QWidget* MarginArrow(char which) const;
    const clsLabelSheetLayout& Layout() const { return mLayout; }
    int AlignmentCode() const { return mAlignmentCode; }

signals:
    void NumberOfLabels(int rlNumber);
    void LoadMyLists();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadDesign(bool tentCard, const QString& id);
    const clsFONT_STYLE& DesignStyle() const;
    QString DesignId() const;
    void RedrawSheet(bool renew);
    void FitPage();
    void LayoutChanged(int code, bool renew);
    void PlaceLabels(bool renew);
    usrLabel* NewCell(int index);
    void ApplyLabelAlignment(int code);
    void ApplyZoomToLabels();
    void ApplyFontStyleToLabels();
    void Resized();

    // Names and pages.
    void StoreLabel(int number, const QString& top, const QString& bottom, bool refresh);
    void RefreshPages();
    void RaiseNumberOfLabels();
    void PositionPageLinks();
    void ShowPageBar();
    void SelectPage(int page);
    void ShowCell(int index);
    void EmptyCell(int index);
    void FillCell(int index, const QString& top, const QString& bottom);
    bool OnPageTurn(double x, double y) const;

    // Cell events.
    void CellMouseDown(int index, int button, double x, double y);
    void CellMouseMove(int index, int button, double x, double y);
    void CellDblClick(int index);
    void MoveCell(int from, double x, double y);
    void LabelChanged(const QString& top, const QString& bottom);
    void linkPage_Click();
    void mPopMenuPage_Click(int ItemNumber);
    // The label menu of the selected cell, opened at a point in twips on the sheet.
    void BuildLabelMenu(int x, int y);
    void mPopMenuLabel_Click(int ItemNumber);
    void CopyLabelToPage();
    void RemoveLabel();
    void AddLabelToMyList(const QString& MY_LIST_ID);
    void linkStyle_Click();
    void mfrmFontStyles_FontStyleSelected(const QString& FONT_STYLE_ID);
    // Opens the design and its style again from the database and refonts the sheet.
    void ReloadFontStyle();
    // Writes the alignment code or the style id into the design shown and saves it; true when
    // saved (a failure leaves the stored value in the record).
    bool SaveDesignChoice(bool alignment, const QString& value);

    int SurfaceWidthTwips() const;
    int SurfaceHeightTwips() const;

    clsLabelSheetLayout mLayout;
    clsLabelStore mStore;
    bool mRedraw = false;
    bool mShowPages = true;
    bool mResizeInProgress = false;
    bool mLandscape = false;
    int mHorizontal = 0;
    int mVertical = 1;
    int mAlignmentCode = 1;
    bool mStyleApplied = false;

    // The interface words of the Page link, 82 and 130; the frame keeps those of the Style link.
    QString mWord82, mWord130;

    // Drag state: the cell last pressed, the left press point in twips, whether a drag began.
    int mSelectedCell = 0;
    double mPressX = 0;
    double mPressY = 0;
    bool mDragging = false;
    int mDraggedCell = 0;

    SurfaceFrame mFrame;
    usrColor* mColor;
    std::vector<usrLabel*> mCells;
    QTimer tim;
    QPointer<frmLabelEdit> mfrmLabelEdit;
    QPointer<PopupMenu> mPopMenuPage;
    QPointer<PopupMenu> mPopMenuLabel;
    QPointer<frmFontStyles> mfrmFontStyles;
    // The menu's New entry; the lists follow it.
    int mNewMyListItem = 0;
};
