#pragma once
// One entry (an id and a text) of the five dictionaries: the categories of the three design
// kinds, the interface languages and the user's My Lists, the table chosen by the kind in DICT.
#include "core/clsRecord.h"

#include <QString>

// The kinds of dictionary; the numbers are the ones every caller passes.
enum DICT_KIND : int {
    LABEL_DESIGN_CATEGORY_DICT = 0,
    ENVELOPE_DESIGN_CATEGORY_DICT = 1,
    LANG_DICT = 2,
    MY_LIST_DICT = 3,
    TENT_CARD_DESIGN_CATEGORY_DICT = 4,
};

class clsDICT : public clsRecord<clsDICT> {
public:
    QString ID;
    QString TX;
    int DICT = LABEL_DESIGN_CATEGORY_DICT;

    // The table, id column and text column of the object's own kind; empty for a kind outside
    // 0 to 4, so that its statements fail with the database's error.
    QString DICT_NAME() const;
    QString DICT_ID() const;
    static QString DICT_NAME_ByEnum(int reDICT);

    const RecordLayout<clsDICT>& Layout() const;

    // Fills ID and TX from the entry with that id; without a row they stay as they were.
    bool OpenRecord(int reDICT, const QString& rsID);
    // A new collection of new entries of the kind, ordered by rsORDER_BY ("2": by text, ignoring
    // case). After an error (shown) the entries read so far.
    Collection<clsDICT> OpenRecords(int reDICT, const QString& rsORDER_BY);
    // Save(true) gives the entry the next free id and inserts it; Save(false) renames the entry
    // ID. Both false after an error was shown.
    // Deletes the entry with that id; a My List takes its entries with it.
    bool Delete(int reDICT, const QString& rsID);
    // The number of entries of the kind as decimal text; empty after an error (shown).
    QString Total(int reDICT);

private:
    QString DICT_TX() const;
};

// Looks up the dictionary tables' names; holds no entry.
clsDICT& gDict();
