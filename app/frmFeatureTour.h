#pragma once
// The invitation to take the feature tour on the maker's web site, offered once.
#include <QDialog>

class QLabel;
class QPushButton;

class frmFeatureTour : public QDialog {
    Q_OBJECT
public:
    explicit frmFeatureTour(QWidget* parent = nullptr);

    QLabel* imgMovie;
    QPushButton* cmdTour;
    QPushButton* cmdClose;

private:
    void cmdTour_Click();
};
