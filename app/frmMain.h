#pragma once
// The main working window, shown maximised inside the frame: the source tree on the left, the
// names list in the middle and the product panel on the right, between two splitters the user
// drags and the program remembers.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class clsMyListActions;
class PopupMenu;
class clsSourcePanes;
class frmForums;
class frmProducts;
class usrEnvelopeDesign;
class usrHyperlink;
class usrLabelDesign;

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Re-applies the interface texts after a change of language, the design surfaces' too.
    void gxStrings();
    // Shares the names list's width among its columns, fitting their texts and captions.
    void FitLastColumn();

    // My Lists in the tree, handed to the My Lists actions: whether a list node is selected (not
    // their root); the Manage link; the list node's menu (1 rename, 2 delete); the delete of the
    // selected list.
    bool IsMyListSelected() const;
    void linkManage_Click();
    void mPopMenuTree_Click(int item);
    void DeleteSelectedMyList();

    QWidget* picAddressLists;
    QLabel* lblAddressLists;
    QWidget* picTreeMyList;
    usrHyperlink* linkManage;
    QTreeWidget* tree;
    QLabel* imgQuenbrook;
    QWidget* picNames;
    QLabel* lblNames;
    QWidget* picEditLines;
    usrHyperlink* linkEditLines;
    QTreeWidget* lvw;
    QWidget* picReloadLines;
    QLabel* lblLine1;
    QComboBox* cboLine1;
    QLabel* lblLines2;
    QComboBox* cboLines2;
    QPushButton* cmdReload;
    QPushButton* cmdCancel;
    QWidget* picLoading;
    QLabel* imgLoading;
    QLabel* lblLoading;
    QProgressBar* progress;
    QWidget* picProduct;
    usrHyperlink* linkProduct;
    usrLabelDesign* usrLabelDesign1;
    usrEnvelopeDesign* usrEnvelopeDesign1;
    QWidget* shpPreview;
    QPushButton* cmdPreview;
    QLabel* imgSplitter1;
    QLabel* imgSplitter2;

    // The words LoadCaptions keeps for the names list, the line choices and the Preview caption.
    QString msLine1;            // 41
    QString msLines2;           // 42
    QStringList msLineChoices;  // 118, 121 to 126
    QString msPreview;          // 17
    QString msLabels;           // 129
    QString msEnvelopes;        // 135
    QString msNames;            // 130
    QString msChoiceSeparator;  // 18
    QString msDeleteMyList;     // 140
    QString msMyLists;          // 141

    // The tree's pop-up menu, built anew by the My Lists actions at each right-click.
    std::unique_ptr<PopupMenu> mPopMenuTree;
    // The product window opened last from the product link.
    QPointer<frmProducts> mfrmProducts;
    // The forum invitation while it is open.
    QPointer<frmForums> mfrmForums;
    // The window's helpers filter its widgets' events and read its members, so they are held here
    // and not as its Qt children: members go as the window's destruction begins, before Qt deletes
    // the widgets, whose destructors still send events (focus out, hide) through their filters.
    // The source tree, names list, Edit Lines panel and Preview, driven from their models.
    std::unique_ptr<clsSourcePanes> sourcePanes;
    // The My Lists actions of the tree and the names list.
    std::unique_ptr<clsMyListActions> myListActions;

signals:
    // The user accepted the forum invitation.
    void ShowForum();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void LoadCaptions();
    void SetColumnHeaders();
    void LoadSourceTree();
    void LoadSelectedProduct();
    void OfferTourOrForums();
    void SplitterPositions(bool rbRestore);
    void LayoutLeftPanes(int rlLeft);
    void LayoutRightPanes(int rlLeft);
    // The product header's height and the product pane below it, after the header's caption.
    void FitProductHeader();
    void linkProduct_Click();
    void SplitterMove(QLabel* splitter, int x, Qt::MouseButtons buttons);

    QFrame* shppicTree;
    QFrame* shpTree;
    QFrame* shpQuenbrook;
    QFrame* shppicLVW;
    QFrame* shpMiddle;
    QFrame* shppicProduct;
    QFrame* shpProduct;
    bool mDragging = false;
    bool mLaidOut = false;
};
