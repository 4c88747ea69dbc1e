/*
 * Turns a table of places into the base editor's form and passes the boxes' values on to a
 * label-sheet preview. A measure is known only by its position from 0 to 11, so the box list,
 * PreviewMeasure and SetMeasures must keep one order.
 */
#include "catalogue/frmSheetDesign.h"

#include "core/modNumber.h"
#include "surfaces/usrLabelDesign.h"

// Static because its result is an argument of the base constructor, when there is no editor object
// yet.
frmDesignEditor::Form frmSheetDesign::SheetLayout(const SheetForm& s)
{
    Form form{s.name, s.width, s.height, s.titleText, s.title, s.icon, s.dictionary, s.category, s.number, s.description,
              s.category.x() - 60, {}, {},
              s.canvas, s.strip, s.surface, s.buttonTop, {s.buttonLefts[0], s.buttonLefts[1], s.buttonLefts[2]}, true};
    std::vector<std::array<int, 3>> groupPlaces;
    for (int g = 0; g < 3; ++g)
        groupPlaces.push_back({s.groupTops[g], s.lineTops[g], 2850});
    std::vector<QPoint> boxPlaces;
    // The boxes stand in one column at x 2070; an editor supplies only their tops, in box order.
    for (const int top : s.boxTops)
        boxPlaces.emplace_back(2070, top);
    PlaceBoxes(form, clsDesignCheck::SheetDesignBoxes(), groupPlaces, boxPlaces);
    return form;
}

frmSheetDesign::frmSheetDesign(const SheetForm& form, QWidget* parent)
    : frmDesignEditor(SheetLayout(form), parent)
{
    usrLabelDesign1 = new usrLabelDesign(this);
    usrLabelDesign1->SetShowPages(false);
    SetPreview(usrLabelDesign1);
}

void frmSheetDesign::SetPreviewRedraw(bool redraw)
{
    usrLabelDesign1->SetRedraw(redraw);
}

// Rows and columns (6 and 7) are counts and are rounded to whole numbers, while the other measures
// keep their fractions. An index outside 0 to 11 changes nothing.
void frmSheetDesign::PreviewMeasure(int index, double value)
{
    usrLabelDesign& s = *usrLabelDesign1;
    switch (index) {
    case 0: s.SetPAGE_WIDTH(value); break;
    case 1: s.SetPAGE_HEIGHT(value); break;
    case 2: s.SetMARGIN_TOP(value); break;
    case 3: s.SetMARGIN_BOTTOM(value); break;
    case 4: s.SetMARGIN_LEFT(value); break;
    case 5: s.SetMARGIN_RIGHT(value); break;
    case 6: s.SetROWS(modNumber::RoundInt(value)); break;
    case 7: s.SetCOLUMNS(modNumber::RoundInt(value)); break;
    case 8: s.SetROW_HEIGHT(value); break;
    case 9: s.SetROW_BUFFER_HEIGHT(value); break;
    case 10: s.SetCOLUMN_WIDTH(value); break;
    case 11: s.SetCOLUMN_BUFFER_WIDTH(value); break;
    default: break;
    }
}

// Only the margin boxes show arrows: 2 and 3 (top, bottom) pass false, 4 and 5 (left, right) pass
// true, and any other box hides them.
void frmSheetDesign::PointArrows(int index)
{
    usrLabelDesign1->ArrowsPosition(index);
    if (index == 2 || index == 3)
        usrLabelDesign1->ArrowsVisible(false);
    else if (index == 4 || index == 5)
        usrLabelDesign1->ArrowsVisible(true);
    else
        usrLabelDesign1->ArrowsInvisible();
}

void frmSheetDesign::MeasureKeyTyped()
{
    usrLabelDesign1->RedrawOnMarginChange = true;
}

QString frmSheetDesign::FitProblem(const std::vector<clsDesignCheck::Box>& boxes, int* failing) const
{
    return clsDesignCheck::SheetFitProblem(boxes, failing);
}
