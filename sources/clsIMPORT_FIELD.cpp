/*
 * Keeps the import field names in a two-column table that is emptied whole and read back in id
 * order.
 */
#include "sources/clsIMPORT_FIELD.h"

const RecordLayout<clsIMPORT_FIELD>& clsIMPORT_FIELD::Layout() const
{
    static const RecordLayout<clsIMPORT_FIELD> layout{
        "IMPORT_FIELD",
        {Column("IMPORT_FIELD_ID", &clsIMPORT_FIELD::IMPORT_FIELD_ID),
         Column("IMPORT_FIELD_NM", &clsIMPORT_FIELD::IMPORT_FIELD_NM)},
        QString(),
        "ORDER BY IMPORT_FIELD_ID"};
    return layout;
}

bool clsIMPORT_FIELD::Delete()
{
    // The statement has no condition, so it removes each row, whatever id this object holds.
    return Run(QStringLiteral("DELETE * FROM IMPORT_FIELD"));
}

bool clsIMPORT_FIELD::OpenRecord(const QString& rsIMPORT_FIELD_ID)
{
    if (rsIMPORT_FIELD_ID.isEmpty())
        return false;
    return clsRecord::OpenRecord(rsIMPORT_FIELD_ID);
}
