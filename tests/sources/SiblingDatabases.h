#pragma once
// Points the sibling planner's two connections at test databases for the length of one test.
#include "sources/modCommand.h"
#include "tests/support/TestSupport.h"

#include <QStringList>
#include <string>

class SiblingDatabases {
public:
    explicit SiblingDatabases(const QString& hearth = QStringLiteral("hearth"), const QString& gilded = QStringLiteral("gilded"))
    {
        Use(gDBAvuHRT(), hearth);
        Use(gDBAvuGLD(), gilded);
    }
    ~SiblingDatabases()
    {
        for (clsDB* db : {&gDBAvuHRT(), &gDBAvuGLD()}) {
            db->CloseConnection();
            db->Database.clear();
        }
    }
    SiblingDatabases(const SiblingDatabases&) = delete;
    SiblingDatabases& operator=(const SiblingDatabases&) = delete;

private:
    static void Use(clsDB& db, const QString& name)
    {
        db.CloseConnection();
        db.ReadOnly = true;
        db.Database = name.isEmpty() ? QString() : FixtureDatabase(name);
    }
};

// The key field of every record of a list, in order.
template <class T, class Key>
QStringList Keys(const Collection<T>& records, Key key)
{
    QStringList keys;
    for (const T& record : records)
        keys.append(record.*key);
    return keys;
}

// How a case of a list's filter is named, in the lists of both editions: by the filter's number,
// and by the condition that replaces the filter where the caller gives one.
inline std::string FilterCaseName(int filter, const char* customWhere = "")
{
    std::string name = "filter " + std::to_string(filter);
    if (*customWhere != '\0')
        name += std::string(" where ") + customWhere;
    return name;
}
