#pragma once
// The source tree as data: every address source the user can pick, with its key, text, icon and
// count, built from the sibling planner's databases and the program's own My Lists. The main
// window shows it in its tree control and asks it which node the command line starts on.
#include "sources/clsContactStore.h"
#include "sources/clsOutlookFolder.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct SourceNode {
    QString key;
    QString text;
    // An index into the frame's shared icon list; -1 for none.
    int icon = -1;
    // Only leaves that list names carry a count.
    std::optional<int> count;
    std::vector<SourceNode> children;

    // Appends a child and returns it; earlier references to this node's children may move.
    SourceNode& Add(const QString& childKey, const QString& childText, int childIcon,
                    std::optional<int> childCount = std::nullopt);
};

class clsSourceTree {
public:
    std::vector<SourceNode> roots;

    // Whether the contact store holds a card, asked when the tree is built and again when the
    // contacts root is first opened.
    std::function<bool()> OutlookInstalled;
    // The store's folders; tests put a failing store in its place.
    std::function<Collection<clsOutlookFolder>(const clsContactStore&)> OutlookFolders;
    // The interface text of a number; raises for a number without a text.
    std::function<QString(int)> Text;

    clsSourceTree();

    // Builds the whole tree afresh, counting every leaf once.
    void LoadSourceTree();
    // Builds (or rebuilds) the My Lists root and one node per list with its number of entries.
    void LoadMyListNodes();
    // Adds an occasion's five heads with their counted leaves under its node, which has already
    // lost its placeholder. False when the occasion cannot be found: nothing is added then.
    bool LoadOccasionBranch(SourceNode& occasion, const QString& occasionId);
    // Replaces the occasion node's placeholder by its branch, the first time only.
    void ExpandOccasion(SourceNode& occasion);
    // Replaces the contacts root's placeholder by one node per folder of the contact store, the
    // first time only; true when the folders were added. When the store cannot be read the
    // error reaches the caller and the root keeps its placeholder, so that a later try can list
    // them.
    bool LoadOutlookFolders();
    // The store whose folders the tree lists; null until they are listed.
    const clsContactStore* ContactStore() const { return mContactStore ? &*mContactStore : nullptr; }

    // The node with the key, anywhere in the tree; nullptr when there is none.
    SourceNode* Find(const QString& key);

    // Runs the start steps for the command line: builds the branch of the occasion it names and
    // gives the key of the node to select, empty when it names none that the tree holds.
    QString StartNodeKey();

    // What follows the number in the key of the node the command line names; empty when the
    // command line names no known list.
    static QString CommandLineNodeKey();
    // The kind of the selected node's key; empty when no node is selected.
    static QString SelectedSourceKind(const QString& selectedKey);

private:
    // False when the build must stop here (a list of events that could not be read).
    bool AddHearthBranch();
    bool AddGildedBranch();
    void AddOutlookRoot();
    void AddTextRoot(const QString& key, int textNumber, int icon);
    SourceNode& AddRoot(const QString& key, const QString& text, int icon);

    std::optional<clsContactStore> mContactStore;
};
