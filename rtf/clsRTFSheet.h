#pragma once
// The document of a sheet of labels or tent cards: one table row per row of the sheet, one cell
// per label with a narrow empty cell between columns and an empty row between rows where the
// design has gaps, each sheet on a page of its own, so that the reader prints every name inside
// its label.
#include "designs/clsFONT_STYLE.h"
#include "designs/modDesignGeometry.h"
#include "rtf/clsRTFDocument.h"
#include "surfaces/clsLabel.h"

class usrLabelDesign;

class clsRTFSheet : public clsRTFDocument {
public:
    bool TEST = false;
    // The placed names, keyed by their number followed by " ID", in ascending number.
    Collection<clsLabel> Labels;
    // 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
    int CELL_HORIZONTAL_ALIGNMENT = 0;
    int CELL_VERTICAL_ALIGNMENT = 0;

protected:
    // The design's texts that the document is made of, the same for labels and tent cards.
    struct Design {
        QString PAPER_WIDTH_NB, PAPER_HEIGHT_NB, MARGIN_TOP_NB, MARGIN_BOTTOM_NB, MARGIN_LEFT_NB, MARGIN_RIGHT_NB;
        QString ROWS_NB, COLUMNS_NB, ROW_HEIGHT_NB, ROW_BUFFER_HEIGHT_NB, COLUMN_WIDTH_NB, COLUMN_BUFFER_WIDTH_NB;
        const clsFONT_STYLE* FONT_STYLE = nullptr;
    };
    template <class D>
    static Design DesignOf(const D& d)
    {
        return {d.PAPER_WIDTH_NB, d.PAPER_HEIGHT_NB, d.MARGIN_TOP_NB, d.MARGIN_BOTTOM_NB, d.MARGIN_LEFT_NB,
                d.MARGIN_RIGHT_NB, d.ROWS_NB, d.COLUMNS_NB, d.ROW_HEIGHT_NB, d.ROW_BUFFER_HEIGHT_NB,
                d.COLUMN_WIDTH_NB, d.COLUMN_BUFFER_WIDTH_NB, &d.FONT_STYLE};
    }
    // What sets one kind of sheet apart: its file name, its printer nudges (in inches, with the
    // names of their settings) and its orientation.
    struct Kind {
        QString FilePrefix;
        float NudgeTop = 0;
        float NudgeLeft = 0;
        bool Landscape = false;
        QString NudgeTopName;
        QString NudgeLeftName;
    };

    // Takes the placed names, alignment and colours of the surface; the design is the caller's.
    void ReadSurface(const usrLabelDesign& surface, const clsFONT_STYLE& style);
    // Writes the whole document.
    void BuildSheet(const Design& design, const Kind& kind);

private:
    // Refuses nudges that would cut any label's text at the paper's edge, move it off the paper or
    // move it from its place on its label: the sheet is not written then. free is the room the
    // page leaves below the rows, in twips.
    void RefuseNudgesCuttingText(const Kind& kind, const modDesignGeometry::SheetFit& fit, int free, double top,
                                 double bottom, double left, double right) const;
    // The labels the document prints: the test page's, or every number up to the highest placed,
    // the last row completed with blank labels.
    int LabelCount() const;
    // Calls visit with the number, top text and bottom text of each of those labels in turn.
    void ForEachLabel(const std::function<void(int, const QString&, const QString&)>& visit) const;
    int CellRightEdge(int column, bool gap) const;
    QString FormatCellText(const QString& top, const QString& bottom) const;
    void AddLabel(const QString& top, const QString& bottom);
    void BuildLabels();

    // The style and the grid, read once per build.
    const clsFONT_STYLE* mStyle = nullptr;
    modDesignGeometry::SheetGrid mGrid;
    int mSpacing = 0;
    // What selects font 1 and font 2 at their sizes, made once per build.
    mutable QString mFont1Prefix;
    mutable QString mFont2Prefix;
    // What a nudge cuts from the grid beyond the paper's edges; the bottom one also takes what
    // the rows come out over the page (within the page-fit tolerance), less the free room below
    // the rows. The last label's cut on the right comes from its own edge, as the labels may end
    // short of the right margin.
    PaperCuts mCuts;
    // Labels in the current row, since the current sheet began, in all, and the number of the
    // document's last label.
    int mInRow = 0;
    int mOnSheet = 0;
    int mAdded = 0;
    int mLast = 0;
};
