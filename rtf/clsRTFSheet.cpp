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
    RefuseNudgesCuttingText(kind, fit, free, top, bottom, left, right);
    mCuts = SetNudgedMargins(top, bottom, left, right, kind.NudgeTop, kind.NudgeLeft);
    mCuts.bottom = std::max(0, mCuts.bottom - free);
    mRTF.MARGIN_HEADER = 0.5f;
    mRTF.MARGIN_FOOTER = 0.5f;

    mRTF.RTFOpen();
    BuildLabels();
    mRTF.RTFClose();
}

void clsRTFSheet::RefuseNudgesCuttingText(const Kind& kind, const modDesignGeometry::SheetFit& fit, int free, double top,
                                          double bottom, double left, double right) const
{
    const int rows = mGrid.rows;
    const int columns = mGrid.columns;
    if (rows < 1 || columns < 1)
        return;
    // Within the margins, and the room the page leaves below the rows and beside the columns, a
    // nudge cuts nothing: the sheet prints as it always did, its texts unmeasured.
    const int spare = fit.pageWidth - Twips(left) - Twips(right) - mGrid.Width();
    const int nudgeTop = Twips(kind.NudgeTop);
    const int nudgeLeft = Twips(kind.NudgeLeft);
    const bool rowsCut = nudgeTop < -Twips(top) || nudgeTop > Twips(bottom) + std::max(0, free);
    const bool columnsCut = nudgeLeft < -Twips(left) || nudgeLeft > Twips(right) + std::max(0, spare);
    if (!rowsCut && !columnsCut)
        return;
    // Otherwise the paper's edge cuts into the first or last row of every sheet, or the first or last
    // column: the least room the labels there leave around their text is what the nudge may take.
    const int h = CELL_HORIZONTAL_ALIGNMENT;
    const int v = CELL_VERTICAL_ALIGNMENT;
    const auto height = [this](int row) { return mGrid.RowEdge(row, true) - mGrid.RowEdge(row, false); };
    // Each label as wide as the reader lays it out in its row.
    const std::vector<int> widths = mGrid.ReaderLabelWidths();
    const auto width = [&](int column) { return widths[static_cast<std::size_t>(column - 1)]; };
    // Blank labels, and rows the document does not print, only have to keep a twip on the paper.
    TextRoom least{height(0) - 1, height(rows - 1) - 1, width(1) - 1, width(columns) - 1};
    ForEachLabel([&](int number, const QString& topText, const QString& bottomText) {
        const int row = (number - 1) % (rows * columns) / columns;
        const int column = (number - 1) % columns + 1;
        if (!(rowsCut && (row == 0 || row == rows - 1)) && !(columnsCut && (column == 1 || column == columns)))
            return;
        const TextRoom room = RoomAround(topText, bottomText, *mStyle,
                                         clsPrintedCell::ForLabel(width(column), height(row), h, v, mSpacing), h, v);
        if (row == 0)
            least.top = std::min(least.top, room.top);
        if (row == rows - 1)
            least.bottom = std::min(least.bottom, room.bottom);
        if (column == 1)
            least.left = std::min(least.left, room.left);
        if (column == columns)
            least.right = std::min(least.right, room.right);
    });
    const auto message = [] { return gLangText().GetText(360); };
    if (rowsCut) {
        RefuseNudge(message, kind.NudgeTopName, kind.NudgeTop, Twips(top) + least.top,
                    std::max(Twips(bottom) + std::max(0, free), Twips(bottom) + free + least.bottom));
    }
    if (columnsCut) {
        RefuseNudge(message, kind.NudgeLeftName, kind.NudgeLeft, Twips(left) + least.left,
                    std::max(Twips(right) + std::max(0, spare), Twips(right) + spare + least.right));
    }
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
    return NameCellText(mFont1Prefix, top, [&] {
        if (mFont2Prefix.isEmpty())
            mFont2Prefix = FontPrefix(1, style.FONT2_SIZE);
        return mFont2Prefix;
    }, bottom, style);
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

int clsRTFSheet::LabelCount() const
{
    const int columns = mGrid.columns;
    if (TEST)
        return columns * mGrid.rows;
    if (Labels.IsEmpty())
        return 0;
    // Up to the highest placed number, the last row completed with blank labels.
    const int highest = modNumber::WholeValue(Inches(Labels.Item(Labels.Count()).LABEL_NUMBER_TX));
    return columns > 0 ? (highest + columns - 1) / columns * columns : highest;
}

void clsRTFSheet::ForEachLabel(const std::function<void(int, const QString&, const QString&)>& visit) const
{
    const int count = LabelCount();
    for (int i = 1; i <= count; ++i) {
        if (TEST) {
            visit(i, QString::number(i), QString());
            continue;
        }
        // A number without a name stays a blank label in its place.
        const QString key = QString::number(i) + QStringLiteral(" ID");
        if (modGeneral::InCollection(Labels, key)) {
            const clsLabel& label = Labels.Item(key);
            visit(i, label.LABEL_TOP_TX, label.LABEL_BOTTOM_TX);
        } else {
            visit(i, QString(), QString());
        }
    }
}

void clsRTFSheet::BuildLabels()
{
    mLast = LabelCount();
    ForEachLabel([this](int, const QString& top, const QString& bottom) { AddLabel(top, bottom); });
}
