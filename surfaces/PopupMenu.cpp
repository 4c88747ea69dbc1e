#include "surfaces/PopupMenu.h"

#include "core/controls/ImageList.h"
#include "core/modNumber.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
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
} // namespace

PopupMenu::PopupMenu(QWidget* ownerWindow) : QObject(ownerWindow), OwnerWindow(ownerWindow) {}

PopupMenu::~PopupMenu() = default;

int PopupMenu::AddItem(const QString& caption, const QString&, long itemData, int parent, int icon, int, bool enabled,
                       const QString&)
{
    mItems.push_back({caption, itemData, parent, icon, enabled, false});
    return Count();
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
