#include "rtf/clsRTFSheet.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "surfaces/usrLabelDesign.h"

#include <algorithm>

void clsRTFSheet::ReadSurface(const usrLabelDesign& surface, const clsFONT_STYLE& style)
{
    Labels = surface.Labels();
    CELL_HORIZONTAL_ALIGNMENT = surface.CELL_HORIZONTAL_ALIGNMENT();
    CELL_VERTICAL_ALIGNMENT = surface.CELL_VERTICAL_ALIGNMENT();
    mRTF.SetRTF_COLOR_TABLE(surface.msfRTFColor(style.FONT1_COLOR_Long()) +
                            surface.msfRTFColor(style.FONT2_COLOR_Long()));
}

void clsRTFSheet::BuildSheet(const Design& design, const Kind& kind)
{
    const clsFONT_STYLE& style = *design.FONT_STYLE;
    mStyle = &style;
    mGrid.rows = modNumber::WholeValue(Inches(design.ROWS_NB));
    mGrid.columns = modNumber::WholeValue(Inches(design.COLUMNS_NB));
    mGrid.rowHeight = Inches(design.ROW_HEIGHT_NB);
    mGrid.rowGap = Inches(design.ROW_BUFFER_HEIGHT_NB);
    mGrid.columnWidth = Inches(design.COLUMN_WIDTH_NB);
    mGrid.columnGap = Inches(design.COLUMN_BUFFER_WIDTH_NB);
    mSpacing = style.SPACING_IN_TWIPS();
    mFont1Prefix.clear();
    mFont2Prefix.clear();
    mInRow = 0;
    mOnSheet = 0;
    mAdded = 0;
    mLast = 0;

    mRTF.FONT1_NAME = style.FONT1_NM;
    mRTF.FONT1_SIZE = style.FONT1_SIZE;
    mRTF.FONT2_NAME = style.FONT2_NM;
    mRTF.FONT2_SIZE = style.FONT2_SIZE;
    mRTF.FILE_NAME = kind.FilePrefix + modGeneral::TimeStamp();
    mRTF.LANDSCAPE = kind.Landscape;
    const double width = Inches(design.PAPER_WIDTH_NB);
    const double height = Inches(design.PAPER_HEIGHT_NB);
    const double top = Inches(design.MARGIN_TOP_NB);
    const double bottom = Inches(design.MARGIN_BOTTOM_NB);
    const double left = Inches(design.MARGIN_LEFT_NB);
    const double right = Inches(design.MARGIN_RIGHT_NB);
    mRTF.PAPER_WIDTH = static_cast<float>(width);
    mRTF.PAPER_HEIGHT = static_cast<float>(height);
    // Turned pages are laid out across the design's height all the same: the reader turns them.
    const modDesignGeometry::SheetFit fit = modDesignGeometry::FitOnPage(mGrid, width, height, top, bottom, left, right);
    // Rows that come out a few twips over the page (the design's measures rounded) give them up in
    // each sheet's last row, so that it stays on its page; a grid that does not fit at all is left
    // to the reader as it stands (the print roads refuse it before they build).
    const int free = fit.RowsFit() ? -fit.RowsOver() : 0;
    RefuseNudgesOffPaper(kind, fit, free, top, bottom, left, right);
    mCuts = SetNudgedMargins(top, bottom, left, right, kind.NudgeTop, kind.NudgeLeft);
    mCuts.bottom = std::max(0, mCuts.bottom - free);
    mRTF.MARGIN_HEADER = 0.5f;
    mRTF.MARGIN_FOOTER = 0.5f;

    mRTF.RTFOpen();
    BuildLabels();
    mRTF.RTFClose();
}

void clsRTFSheet::RefuseNudgesOffPaper(const Kind& kind, const modDesignGeometry::SheetFit& fit, int free, double top,
                                       double bottom, double left, double right) const
{
    if (mGrid.rows < 1 || mGrid.columns < 1)
        return;
    // Up, the first row leaves the paper once its bottom edge passes the paper's top edge; down, the
    // last row once the nudge has taken the bottom margin, the room below the rows and the row.
    const int lastRow = mGrid.RowEdge(mGrid.rows - 1, true) - mGrid.RowEdge(mGrid.rows - 1, false);
    const auto message = [] { return gLangText().GetText(270); };
    RefuseNudgeOffPaper(message, kind.NudgeTopName, kind.NudgeTop, -(Twips(top) + mGrid.RowEdge(0, true)),
                        Twips(bottom) + free + lastRow);
    // Left, the first column leaves the paper once its right edge passes the paper's left edge;
    // right, the last column once its left edge passes the paper's right edge.
    const int tableWidth = fit.pageWidth - Twips(left) - Twips(right);
    const int firstRight = mGrid.columns > 1 ? mGrid.ColumnEdge(1, false) : tableWidth;
    const int lastLeft = mGrid.columns > 1 ? mGrid.ColumnEdge(mGrid.columns - 1, mGrid.columnGap > 0) : 0;
    RefuseNudgeOffPaper(message, kind.NudgeLeftName, kind.NudgeLeft, -(Twips(left) + firstRight),
                        Twips(right) + tableWidth - lastLeft);
}

int clsRTFSheet::CellRightEdge(int column, bool gap) const
{
    // A grid moved past the paper's left edge starts there, each edge as far left as it moved.
    const int edge = std::max(2 * column - (gap ? 0 : 1), mGrid.ColumnEdge(column, gap) - mCuts.left);
    // The last label ends at its own edge, however much room the page leaves beside it, so that
    // its centred or right-aligned text stays on it; a nudge past the right margin cuts it at the
    // paper's edge.
    return column == mGrid.columns ? std::min(edge, mRTF.TABLE_WIDTH()) : edge;
}

QString clsRTFSheet::FormatCellText(const QString& top, const QString& bottom) const
{
    const clsFONT_STYLE& style = *mStyle;
    // Made at their first use, so that a size the document never uses raises nothing.
    if (mFont1Prefix.isEmpty())
        mFont1Prefix = FontPrefix(0, style.FONT1_SIZE);
    const QString t = mFont1Prefix +
                      Styled(top, style.FONT1_BOLD_Boolean(), style.FONT1_ITALIC_Boolean(), style.FONT1_UNDERLINE_Boolean());
    const QString b = Styled(bottom, style.FONT2_BOLD_Boolean(), style.FONT2_ITALIC_Boolean(), style.FONT2_UNDERLINE_Boolean());
    // A styled font 2 keeps its (empty) paragraph.
    if (b.isEmpty())
        return t;
    if (mFont2Prefix.isEmpty())
        mFont2Prefix = FontPrefix(1, style.FONT2_SIZE);
    return t + QStringLiteral("\r\n") + mFont2Prefix + b;
}

void clsRTFSheet::AddLabel(const QString& top, const QString& bottom)
{
    const int columns = mGrid.columns;
    if (mInRow == columns) {
        mInRow = 0;
        mRTF.ResetCells();
    }
    const int n = ++mInRow;
    const int row = columns > 0 ? mOnSheet / columns : 0;
    // Every sheet starts at the top of a page of its own, whatever room the one before left, so that
    // label i of each sheet prints where the sheet on the screen shows it.
    if (mOnSheet == 0 && mAdded > 0)
        mRTF.PageBreak();
    ++mOnSheet;
    ++mAdded;
    // A nudge past a margin cuts the first or last row of every sheet, and the first or last
    // column, at the paper's edge; the text of a cut cell keeps its place on the paper.
    const int rowTop = mGrid.RowEdge(row, false);
    const int rowHeight = mGrid.RowEdge(row, true) - rowTop;
    const int cutTop = row == 0 ? mCuts.top : 0;
    const int cutBottom = row == mGrid.rows - 1 ? mCuts.bottom : 0;
    const bool columnGaps = mGrid.columnGap > 0;
    const int labelLeft = n == 1 ? 0 : mGrid.ColumnEdge(n - 1, columnGaps);
    const int labelRight = mGrid.ColumnEdge(n, false);
    const int cutLeft = n == 1 ? mCuts.left : 0;
    const int cutRight = n == columns ? std::max(0, labelRight - mCuts.left - mRTF.TABLE_WIDTH()) : 0;
    const int h = CELL_HORIZONTAL_ALIGNMENT;
    const int v = CELL_VERTICAL_ALIGNMENT;
    modDesignGeometry::CellInsets insets = modDesignGeometry::LabelInsets(h, v);
    KeepTextInPlace(v, cutTop, cutBottom, rowHeight, insets.top, insets.bottom);
    KeepTextInPlace(h, cutLeft, cutRight, labelRight - labelLeft, insets.left, insets.right);
    mRTF.AddCell(CellRightEdge(n, false), FormatCellText(top, bottom), h, v, 0, 0, insets.left, insets.top,
                 insets.bottom, insets.right, false, false, false, mSpacing, mSpacing);
    if (n < columns) {
        if (columnGaps)
            mRTF.AddCell(CellRightEdge(n, true), QString(), 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
        return;
    }
    const bool lastRow = mAdded == mLast;
    // No gap row follows the last row of a sheet: it would not fit above the bottom margin, and
    // the reader would carry it over to the top of the next sheet, pushing that sheet's rows down.
    const bool sheetEnds = mOnSheet >= columns * mGrid.rows;
    if (sheetEnds)
        mOnSheet = 0;
    const bool gapFollows = !sheetEnds && mGrid.rowGap != 0;
    const int height = std::max(1, rowHeight - cutTop - cutBottom);
    mRTF.PrintCells(false, lastRow && !gapFollows ? LastRowHeight(height) : height);
    if (gapFollows) {
        // A negative gap stays a row without a fixed height.
        const int gap = mGrid.rowGap > 0 ? mGrid.RowEdge(row + 1, false) - mGrid.RowEdge(row, true) : Twips(mGrid.rowGap);
        mRTF.PrintBlankCells(lastRow ? LastRowHeight(gap) : gap);
    }
}

void clsRTFSheet::BuildLabels()
{
    const int columns = mGrid.columns;
    if (TEST) {
        const int total = columns * mGrid.rows;
        mLast = total;
        for (int i = 1; i <= total; ++i)
            AddLabel(QString::number(i), QString());
    } else if (!Labels.IsEmpty()) {
        // A number without a name stays a blank label in its place.
        const int highest = modNumber::WholeValue(Inches(Labels.Item(Labels.Count()).LABEL_NUMBER_TX));
        mLast = columns > 0 ? (highest + columns - 1) / columns * columns : highest;
        for (int i = 1; i <= highest; ++i) {
            const QString key = QString::number(i) + QStringLiteral(" ID");
            if (modGeneral::InCollection(Labels, key)) {
                const clsLabel& label = Labels.Item(key);
                AddLabel(label.LABEL_TOP_TX, label.LABEL_BOTTOM_TX);
            } else {
                AddLabel(QString(), QString());
            }
        }
    }
    // The last row is completed with blank labels.
    for (int i = mInRow + 1; i <= columns && mInRow > 0; ++i)
        AddLabel(QString(), QString());
}
