#pragma once
// What the main window does with My Lists: adds the names selected in its names list to a list
// (or to a new one), renames and deletes the list selected in its tree (from the tree's menu or
// the Delete key), and opens the list manager on it (from a double-click too), rebuilding the
// tree's My Lists branch afterwards.
#include <QObject>
#include <QPoint>
#include <memory>

class PopupMenu;
class frmCategory;
class frmMain;
class frmMyLists;

class clsMyListActions : public QObject {
    Q_OBJECT
public:
    // Held by the window, which deletes it before its widgets; it is no Qt child of the window.
    explicit clsMyListActions(frmMain* window);
    ~clsMyListActions() override;

    // True when the tree's selected node is a list, not the My Lists root.
    bool IsMyListSelected() const;
    // Opens the list manager on the selected list (on its first list when the root is selected)
    // and rebuilds the branch when it closes; nothing without a selected node.
    void Manage();
    // The list node's menu: 1 renames the list, 2 deletes it.
    void TreeMenuClick(int item);
    // Asks, then deletes the selected list with its entries and removes its node.
    void DeleteSelectedMyList();
    // Saves the names-list rows selected now as entries of the list, all or none, and rebuilds
    // the branch; false after the error was shown.
    bool AddSelectedToMyList(const QString& listId);
    // The tree's menu, for the selected node whichever node the pointer is over; its point is in
    // the tree's viewport.
    void ShowTreeMenu(const QPoint& viewportPoint);
    // The names list's menu at a point of the names list, in pixels.
    void ShowNamesMenu(const QPoint& at);

    // The names list's menu shown last.
    PopupMenu* NamesMenu() const { return mPopMenuLVW.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NamesMenuClick(int item);
    QString SelectedListId() const;

    frmMain* mWindow;
    std::unique_ptr<PopupMenu> mPopMenuLVW;
    std::unique_ptr<frmCategory> mfrmCategory;
    std::unique_ptr<frmMyLists> mfrmMyLists;
};
