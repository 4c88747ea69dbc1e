#pragma once
// The CSV import wizard: the user picks a CSV file (its header line gives the field names), writes
// a line template for Line 1 and one for Lines 2+ with those fields, ticks the records to keep
// and saves them, all at once, as entries of a My List.
#include "sources/clsImportFile.h"

#include <QDialog>
#include <memory>

class PopupMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class usrDropdown;
class usrHyperlink;

class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(QWidget* parent = nullptr);
    ~frmImport() override;

    // The list preselected in the last step.
    QString MY_LIST_ID;

    // The step shown: 0 the file, 1 the templates, 2 the records.
    int Step() const { return mStep; }

    usrHyperlink* linkCSV;
    usrHyperlink* linkDelimiter;
    QLineEdit* txtPath;
    QLineEdit* txtLine1;
    QPlainTextEdit* txtLines2;
    usrHyperlink* linkInsert[2];
    usrDropdown* usrMY_LIST_DICT;
    QTreeWidget* lvwItems;
    usrHyperlink* linkSelect[2];
    QLabel* lblHeader;
    QLabel* lblCount;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;

signals:
    void ImportCompleted(const QString& rsMY_LIST_ID);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gxStrings();
    void ShowDelimiter();
    void ShowStep();
    void EnableCommands();
    void Next();
    void Back();
    void ChooseFile();
    bool ReadHeaderFields(const QString& path);
    void BuildFieldMenu();
    void InsertField(int target);
    void FieldChosen(int item);
    void LoadCsvRows();
    bool SaveCheckedRows();
    void CheckAll(bool checked);
    void RowChanged(QTreeWidgetItem* item, int column);
    void SetRowIcon(QTreeWidgetItem* item);
    void OpenDelimiter();
    void DelimiterChanged();

    QWidget* mPanel[3];
    QLabel* mLine1Label;
    QLabel* mLines2Label;
    QLabel* mListLabel;
    QProgressBar* mProgress;
    std::unique_ptr<PopupMenu> mPopMenuField;
    QStringList mFieldNames;
    QString mPath;
    int mStep = 0;
    int mInsertTarget = 0;
    bool mRefreshSuppressed = false;
    long mCheckedCount = 0;
    bool mLoaded = false;
};
