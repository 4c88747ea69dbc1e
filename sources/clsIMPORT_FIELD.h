#pragma once
// One field name of the header line of the CSV file chosen last in the import wizard; the wizard's
// "Insert Field" menu lists them in the order of the header.
#include "core/clsRecord.h"

class clsIMPORT_FIELD : public clsRecord<clsIMPORT_FIELD> {
public:
    QString IMPORT_FIELD_ID;
    QString IMPORT_FIELD_NM;

    const RecordLayout<clsIMPORT_FIELD>& Layout() const;

    // Empties the table; false after an error was shown.
    bool Delete();
    // Stores the name as a new row under the next id (the table is only ever refilled).
    bool Save() { return clsRecord::Save(true); }
    // Fills the object from the row with that id; an empty id does nothing.
    bool OpenRecord(const QString& rsIMPORT_FIELD_ID);
};
