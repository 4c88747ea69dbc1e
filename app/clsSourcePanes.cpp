#include "app/clsSourcePanes.h"

#include "app/frmMain.h"
#include "app/modNodeKey.h"
#include "app/modPreview.h"
#include "catalogue/modTestPrint.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/modListView.h"
#include "core/controls/usrHyperlink.h"
#include "core/modCollation.h"
#include "core/modGeneral.h"
#include "designs/clsENVELOPE_DESIGN.h"
#include "designs/clsLABEL_DESIGN.h"
#include "designs/clsTENT_CARD_DESIGN.h"
#include "platform/FileHelper.h"
#include "platform/QbApplication.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "rtf/clsRTFEnvelope.h"
#include "rtf/clsRTFLabel.h"
#include "rtf/clsRTFTentCard.h"
#include "surfaces/SurfaceFrame.h"
#include "surfaces/usrEnvelopeDesign.h"
#include "surfaces/usrLabelDesign.h"

#include <QComboBox>
#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The count a node keeps apart from its text.
constexpr int kRoleCount = Qt::UserRole + 101;

// Column positions of the names list, counted from 0.
constexpr int kColLine1 = 1;
constexpr int kColTop = 3;
constexpr int kColBottom = 4;
constexpr int kColSort = 5;

// A names-list row served straight from its texts: a list of tens of thousands of names is shown
// without copying every text into data of the item's own. What is set on the item later (a text
// sorted as a number, a check mark) is kept by the item as usual and shown instead.
class NameRowItem : public QTreeWidgetItem {
public:
    NameRowItem(const clsNameRow& row, const QIcon& icon) : mRow(row), mIcon(icon) {}

    QVariant data(int column, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (const QString* text = Text(column))
                return *text;
        } else if (column == 0 && role == Qt::DecorationRole && (mOwn & kIcon) != 0) {
            return mIcon;
        } else if (column == 0 && role == modListView::ListItemKeyRole() && (mOwn & kKey) != 0) {
            return mRow.Key();
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column <= kColSort)
            mOwn &= ~(1u << column);
        else if (column == 0 && role == Qt::DecorationRole)
            mOwn &= ~kIcon;
        else if (column == 0 && role == modListView::ListItemKeyRole())
            mOwn &= ~kKey;
        QTreeWidgetItem::setData(column, role, value);
    }

    QTreeWidgetItem* clone() const override { return new NameRowItem(*this); }

    // Names sort as the user's language sorts them, as the statements that read them do; a
    // column sorted as numbers keeps its numeric order.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        // A click on a header of 50,000 rows compares a million times: texts still served from
        // both rows are compared in place.
        if (const auto* row = dynamic_cast<const NameRowItem*>(&other)) {
            const QString* mineText = Text(column);
            const QString* theirText = row->Text(column);
            if (mineText != nullptr && theirText != nullptr)
                return modCollation::LessThan(*mineText, *theirText);
        }
        const QVariant mine = data(column, Qt::DisplayRole);
        const QVariant theirs = other.data(column, Qt::DisplayRole);
        if (mine.typeId() != QMetaType::QString || theirs.typeId() != QMetaType::QString)
            return QTreeWidgetItem::operator<(other);
        return modCollation::LessThan(mine.toString(), theirs.toString());
    }

private:
    static constexpr unsigned kIcon = 1u << 8;
    static constexpr unsigned kKey = 1u << 9;

    // The row's text shown in a column while the item has not been given one of its own.
    const QString* Text(int column) const
    {
        if (column < 1 || column > kColSort || (mOwn & (1u << column)) == 0)
            return nullptr;
        switch (column) {
        case kColLine1: return &mRow.line1;
        case 2: return &mRow.lines2;
        case kColTop: return &mRow.ADDRESS_TOP_TX;
        case kColBottom: return &mRow.ADDRESS_BOTTOM_TX;
        default: return &mRow.SORT_ORDER_NB;
        }
    }

    clsNameRow mRow;
    QIcon mIcon;
    // The columns (bits 1-5), the icon and the key still served from the row.
    unsigned mOwn = 0x3Eu | kIcon | kKey;
};

// The shared icon that stands for a names-list icon key.
int IconIndex(const QString& iconKey)
{
    static const QHash<QString, int> icons{{QStringLiteral("CONTACTS"), AvuIcon::Contact},
                                           {QStringLiteral("AVU"), AvuIcon::AvuEdition},
                                           {QStringLiteral("INVITATIONS"), AvuIcon::Invitation},
                                           {QStringLiteral("ATTENDEES"), AvuIcon::Attendee},
                                           {QStringLiteral("GIFTS"), AvuIcon::Gift},
                                           {QStringLiteral("VENDORS"), AvuIcon::Vendor},
                                           {QStringLiteral("MICROSOFT_OUTLOOK"), AvuIcon::Outlook},
                                           {QStringLiteral("CLIENTS"), AvuIcon::Favorite},
                                           {QStringLiteral("MASTER_VENDORS"), AvuIcon::Vendor},
                                           {QStringLiteral("MY_LISTS"), AvuIcon::MyList},
                                           {QStringLiteral("TENTCARDS"), AvuIcon::TentCard},
                                           {QStringLiteral("WIDGETS"), AvuIcon::Widget}};
    return icons.value(iconKey, -1);
}

QIcon IconOf(int index)
{
    return index < 0 ? QIcon() : AvuImages().Icon(index);
}

int NodeCount(const QTreeWidgetItem* item)
{
    return item == nullptr ? 0 : item->data(0, kRoleCount).toInt();
}

} // namespace

std::vector<NameTexts> NamesListSelection::SelectedNames() const
{
    std::vector<NameTexts> selected;
    for (int i = 0; i < mList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = mList->topLevelItem(i);
        if (row->isSelected())
            selected.push_back({row->text(kColTop), row->text(kColBottom)});
    }
    return selected;
}

clsSourcePanes::clsSourcePanes(frmMain* window)
    : mWindow(window)
{
    QTreeWidget* tree = window->tree;
    QTreeWidget* lvw = window->lvw;
    connect(tree, &QTreeWidget::currentItemChanged, this, [this] { LoadNames(); });
    // The tree's events run under the program's guard: a failure is shown and the program goes on.
    connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Guard([&] { ExpandNode(item); }); });
    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Guard([&] { NodeClick(item); }); });
    tree->installEventFilter(this);
    connect(lvw, &QTreeWidget::itemSelectionChanged, this, [this] { ShowNamesCount(); });
    lvw->header()->setSectionsClickable(true);
    lvw->header()->viewport()->installEventFilter(this);
    lvw->viewport()->installEventFilter(this);
    // The view keeps a selection of several rows when one of them is pressed to drag them all.
    lvw->setDragEnabled(true);
    lvw->setDragDropMode(QAbstractItemView::DragOnly);

    connect(window->linkEditLines, &usrHyperlink::Click, this, [this] { OpenEditLines(); });
    connect(window->cmdReload, &QPushButton::clicked, this, [this] { Reload(); });
    connect(window->cmdCancel, &QPushButton::clicked, this, [this] { CloseEditLines(); });
    connect(window->cboLine1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!mFillingChoices)
            lineChoices.line1Index = index;
    });
    connect(window->cboLines2, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!mFillingChoices)
            lineChoices.lines2Index = index;
    });
    window->cboLine1->installEventFilter(this);
    window->cboLines2->installEventFilter(this);

    connect(window->usrLabelDesign1, &usrLabelDesign::NumberOfLabels, this, [this](int n) { ShowPreviewCount(false, n); });
    connect(window->usrEnvelopeDesign1, &usrEnvelopeDesign::NumberOfEnvelopes, this,
            [this](int n) { ShowPreviewCount(true, n); });
    connect(window->cmdPreview, &QPushButton::clicked, this, [this] { Preview(); });
    connect(window->usrLabelDesign1, &usrLabelDesign::LoadMyLists, this, [this] { LoadMyListNodes(); });
    connect(window->usrEnvelopeDesign1, &usrEnvelopeDesign::MyListAdded, this, [this] { LoadMyListNodes(); });
}

void clsSourcePanes::LoadMyListNodes()
{
    sourceTree.LoadMyListNodes();
    const QString rootKey = modNodeKey::HeadKey(modNodeKey::kMy_Lists);
    SourceNode* root = sourceTree.Find(rootKey);
    QTreeWidgetItem* item = TreeItem(rootKey);
    if (root == nullptr || item == nullptr)
        return;
    const QString selected = SelectedKey();
    const QSignalBlocker quiet(mWindow->tree);
    qDeleteAll(item->takeChildren());
    ShowNodes(item, root->children);
    if (QTreeWidgetItem* again = selected.isEmpty() ? nullptr : TreeItem(selected))
        mWindow->tree->setCurrentItem(again);
}

void clsSourcePanes::LoadSelectedProduct()
{
    mProductKind = modProductKind::FromTabKey(
        gRegistry().GetValue(kSettingsKey, QStringLiteral("TABKEY"), modProductKind::TabKey(ProductKind::Labels)));
    const bool labels = mProductKind == ProductKind::Labels || mProductKind == ProductKind::TentCards;
    const bool envelopes = mProductKind == ProductKind::Envelopes;
    try {
        if (mProductKind && !LoadProduct(*mProductKind)) {
            ShowNoProduct();
            return;
        }
    } catch (...) {
        // Half a design on show would print wrong labels: the user chooses again instead.
        ShowNoProduct();
        throw;
    }
    mWindow->usrLabelDesign1->setVisible(labels);
    mWindow->usrEnvelopeDesign1->setVisible(envelopes);
}

bool clsSourcePanes::LoadProduct(ProductKind kind)
{
    usrLabelDesign& sheet = *mWindow->usrLabelDesign1;
    usrEnvelopeDesign& envelope = *mWindow->usrEnvelopeDesign1;
    const bool isEnvelopes = kind == ProductKind::Envelopes;
    const bool isTentCards = kind == ProductKind::TentCards;
    const int icon = isEnvelopes ? AvuIcon::Envelope : isTentCards ? AvuIcon::TentCard : AvuIcon::LabelSheet;
    mWindow->linkProduct->SetPicture(AvuImages().Icon(icon).pixmap(16, 16));
    if (isEnvelopes) {
        sheet.SetRedraw(false);
        envelope.RemoveAllEnvelopes();
    } else {
        envelope.SetRedraw(false);
        sheet.RemoveAllLabels();
    }

    // A design deleted since it was chosen gives way to the first design of its kind, which
    // becomes the choice, so the product window selects it too.
    const QString idKey = modProductKind::TabKey(kind) + QStringLiteral("PRODUCT_ID");
    QString id = gRegistry().GetValue(kSettingsKey, idKey, QStringLiteral("1")).trimmed();
    if (!DesignExists(kind, id)) {
        id = FirstDesignId(kind);
        if (id.isEmpty())
            return false;
        gRegistry().SaveValue(kSettingsKey, idKey, id);
    }

    QString category;
    QString number;
    QString description;
    if (isEnvelopes) {
        envelope.LoadDesign(id);
        category = envelope.goENVELOPE_DESIGN.ENVELOPE_DESIGN_CATEGORY_TX;
        number = envelope.goENVELOPE_DESIGN.ENVELOPE_DESIGN_NB;
        description = envelope.goENVELOPE_DESIGN.ENVELOPE_DESIGN_DESC;
    } else if (isTentCards) {
        sheet.LoadTentCardDesign(id);
        category = sheet.goTENT_CARD_DESIGN.TENT_CARD_DESIGN_CATEGORY_TX;
        number = sheet.goTENT_CARD_DESIGN.TENT_CARD_DESIGN_NB;
        description = sheet.goTENT_CARD_DESIGN.TENT_CARD_DESIGN_DESC;
    } else {
        sheet.LoadLabelDesign(id);
        category = sheet.goLABEL_DESIGN.LABEL_DESIGN_CATEGORY_TX;
        number = sheet.goLABEL_DESIGN.LABEL_DESIGN_NB;
        description = sheet.goLABEL_DESIGN.LABEL_DESIGN_DESC;
    }
    mWindow->linkProduct->SetCaption(category + QStringLiteral("\r\n") + number + QStringLiteral(" - ") + description);
    return true;
}

bool clsSourcePanes::DesignExists(ProductKind kind, const QString& id)
{
    // The id comes from the settings file and goes into the design's query: only a whole
    // number names a design.
    bool isNumber = false;
    id.toLongLong(&isNumber);
    if (!isNumber)
        return false;
    if (kind == ProductKind::Envelopes)
        return clsENVELOPE_DESIGN().OpenRecord(id);
    if (kind == ProductKind::TentCards)
        return clsTENT_CARD_DESIGN().OpenRecord(id);
    return clsLABEL_DESIGN().OpenRecord(id);
}

QString clsSourcePanes::FirstDesignId(ProductKind kind)
{
    // The first in the order the product window lists them: by category, then product number.
    if (kind == ProductKind::Envelopes) {
        const Collection<clsENVELOPE_DESIGN> designs = clsENVELOPE_DESIGN().OpenRecords();
        return designs.IsEmpty() ? QString() : designs.Item(1).ENVELOPE_DESIGN_ID;
    }
    if (kind == ProductKind::TentCards) {
        const Collection<clsTENT_CARD_DESIGN> designs = clsTENT_CARD_DESIGN().OpenRecords();
        return designs.IsEmpty() ? QString() : designs.Item(1).TENT_CARD_DESIGN_ID;
    }
    const Collection<clsLABEL_DESIGN> designs = clsLABEL_DESIGN().OpenRecords();
    return designs.IsEmpty() ? QString() : designs.Item(1).LABEL_DESIGN_ID;
}

void clsSourcePanes::ProductWindowClosed(std::optional<ProductKind> selectedKind, const QString& selectedId)
{
    usrLabelDesign& sheet = *mWindow->usrLabelDesign1;
    usrEnvelopeDesign& envelope = *mWindow->usrEnvelopeDesign1;
    QString shown;
    if (!envelope.isHidden())
        shown = envelope.goENVELOPE_DESIGN.ENVELOPE_DESIGN_ID;
    else if (!sheet.isHidden())
        shown = sheet.gbTentCard ? sheet.goTENT_CARD_DESIGN.TENT_CARD_DESIGN_ID : sheet.goLABEL_DESIGN.LABEL_DESIGN_ID;
    else
        return;
    if (mProductKind && DesignExists(*mProductKind, shown))
        return;
    // The design on show was deleted: the sheet must not keep printing it.
    if (selectedKind && !selectedId.isEmpty() && DesignExists(*selectedKind, selectedId)) {
        gRegistry().SaveValue(kSettingsKey, QStringLiteral("TABKEY"), modProductKind::TabKey(*selectedKind));
        gRegistry().SaveValue(kSettingsKey, modProductKind::TabKey(*selectedKind) + QStringLiteral("PRODUCT_ID"), selectedId);
    }
    LoadSelectedProduct();
}

void clsSourcePanes::ShowNoProduct()
{
    mWindow->linkProduct->SetCaption(gLangText().GetText(144));
    mWindow->usrLabelDesign1->hide();
    mWindow->usrEnvelopeDesign1->hide();
}

void clsSourcePanes::Preview()
{
    // The document is whatever the visible surface holds, whatever kind was last chosen.
    usrLabelDesign& sheet = *mWindow->usrLabelDesign1;
    usrEnvelopeDesign& envelopes = *mWindow->usrEnvelopeDesign1;
    const modPreview::PreviewRoad road =
        modPreview::ChoosePreview(!sheet.isHidden(), sheet.gbTentCard, !envelopes.isHidden());
    Guard([&] {
        switch (road) {
        case modPreview::PreviewRoad::Labels: {
            if (!modTestPrint::Printable(sheet.goLABEL_DESIGN))
                break;
            clsRTFLabel builder;
            builder.TEST = modPreview::PreviewTestFlag(road, sheet.Labels().Count());
            if (builder.BuildUsingLabelDesign(sheet))
                builder.Show();
            break;
        }
        case modPreview::PreviewRoad::TentCards: {
            if (!modTestPrint::Printable(sheet.goTENT_CARD_DESIGN))
                break;
            clsRTFTentCard builder;
            builder.TEST = modPreview::PreviewTestFlag(road, sheet.Labels().Count());
            if (builder.BuildUsingTentCardDesign(sheet))
                builder.Show();
            break;
        }
        case modPreview::PreviewRoad::Envelopes: {
            if (!modTestPrint::Printable(envelopes.goENVELOPE_DESIGN))
                break;
            clsRTFEnvelope builder;
            if (builder.BuildUsingEnvelopeDesign(envelopes))
                builder.Show();
            break;
        }
        case modPreview::PreviewRoad::None: break;
        }
    });
}

void clsSourcePanes::LoadSourceTree()
{
    QTreeWidget* tree = mWindow->tree;
    QString start;
    {
        // Filling the tree selects nothing; only the start node loads names.
        const QSignalBlocker quiet(tree);
        tree->clear();
        sourceTree.LoadSourceTree();
        // The occasion the command line names gets its branch before the tree is shown.
        start = sourceTree.StartNodeKey();
        ShowNodes(nullptr, sourceTree.roots);
    }
    QTreeWidgetItem* item = start.isEmpty() ? nullptr : TreeItem(start);
    if (item == nullptr)
        return;
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
}

void clsSourcePanes::ShowNodes(QTreeWidgetItem* parent, const std::vector<SourceNode>& nodes)
{
    QList<QTreeWidgetItem*> items;
    for (const SourceNode& node : nodes) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, node.text);
        item->setIcon(0, IconOf(node.icon));
        modListView::ListItemSetKeyText(item, node.key);
        if (node.count)
            item->setData(0, kRoleCount, *node.count);
        items.append(item);
    }
    if (parent == nullptr)
        mWindow->tree->addTopLevelItems(items);
    else
        parent->addChildren(items);
    for (qsizetype i = 0; i < items.size(); ++i)
        ShowNodes(items[i], nodes[static_cast<size_t>(i)].children);
}

void clsSourcePanes::ExpandNode(QTreeWidgetItem* item)
{
    if (modListView::ListItemKey(item) == modNodeKey::HeadKey(modNodeKey::kMicrosoft_Outlook))
        LoadOutlookFolders(item);
    ExpandOccasion(item);
}

void clsSourcePanes::LoadOutlookFolders(QTreeWidgetItem* item)
{
    bool listed = false;
    modGeneral::MouseBusy();
    try {
        listed = sourceTree.LoadOutlookFolders();
    } catch (...) {
        modGeneral::MouseDefault();
        // Closed again, so that opening it once more tries again.
        item->setExpanded(false);
        throw;
    }
    modGeneral::MouseDefault();
    if (!listed) {
        if (sourceTree.ContactStore() == nullptr)
            item->setExpanded(false);
        return;
    }
    const SourceNode* node = sourceTree.Find(modListView::ListItemKey(item));
    if (node == nullptr)
        return;
    qDeleteAll(item->takeChildren());
    ShowNodes(item, node->children);
}

void clsSourcePanes::NodeClick(QTreeWidgetItem* item)
{
    const QString key = modListView::ListItemKey(item);
    if (key == modNodeKey::kOutputFolder) {
        gFileHelper().ShellOpen(gApp().ReportPath(), 0);
    } else if (key == modNodeKey::kBackupDatabase) {
        // The folder that holds the database: opening the live file itself would start whatever
        // program the desktop associates with it.
        gFileHelper().ShellOpen(QFileInfo(gApp().DatabasePath()).absolutePath(), 0);
    }
}

void clsSourcePanes::ExpandOccasion(QTreeWidgetItem* item)
{
    if (item->childCount() != 1
        || !modNodeKey::KeyContainsKind(modListView::ListItemKey(item->child(0)), modNodeKey::kOccasionTEMP))
        return;
    SourceNode* node = sourceTree.Find(modListView::ListItemKey(item));
    if (node == nullptr)
        return;
    sourceTree.ExpandOccasion(*node);
    delete item->takeChild(0);
    ShowNodes(item, node->children);
}

QString clsSourcePanes::SelectedKey() const
{
    const QTreeWidgetItem* item = mWindow->tree->currentItem();
    return item == nullptr ? QString() : modListView::ListItemKey(item);
}

QTreeWidgetItem* clsSourcePanes::TreeItem(const QString& key) const
{
    QList<QTreeWidgetItem*> pending;
    for (int i = 0; i < mWindow->tree->topLevelItemCount(); ++i)
        pending.append(mWindow->tree->topLevelItem(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeFirst();
        if (modListView::ListItemKey(item) == key)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            pending.append(item->child(i));
    }
    return nullptr;
}

void clsSourcePanes::LoadNames()
{
    const QTreeWidgetItem* item = mWindow->tree->currentItem();
    const QString key = SelectedKey();
    const bool hasChildren = item != nullptr && item->childCount() > 0;
    const QString kind = clsSourceTree::SelectedSourceKind(key);
    // A contact folder is read card by card behind the Loading box, whose bar counts up to the
    // folder's count.
    const bool contactFolder = kind == modNodeKey::kMicrosoft_Outlook && !hasChildren;
    struct LoadingBox {
        QWidget* box = nullptr;
        ~LoadingBox()
        {
            if (box != nullptr)
                box->hide();
        }
    } loading;
    names.cardRead = nullptr;
    if (contactFolder) {
        QProgressBar* bar = mWindow->progress;
        mWindow->lvw->clear();
        bar->setMinimum(0);
        bar->setMaximum(NodeCount(item));
        bar->setValue(0);
        mWindow->picLoading->raise();
        mWindow->picLoading->show();
        mWindow->picLoading->repaint();
        loading.box = mWindow->picLoading;
        names.cardRead = [bar] { bar->setValue(bar->value() + 1); };
    }
    // The address books are the tree's, held only while the names load.
    names.contactStore = sourceTree.ContactStore();
    names.LoadNames(key, hasChildren, lineChoices);
    names.contactStore = nullptr;
    names.cardRead = nullptr;
    if (item != nullptr) {
        mHeadingCountsSelection = false;
        ShowHeading();
    }
    if (!key.isEmpty() && !hasChildren)
        ShowLineChoices();
    const QSignalBlocker quiet(mWindow->lvw);
    ShowNames(mWindow->lvw, names, IconOf(IconIndex(clsNamesList::RowIconKey(kind))));
    mWindow->FitLastColumn();
}

void clsSourcePanes::SelectNode(QTreeWidgetItem* item)
{
    {
        const QSignalBlocker quiet(mWindow->tree);
        mWindow->tree->setCurrentItem(item);
    }
    LoadNames();
}

void clsSourcePanes::ShowNames(QTreeWidget* list, const clsNamesList& rows, const QIcon& icon)
{
    list->hide();
    list->clear();
    list->setSortingEnabled(false);
    list->header()->setSortIndicator(-1, Qt::DescendingOrder);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.rows.size()));
    for (const clsNameRow& row : rows.rows) {
        // The names list already refused a second row with the same key.
        items.append(new NameRowItem(row, icon));
    }
    list->addTopLevelItems(items);
    if (rows.sortedBySortNumber)
        modListView::ListViewSortByColumn(list, kColSort + 1, true, true);
    else if (rows.sortedByLine1)
        modListView::ListViewSortByColumn(list, kColLine1 + 1, true, false);
    list->show();
}

void clsSourcePanes::ShowLineChoices()
{
    ShowChoiceLists();
    if (names.lineChoicesFilled)
        SetColumnHeaders();
}

void clsSourcePanes::ShowChoiceLists()
{
    mFillingChoices = true;
    for (auto [combo, words, index] : {std::tuple{mWindow->cboLine1, lineChoices.line1Items, lineChoices.line1Index},
                                       std::tuple{mWindow->cboLines2, lineChoices.lines2Items, lineChoices.lines2Index}}) {
        combo->clear();
        combo->addItems(words);
        combo->setCurrentIndex(index);
    }
    mFillingChoices = false;
}

void clsSourcePanes::Retext()
{
    if (mWindow->usrLabelDesign1->isHidden() && mWindow->usrEnvelopeDesign1->isHidden())
        ShowNoProduct();
    // The lists keep the words of the kind loaded last, also while a node without choices is
    // selected.
    lineChoices.Retext();
    ShowChoiceLists();
    ShowHeading();
}

void clsSourcePanes::SetColumnHeaders()
{
    const QString key = SelectedKey();
    const auto [line1, lines2] = lineChoices.ColumnHeaders(key);
    mWindow->lvw->headerItem()->setText(kColLine1, line1);
    mWindow->lvw->headerItem()->setText(kColLine1 + 1, lines2);
    mCaptioned = Captioned{key, lineChoices};
}

void clsSourcePanes::RetextColumnHeaders()
{
    if (!mCaptioned)
        return;
    mCaptioned->choices.Retext();
    const auto [line1, lines2] = mCaptioned->choices.ColumnHeaders(mCaptioned->nodeKey);
    mWindow->lvw->headerItem()->setText(kColLine1, line1);
    mWindow->lvw->headerItem()->setText(kColLine1 + 1, lines2);
}

void clsSourcePanes::ShowNamesCount()
{
    mHeadingCountsSelection = true;
    ShowHeading();
}

void clsSourcePanes::ShowHeading()
{
    const QTreeWidgetItem* item = mWindow->tree->currentItem();
    if (item == nullptr)
        return;
    mWindow->lblNames->setText(mHeadingCountsSelection
                                   ? clsNamesList::SelectionCaption(item->text(0),
                                                                    static_cast<int>(modListView::ListViewSelectedCount(mWindow->lvw)),
                                                                    mWindow->msNames, NodeCount(item))
                                   : clsNamesList::LoadedCaption(item->text(0), NodeCount(item)));
    mWindow->lblNames->adjustSize();
}

void clsSourcePanes::ColumnClick(int column)
{
    QTreeWidget* lvw = mWindow->lvw;
    if (column == 1) {
        modListView::ListViewSelectAll(lvw);
        ShowNamesCount();
        return;
    }
    if (lvw->topLevelItemCount() == 0)
        return;
    if (!lvw->topLevelItem(0)->text(kColSort).isEmpty() && column == 3)
        modListView::ListViewSortByColumn(lvw, kColSort + 1, false, true);
    else
        modListView::ListViewSortByColumn(lvw, column, false, false);
}

void clsSourcePanes::OpenEditLines()
{
    mWindow->tree->setEnabled(false);
    lineChoices.OpenPanel();
    mWindow->picReloadLines->raise();
    mWindow->picReloadLines->show();
    mWindow->cboLine1->setFocus();
}

void clsSourcePanes::Reload()
{
    lineChoices.Reload(clsSourceTree::SelectedSourceKind(SelectedKey()));
    SetColumnHeaders();
    LoadNames();
    CloseEditLines();
}

void clsSourcePanes::CloseEditLines()
{
    lineChoices.Cancel();
    mWindow->picReloadLines->hide();
    mWindow->tree->setEnabled(true);
}

void clsSourcePanes::ShowPreviewCount(bool envelopes, int number)
{
    const modPreview::CaptionWords words{mWindow->msPreview, mWindow->msLabels, mWindow->msEnvelopes,
                                         [](int text) { return gLangText().GetText(text); }};
    const auto caption = modPreview::PreviewCaption(
        mProductKind, envelopes ? modPreview::CountEvent::NumberOfEnvelopes : modPreview::CountEvent::NumberOfLabels, number,
        words);
    if (caption)
        mWindow->cmdPreview->setText(*caption);
}

bool clsSourcePanes::eventFilter(QObject* watched, QEvent* event)
{
    QTreeWidget* lvw = mWindow->lvw;
    if (watched == lvw->header()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lvw->header()->cursor().shape() != Qt::SplitHCursor) {
            ColumnClick(lvw->header()->logicalIndexAt(mouse->position().toPoint()) + 1);
            return true;
        }
    }
    if (watched == lvw->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            mDragging = false;
            if (mouse->button() == Qt::LeftButton)
                mPressPoint = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::LeftButton && modListView::ListViewSelectedCount(lvw) > 0 && !mDragging) {
                const QPoint moved = mouse->position().toPoint() - mPressPoint;
                if (std::abs(moved.x()) > 2 || std::abs(moved.y()) > 2) {
                    mDragging = true;
                    auto* drag = new QDrag(lvw);
                    drag->setMimeData(NamesSelection::ToMimeData(NamesListSelection(lvw)));
                    drag->setPixmap(IconOf(IconIndex(clsNamesList::DragIconKey(SelectedKey()))).pixmap(16, 16));
                    gUi().ExecDrag(drag);
                }
                return true;
            }
            mDragging = false;
        }
    }
    if (watched == mWindow->tree && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            IgnoringErrors([] { modGeneral::ShowHelpTopic(15); });
            return true;
        }
    }
    if ((watched == mWindow->cboLine1 || watched == mWindow->cboLines2) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        modGeneral::ShowHelpTopic(19);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
