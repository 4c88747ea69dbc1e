#include "app/clsMyListActions.h"

#include "app/clsSourcePanes.h"
#include "app/frmMain.h"
#include "app/frmMyLists.h"
#include "app/modNodeKey.h"
#include "core/Globals.h"
#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/modListView.h"
#include "core/frmCategory.h"
#include "core/modGeneral.h"
#include "platform/QbApplication.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "surfaces/PopupMenu.h"
#include "surfaces/SurfaceFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {
// The first item of the names list's menu that stands for a list.
constexpr int kFirstListItem = 4;
} // namespace

clsMyListActions::clsMyListActions(frmMain* window) : mWindow(window)
{
    QTreeWidget* tree = window->tree;
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        Guard([&] {
            if (IsMyListSelected())
                Manage();
        });
    });
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) { Guard([&] { ShowTreeMenu(at); }); });
    tree->installEventFilter(this);
    window->lvw->viewport()->installEventFilter(this);
}

clsMyListActions::~clsMyListActions() = default;

bool clsMyListActions::IsMyListSelected() const
{
    const QString key = mWindow->sourcePanes->SelectedKey();
    return modNodeKey::KeyContainsKind(key, modNodeKey::kMy_Lists) && modNodeKey::NodeKeyNumber(key) > 0;
}

QString clsMyListActions::SelectedListId() const
{
    return QString::number(modNodeKey::NodeKeyNumber(mWindow->sourcePanes->SelectedKey()));
}

void clsMyListActions::Manage()
{
    clsSourcePanes& panes = *mWindow->sourcePanes;
    const QString key = panes.SelectedKey();
    if (key.isEmpty())
        return;
    mfrmMyLists = std::make_unique<frmMyLists>();
    if (IsMyListSelected())
        mfrmMyLists->MY_LIST_ID = SelectedListId();
    gUi().ExecDialog(mfrmMyLists.get());
    // The manager may have changed any list: rebuild, and show the list's names as they are now.
    panes.LoadMyListNodes();
    QTreeWidgetItem* again = panes.TreeItem(key);
    if (again == nullptr)
        again = panes.TreeItem(modNodeKey::HeadKey(modNodeKey::kMy_Lists));
    if (again != nullptr)
        panes.SelectNode(again);
}

void clsMyListActions::TreeMenuClick(int item)
{
    if (!IsMyListSelected())
        return;
    if (item == 1) {
        const QString key = mWindow->sourcePanes->SelectedKey();
        mfrmCategory = std::make_unique<frmCategory>();
        mfrmCategory->DICT = MY_LIST_DICT;
        mfrmCategory->DICT_ID = SelectedListId();
        connect(mfrmCategory.get(), &frmCategory::Updated, this, [this](const clsDICT& list) {
            const QString listKey = modNodeKey::NodeKey(list.ID.toInt(), modNodeKey::kMy_Lists);
            if (SourceNode* node = mWindow->sourcePanes->sourceTree.Find(listKey))
                node->text = list.TX;
            if (QTreeWidgetItem* node = mWindow->sourcePanes->TreeItem(listKey))
                node->setText(0, list.TX);
        });
        gUi().ExecDialog(mfrmCategory.get());
    } else if (item == 2) {
        DeleteSelectedMyList();
    }
}

void clsMyListActions::DeleteSelectedMyList()
{
    if (!IsMyListSelected())
        return;
    clsSourcePanes& panes = *mWindow->sourcePanes;
    const QString key = panes.SelectedKey();
    const SourceNode* node = panes.sourceTree.Find(key);
    const QString name = node == nullptr ? QString() : node->text;
    const QString question = mWindow->msDeleteMyList + QStringLiteral("\r\n\r\n(") + name + QLatin1Char(')');
    if (modGeneral::ShowMessage(question, vb::YesNo | vb::Question) != vb::Yes)
        return;
    if (!clsDICT().Delete(MY_LIST_DICT, SelectedListId()))
        return;
    // The deleted list's names must not stay in the names list: the root takes the selection.
    panes.LoadMyListNodes();
    if (QTreeWidgetItem* root = panes.TreeItem(modNodeKey::HeadKey(modNodeKey::kMy_Lists)))
        panes.SelectNode(root);
}

bool clsMyListActions::AddSelectedToMyList(const QString& listId)
{
    std::vector<clsMY_LIST_ITEM::Lines> entries;
    for (const NameTexts& name : NamesListSelection(mWindow->lvw).SelectedNames())
        entries.push_back({name.top, name.bottom});
    bool saved = true;
    try {
        clsMY_LIST_ITEM::AddEntries(listId, entries);
    } catch (const std::exception& e) {
        modGeneral::ShowMessage(gLangText().GetText(203).arg(modGeneral::DatabaseErrorPrompt(ErrorDescription(e))),
                                vb::Exclamation);
        saved = false;
    }
    mWindow->sourcePanes->LoadMyListNodes();
    return saved;
}

void clsMyListActions::ShowTreeMenu(const QPoint& viewportPoint)
{
    QTreeWidget* tree = mWindow->tree;
    auto menu = std::make_unique<PopupMenu>(mWindow);
    menu->Images = &AvuImages();
    menu->MenuStyle = 1;
    if (IsMyListSelected()) {
        menu->AddItem(gLangText().GetText(139), QString(), 0, 0, -1);
        menu->AddItem(gLangText().GetText(7), QString(), 0, 0, AvuIcon::Remove);
    }
    connect(menu.get(), &PopupMenu::Click, this, [this](int item) { TreeMenuClick(item); });
    mWindow->mPopMenuTree = std::move(menu);
    PopupMenu& shown = *mWindow->mPopMenuTree;
    shown.ShowFlag = true;
    if (shown.Count() == 0)
        return;
    const QPoint at = tree->viewport()->mapTo(tree, viewportPoint);
    shown.ShowAt(double(tree->x() + at.x()) * gTwipsPerPixelX, double(tree->y() + at.y()) * gTwipsPerPixelY);
}

void clsMyListActions::ShowNamesMenu(const QPoint& at)
{
    QTreeWidget* lvw = mWindow->lvw;
    const long selected = modListView::ListViewSelectedCount(lvw);
    const int rows = lvw->topLevelItemCount();
    const clsLANG_TEXT_TO_LANG& texts = gLangText();
    mPopMenuLVW = std::make_unique<PopupMenu>(mWindow);
    mPopMenuLVW->Images = &AvuImages();
    mPopMenuLVW->MenuStyle = 1;
    mPopMenuLVW->AddItem(texts.GetText(142), QString(), 0, 0, AvuIcon::SelectAll, 0, selected < rows);
    const int addTo = mPopMenuLVW->AddItem(texts.GetText(149) + QStringLiteral(" (") + QString::number(selected) + QLatin1Char(')'),
                                           QString(), 0, 0, AvuIcon::MyList, 0, selected > 0);
    mPopMenuLVW->AddItem(QLatin1Char('[') + texts.GetText(148) + QLatin1Char(' ') + texts.GetText(143) + QLatin1Char(']'),
                         QString(), 0, addTo, AvuIcon::MyList);
    for (const clsDICT& list : clsDICT().OpenRecords(MY_LIST_DICT, QStringLiteral("2")))
        mPopMenuLVW->AddItem(PopupMenu::DataText(list.TX), QString(), list.ID.toLong(), addTo, AvuIcon::MyList);
    mPopMenuLVW->ShowFlag = true;
    connect(mPopMenuLVW.get(), &PopupMenu::Click, this, [this](int item) { Guard([&] { NamesMenuClick(item); }); });
    const QPoint inWindow = lvw->viewport()->mapTo(mWindow, at);
    mPopMenuLVW->ShowAt(inWindow.x() * gTwipsPerPixelX, inWindow.y() * gTwipsPerPixelY);
}

void clsMyListActions::NamesMenuClick(int item)
{
    if (item == 1) {
        modListView::ListViewSelectAll(mWindow->lvw);
    } else if (item == 3) {
        mfrmCategory = std::make_unique<frmCategory>();
        mfrmCategory->DICT = MY_LIST_DICT;
        mfrmCategory->Adding = true;
        connect(mfrmCategory.get(), &frmCategory::Added, this, [this](const clsDICT& list) { AddSelectedToMyList(list.ID); });
        gUi().ExecDialog(mfrmCategory.get());
    } else if (item >= kFirstListItem && item <= mPopMenuLVW->Count()) {
        AddSelectedToMyList(QString::number(mPopMenuLVW->ItemData(item)));
    }
}

bool clsMyListActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWindow->tree && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        IgnoringErrors([&] { DeleteSelectedMyList(); });
        return true;
    }
    if (watched == mWindow->lvw->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->position().toPoint();
            Guard([&] { ShowNamesMenu(at); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
