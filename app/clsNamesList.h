#pragma once
// The names list as data: the rows of the source selected in the tree, made from the source's
// records under the user's line choices, in the order the main window shows them.
#include "app/clsLineChoices.h"
#include "app/clsNameRow.h"

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class clsContactStore;

class clsNamesList {
public:
    std::vector<clsNameRow> rows;
    // True when the rows were put in the order of their sort numbers.
    bool sortedBySortNumber = false;
    // True when the last load offered the kind's line choices and selected the saved ones.
    bool lineChoicesFilled = false;
    // True when the rows are to be shown in the order of their Line 1 (a contact folder's).
    bool sortedByLine1 = false;

    // The address books a contact folder's node is read from, given for each load; without them it
    // lists nothing.
    const clsContactStore* contactStore = nullptr;
    // Runs once per contact read from a contact folder, for the progress shown meanwhile.
    std::function<void()> cardRead;

    // Loads the names of the node: nothing for a node with children or a kind that lists no
    // names; otherwise fills the line choices for the kind and adds one row per record.
    void LoadNames(const QString& nodeKey, bool hasChildren, clsLineChoices& choices);

    // Adds a row unless its Line 1 is blank or its id is already listed (a second row with the
    // same key could not be told apart and would drop an empty label). True when added.
    bool AddNameRow(clsNameRow row);
    // Puts the rows in ascending numeric order of their sort numbers, when any row has one; rows
    // without a number keep their order ahead of the numbered ones.
    void SortBySortNumbers();
    void Clear();

    // The key of the row icons for the node's kind: "CONTACTS", "MY_LISTS" ...
    static QString RowIconKey(const QString& kind);
    // The key of the drag picture for a node: "AVU" for the edition roots, "CONTACTS" ...
    static QString DragIconKey(const QString& nodeKey);
    // The names pane's header after a load: the node's text and count.
    static QString LoadedCaption(const QString& nodeText, int nodeCount);
    // The header once rows are selected: the node's text, the selected rows, the count word and
    // the node's count.
    static QString SelectionCaption(const QString& nodeText, int selected, const QString& countWord, int nodeCount);

private:
    void LoadContactFolder(const QString& nodeKey, LineChoice choice);
    void ClearRows();

    // The ids of the rows listed.
    QSet<QString> mIds;
};
