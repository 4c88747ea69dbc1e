#pragma once
// The envelope design editor: adds an envelope design or changes one (size, margins and where the
// delivery address goes), with the envelope drawn beside the boxes, and prints a sample envelope.
#include "catalogue/frmDesignEditor.h"
#include "designs/clsENVELOPE_DESIGN.h"

class usrEnvelopeDesign;

class frmEnvelopeDesign : public frmDesignEditor {
    Q_OBJECT
public:
    explicit frmEnvelopeDesign(QWidget* parent = nullptr);

    // The design to edit, when not Adding.
    QString ENVELOPE_DESIGN_ID;
    usrEnvelopeDesign* usrEnvelope;

signals:
    // After every successful save: the design as read back from the database.
    void Refresh(const clsENVELOPE_DESIGN& roENVELOPE_DESIGN);

protected:
    QStringList StoredTexts() const override;
    void OpenDesign() override;
    void SetPreviewRedraw(bool redraw) override;
    void PreviewMeasure(int index, double value) override;
    void PointArrows(int index) override;
    bool StoreDesign(const QString& number, const QString& description, const QString& category,
                     const QStringList& measures) override;
    void PrintTest(const QStringList& measures) override;

private:
    static void SetMeasures(clsENVELOPE_DESIGN& d, const QStringList& m);

    clsENVELOPE_DESIGN moENVELOPE_DESIGN;
};
