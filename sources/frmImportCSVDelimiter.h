#pragma once
// The small borderless dialog in which the user sets the one character that splits the lines of
// a CSV file; the setting is stored at once and reported to the wizard that opened it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmImportCSVDelimiter : public QDialog {
    Q_OBJECT
public:
    explicit frmImportCSVDelimiter(QWidget* parent = nullptr);

    QLineEdit* txt() const { return mTxt; }
    QPushButton* cmdSave() const { return mSave; }
    QPushButton* cmdCancel() const { return mCancel; }

signals:
    void Refresh(const QString& rsText);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SaveDelimiter();

    QLabel* mHeader;
    QLineEdit* mTxt;
    QPushButton* mSave;
    QPushButton* mCancel;
    bool mLoaded = false;
};
