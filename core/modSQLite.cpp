#include "core/modSQLite.h"

#include "platform/QbError.h"

#include <QMap>
#include <sqlite3.h>

namespace modSQLite {

QString Quoted(const QString& name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

void Exec(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw DbError(message);
    }
}

namespace {

QString Marks(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

} // namespace

QString InsertSql(const QString& table, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(Quoted(column));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, quoted.join(QStringLiteral(", ")), Marks(columns.size()));
}

QString InsertSql(const QString& table, qsizetype count)
{
    return QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, Marks(count));
}

Statement::Statement(sqlite3* db, const QString& sql) : mDb(db)
{
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &mStatement, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(mStatement);
        throw DbError(message);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(mStatement);
}

void Statement::Bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType: rc = sqlite3_bind_null(mStatement, index); break;
    case QMetaType::LongLong: rc = sqlite3_bind_int64(mStatement, index, value.toLongLong()); break;
    case QMetaType::Double: rc = sqlite3_bind_double(mStatement, index, value.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob(mStatement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(mStatement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
    if (rc != SQLITE_OK)
        Fail();
}

bool Statement::Step()
{
    const int rc = sqlite3_step(mStatement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        Fail();
    return false;
}

int Statement::Columns() const
{
    return sqlite3_column_count(mStatement);
}

QVariant Statement::Value(int column) const
{
    switch (sqlite3_column_type(mStatement, column)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(mStatement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(mStatement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(mStatement, column)),
                                   sqlite3_column_bytes(mStatement, column)));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(mStatement, column)),
                                          sqlite3_column_bytes(mStatement, column)));
    }
}

void Statement::Fail() const
{
    throw DbError(QString::fromUtf8(sqlite3_errmsg(mDb)));
}

TableShape Shape(sqlite3* db, const QString& schema, const QString& table)
{
    TableShape shape;
    QMap<int, QString> keys;
    Statement info(db, QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, Quoted(table)));
    while (info.Step()) {
        shape.columns.append(info.Text(1));
        if (const int pk = info.Value(5).toInt(); pk > 0)
            keys.insert(pk, info.Text(1));
    }
    shape.keys = keys.values();
    Statement fks(db, QStringLiteral("PRAGMA %1.foreign_key_list(%2)").arg(schema, Quoted(table)));
    while (fks.Step())
        shape.foreignKeys.append({fks.Text(3), fks.Text(2), fks.Text(4)});
    // A reference that names no column means the parent's key.
    for (ForeignKey& fk : shape.foreignKeys) {
        if (fk.parentColumn.isEmpty() && fk.parent != table)
            fk.parentColumn = Shape(db, schema, fk.parent).keys.value(0);
    }
    return shape;
}

} // namespace modSQLite
