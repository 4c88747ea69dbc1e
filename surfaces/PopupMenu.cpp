#include "surfaces/PopupMenu.h"

#include "core/controls/ImageList.h"
#include "core/modNumber.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWidgetAction>

namespace {
// Marks where a text from data begins inside a caption, so that the caption's own marks (a "-"
// caption, a leading "|") are not read in it. A noncharacter, which Unicode keeps for a program's
// inner use; one that the data itself holds is doubled.
constexpr QChar kDataMark(0xFDD0);

bool IsColumnBreak(const QString& caption)
{
    return caption.startsWith(QLatin1Char('|'));
}

bool IsSeparator(const QString& caption)
{
    return caption == QStringLiteral("-");
}

QString ShownCaption(const QString& caption)
{
    const QString marked = IsColumnBreak(caption) ? caption.mid(1) : caption;
    QString shown;
    shown.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked.at(i) != kDataMark)
            shown += marked.at(i);
        else if (i + 1 < marked.size() && marked.at(i + 1) == kDataMark)
            shown += marked.at(++i);
    }
    return shown;
}

// The time of the last press, release or key that reached the program, on the input events' own
// clock: the event that opens a menu. The clock runs from the program's start, since the first
// menu opens on a press that came before any menu existed.
quint64 gLastInputTime = 0;

class InputClock : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            gLastInputTime = static_cast<QInputEvent*>(event)->timestamp();
            break;
        default:
            break;
        }
        return false;
    }
};

void StartInputClock()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new InputClock(app));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartInputClock)

namespace {
// A surface opens its menu on the right press, at the pointer, so that an item lies right under
// it. Qt picks that item on the release of the press once the hand moved the pointer a little,
// and a jittery double click lands its second click on it. So the release of the opening press
// never picks, whatever the hand did meanwhile, nor does a click begun within the desktop's
// double-click interval after the event that opened the menu; a later click picks. The times are
// the events' own, so a busy machine that delivers them late judges them as the user made them.
// The guard watches the menu, its sub-menus and their column buttons while the menu is open.
class OpeningPressGuard : public QObject {
public:
    OpeningPressGuard(QMenu* menu, quint64 openedAt) : mMenu(menu), mOpenedAt(openedAt)
    {
        qApp->installEventFilter(this);
    }
    ~OpeningPressGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!InMenu(watched))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A new press: the opening one, if any, has ended. A press outside the menu closes it.
            mOpeningPressHeld = false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool onMenu = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            mIgnoringClick = onMenu && TooSoon(mouse->timestamp());
            return mIgnoringClick;
        }
        case QEvent::MouseButtonRelease:
            if (mOpeningPressHeld) {
                mOpeningPressHeld = false;
                return true;
            }
            if (mIgnoringClick) {
                mIgnoringClick = false;
                return true;
            }
            return false;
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
    // An event without a time, or a menu opened by none, leaves the interval unknown.
    bool TooSoon(quint64 at) const
    {
        const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return mOpenedAt != 0 && at != 0 && at >= mOpenedAt && at - mOpenedAt < interval;
    }

    QMenu* mMenu;
    quint64 mOpenedAt;
    // Until the menu sees a release or a press, a release is that of the press that opened it.
    bool mOpeningPressHeld = true;
    bool mIgnoringClick = false;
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
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&")).replace(kDataMark, QString(2, kDataMark));
    return caption.prepend(kDataMark);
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
    OpeningPressGuard guard(mMenu.get(), gLastInputTime);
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
        if (IsSeparator(item.caption)) {
            menu->addSeparator();
        } else if (HasChildren(i)) {
            QMenu* sub = menu->addMenu(Images ? Images->Icon(item.icon) : QIcon(), ShownCaption(item.caption));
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
        if (IsSeparator(item.caption))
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
