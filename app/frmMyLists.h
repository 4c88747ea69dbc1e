#pragma once
// The manager of My Lists: the lists with their numbers of entries on the left, the entries of
// the selected list on the right, and links that add, rename and delete lists and add, edit,
// delete and import entries.
#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class clsDICT;
class clsMY_LIST_ITEM;
class frmCategory;
class frmImport;
class frmMyListItem;
class usrHyperlink;
class vbalGrid;

class frmMyLists : public QDialog {
    Q_OBJECT
public:
    explicit frmMyLists(QWidget* parent = nullptr);
    ~frmMyLists() override;

    // The list to select whenever the lists are loaded.
    QString MY_LIST_ID;
    // The id of the selected list, as decimal text ("0" when none is selected).
    QString msfMY_LIST_ID() const;

    vbalGrid* gridMyLists;
    vbalGrid* gridItems;
    usrHyperlink* linkMyList[3];
    usrHyperlink* linkItem[4];
    usrHyperlink* linkSelect;
    QPushButton* cmdClose;

signals:
    // Raised when the window closes.
    void Refresh();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void gxStrings();
    void LoadLists();
    void LoadItems();
    void SetListRow(const clsDICT& list, int row);
    void SetItemRow(const clsMY_LIST_ITEM& entry, int row);
    void UpdateListCount();
    void RecountList(const QString& listId);
    void EnableLinks();
    void ListsSelectionChanged();
    void AddList();
    void EditList();
    void DeleteList();
    void AddItem();
    void EditItem();
    void DeleteItems();
    void ImportItems();
    void SelectAllItems();
    void ListsKeyDown(int keyCode, int shift);
    void ItemsKeyDown(int keyCode, int shift);
    void ItemAdded(const clsMY_LIST_ITEM& entry);
    void ItemUpdated(const clsMY_LIST_ITEM& entry);
    void ImportCompleted(const QString& listId);

    QLabel* mTopCaption;
    QWidget* mTop;
    QFrame* mLin[2];
    QFrame* mLinItem[3];
    QFrame* mShpMyLists;
    QFrame* mShpItems;
    std::unique_ptr<frmCategory> mfrmCategory;
    std::unique_ptr<frmMyListItem> mfrmMyListItem;
    std::unique_ptr<frmImport> mfrmImport;
    QString mDeleteListQuestion;
    QString mDeleteItemWord;
    QString mDeleteItemsQuestion;
    bool mLoaded = false;
};
