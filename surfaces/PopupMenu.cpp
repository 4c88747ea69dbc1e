#include "surfaces/PopupMenu.h"

#include "core/controls/ImageList.h"
#include "core/modNumber.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWidgetAction>

namespace {
bool IsColumnBreak(const QString& caption)
{
    return caption.startsWith(QLatin1Char('|'));
}

QString ShownCaption(const QString& caption)
{
    return IsColumnBreak(caption) ? caption.mid(1) : caption;
}

// A surface opens its menu on the right press, at the pointer, so that an item lies right under
// it. The release of that press must not pick the item, also when the hand moved the pointer a
// few pixels meanwhile (Qt picks on such a release once the pointer moved over the item with the
// button held). Only a later click picks, or a release after the pointer has clearly moved away
// from where the menu opened and rested on one item, as a user who drags to an item on purpose
// does. The guard watches the menu, its sub-menus and their column buttons while the menu is open,
// until the first press or release.
class OpeningPressGuard : public QObject {
public:
    OpeningPressGuard(QMenu* menu, const QPoint& opened) : mMenu(menu), mOpened(opened)
    {
        qApp->installEventFilter(this);
    }
    ~OpeningPressGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!mArmed || !InMenu(watched))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A new press: the opening one ended outside the menu.
            mArmed = false;
            return false;
        case QEvent::MouseMove:
            Track(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
            return false;
        case QEvent::MouseButtonRelease: {
            mArmed = false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Track(static_cast<QWidget*>(watched), mouse->position().toPoint());
            const bool moved = (mouse->globalPosition().toPoint() - mOpened).manhattanLength() > QApplication::startDragDistance();
            const bool rested = mOnItem.isValid() && mOnItem.elapsed() >= PopupMenu::kPickRestMs;
            return !(moved && rested);
        }
        default:
            return false;
        }
    }

private:
    bool InMenu(QObject* watched) const
    {
        if (!watched->isWidgetType())
            return false;
        for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            if (widget == mMenu)
                return true;
        }
        return false;
    }
    // Restarts the rest time whenever the pointer comes onto another item (a menu entry or a
    // column button); off every item there is no rest.
    void Track(QWidget* widget, const QPoint& at)
    {
        const QAction* action = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(widget))
            action = menu->actionAt(at);
        const bool onItem = action ? !action->isSeparator() && !qobject_cast<const QWidgetAction*>(action)
                                   : qobject_cast<QToolButton*>(widget) != nullptr;
        if (!onItem) {
            mOnItem.invalidate();
            mWidget = nullptr;
            mAction = nullptr;
            return;
        }
        if (widget != mWidget || action != mAction || !mOnItem.isValid()) {
            mWidget = widget;
            mAction = action;
            mOnItem.start();
        }
    }

    QMenu* mMenu;
    QPoint mOpened;
    bool mArmed = true;
    const QWidget* mWidget = nullptr;
    const QAction* mAction = nullptr;
    QElapsedTimer mOnItem;
};
} // namespace

PopupMenu::PopupMenu(QWidget* ownerWindow) : QObject(ownerWindow), OwnerWindow(ownerWindow) {}

PopupMenu::~PopupMenu() = default;

int PopupMenu::AddItem(const QString& caption, const QString&, long itemData, int parent, int icon, int, bool enabled,
                       const QString&)
{
    mItems.push_back({caption, itemData, parent, icon, enabled, false});
    return Count();
}

QString PopupMenu::DataText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

const PopupMenu::Item& PopupMenu::At(int index) const
{
    if (index < 1 || index > Count())
        throw QbError(QStringLiteral("Subscript out of range"));
    return mItems[static_cast<size_t>(index - 1)];
}

QString PopupMenu::Caption(int index) const
{
    return At(index).caption;
}

long PopupMenu::ItemData(int index) const
{
    return At(index).data;
}

bool PopupMenu::ItemEnabled(int index) const
{
    return At(index).enabled;
}

void PopupMenu::SetItemEnabled(int index, bool enabled)
{
    At(index);
    mItems[static_cast<size_t>(index - 1)].enabled = enabled;
}

bool PopupMenu::ItemChecked(int index) const
{
    return At(index).checked;
}

void PopupMenu::SetItemChecked(int index, bool checked)
{
    At(index);
    mItems[static_cast<size_t>(index - 1)].checked = checked;
}

bool PopupMenu::HasChildren(int index) const
{
    for (const Item& item : mItems) {
        if (item.parent == index)
            return true;
    }
    return false;
}

void PopupMenu::ShowAt(double x, double y)
{
    mMenu = std::make_unique<QMenu>(OwnerWindow);
    mChosen = 0;
    BuildLevel(mMenu.get(), 0);
    const modSurfaceGeometry::PixelTwips px = modSurfaceGeometry::CurrentPixelTwips();
    const QPoint local(modNumber::RoundInt(x / px.x), modNumber::RoundInt(y / px.y));
    const QPoint global = OwnerWindow ? OwnerWindow->mapToGlobal(local) : local;
    OpeningPressGuard guard(mMenu.get(), global);
    gUi().ExecMenu(mMenu.get(), global);
    if (mChosen > 0 && ItemEnabled(mChosen) && !HasChildren(mChosen))
        emit Click(mChosen);
}

void PopupMenu::BuildLevel(QMenu* menu, int parent)
{
    for (int i = 1; i <= Count(); ++i) {
        const Item& item = At(i);
        if (item.parent == parent && IsColumnBreak(item.caption)) {
            BuildColumns(menu, parent);
            return;
        }
    }
    for (int i = 1; i <= Count(); ++i) {
        const Item& item = At(i);
        if (item.parent != parent)
            continue;
        if (item.caption == QStringLiteral("-")) {
            menu->addSeparator();
        } else if (HasChildren(i)) {
            QMenu* sub = menu->addMenu(Images ? Images->Icon(item.icon) : QIcon(), item.caption);
            sub->setEnabled(item.enabled);
            BuildLevel(sub, i);
        } else {
            AddLeafAction(menu, i, true);
        }
    }
}

void PopupMenu::AddLeafAction(QMenu* menu, int index, bool visible)
{
    const Item& item = At(index);
    QAction* action = menu->addAction(Images ? Images->Icon(item.icon) : QIcon(), ShownCaption(item.caption));
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    action->setVisible(visible);
    connect(action, &QAction::triggered, this, [this, index] { mChosen = index; });
}

// A menu level with column breaks shows its items as buttons laid out in columns; each item also
// keeps a hidden action, so that a pick by caption and a click on its button end the same way.
void PopupMenu::BuildColumns(QMenu* menu, int parent)
{
    auto* grid = new QWidget(menu);
    auto* columns = new QHBoxLayout(grid);
    columns->setContentsMargins(2, 2, 2, 2);
    columns->setSpacing(4);
    QVBoxLayout* column = nullptr;
    for (int i = 1; i <= Count(); ++i) {
        const Item& item = At(i);
        if (item.parent != parent)
            continue;
        if (!column || IsColumnBreak(item.caption)) {
            column = new QVBoxLayout;
            column->setSpacing(0);
            columns->addLayout(column);
        }
        if (item.caption == QStringLiteral("-"))
            continue;
        AddLeafAction(menu, i, false);
        QAction* action = menu->actions().constLast();
        auto* button = new QToolButton(grid);
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setCheckable(item.checked);
        button->setChecked(item.checked);
        button->setEnabled(item.enabled);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, menu, [this, action] {
            action->trigger();
            if (mMenu)
                mMenu->close();
        });
        column->addWidget(button);
    }
    for (int c = 0; c < columns->count(); ++c) {
        if (auto* layout = qobject_cast<QVBoxLayout*>(columns->itemAt(c)->layout()))
            layout->addStretch();
    }
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(grid);
    menu->addAction(holder);
}
