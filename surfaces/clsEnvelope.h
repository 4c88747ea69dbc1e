#pragma once
// One envelope placed on the envelope surface, as the envelope document builder reads it: the
// top and bottom texts of its To address.
#include <QString>

class clsEnvelope {
public:
    QString TO_ADDRESS_TOP_TX;
    QString TO_ADDRESS_BOTTOM_TX;
};
