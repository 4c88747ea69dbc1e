/*
 * Adds the page's orientation to the shared sheet editor and ties it to the tent-card record. One
 * record member is the reference for the whole edit: OpenDesign fills it, StoredTexts and
 * ExtraDirty read it for comparison, and StoreDesign writes the boxes into it and saves it. The
 * test print works on a design of its own.
 */
#include "catalogue/frmTentCardDesign.h"

#include "catalogue/modTestPrint.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "surfaces/usrLabelDesign.h"

#include <QCheckBox>

frmTentCardDesign::frmTentCardDesign(QWidget* parent)
    : frmSheetDesign({"frmTentCardDesign", 8220, 9315, 171, "Tent Card Specifications", AvuIcon::TentCard, 4,
                      QRect(1380, 990, 6660, 315), QRect(1380, 1470, 930, 330), QRect(2295, 1470, 5760, 330),
                      {1980, 3600, 5760}, {2100, 3735, 5895},
                      {2310, 2745, 3945, 4380, 4815, 5250, 6075, 6510, 6960, 7395, 7845, 8295},
                      QRect(2850, 2100, 5205, 6525), QRect(2865, 2130, 5160, 345), QRect(2970, 2565, 4980, 5955),
                      8820, {135, 5625, 6915}},
                     parent)
{
    // The surface exists already, since the base constructor made it.
    usrLabelDesign1->gbTentCard = true;
    chkLandscape = new QCheckBox(QStringLiteral("Landscape"), this);
    // The reversed direction puts the box to the right of its text.
    chkLandscape->setLayoutDirection(Qt::RightToLeft);
    chkLandscape->setGeometry(11, 213, 140, 16);
    connect(chkLandscape, &QCheckBox::toggled, this, &frmTentCardDesign::chkLandscape_Click);
}

// The order is fixed: category, number, description, then the twelve measures in box order.
QStringList frmTentCardDesign::StoredTexts() const
{
    const clsTENT_CARD_DESIGN& d = moTENT_CARD_DESIGN;
    return QStringList{d.TENT_CARD_DESIGN_CATEGORY_ID, d.TENT_CARD_DESIGN_NB, d.TENT_CARD_DESIGN_DESC} + clsDesignCheck::SheetMeasureTexts(d);
}

void frmTentCardDesign::OpenDesign()
{
    moTENT_CARD_DESIGN.OpenRecord(TENT_CARD_DESIGN_ID);
}

// A tick that changes here emits toggled, so chkLandscape_Click turns the preview along with it.
void frmTentCardDesign::LoadExtra()
{
    chkLandscape->setChecked(moTENT_CARD_DESIGN.LANDSCAPE_FG_Boolean());
}

bool frmTentCardDesign::ExtraDirty() const
{
    return chkLandscape->isChecked() != moTENT_CARD_DESIGN.LANDSCAPE_FG_Boolean();
}

void frmTentCardDesign::gxExtraStrings()
{
    chkLandscape->setText(gLangText().GetText(169));
}

// The tick is not among the texts of StoredTexts, so the commands are updated from here.
void frmTentCardDesign::chkLandscape_Click()
{
    EnableCommands();
    usrLabelDesign1->SetLANDSCAPE(chkLandscape->isChecked());
}

bool frmTentCardDesign::StoreDesign(const QString& number, const QString& description, const QString& category,
                                    const QStringList& measures)
{
    clsTENT_CARD_DESIGN& d = moTENT_CARD_DESIGN;
    d.TENT_CARD_DESIGN_NB = number;
    d.TENT_CARD_DESIGN_DESC = description;
    SetMeasures(d, measures);
    d.TENT_CARD_DESIGN_CATEGORY_ID = category;
    d.SetLANDSCAPE_FG_Boolean(chkLandscape->isChecked());
    // A failed save returns before the reread and the signal, so listeners hear only of stored
    // designs.
    if (!d.Save(Adding))
        return false;
    d.OpenRecord(d.TENT_CARD_DESIGN_ID);
    emit Refresh(d);
    return true;
}

// Prints what the boxes hold now, saved or not: a local design takes the measures and the tick,
// and the record being edited stays untouched. Its font style is the record with id 1.
void frmTentCardDesign::PrintTest(const QStringList& measures)
{
    clsTENT_CARD_DESIGN design;
    design.FONT_STYLE.OpenRecord(QStringLiteral("1"));
    SetMeasures(design, measures);
    design.SetLANDSCAPE_FG_Boolean(chkLandscape->isChecked());
    modTestPrint::TestTentCardDesign(design);
}
