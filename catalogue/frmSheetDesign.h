#pragma once
// What the label-sheet and tent-card editors share: the page, margin and grid boxes of a sheet
// design and the label-sheet surface that previews them.
#include "catalogue/frmDesignEditor.h"

class usrLabelDesign;

class frmSheetDesign : public frmDesignEditor {
    Q_OBJECT
public:
    usrLabelDesign* usrLabelDesign1;

protected:
    // The places that differ between the two editors, in twips.
    struct SheetForm {
        const char* name;
        int width, height;
        int titleText;
        const char* title;
        int icon;
        int dictionary;
        QRect category, number, description;
        int groupTops[3];
        int lineTops[3];
        int boxTops[12];
        QRect canvas, strip, surface;
        int buttonTop;
        int buttonLefts[3];
    };
    frmSheetDesign(const SheetForm& form, QWidget* parent);

    // The twelve measures of a sheet design in box order, written into the design.
    template <class D>
    static void SetMeasures(D& d, const QStringList& m)
    {
        QString* fields[12] = {&d.PAPER_WIDTH_NB, &d.PAPER_HEIGHT_NB, &d.MARGIN_TOP_NB, &d.MARGIN_BOTTOM_NB,
                               &d.MARGIN_LEFT_NB, &d.MARGIN_RIGHT_NB, &d.ROWS_NB, &d.COLUMNS_NB,
                               &d.ROW_HEIGHT_NB, &d.ROW_BUFFER_HEIGHT_NB, &d.COLUMN_WIDTH_NB,
                               &d.COLUMN_BUFFER_WIDTH_NB};
        for (int i = 0; i < 12; ++i)
            *fields[i] = m.value(i);
    }

    void SetPreviewRedraw(bool redraw) override;
    void PreviewMeasure(int index, double value) override;
    void PointArrows(int index) override;
    void MeasureKeyTyped() override;
    QString FitProblem(const std::vector<clsDesignCheck::Box>& boxes, int* failing) const override;

private:
    static Form SheetLayout(const SheetForm& form);
};
