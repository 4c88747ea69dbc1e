/*
 * Keeps items and keys in two parallel vectors, with a hash from the lower-cased key to the
 * position for lookups by name. Positions inside count from 0 and callers' indexes from 1, so the
 * public methods convert between them. Each change must keep the three members in step.
 */
#pragma once
// An ordered collection whose items may carry a text key (compared ignoring case); indexes
// count from 1, as the program's callers do.
#include "platform/QbError.h"

#include <QHash>
#include <QString>
#include <vector>

template <class T>
class Collection {
public:
    void Add(T item, const QString& key = QString())
    {
        // An empty key means the item has none: it is never entered in the hash, so many items may
        // go without, and Contains is false for it.
        if (!key.isEmpty()) {
            if (Contains(key))
                throw QbError(QStringLiteral("This key is already associated with an element of this collection."));
            // The size before the append is the new item's position: the third item is entered as
            // 2 and is read back as Item(3).
            mIndex.insert(key.toLower(), static_cast<int>(mItems.size()));
        }
        mItems.push_back(std::move(item));
        mKeys.push_back(key);
    }
    int Count() const { return static_cast<int>(mItems.size()); }
    bool IsEmpty() const { return mItems.empty(); }
    bool Contains(const QString& key) const { return mIndex.contains(key.toLower()); }

    // The reference points into the vector, so a later Add, Remove or Clear can invalidate it.
    T& Item(int index)
    {
        CheckIndex(index);
        return mItems[static_cast<size_t>(index - 1)];
    }
    const T& Item(int index) const
    {
        CheckIndex(index);
        return mItems[static_cast<size_t>(index - 1)];
    }
    T& Item(const QString& key) { return mItems[Position(key)]; }
    const T& Item(const QString& key) const { return mItems[Position(key)]; }
    const QString& Key(int index) const
    {
        CheckIndex(index);
        return mKeys[static_cast<size_t>(index - 1)];
    }

    void Remove(const QString& key)
    {
        const size_t at = Position(key);
        mItems.erase(mItems.begin() + static_cast<long>(at));
        mKeys.erase(mKeys.begin() + static_cast<long>(at));
        // Later items have moved down by one: with a, b and c, removing b takes c from position 2
        // to 1, and the old hash entry would point past the end.
        Reindex();
    }
    void Clear()
    {
        mItems.clear();
        mKeys.clear();
        mIndex.clear();
    }

    auto begin() { return mItems.begin(); }
    auto end() { return mItems.end(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    void CheckIndex(int index) const
    {
        if (index < 1 || index > Count())
            throw QbError(QStringLiteral("Subscript out of range"));
    }
    // Gives the position from 0, ready for the vectors, and throws for an unknown key, so Remove
    // fails before it changes anything.
    size_t Position(const QString& key) const
    {
        const auto it = mIndex.constFind(key.toLower());
        if (it == mIndex.constEnd())
            throw QbError(QStringLiteral("Invalid procedure call or argument"));
        return static_cast<size_t>(it.value());
    }
    void Reindex()
    {
        mIndex.clear();
        for (size_t i = 0; i < mKeys.size(); ++i) {
            if (!mKeys[i].isEmpty())
                mIndex.insert(mKeys[i].toLower(), static_cast<int>(i));
        }
    }

    std::vector<T> mItems;
    std::vector<QString> mKeys;
    QHash<QString, int> mIndex;
};
