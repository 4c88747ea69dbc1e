/*
 * Edits an envelope design in the shared design window, with a live drawing of the envelope beside
 * eight measure boxes. The base class calls in here to load the record, pass measures to the
 * drawing, save and print. These calls share one box order: page width and height, the four
 * margins, then the address position.
 */
#include "catalogue/frmEnvelopeDesign.h"

#include "catalogue/modTestPrint.h"
#include "core/controls/ImageList.h"
#include "surfaces/usrEnvelopeDesign.h"

frmEnvelopeDesign::frmEnvelopeDesign(QWidget* parent)
    : frmDesignEditor(
          [] {
              // Built before the base class is constructed, so only static functions can be used.
              // The two empty lists are filled by PlaceBoxes. The rightmost boxes start at 1650,
              // so boxes may grow to 750 twips (1650 + 750 + 135 = 2535) before the preview moves.
              Form form{"frmEnvelopeDesign", 10740, 7530, 156, "Envelope Specifications", AvuIcon::Envelope, 1,
                        QRect(1635, 990, 8910, 315), QRect(1635, 1470, 945, 330), QRect(2565, 1470, 7980, 330), 1575,
                        {}, {},
                        QRect(2535, 2100, 8010, 4590), QRect(2550, 2115, 7980, 345), QRect(2715, 2655, 7605, 3840),
                        6990, {135, 8115, 9405}, false};
              PlaceBoxes(form, clsDesignCheck::EnvelopeDesignBoxes(),
                         {{1980, 2100, 2555}, {3345, 3480, 2555}, {5535, 5670, 2550}},
                         {{1635, 2340}, {1635, 2775}, {1635, 3705}, {1635, 4140},
                          {1635, 4575}, {1635, 5010}, {1650, 5925}, {1650, 6360}});
              return form;
          }(),
          parent)
{
    usrEnvelope = new usrEnvelopeDesign(this);
    usrEnvelope->SetShowPages(false);
    SetPreview(usrEnvelope);
}

void frmEnvelopeDesign::SetMeasures(clsENVELOPE_DESIGN& d, const QStringList& m)
{
    // This order must match the boxes, since measures are matched by position alone. A list that
    // is too short leaves empty texts in the remaining fields.
    QString* fields[8] = {&d.PAPER_WIDTH_NB, &d.PAPER_HEIGHT_NB, &d.MARGIN_TOP_NB, &d.MARGIN_BOTTOM_NB,
                          &d.MARGIN_LEFT_NB, &d.MARGIN_RIGHT_NB, &d.ADDRESS_POSITION_X, &d.ADDRESS_POSITION_Y};
    for (int i = 0; i < 8; ++i)
        *fields[i] = m.value(i);
}

QStringList frmEnvelopeDesign::StoredTexts() const
{
    const clsENVELOPE_DESIGN& d = moENVELOPE_DESIGN;
    return QStringList{d.ENVELOPE_DESIGN_CATEGORY_ID, d.ENVELOPE_DESIGN_NB, d.ENVELOPE_DESIGN_DESC} + clsDesignCheck::EnvelopeMeasureTexts(d);
}

void frmEnvelopeDesign::OpenDesign()
{
    moENVELOPE_DESIGN.OpenRecord(ENVELOPE_DESIGN_ID);
}

void frmEnvelopeDesign::SetPreviewRedraw(bool redraw)
{
    usrEnvelope->SetRedraw(redraw);
}

void frmEnvelopeDesign::PreviewMeasure(int index, double value)
{
    usrEnvelopeDesign& s = *usrEnvelope;
    switch (index) {
    case 0: s.SetPAGE_WIDTH(value); break;
    case 1: s.SetPAGE_HEIGHT(value); break;
    case 2: s.SetMARGIN_TOP(value); break;
    case 3: s.SetMARGIN_BOTTOM(value); break;
    case 4: s.SetMARGIN_LEFT(value); break;
    case 5: s.SetMARGIN_RIGHT(value); break;
    case 6: s.SetADDRESS_POSITION_X(value); break;
    case 7: s.SetADDRESS_POSITION_Y(value); break;
    default: break;
    }
}

void frmEnvelopeDesign::PointArrows(int index)
{
    // Only margin boxes show arrows: the flag tells the top and bottom pair (2, 3) from the left
    // and right pair (4, 5). Page size and address position hide them.
    usrEnvelope->ArrowsPosition(index);
    if (index == 2 || index == 3)
        usrEnvelope->ArrowsVisible(false);
    else if (index == 4 || index == 5)
        usrEnvelope->ArrowsVisible(true);
    else
        usrEnvelope->ArrowsInvisible();
}

bool frmEnvelopeDesign::StoreDesign(const QString& number, const QString& description, const QString& category,
                                    const QStringList& measures)
{
    clsENVELOPE_DESIGN& d = moENVELOPE_DESIGN;
    d.ENVELOPE_DESIGN_NB = number;
    d.ENVELOPE_DESIGN_DESC = description;
    SetMeasures(d, measures);
    d.ENVELOPE_DESIGN_CATEGORY_ID = category;
    if (!d.Save(Adding))
        return false;
    // Read back by the record's own id, as the editor's id field is not set here for a new design.
    // Refresh and the next comparison then work with the texts as stored.
    d.OpenRecord(d.ENVELOPE_DESIGN_ID);
    emit Refresh(d);
    return true;
}

void frmEnvelopeDesign::PrintTest(const QStringList& measures)
{
    // A separate design keeps unsaved measures out of the record being edited. It starts with no
    // more than those measures, so both font styles are loaded here.
    clsENVELOPE_DESIGN design;
    SetMeasures(design, measures);
    design.RA_FONT_STYLE.OpenRecord(QStringLiteral("1"));
    design.TA_FONT_STYLE.OpenRecord(QStringLiteral("1"));
    // The sample shows the delivery address where the saved design puts it: a new design is
    // stored with alignment "0" (at the address position).
    design.ALIGNMENT_ID = moENVELOPE_DESIGN.ALIGNMENT_ID.isEmpty() ? QStringLiteral("0") : moENVELOPE_DESIGN.ALIGNMENT_ID;
    modTestPrint::TestEnvelopeDesign(design);
}
