#pragma once
// The entry window of My Lists: adds one entry to a list, or edits one, with the list chosen in a
// dropdown and the two texts (Line 1 and Lines 2+) typed in boxes of several lines.
#include "sources/clsMY_LIST_ITEM.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class usrDropdown;

class frmMyListItem : public QDialog {
    Q_OBJECT
public:
    explicit frmMyListItem(QWidget* parent = nullptr);
    ~frmMyListItem() override;

    // True to add an entry to the list MY_LIST_ID; false to edit the entry MY_LIST_ITEM_ID.
    bool Adding = false;
    QString MY_LIST_ID;
    QString MY_LIST_ITEM_ID;

    usrDropdown* usrMY_LIST_DICT() const { return mList; }
    QPlainTextEdit* txtLine(int index) const { return mLine[index]; }
    QPushButton* cmd(int index) const { return mCmd[index]; }

signals:
    void Added(const clsMY_LIST_ITEM& roMY_LIST_ITEM);
    void Updated(const clsMY_LIST_ITEM& roMY_LIST_ITEM);

public slots:
    // Closing with unsaved changes asks whether to save them first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void SetCaption();
    void CheckDirty();
    bool SaveEntry();
    void SaveAndNew();
    void SaveAndClose();

    QLabel* mListLabel;
    usrDropdown* mList;
    QLabel* mLineLabel[2];
    QPlainTextEdit* mLine[2];
    QPushButton* mCmd[3];
    clsMY_LIST_ITEM mRecord;
    bool mDirty = false;
    bool mLoaded = false;
};
