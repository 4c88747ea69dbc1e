#pragma once
// The meal choices of the sibling planner's Hearth edition.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

class clsMEAL_DICT : public clsRecord<clsMEAL_DICT> {
public:
    QString MEAL_ID;
    QString MEAL_TX;

    // OpenRecords(): every meal in the database's own order.

    clsDB& DB() const { return gDBAvuHRT(); }
    const RecordLayout<clsMEAL_DICT>& Layout() const
    {
        static const RecordLayout<clsMEAL_DICT> layout{
            QStringLiteral("MEAL_DICT"),
            {Column(QStringLiteral("MEAL_ID"), &clsMEAL_DICT::MEAL_ID), Column(QStringLiteral("MEAL_TX"), &clsMEAL_DICT::MEAL_TX)}};
        return layout;
    }
};
