/*
 * Reads the result of a prepared SQLite statement into rows of text with a null mark, and looks
 * fields up by name or by position. FromStatement keeps the whole result for the caller to walk
 * through, while EachRow shows one row at a time to a reader. Both take their names from
 * NameFields first, and the reading methods then pass through At, which checks the row and the
 * column.
 */
#include "core/Recordset.h"

#include "core/modNumber.h"
#include "platform/QbError.h"

#include <QRegularExpression>
#include <limits>
#include <sqlite3.h>

namespace {

QString ColumnText(sqlite3_stmt* statement, int column, bool& isNull)
{
    // The type is asked first, because SQLite leaves it undefined once a value has been converted.
    const int type = sqlite3_column_type(statement, column);
    isNull = type == SQLITE_NULL;
    switch (type) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return modNumber::NumberText(sqlite3_column_double(statement, column));
    default: {
        // The text is fetched before its byte count, so that the count belongs to the UTF-8 form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

} // namespace

Recordset Recordset::Named(sqlite3_stmt* statement)
{
    Recordset rs;
    const int columns = sqlite3_column_count(statement);
    QStringList rawNames;
    for (int c = 0; c < columns; ++c)
        rawNames.append(QString::fromUtf8(sqlite3_column_name(statement, c)));
    rs.NameFields(rawNames);
    return rs;
}

void Recordset::ReadRow(sqlite3_stmt* statement, std::vector<Value>& row)
{
    row.resize(static_cast<size_t>(sqlite3_column_count(statement)));
    for (size_t c = 0; c < row.size(); ++c)
        row[c].text = ColumnText(statement, static_cast<int>(c), row[c].isNull);
}

// Steps the statement to its end, so the rows no longer depend on it. Any result other than a row
// or the end throws, and the rows read so far are lost.
Recordset Recordset::FromStatement(sqlite3_stmt* statement)
{
    Recordset rs = Named(statement);
    rs.mRows.reserve(256);
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))));
        std::vector<Value> row;
        ReadRow(statement, row);
        rs.mRows.push_back(std::move(row));
    }
    return rs;
}

// Returns the code that ended the stepping: SQLITE_DONE after the last row, otherwise an error.
// Unlike FromStatement it does not throw for one, so the caller must check the code.
int Recordset::EachRow(sqlite3_stmt* statement, const std::function<void(const Recordset&)>& reader)
{
    Recordset rs = Named(statement);
    // One row is reused throughout, so a reader must copy what it wants to keep beyond its call.
    rs.mRows.resize(1);
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_ROW)
            return rc;
        ReadRow(statement, rs.mRows.front());
        rs.mRow = 0;
        reader(rs);
    }
}

// SQLite names the columns of a parenthesised join whose tables share a column "CONTACT_ID:1":
// read by its plain name, such a column would be missing. The suffix goes where the plain name
// then names one column only; where two columns share a name, reading it by that name is an
// error, as it is in Jet, and the statement must select the column it means.
void Recordset::NameFields(const QStringList& rawNames)
{
    static const QRegularExpression suffix(QStringLiteral("^(.+):\\d+$"));
    QHash<QString, int> baseCount;
    QStringList bases;
    for (const QString& raw : rawNames) {
        const auto match = suffix.match(raw);
        const QString base = match.hasMatch() ? match.captured(1) : raw;
        bases.append(base);
        baseCount[base.toLower()] += 1;
    }
    // "CONTACT_ID:1" beside "NAME" becomes "CONTACT_ID". Beside a plain "CONTACT_ID" the base
    // counts twice, so both keep their raw names and are entered as -1, which IndexOf reports as
    // ambiguous. Such columns can still be read by position.
    for (int i = 0; i < rawNames.size(); ++i) {
        const QString& base = bases.at(i);
        const bool alone = baseCount.value(base.toLower()) == 1;
        const QString name = alone ? base : rawNames.at(i);
        mNames.append(name);
        const QString key = name.toLower();
        mIndex.insert(key, mIndex.contains(key) || !alone ? -1 : i);
    }
}

void Recordset::MoveNext()
{
    if (!AtEnd())
        ++mRow;
}

int Recordset::IndexOf(const QString& name) const
{
    // Lookups are remembered by the exact spelling asked for, which saves lower-casing the name
    // again for each row. Only successful lookups are stored, so a wrong name fails each time.
    if (const auto spelt = mSpelt.constFind(name); spelt != mSpelt.constEnd())
        return spelt.value();
    const auto it = mIndex.constFind(name.toLower());
    if (it == mIndex.constEnd())
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: '%1'.").arg(name));
    if (it.value() < 0)
        throw DbError(QStringLiteral("The field name '%1' names more than one column of the result.").arg(name));
    mSpelt.insert(name, it.value());
    return it.value();
}

// The row is checked before the column, so reading past the end reports the missing record
// whatever the index. The reference stays valid only as long as the row is kept.
const Recordset::Value& Recordset::At(int index) const
{
    if (AtEnd())
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."));
    if (index < 0 || index >= FieldCount())
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: %1.").arg(index));
    return mRows[mRow][static_cast<size_t>(index)];
}

// A null reads as the empty text here; IsNull tells the two apart.
QString Recordset::Text(const QString& name) const
{
    return At(IndexOf(name)).text;
}

QString Recordset::Text(int index) const
{
    return At(index).text;
}

bool Recordset::IsNull(const QString& name) const
{
    return At(IndexOf(name)).isNull;
}

bool Recordset::IsNull(int index) const
{
    return At(index).isNull;
}

int Recordset::WholeNumber(const QString& name) const
{
    return WholeNumber(IndexOf(name));
}

// Null, text that is not a number and a number outside the range of int each throw their own
// error, so no value stands in for a failure.
int Recordset::WholeNumber(int index) const
{
    const Value& value = At(index);
    if (value.isNull)
        throw QbError(QStringLiteral("Invalid use of Null"));
    const auto number = modNumber::ParseNumber(value.text);
    if (!number)
        throw QbError(QStringLiteral("Type mismatch"));
    // Rounded into a wider type first, so that 2147483648 is caught as an overflow instead of
    // being cut by the cast.
    const long long whole = modNumber::RoundHalfEven(*number);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw QbError(QStringLiteral("Overflow"));
    return static_cast<int>(whole);
}
