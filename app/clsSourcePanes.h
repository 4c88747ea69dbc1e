#pragma once
// The main window's source tree, names list and Edit Lines panel, kept in step with their models:
// selecting a leaf loads its names, the line choices follow the kind, selected names drag onto
// the design surfaces, the surfaces' counts become the Preview button's caption, and Preview
// writes the document of the surface on show.
#include "app/clsLineChoices.h"
#include "app/clsNamesList.h"
#include "app/clsSourceTree.h"
#include "designs/modProductKind.h"
#include "surfaces/NamesSource.h"

#include <QObject>
#include <QPoint>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class frmMain;

// The selected rows of a names list, in the list's order, as a design surface takes them.
class NamesListSelection : public NamesSource {
public:
    explicit NamesListSelection(const QTreeWidget* list) : mList(list) {}
    std::vector<NameTexts> SelectedNames() const override;

private:
    const QTreeWidget* mList;
};

class clsSourcePanes : public QObject {
    Q_OBJECT
public:
    // Held by the window, which deletes it before its widgets; it is no Qt child of the window.
    explicit clsSourcePanes(frmMain* window);

    clsSourceTree sourceTree;
    clsNamesList names;
    clsLineChoices lineChoices;

    // Builds the tree, shows it and selects the node the command line names.
    void LoadSourceTree();
    // Loads the names of the selected node into the names list.
    void LoadNames();
    // Selects the node and loads its names, once, even when it was selected already.
    void SelectNode(QTreeWidgetItem* item);
    // Loads the product chosen in the product window into its surface, with no names placed, and
    // shows it under the product link. A design that no longer exists gives way to the first
    // design of its kind; a kind without designs leaves no surface shown and the link asking for a
    // product; other errors do the same and then reach the caller.
    void LoadSelectedProduct();
    // After the product window closed: when the design on show was deleted there, the design
    // selected there (of its kind) takes its place, or else the first design of the kind.
    void ProductWindowClosed(std::optional<ProductKind> selectedKind, const QString& selectedId);

    // Writes and opens the document of the visible surface: a test sheet when no name is placed
    // on a label or tent-card sheet. An error is shown and leaves the program running.
    void Preview();

    // Rebuilds the My Lists branch with the lists' current numbers of entries.
    void LoadMyListNodes();
    // The names list's column captions: the line words with the chosen lines after them.
    void SetColumnHeaders();
    // After a change of language, the column captions made by the line choices again, from what
    // they were made of, in the new words; nothing while the plain captions are on show.
    void RetextColumnHeaders();
    // After a change of language, what the panes show in words of the language that the main
    // window's captions do not cover: the line words in the Edit Lines lists (the choices stay),
    // the names pane's heading with the node's new text, and the product link's caption while no
    // product is loaded.
    void Retext();

    // The tree's selected node's key, empty when none is selected.
    QString SelectedKey() const;
    // The item of a node key, or null.
    QTreeWidgetItem* TreeItem(const QString& key) const;

    // Fills a list control with the rows, each with its icon, texts and key, sorted as the rows
    // were sorted; the list is hidden while it fills.
    static void ShowNames(QTreeWidget* list, const clsNamesList& rows, const QIcon& icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool DesignExists(ProductKind kind, const QString& id);
    // Empty when the kind has no designs.
    static QString FirstDesignId(ProductKind kind);
    void ShowNodes(QTreeWidgetItem* parent, const std::vector<SourceNode>& nodes);
    void ExpandNode(QTreeWidgetItem* item);
    void ExpandOccasion(QTreeWidgetItem* item);
    void LoadOutlookFolders(QTreeWidgetItem* item);
    // Opens the folder a folder node stands for.
    void NodeClick(QTreeWidgetItem* item);
    void ShowLineChoices();
    // The Edit Lines lists with the words and the choices the line choices hold.
    void ShowChoiceLists();
    void ShowNamesCount();
    // The names pane's heading: the selected node's text and count, and the number of selected
    // names once the user has selected in the list since the node loaded.
    void ShowHeading();
    void ColumnClick(int column);
    void OpenEditLines();
    void Reload();
    void CloseEditLines();
    void ShowPreviewCount(bool envelopes, int number);
    // False when the stored id names no design of the kind.
    bool LoadProduct(ProductKind kind);
    void ShowNoProduct();

    frmMain* mWindow;
    // The kind held since the last load; nothing while the stored kind is unrecognised.
    std::optional<ProductKind> mProductKind;
    QPoint mPressPoint;
    bool mDragging = false;
    bool mFillingChoices = false;
    bool mHeadingCountsSelection = false;
    // What the column captions were last made from. The lists change at every load and with an
    // unsaved choice, the captions only when made again, and a change of language must not mix
    // the two.
    struct Captioned {
        QString nodeKey;
        clsLineChoices choices;
    };
    std::optional<Captioned> mCaptioned;
};
