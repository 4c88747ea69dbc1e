#include "rtf/clsRTFSheet.h"

#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"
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
    mColumns = modNumber::WholeValue(Inches(design.COLUMNS_NB));
    mRows = modNumber::WholeValue(Inches(design.ROWS_NB));
    mColumnWidth = Inches(design.COLUMN_WIDTH_NB);
    mColumnGapInches = Inches(design.COLUMN_BUFFER_WIDTH_NB);
    mColumnGap = Twips(mColumnGapInches);
    mRowHeightInches = Inches(design.ROW_HEIGHT_NB);
    mRowGapInches = Inches(design.ROW_BUFFER_HEIGHT_NB);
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
    mRTF.PAPER_WIDTH = static_cast<float>(Inches(design.PAPER_WIDTH_NB));
    mRTF.PAPER_HEIGHT = static_cast<float>(Inches(design.PAPER_HEIGHT_NB));
    mCuts = SetNudgedMargins(Inches(design.MARGIN_TOP_NB), Inches(design.MARGIN_BOTTOM_NB), Inches(design.MARGIN_LEFT_NB),
                             Inches(design.MARGIN_RIGHT_NB), kind.NudgeTop, kind.NudgeLeft);
    // Rows that come out a few twips over the page (the design's measures rounded, accepted by the
    // editors' page-fit check) give them up in each sheet's last row, so that it stays on its
    // page; a grid that does not fit at all is left to the reader as it stands.
    const int free = FreeBelowRows(design);
    const int usable = free >= -modDesignGeometry::kPageFitToleranceTwips ? free : 0;
    mCuts.bottom = std::max(0, mCuts.bottom - usable);
    mRTF.MARGIN_HEADER = 0.5f;
    mRTF.MARGIN_FOOTER = 0.5f;

    mRTF.RTFOpen();
    BuildLabels();
    mRTF.RTFClose();
}

int clsRTFSheet::FreeBelowRows(const Design& design) const
{
    // Turned pages are laid out across the design's height all the same: the reader turns them.
    const int rows = Twips(Inches(design.PAPER_HEIGHT_NB)) - Twips(Inches(design.MARGIN_TOP_NB)) -
                     Twips(Inches(design.MARGIN_BOTTOM_NB));
    return rows - (mRows > 0 ? RowEdge(mRows - 1, true) : 0);
}

int clsRTFSheet::RowEdge(int row, bool bottom) const
{
    // A negative gap is a row the reader sizes itself: it takes no room here.
    return Twips(mRowHeightInches * (row + (bottom ? 1 : 0)) + std::max(0.0, mRowGapInches) * row);
}

int clsRTFSheet::CellRightEdge(int column, bool gap) const
{
    if (column == mColumns)
        return mRTF.TABLE_WIDTH();
    // A grid moved past the paper's left edge starts there, each edge as far left as it moved.
    const int edge = modNumber::RoundInt((gap ? mColumnGap : 0) + mColumnWidth * 1440.0 * column +
                                         static_cast<double>(column - 1) * mColumnGap) - mCuts.left;
    return std::max(2 * column - (gap ? 0 : 1), edge);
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
    if (mInRow == mColumns) {
        mInRow = 0;
        mRTF.ResetCells();
    }
    const int n = ++mInRow;
    const int row = mColumns > 0 ? mOnSheet / mColumns : 0;
    ++mOnSheet;
    ++mAdded;
    // A nudge past a margin cuts the first or last row of every sheet, and the first or last
    // column, at the paper's edge; the text of a cut cell keeps its place on the paper.
    const int rowTop = RowEdge(row, false);
    const int rowHeight = RowEdge(row, true) - rowTop;
    const int cutTop = row == 0 ? mCuts.top : 0;
    const int cutBottom = row == mRows - 1 ? mCuts.bottom : 0;
    const int cellLeft = n == 1 ? 0 : CellRightEdge(n - 1, mColumnGapInches > 0) + mCuts.left;
    const int cellWidth = (n == mColumns ? mRTF.TABLE_WIDTH() + mCuts.right : CellRightEdge(n, false)) + mCuts.left - cellLeft;
    const int h = CELL_HORIZONTAL_ALIGNMENT;
    const int v = CELL_VERTICAL_ALIGNMENT;
    modDesignGeometry::CellInsets insets = modDesignGeometry::LabelInsets(h, v);
    KeepTextInPlace(v, cutTop, cutBottom, rowHeight, insets.top, insets.bottom);
    KeepTextInPlace(h, n == 1 ? mCuts.left : 0, n == mColumns ? mCuts.right : 0, cellWidth, insets.left, insets.right);
    mRTF.AddCell(CellRightEdge(n, false), FormatCellText(top, bottom), h, v, 0, 0, insets.left, insets.top,
                 insets.bottom, insets.right, false, false, false, mSpacing, mSpacing);
    if (n < mColumns) {
        if (mColumnGapInches > 0)
            mRTF.AddCell(CellRightEdge(n, true), QString(), 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
        return;
    }
    const bool lastRow = mAdded == mLast;
    // No gap row follows the last row of a sheet: it would not fit above the bottom margin, and
    // the reader would carry it over to the top of the next sheet, pushing that sheet's rows down.
    const bool sheetEnds = mOnSheet >= mColumns * mRows;
    if (sheetEnds)
        mOnSheet = 0;
    const bool gapFollows = !sheetEnds && mRowGapInches != 0;
    const int height = std::max(1, rowHeight - cutTop - cutBottom);
    mRTF.PrintCells(false, lastRow && !gapFollows ? LastRowHeight(height) : height);
    if (gapFollows) {
        // A negative gap stays a row without a fixed height.
        const int gap = mRowGapInches > 0 ? RowEdge(row + 1, false) - RowEdge(row, true) : Twips(mRowGapInches);
        mRTF.PrintBlankCells(lastRow ? LastRowHeight(gap) : gap);
    }
}

void clsRTFSheet::BuildLabels()
{
    if (TEST) {
        const int total = mColumns * mRows;
        mLast = total;
        for (int i = 1; i <= total; ++i)
            AddLabel(QString::number(i), QString());
    } else if (!Labels.IsEmpty()) {
        // A number without a name stays a blank label in its place.
        const int highest = modNumber::WholeValue(Inches(Labels.Item(Labels.Count()).LABEL_NUMBER_TX));
        mLast = mColumns > 0 ? (highest + mColumns - 1) / mColumns * mColumns : highest;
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
    for (int i = mInRow + 1; i <= mColumns && mInRow > 0; ++i)
        AddLabel(QString(), QString());
}
