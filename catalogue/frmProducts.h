#pragma once
// The product window: the designs of the three kinds (label sheets, envelopes, tent cards) on
// tabs, each kind listed by category, with a preview beside the list; Select Product stores the
// chosen design in the settings and reports it to the main window.
#include "designs/modProductKind.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class PopupMenu;
class frmEnvelopeDesign;
class frmLabelDesign;
class frmTentCardDesign;
class usrEnvelopeDesign;
class usrHyperlink;
class usrLabelDesign;
class vbalGrid;

class frmProducts : public QDialog {
    Q_OBJECT
public:
    explicit frmProducts(QWidget* parent = nullptr);
    ~frmProducts() override;

    // The key of the selected tab: the kind's stored text.
    QString SelectedTabKey() const;
    // Selects the tab with that key, as a click on it does.
    void SelectTab(const QString& key);

    QWidget* picTop;
    QLabel* imgTop;
    QLabel* lblTopCaption;
    QLabel* imgDropShadow;
    usrHyperlink* link[4];
    QFrame* lin[3];
    QTabBar* tabs;
    QFrame* shpTop;
    vbalGrid* grid;
    QFrame* shpBottom;
    QLabel* imgProduct;
    usrHyperlink* linkBuyNow;
    QLabel* imgSplitter;
    QLabel* imgPreview;
    QLabel* lblPreview;
    usrLabelDesign* usrLabelDesign1;
    usrEnvelopeDesign* usrEnvelopeDesign1;
    QFrame* shpSelectProduct;
    QPushButton* cmdSelect;
    // The favourite mark's menu, built anew for each right-click on a design's row.
    QPointer<PopupMenu> mnuHiddenRoot;

signals:
    // The choice is stored: "TABKEY" and the tab key followed by "PRODUCT_ID".
    void ProductSelected();

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gxStrings();
    void PopulateTabs();
    void tabs_TabClick(int index);
    void PopulateLabelDesigns();
    void PopulateEnvelopeDesigns();
    void PopulateTentCardDesigns();
    // The five columns every fill defines; the kind decides the category key and the sort type of
    // the number column.
    void DefineColumns(const QString& categoryKey, int numberSortType);
    // Groups the rows by category, expands the groups and sorts by the kind's column.
    void GroupAndSort(const QString& categoryKey, const QString& sortKey);
    void AddDesignRow(const QString& id, int icon, bool favorite, const QString& number, const QString& description,
                      const QString& categoryKey, const QString& categoryText, const QString& categoryId);
    void EnableCommands();
    void cmdSelect_Click();
    void grid_MouseDown(int button, int shift, int x, int y);
    void grid_KeyDown(int keyCode, int shift);
    void grid_ColumnWidthChanged(int column, int width);
    void PositionControls(int rlSplitterLeft);
    void PersistSplitter(bool rbRestore);
    void SplitterMove(int x);
    void ShowSelectedDesign();
    // The kind of the selected tab.
    std::optional<ProductKind> SelectedKind() const;
    void ShowProductPicture(ProductKind kind, int row);
    void ShowFavoriteMenu(int x, int y);
    void mnuFavorite_Click();
    void link_Click(int index);
    void AddProduct();
    void EditProduct();
    void DeleteProduct();
    void TestDesign();
    // Shows the editor of the current kind, adding or editing the design of the given id.
    void OpenEditor(bool adding, const QString& id);
    // After an editor saved: the kind's list again, with the saved design selected.
    void PopulateDesigns(ProductKind kind);
    void RefreshKind(ProductKind kind, const QString& id);
    void OpenStationeryPage();

    QPointer<frmLabelDesign> mfrmLabelDesign;
    QPointer<frmEnvelopeDesign> mfrmEnvelopeDesign;
    QPointer<frmTentCardDesign> mfrmTentCardDesign;

    bool mLoading = false;
    bool mDragging = false;
    bool mResized = false;
};
