#pragma once
// The label-sheet design editor: adds a label-sheet design or changes one, with the sheet drawn
// beside the boxes as they are typed, and prints a test sheet of the values on screen.
#include "catalogue/frmSheetDesign.h"
#include "designs/clsLABEL_DESIGN.h"

class frmLabelDesign : public frmSheetDesign {
    Q_OBJECT
public:
    explicit frmLabelDesign(QWidget* parent = nullptr);

    // The design to edit, when not Adding.
    QString LABEL_DESIGN_ID;

signals:
    // After every successful save: the design as read back from the database.
    void Refresh(const clsLABEL_DESIGN& roLABEL_DESIGN);

protected:
    QStringList StoredTexts() const override;
    void OpenDesign() override;
    bool StoreDesign(const QString& number, const QString& description, const QString& category,
                     const QStringList& measures) override;
    void PrintTest(const QStringList& measures) override;

private:
    clsLABEL_DESIGN moLABEL_DESIGN;
};
