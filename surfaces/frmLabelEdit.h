#pragma once
// The small borderless window in which the user edits the top and bottom texts of one placed
// name or address; it reports the edited texts once, on Apply. A pasted block of labelled record
// lines becomes a name line and an address block with a double-click on the bottom caption.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmLabelEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmLabelEdit(QWidget* parent = nullptr);

    // The texts the window opens with (CR LF between lines); Apply stays off until one differs.
    void SetOriginalText(const QString& rsLABEL_TOP_TX, const QString& rsLABEL_BOTTOM_TX);

    QPlainTextEdit* txtLABEL_TOP_TX;
    QPlainTextEdit* txtLABEL_BOTTOM_TX;
    QLabel* lblLABEL_TOP_TX;
    QLabel* lblLABEL_BOTTOM_TX;
    QPushButton* cmdApply;
    QPushButton* cmdCancel;

    // The record-block reformat behind the bottom caption's double-click.
    void ReformatRecordBlock();

signals:
    void LabelChanged(const QString& rsLABEL_TOP_TX, const QString& rsLABEL_BOTTOM_TX);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gxStrings();
    void EnableCommands();
    void Apply();

    QString mInitialTop;
    QString mInitialBottom;
};
