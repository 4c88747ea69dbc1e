#include "core/modSchema.h"

#include "platform/QbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace modSchema {

void CreateDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("The database '%1' already exists.").arg(path));
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    const auto fail = [&](const QString& message) {
        sqlite3_close_v2(db);
        QFile::remove(path);
        throw DbError(message);
    };
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("Could not create the database '%1'.").arg(path));
    sqlite3_exec(db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    QStringList scripts = QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (scripts.isEmpty())
        fail(QStringLiteral("The program's database scripts are missing."));
    for (const QString& name : scripts) {
        QFile script(QStringLiteral(":/schema/") + name);
        script.open(QIODevice::ReadOnly);
        char* error = nullptr;
        if (sqlite3_exec(db, script.readAll().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = name + QStringLiteral(": ") + QString::fromUtf8(error ? error : "error");
            sqlite3_free(error);
            fail(message);
        }
    }
    sqlite3_close_v2(db);
}

} // namespace modSchema
