#pragma once
// The tent-card design editor: the label-sheet editor's boxes for a sheet of tent cards, with
// the page's orientation; its test sheet follows the orientation ticked.
#include "catalogue/frmSheetDesign.h"
#include "designs/clsTENT_CARD_DESIGN.h"

class QCheckBox;

class frmTentCardDesign : public frmSheetDesign {
    Q_OBJECT
public:
    explicit frmTentCardDesign(QWidget* parent = nullptr);

    // The design to edit, when not Adding.
    QString TENT_CARD_DESIGN_ID;
    QCheckBox* chkLandscape;

signals:
    // After every successful save: the design as read back from the database.
    void Refresh(const clsTENT_CARD_DESIGN& roTENT_CARD_DESIGN);

protected:
    QStringList StoredTexts() const override;
    void OpenDesign() override;
    void LoadExtra() override;
    bool ExtraDirty() const override;
    void gxExtraStrings() override;
    bool StoreDesign(const QString& number, const QString& description, const QString& category,
                     const QStringList& measures) override;
    void PrintTest(const QStringList& measures) override;

private:
    void chkLandscape_Click();

    clsTENT_CARD_DESIGN moTENT_CARD_DESIGN;
};
