#pragma once
// The Jet dialect on SQLite: the program's statements are written for the Jet engine, and this
// one layer turns each into the SQLite statement that means the same, with the Jet functions
// SQLite lacks registered on every connection.
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_value;

namespace modJetSQL {

// The SQLite form of a Jet statement:
// - "DELETE * FROM" loses its star;
// - "a & b" joins texts the Jet way (a Null operand counts as empty, both Null give Null) and
//   binds looser than arithmetic, as in Jet;
// - IIf, IsNull and Nz become CASE, IS NULL and IFNULL;
// - Format, Left, Right, Mid, InStr, Len, UCase and LCase call the registered Jet functions;
// - #date# literals become ISO text ('2024-06-15' or '2024-06-15 14:30:00'), the form in
//   which the databases store dates;
// - the words True and False become -1 and 0, Jet's values of Yes and No;
// - "text" literals become 'text';
// - every ORDER BY term sorts by the names collation (modCollation), as Jet sorts text in the
//   order of the database's language, capitals and accents aside.
// String literals and [bracketed names] are never touched. Names in bareTables (CSV file names
// such as Temp_20240115.csv) are bracketed where they stand unbracketed.
QString ToSQLite(const QString& jet, const QStringList& bareTables = {});

// Registers the Jet functions and the collation that ToSQLite calls on a connection.
void RegisterFunctions(sqlite3* db);

// A value as the program reads it: whole numbers without decimals ("42"), other numbers in their
// shortest form with a full stop ("8.5"), text as stored; isNull tells a Null from the empty text.
QString ValueText(sqlite3_value* value, bool* isNull = nullptr);

// Jet's Format of a date: "dd-mmm-yyyy", "mm/dd/yyyy", "yyyy-mm-dd hh:nn:ss", "h:nn AM/PM" and the
// like, with English month and day names whatever the user's locale. A value that is not a date
// comes back unchanged.
QString FormatDate(const QString& value, const QString& format);

} // namespace modJetSQL
