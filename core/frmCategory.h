#pragma once
// The dictionary entry window: adds an entry to, or renames an entry of, one dictionary, and hands
// the saved entry to its listeners (Added or Updated, then Refresh).
#include "core/clsDICT.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmCategory(QWidget* parent = nullptr);
    ~frmCategory() override;

    // True to add an entry, false to rename the entry DICT_ID of the dictionary kind DICT.
    bool Adding = false;
    int DICT = 0;
    QString DICT_ID;

    QLineEdit* txt() const { return mTxt; }
    QPushButton* cmd(int index) const { return mCmd[index]; }
    QLabel* lblHeader() const { return mHeader; }

signals:
    void Refresh(const clsDICT& roDICT);
    void Added(const clsDICT& roDICT);
    void Updated(const clsDICT& roDICT);

public slots:
    // Closing with an unsaved change asks whether to save it first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void gxStrings();
    void ShowHeader();
    void CheckDirty();
    bool SaveEntry();
    void SaveAndNew();
    void SaveAndClose();

    QLabel* mHeader;
    QLineEdit* mTxt;
    QLabel* mRequired;
    QPushButton* mCmd[3];
    clsDICT mRecord;
    QString mNoun;
    bool mDirty = false;
    bool mLoaded = false;
};
