#pragma once
// The dictionary list window: the entries of one dictionary in a grid, with Add, Edit and Delete
// links above it; reports every change it or its entry window made with Refresh.
#include <QDialog>
#include <QString>
#include <memory>

class QFrame;
class clsDICT;
class frmCategory;
class usrHyperlink;
class vbalGrid;

class frmCategories : public QDialog {
    Q_OBJECT
public:
    explicit frmCategories(QWidget* parent = nullptr);
    ~frmCategories() override;

    // The dictionary kind shown, and the id of the entry to select when the window opens.
    int DICT = 0;
    QString DICT_ID;

    usrHyperlink* link(int index) const { return mLinks[index]; }
    vbalGrid* grid() const { return mGrid; }
    // The entry window opened last.
    frmCategory* EntryWindow() const { return mfrmCategory.get(); }

signals:
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void gxStrings();
    void LoadEntries();
    void SetupGrid();
    void AddEntryRow(const clsDICT& entry);
    void EnableLinks();
    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    void OpenEntryWindow(bool adding);
    void EntrySaved(const clsDICT& roDICT);
    void GridKeyDown(int keyCode, int shift);

    usrHyperlink* mLinks[3];
    QFrame* mLines[2];
    vbalGrid* mGrid;
    QFrame* mShpTop;
    QString mDeleteQuestion;
    QString mHeading;
    bool mLoaded = false;
    std::unique_ptr<frmCategory> mfrmCategory;
};
