#pragma once
// What the tent-card readers of both editions share: the card and its table.
#include <QString>

class clsDB;

namespace modTentCard {

// The cards joined to their tables, without WHERE and ORDER BY.
extern const QString kSelect;
extern const QString kOrderBy;
// Whether the database has the tent-card table; never shows a message.
bool TablesExists(clsDB& db);

} // namespace modTentCard
