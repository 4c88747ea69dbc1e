#pragma once
// The program database's tables and shipped rows (the scripts of core/schema), built into the
// program so that a new program database can be made wherever one is needed.
#include <QString>

namespace modSchema {

// Makes a new program database file at path from the scripts, in their order. A file already at
// path, or a script that fails, raises DbError and leaves no file behind.
void CreateDatabase(const QString& path);

} // namespace modSchema
