#include "catalogue/frmSheetDesign.h"

#include "core/modNumber.h"
#include "surfaces/usrLabelDesign.h"

frmDesignEditor::Form frmSheetDesign::SheetLayout(const SheetForm& s)
{
    using K = clsDesignCheck::Kind;
    Form form{s.name, s.width, s.height, s.titleText, s.title, s.icon, s.dictionary, s.category, s.number, s.description,
              s.category.x() - 60,
              {{82, "Page", s.groupTops[0], s.lineTops[0], 2850},
               {85, "Margins", s.groupTops[1], s.lineTops[1], 2850},
               {90, "Design", s.groupTops[2], s.lineTops[2], 2850}},
              {},
              s.canvas, s.strip, s.surface, s.buttonTop, {s.buttonLefts[0], s.buttonLefts[1], s.buttonLefts[2]}, true};
    const struct {
        int group;
        int text;
        const char* caption;
        K kind;
    } boxes[12] = {{0, 83, "Width", K::PageSide},      {0, 84, "Height", K::PageSide},   {1, 86, "Top", K::Length},
                   {1, 87, "Bottom", K::Length},       {1, 88, "Left", K::Length},       {1, 89, "Right", K::Length},
                   {2, 91, "Rows", K::Count},          {2, 92, "Columns", K::Count},     {2, 93, "Row Height", K::Size},
                   {2, 94, "Row Buffer", K::Length},   {2, 95, "Column Width", K::Size}, {2, 96, "Column Buffer", K::Length}};
    for (int i = 0; i < 12; ++i)
        form.measures.push_back({boxes[i].group, boxes[i].text, boxes[i].caption, boxes[i].kind, 2070, s.boxTops[i]});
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
