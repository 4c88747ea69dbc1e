#pragma once
// One name placed on a label sheet, as the document builders read it: its label number (counted
// across the rows and on over the pages) and its top and bottom texts.
#include <QString>

class clsLabel {
public:
    QString LABEL_NUMBER_TX;
    QString LABEL_TOP_TX;
    QString LABEL_BOTTOM_TX;
};
