#pragma once
// The surfaces' pop-up menu: items added one by one with icons from an image list, check marks,
// disabled items, sub-menus and column breaks (a caption starting with "|"); it reports the item
// picked by its index. Opening goes through the program's modal runner. The release of the press
// that opened a menu picks no item, nor does a click begun within the desktop's double-click
// interval after the menu opened; a later click picks.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class ImageList;
class QMenu;
class QWidget;

class PopupMenu : public QObject {
    Q_OBJECT
public:
    // The menu belongs to its owner window and goes with it.
    explicit PopupMenu(QWidget* ownerWindow = nullptr);
    ~PopupMenu() override;

    // The window the menu opens over; ShowAt's point is relative to it.
    QWidget* OwnerWindow = nullptr;
    // Where AddItem's icon indexes point (the shared icon list); none shows no icons.
    const ImageList* Images = nullptr;
    int MenuStyle = 1;
    bool ShowFlag = false;

    // Adds an item under a parent (0: the top level) and returns its index, counted from 1. A
    // caption "-" is a separator; "|" at the front starts a new column and is not shown; "&"
    // marks the next letter as the item's key.
    int AddItem(const QString& caption, const QString& helpText = QString(), long itemData = 0, int parent = 0,
                int icon = -1, int reserved = 0, bool enabled = true, const QString& key = QString());
    // Text from data (a list's, style's, language's or field's name) as part of a caption: it shows
    // exactly as stored, whatever its characters: an "&" in it marks no key, a "-" is no separator
    // and a "|" at its front starts no column.
    static QString DataText(const QString& text);
    int Count() const { return static_cast<int>(mItems.size()); }
    // The caption as added, its marks included.
    QString Caption(int index) const;
    long ItemData(int index) const;
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    bool ItemChecked(int index) const;
    void SetItemChecked(int index, bool checked);

    // Opens the menu at a point in twips relative to the owner window; a pick raises Click.
    void ShowAt(double x, double y);

signals:
    void Click(int ItemNumber);

private:
    struct Item {
        QString caption;
        long data = 0;
        int parent = 0;
        int icon = -1;
        bool enabled = true;
        bool checked = false;
    };
    const Item& At(int index) const;
    bool HasChildren(int index) const;
    void BuildLevel(QMenu* menu, int parent);
    void BuildColumns(QMenu* menu, int parent);
    void AddLeafAction(QMenu* menu, int index, bool visible);

    std::vector<Item> mItems;
    std::unique_ptr<QMenu> mMenu;
    int mChosen = 0;
};
