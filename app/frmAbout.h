#pragma once
// The about box: the program's name and release under the header art, the maker's disclaimer and
// the legal warning beside a warning seal. A click on its background closes it.
#include <QDialog>

class QLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblQuenbrook;
    QLabel* lblRelease;
    QLabel* lblDisclaims;
    QLabel* lblWarning;
    QLabel* imgFBI;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetAboutTexts();
};
