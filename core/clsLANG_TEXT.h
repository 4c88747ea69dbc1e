#pragma once
// One base interface text (language 1): its number, the constant name translators see, and the
// English words.
#include "core/clsRecord.h"

class clsLANG_TEXT : public clsRecord<clsLANG_TEXT> {
public:
    QString LANG_TEXT_ID;
    QString LANG_CONSTANT_TX;
    QString LANG_TEXT_TX;

    const RecordLayout<clsLANG_TEXT>& Layout() const
    {
        static const RecordLayout<clsLANG_TEXT> layout{
            "LANG_TEXT",
            {Column("LANG_TEXT_ID", &clsLANG_TEXT::LANG_TEXT_ID),
             Column("LANG_CONSTANT_TX", &clsLANG_TEXT::LANG_CONSTANT_TX),
             Column("LANG_TEXT_TX", &clsLANG_TEXT::LANG_TEXT_TX)},
            "",
            "ORDER BY LANG_TEXT_ID"};
        return layout;
    }
};
