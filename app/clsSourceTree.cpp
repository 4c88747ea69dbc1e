/*
 * Builds the source tree as plain nodes, each with a key, a caption, an icon and an optional
 * count, for the panes to show. A full load clears the tree, then adds the branch of each edition
 * whose database is open, the Outlook root, My Lists and the two folder nodes. Counts are queried
 * as nodes are made, so they stay as they were until a reload. Occasions and Outlook folders cost
 * more queries, so each starts with a placeholder child that is replaced on first expansion. Keys
 * tie it together: lookup, expansion and the command line's start node all go by them.
 */
#include "app/clsSourceTree.h"

#include "app/modNodeKey.h"
#include "app/modOutlook.h"
#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "sources/clsCLIENT.h"
#include "sources/clsCONTACT.h"
#include "sources/clsCONTACT_GLD.h"
#include "sources/clsEVENT.h"
#include "sources/clsGIFT.h"
#include "sources/clsGIFT_GLD.h"
#include "sources/clsINVITE.h"
#include "sources/clsINVITE_GLD.h"
#include "sources/clsINVITE_WIDGET.h"
#include "sources/clsMEAL_DICT.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "sources/clsOCCASION.h"
#include "sources/clsTENTCARD.h"
#include "sources/clsTENTCARD_GLD.h"
#include "sources/clsVENDOR.h"
#include "sources/clsVENDOR_GLD.h"
#include "sources/modCommand.h"


#include <initializer_list>

using namespace modNodeKey;

namespace {

// The number serves twice: it is the filter passed to the count query and the number in the node's
// key. Changing one changes which names the leaf stands for.
struct Leaf {
    int n;
    const char* text;
};

// Icons of the shared icon list.
constexpr int kIconContacts = 0;
constexpr int kIconInvitations = 1;
constexpr int kIconAttendees = 3;
constexpr int kIconGifts = 5;
constexpr int kIconVendors = 6;
constexpr int kIconWidgets = 7;
constexpr int kIconTentcards = 22;
constexpr int kIconClients = 23;
constexpr int kIconEdition = 24;
constexpr int kIconOutlook = 25;
constexpr int kIconOccasion = 37;
constexpr int kIconMyLists = 39;
constexpr int kIconOutputFolder = 40;
constexpr int kIconBackupDatabase = 42;

// The contacts root's only child until its folders are listed.
const QString kOutlookPlaceholder = QStringLiteral("TEMP");

// The numbers are filter numbers, not positions, and the order here is the order shown. They hold
// for this edition's contacts only: "Male" is 37 here but 35 in an occasion's contacts.
const std::initializer_list<Leaf> kHearthContacts = {
    {0, "All Contacts"}, {1, "Friend of Bride"}, {2, "Friend of Groom"}, {3, "Friend of Both"}, {4, "A List"},
    {5, "B List"}, {6, "Invited"}, {7, "Not Yet Invited"}, {37, "Male"}, {38, "Female"}, {43, "Adult"},
    {44, "Child"}, {24, "Local"}, {25, "Out of Towner"}, {8, "No Address"}, {30, "No E-mail Address"},
    {31, "No Phone Number"}};
const std::initializer_list<Leaf> kHearthInvitations = {
    {0, "All Invitations"}, {1, "Sent"}, {2, "Unsent"}, {5, "Friend of Bride"}, {6, "Friend of Groom"},
    {7, "Friend of Both"}, {16, "A-list"}, {17, "B-list"}, {9, "Local"}, {10, "Out of Towner"}, {8, "No Address"}};
// Attendees are counted by the same contact query as the contacts leaves, so their numbers must
// stay apart from those: "Local" is 28 here and 24 among the contacts.
const std::initializer_list<Leaf> kHearthAttendees = {
    {14, "All Attendees"}, {15, "Friend of Bride"}, {16, "Friend of Groom"}, {17, "Friend of Both"},
    {18, "A-list"}, {19, "B-list"}, {41, "Male"}, {42, "Female"}, {47, "Adult"}, {48, "Child"}, {28, "Local"},
    {29, "Out of Towner"}, {21, "Seated"}, {22, "To be seated"}};
// Both editions use this table. Filter 3 is not listed because the Hearth branch uses it for the
// gifts of a single event.
const std::initializer_list<Leaf> kGifts = {{0, "All Gifts"}, {1, "Thank You Notes Sent"}, {2, "Thank You Notes Unsent"}};
const std::initializer_list<Leaf> kClientLeaves = {{0, "All Clients"}, {1, "Active"}, {2, "Inactive"}, {3, "Lead"}};
const std::initializer_list<Leaf> kOccasionContacts = {
    {0, "All Contacts"}, {1, "Friend of Bride"}, {2, "Friend of Groom"}, {3, "Friend of Both"}, {4, "A List"},
    {5, "B List"}, {6, "Invited"}, {7, "Not Yet Invited"}, {35, "Male"}, {36, "Female"}, {41, "Adult"},
    {42, "Child"}, {24, "Local"}, {25, "Out of Towner"}, {8, "No Address"}};
const std::initializer_list<Leaf> kOccasionInvitations = {
    {0, "All Invitations"}, {1, "Sent"}, {2, "Unsent"}, {5, "Friend of Bride"}, {6, "Friend of Groom"},
    {7, "Friend of Both"}, {11, "A-list"}, {12, "B-list"}, {9, "Local"}, {10, "Out of Towner"}, {8, "No Address"}};
const std::initializer_list<Leaf> kOccasionAttendees = {
    {14, "All Attendees"}, {15, "Friend of Bride"}, {16, "Friend of Groom"}, {17, "Friend of Both"},
    {21, "Seated"}, {22, "To be seated"}, {28, "Local"}, {29, "Out of Towner"}};

// Adds one counted leaf per filter under the head.
template <class Count>
void AddLeaves(SourceNode& head, const std::initializer_list<Leaf>& leaves, const QString& kind, const QString& extra,
               int icon, Count count)
{
    // The count runs at once for each leaf, so a head with eleven leaves makes eleven count calls
    // while the tree is built.
    for (const Leaf& leaf : leaves)
        head.Add(NodeKey(leaf.n, kind, extra), QString::fromUtf8(leaf.text), icon, count(leaf.n));
}

// An edition whose database is there but cannot be read stays in the tree, without lists, with
// the reason beside its name, so the user knows why its names are missing.
void AddUnavailableEdition(std::vector<SourceNode>& roots, const QString& kind, const QString& edition, const QString& problem)
{
    // An empty problem adds nothing, so an edition that is simply absent leaves no root. The node
    // takes the same key as the readable edition's root would.
    if (!problem.isEmpty())
        roots.push_back(SourceNode{NodeKey(kRootMarker, kind), edition + QStringLiteral(" (") + problem + QLatin1Char(')'), kIconEdition, std::nullopt, {}});
}

} // namespace

// The returned reference points into the children vector, so the next Add on the same parent may
// leave it dangling. Finish filling one head before adding its sibling.
SourceNode& SourceNode::Add(const QString& childKey, const QString& childText, int childIcon, std::optional<int> childCount)
{
    children.push_back(SourceNode{childKey, childText, childIcon, childCount, {}});
    return children.back();
}

// Outlook and the caption texts are reached through callable members. An empty OutlookInstalled
// counts as no Outlook, and a Text that throws is caught wherever a caption is asked for.
clsSourceTree::clsSourceTree()
    : OutlookInstalled(&modOutlook::OutlookInstalled),
      OutlookFolders([](const clsContactStore& store) { return clsOutlookFolder().Folders(store); }),
      Text([](int number) { return gLangText().GetText(number); })
{
}

// Clearing the roots invalidates every node pointer handed out before. When the widget events or
// the occasions cannot be opened, the build stops there: the roots made so far stay, and those
// that would follow are not added.
void clsSourceTree::LoadSourceTree()
{
    roots.clear();
    // LoadOutlookFolders does nothing while a store is held, so the store must go together with
    // the old tree or the new Outlook root would keep its placeholder.
    mContactStore.reset();
    if (!gDBAvuHRT().Database.isEmpty()) {
        if (!AddHearthBranch())
            return;
    } else {
        AddUnavailableEdition(roots, kAVUHRT, QStringLiteral("Avu Hearth Edition"), modCommand::HearthProblem());
    }
    if (!gDBAvuGLD().Database.isEmpty()) {
        if (!AddGildedBranch())
            return;
    } else {
        AddUnavailableEdition(roots, kAVUGLD, QStringLiteral("Avu Gilded Edition"), modCommand::GildedProblem());
    }
    AddOutlookRoot();
    LoadMyListNodes();
    AddTextRoot(kOutputFolder, 164, kIconOutputFolder);
    AddTextRoot(kBackupDatabase, 178, kIconBackupDatabase);
}

// The reference is good until roots next grows, so a branch is filled completely before another
// root is added.
SourceNode& clsSourceTree::AddRoot(const QString& key, const QString& text, int icon)
{
    roots.push_back(SourceNode{key, text, icon, std::nullopt, {}});
    return roots.back();
}

// Returns false when the widget events cannot be opened; the heads added before that remain in the
// tree.
bool clsSourceTree::AddHearthBranch()
{
    SourceNode& root = AddRoot(NodeKey(kRootMarker, kAVUHRT), QStringLiteral("Avu Hearth Edition"), kIconEdition);
    const clsCONTACT contacts;
    const auto contactCount = [&](int n) { return contacts.Total(n, QString()); };

    SourceNode& contactsHead = root.Add(HeadKey(kContactsHRT), QStringLiteral("Contacts"), kIconContacts);
    AddLeaves(contactsHead, kHearthContacts, kContactsHRT, QString(), kIconContacts, contactCount);

    SourceNode& invitationsHead = root.Add(HeadKey(kInvitationsHRT), QStringLiteral("Invitations"), kIconInvitations);
    AddLeaves(invitationsHead, kHearthInvitations, kInvitationsHRT, QString(), kIconInvitations,
              [](int n) { return clsINVITE().Total(n); });

    SourceNode& attendeesHead = root.Add(HeadKey(kAttendeesHRT), QStringLiteral("Attendees"), kIconAttendees);
    AddLeaves(attendeesHead, kHearthAttendees, kAttendeesHRT, QString(), kIconAttendees, contactCount);
    for (const clsMEAL_DICT& meal : clsMEAL_DICT().OpenRecords()) {
        // The id becomes part of the query's condition, so a meal whose id is not a whole number
        // is skipped. Meal 4 is counted with "CONTACT.MEAL_ID = 4" and carries "4" as the extra
        // part of its key.
        const auto id = WholeId(meal.MEAL_ID);
        if (!id)
            continue;
        const QString mealId = QString::number(*id);
        attendeesHead.Add(NodeKey(kMealMarker, kAttendeesHRT, mealId), meal.MEAL_TX, kIconAttendees,
                          contacts.Total(1000, QStringLiteral("CONTACT.MEAL_ID = ") + mealId));
    }
    const clsTENTCARD tentcards;
    if (tentcards.TablesExists())
        attendeesHead.Add(NodeKey(0, kTentcardsHRT), QStringLiteral("Tentcards"), kIconTentcards, tentcards.Total());

    SourceNode& giftsHead = root.Add(HeadKey(kGiftsHRT), QStringLiteral("Gifts"), kIconGifts);
    const clsGIFT gifts;
    AddLeaves(giftsHead, kGifts, kGiftsHRT, QString(), kIconGifts, [&](int n) { return gifts.Total(n, QString()); });
    for (const clsEVENT& event : clsEVENT().OpenRecords(QString())) {
        const auto id = WholeId(event.EVENT_ID);
        if (!id)
            continue;
        const QString eventId = QString::number(*id);
        // Events without gifts get no leaf. Event 5 with two gifts gets the key made of filter 3,
        // the gifts kind and "5", showing the count 2.
        const int c = gifts.Total(3, QStringLiteral("WHERE EVENT.EVENT_ID = ") + eventId);
        if (c > 0)
            giftsHead.Add(NodeKey(3, kGiftsHRT, eventId), event.EVENT_TX, kIconGifts, c);
    }

    SourceNode& vendorsHead = root.Add(HeadKey(kVendorsHRT), QStringLiteral("Vendors"), kIconVendors);
    vendorsHead.Add(NodeKey(0, kVendorsHRT), QStringLiteral("All Vendors"), kIconVendors, clsVENDOR().Total());

    SourceNode& widgetsHead = root.Add(HeadKey(kWidgets), QStringLiteral("Widgets"), kIconWidgets);
    const clsINVITE_WIDGET widgets;
    const auto events = widgets.OpenEvents();
    if (!events)
        return false;
    for (const clsINVITE_WIDGET& event : *events) {
        // The wedding itself (event 1) has the invitations; its widget list is never offered.
        if (event.EVENT_ID != QLatin1String("1"))
            widgetsHead.Add(NodeKey(event.EVENT_ID.toInt(), kWidgets), event.EVENT_TX, kIconWidgets,
                            widgets.Total(event.EVENT_ID));
    }
    return true;
}

// Lists the occasions without their contents, so that opening the tree does not run every count
// for every occasion. Returns false when the occasions cannot be opened, leaving the root with its
// clients only.
bool clsSourceTree::AddGildedBranch()
{
    SourceNode& root = AddRoot(NodeKey(kRootMarker, kAVUGLD), QStringLiteral("Avu Gilded Edition"), kIconEdition);
    SourceNode& clientsHead = root.Add(HeadKey(kClients), kClients.trimmed(), kIconClients);
    AddLeaves(clientsHead, kClientLeaves, kClients, QString(), kIconClients, [](int n) { return clsCLIENT().Total(n, QString()); });

    const auto occasions = clsOCCASION().OpenRecords();
    if (!occasions)
        return false;
    for (const clsOCCASION& occasion : *occasions) {
        SourceNode& node = root.Add(NodeKey(occasion.OCCASION_ID.toInt(), kOccasion), occasion.CLIENT_NM_OCCASION_TX(),
                                    kIconOccasion);
        // The placeholder gives the occasion something to expand and marks it as not yet loaded;
        // ExpandOccasion recognises it by its kind.
        node.Add(NodeKey(occasion.OCCASION_ID.toInt(), kOccasionTEMP), QString(), -1);
    }
    root.Add(NodeKey(kRootMarker, kMaster_Vendors), QStringLiteral("Master Vendors"), kIconVendors, clsVENDOR_GLD().Total());
    return true;
}

// Adds nothing and returns false when the id is not a whole number or the record has no occasion
// text, which is how a missing occasion shows. The id is the extra part of each key, keeping the
// same list of two occasions apart.
bool clsSourceTree::LoadOccasionBranch(SourceNode& occasion, const QString& occasionId)
{
    // The id goes into every query of the branch and into its keys: only a whole number is one.
    const auto id = WholeId(occasionId);
    if (!id)
        return false;
    const QString x = QString::number(*id);
    clsOCCASION record;
    record.OpenRecord(x);
    if (record.OCCASION_TX.isEmpty())
        return false;

    const clsCONTACT_GLD contacts;
    const auto contactCount = [&](int n) { return contacts.Total(n, x, QString(), true); };

    SourceNode& contactsHead = occasion.Add(HeadKey(kContactsGLD, x), QStringLiteral("Contacts"), kIconContacts);
    AddLeaves(contactsHead, kOccasionContacts, kContactsGLD, x, kIconContacts, contactCount);

    SourceNode& invitationsHead = occasion.Add(HeadKey(kInvitationsGLD, x), QStringLiteral("Invitations"), kIconInvitations);
    AddLeaves(invitationsHead, kOccasionInvitations, kInvitationsGLD, x, kIconInvitations,
              [&](int n) { return clsINVITE_GLD().Total(n, x); });

    SourceNode& attendeesHead = occasion.Add(HeadKey(kAttendeesGLD, x), QStringLiteral("Attendees"), kIconAttendees);
    AddLeaves(attendeesHead, kOccasionAttendees, kAttendeesGLD, x, kIconAttendees, contactCount);
    const clsTENTCARD_GLD tentcards;
    if (tentcards.TablesExists())
        attendeesHead.Add(NodeKey(0, kTentcardsGLD, x), QStringLiteral("Tentcards"), kIconTentcards, tentcards.Total(x));

    SourceNode& giftsHead = occasion.Add(HeadKey(kGiftsGLD, x), QStringLiteral("Gifts"), kIconGifts);
    AddLeaves(giftsHead, kGifts, kGiftsGLD, x, kIconGifts, [&](int n) { return clsGIFT_GLD().Total(n, x, QString()); });

    SourceNode& vendorsHead = occasion.Add(HeadKey(kVendorsGLD, x), QStringLiteral("Vendors"), kIconVendors);
    vendorsHead.Add(NodeKey(0, kVendorsGLD, x), QStringLiteral("Assigned Vendors"), kIconVendors,
                    clsVENDOR_GLD().TotalByOccasion(x));
    return true;
}

// Safe to call repeatedly: once the placeholder is gone the first child is a real head, and the
// call returns without adding the lists a second time.
void clsSourceTree::ExpandOccasion(SourceNode& occasion)
{
    if (occasion.children.empty() || !KeyContainsKind(occasion.children.front().key, kOccasionTEMP))
        return;
    // The placeholder goes first, so the heads start at the front and an occasion without a record
    // ends up with no children.
    occasion.children.erase(occasion.children.begin());
    LoadOccasionBranch(occasion, QString::number(NodeKeyNumber(occasion.key)));
}

void clsSourceTree::AddOutlookRoot()
{
    // Calling an empty std::function throws, so it is tested before it is called.
    if (!OutlookInstalled || !OutlookInstalled())
        return;
    // The root's name is the program's own word for the address books, not a product's.
    QString text = QStringLiteral("Contacts");
    // When text 179 cannot be read, the caption set above stays and the root is still added.
    try {
        text = Text(179);
    } catch (const std::exception&) {
    }
    SourceNode& root = AddRoot(HeadKey(kMicrosoft_Outlook), text, kIconOutlook);
    root.Add(kOutlookPlaceholder, QString(), -1);
}

// Returns true only when this call listed the folders; a held store means they were listed
// already.
bool clsSourceTree::LoadOutlookFolders()
{
    if (mContactStore || !OutlookInstalled || !OutlookInstalled())
        return false;
    SourceNode* root = Find(HeadKey(kMicrosoft_Outlook));
    if (root == nullptr)
        return false;
    clsContactStore store;
    // The folders are read before the tree is touched. If reading throws, the placeholder is still
    // there and no store is held, so a later expansion can try again.
    const Collection<clsOutlookFolder> folders = OutlookFolders(store);
    std::erase_if(root->children, [](const SourceNode& child) { return child.key == kOutlookPlaceholder; });
    for (const clsOutlookFolder& folder : folders)
        root->Add(folder.ENTRY_ID + kMicrosoft_Outlook, folder.BookName.trimmed(), kIconContacts, folder.CardCount);
    mContactStore = store;
    return true;
}

// Serves both the full load and a refresh on its own. An existing root keeps its place and
// caption, and only its children are rebuilt, so pointers to the old list nodes must not be kept.
void clsSourceTree::LoadMyListNodes()
{
    SourceNode* root = Find(HeadKey(kMy_Lists));
    if (root == nullptr) {
        QString text;
        try {
            text = Text(141);
        } catch (const std::exception&) {
            return;
        }
        // The root stands before the two folder nodes, whenever it is first built.
        auto at = roots.begin();
        // With roots Hearth, Outlook, output folder and backup, the new root goes in at index 2.
        // During a full load neither folder node exists yet, so it goes at the end and they follow
        // it.
        while (at != roots.end() && at->key != kOutputFolder && at->key != kBackupDatabase)
            ++at;
        // The insertion may move all roots, so the pointer is taken from its result.
        root = &*roots.insert(at, SourceNode{HeadKey(kMy_Lists), text, kIconMyLists, std::nullopt, {}});
    }
    root->children.clear();
    const clsMY_LIST_ITEM items;
    for (const clsDICT& list : clsDICT().OpenRecords(MY_LIST_DICT, QStringLiteral("2")))
        root->Add(NodeKey(list.ID.toInt(), kMy_Lists), list.TX, kIconMyLists, items.Total(list.ID));
}

void clsSourceTree::AddTextRoot(const QString& key, int textNumber, int icon)
{
    try {
        // The text is fetched before AddRoot runs, so a failure leaves no half-made node behind.
        AddRoot(key, Text(textNumber), icon);
    } catch (const std::exception&) {
        // A node whose caption cannot be read is left out; the tree is complete without it.
    }
}

namespace {

// Searches depth first and returns the first match. It sees only nodes already built, so an
// occasion's lists are not found until the occasion is expanded. The pointer lasts until a vector
// holding the node, or one of its ancestors, changes.
SourceNode* FindIn(std::vector<SourceNode>& nodes, const QString& key)
{
    for (SourceNode& node : nodes) {
        if (node.key == key)
            return &node;
        if (SourceNode* found = FindIn(node.children, key))
            return found;
    }
    return nullptr;
}

} // namespace

SourceNode* clsSourceTree::Find(const QString& key)
{
    return FindIn(roots, key);
}

QString clsSourceTree::StartNodeKey()
{
    // A record number of -1 means that the command line names no node.
    if (gCmdRecordID == -1)
        return QString();
    if (gCmdOccasionID > 0) {
        // The occasion's lists must exist before the lookup below can find one of them.
        if (SourceNode* occasion = Find(NodeKey(gCmdOccasionID, kOccasion)))
            ExpandOccasion(*occasion);
    }
    // Joining number and kind must spell the same key as NodeKey does. For record 0, Gilded type
    // 12 and occasion 7, it is "0" followed by the contacts head key of "7". A key that is not in
    // the tree gives an empty result.
    const QString key = QString::number(gCmdRecordID) + CommandLineNodeKey();
    return Find(key) != nullptr ? key : QString();
}

// Gives the key without its leading number. The type numbers belong to the edition: 12 is widgets
// in Hearth but an occasion's contacts in Gilded. Hearth is tested first and wins if both flags
// are set, and an unlisted type gives an empty string.
QString clsSourceTree::CommandLineNodeKey()
{
    const QString occ = QString::number(gCmdOccasionID);
    if (gCmdAvuHRT) {
        switch (gCmdType) {
        case 1: return kContactsHRT;
        case 2: return kInvitationsHRT;
        case 4: return kAttendeesHRT;
        // The planner sends "1,6,0" for all gifts, which leaves no event id (-1): that is the
        // plain gifts list too, not a list of event -1.
        case 6: return gCmdOccasionID <= 0 ? kGiftsHRT : HeadKey(kGiftsHRT, occ);
        // No extra part is needed, since the record number is itself the event id in a widget
        // node's key.
        case 9: return kVendorsHRT;
        case 12: return kWidgets;
        case 17: return kTentcardsHRT;
        default: return QString();
        }
    }
    if (gCmdAvuGLD) {
        switch (gCmdType) {
        case 1: return kClients;
        case 12: return HeadKey(kContactsGLD, occ);
        case 13: return HeadKey(kInvitationsGLD, occ);
        case 15: return HeadKey(kAttendeesGLD, occ);
        case 19: return HeadKey(kTentcardsGLD, occ);
        case 20: return HeadKey(kGiftsGLD, occ);
        // The root marker as record number selects the Master Vendors node, which belongs to no
        // occasion; other numbers select the occasion's assigned vendors.
        case 23: return gCmdRecordID == kRootMarker ? kMaster_Vendors : HeadKey(kVendorsGLD, occ);
        default: return QString();
        }
    }
    return QString();
}

QString clsSourceTree::SelectedSourceKind(const QString& selectedKey)
{
    // With nothing selected the key is empty and has no kind to take out, so the result is empty
    // too.
    return selectedKey.isEmpty() ? QString() : NodeKeyKind(selectedKey);
}
