#pragma once
// The invitation to the maker's forums, offered once without blocking the main window; choosing
// the forums raises ShowForum.
#include <QDialog>

class QLabel;
class QPushButton;

class frmForums : public QDialog {
    Q_OBJECT
public:
    explicit frmForums(QWidget* parent = nullptr);

    QLabel* imgForums;
    QPushButton* cmdClose;

signals:
    void ShowForum();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
