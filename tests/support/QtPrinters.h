#pragma once
// How a failed comparison shows the Qt values it compares. GoogleTest prints a value by a PrintTo
// beside its type, the global namespace for Qt's, and otherwise dumps its bytes; every test file
// is compiled with this header first (tests/CMakeLists.txt), so each one prints them alike.
#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

class QColor;
class QDateTime;
class QImage;
class QPoint;
class QRect;
class QSize;

// A text as UTF-8 between double quotes, with every character that does not show as itself
// escaped as in C++: a CR LF reads \r\n, a non-breaking space \u00A0.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QChar& c, std::ostream* os);
// Bytes between double quotes, those outside printable ASCII as \xNN.
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QColor& color, std::ostream* os);
void PrintTo(const QSize& size, std::ostream* os);
void PrintTo(const QPoint& point, std::ostream* os);
void PrintTo(const QRect& rect, std::ostream* os);
void PrintTo(const QDateTime& time, std::ostream* os);
void PrintTo(const QImage& image, std::ostream* os);

// Every element, where GoogleTest's own printer of containers stops at the 32nd.
template <class T>
void PrintTo(const QList<T>& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i == 0 ? " " : ", ") << ::testing::PrintToString(list.at(i));
    *os << (list.isEmpty() ? "}" : " }");
}

// Each key with its value: GoogleTest's own printer shows the values only.
template <class K, class V>
void PrintTo(const QMap<K, V>& map, std::ostream* os)
{
    *os << '{';
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        *os << (entry == map.cbegin() ? " " : ", ") << ::testing::PrintToString(entry.key()) << ": "
            << ::testing::PrintToString(entry.value());
    *os << (map.isEmpty() ? "}" : " }");
}

// In the order of the keys: two hashes of the same entries list them alike, as they compare.
template <class K, class V>
void PrintTo(const QHash<K, V>& hash, std::ostream* os)
{
    QMap<K, V> byKey;
    for (auto entry = hash.cbegin(); entry != hash.cend(); ++entry)
        byKey.insert(entry.key(), entry.value());
    PrintTo(byKey, os);
}
