#include "catalogue/frmLabelDesign.h"

#include "catalogue/modTestPrint.h"
#include "core/controls/ImageList.h"
#include "surfaces/usrLabelDesign.h"

frmLabelDesign::frmLabelDesign(QWidget* parent)
    : frmSheetDesign({"frmLabelDesign", 8175, 9300, 80, "Label Specifications", AvuIcon::LabelSheet, 0,
                      QRect(1380, 990, 6600, 315), QRect(1380, 1470, 705, 330), QRect(2070, 1470, 5925, 330),
                      {1980, 3345, 5535}, {2100, 3480, 5670},
                      {2340, 2775, 3705, 4140, 4575, 5010, 5925, 6360, 6810, 7245, 7695, 8160},
                      QRect(2850, 2100, 5145, 6390), QRect(2865, 2130, 5100, 345), QRect(2970, 2565, 4920, 5805),
                      8790, {135, 5565, 6855}},
                     parent)
{
}

QStringList frmLabelDesign::StoredTexts() const
{
    const clsLABEL_DESIGN& d = moLABEL_DESIGN;
    return QStringList{d.LABEL_DESIGN_CATEGORY_ID, d.LABEL_DESIGN_NB, d.LABEL_DESIGN_DESC} + clsDesignCheck::SheetMeasureTexts(d);
}

void frmLabelDesign::OpenDesign()
{
    moLABEL_DESIGN.OpenRecord(LABEL_DESIGN_ID);
}

bool frmLabelDesign::StoreDesign(const QString& number, const QString& description, const QString& category,
                                 const QStringList& measures)
{
    clsLABEL_DESIGN& d = moLABEL_DESIGN;
    d.LABEL_DESIGN_NB = number;
    d.LABEL_DESIGN_DESC = description;
    SetMeasures(d, measures);
    d.LABEL_DESIGN_CATEGORY_ID = category;
    if (!d.Save(Adding))
        return false;
    d.OpenRecord(d.LABEL_DESIGN_ID);
    emit Refresh(d);
    return true;
}

void frmLabelDesign::PrintTest(const QStringList& measures)
{
    clsLABEL_DESIGN design;
    design.FONT_STYLE.OpenRecord(QStringLiteral("1"));
    SetMeasures(design, measures);
    modTestPrint::TestLabelDesign(design);
}
