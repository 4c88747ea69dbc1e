#include "app/clsNamesList.h"

#include "app/modNameRows.h"
#include "app/modNodeKey.h"
#include "app/clsSourceTree.h"
#include "sources/clsCLIENT.h"
#include "sources/clsCONTACT.h"
#include "sources/clsCONTACT_GLD.h"
#include "sources/clsContactStore.h"
#include "sources/clsGIFT.h"
#include "sources/clsGIFT_GLD.h"
#include "sources/clsINVITE.h"
#include "sources/clsINVITE_GLD.h"
#include "sources/clsINVITE_WIDGET.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "sources/clsTENTCARD.h"
#include "sources/clsTENTCARD_GLD.h"
#include "sources/clsVENDOR.h"
#include "sources/clsVENDOR_GLD.h"

#include <algorithm>
#include <optional>

using namespace modNodeKey;

namespace {

template <class Records, class Map>
void AddRows(clsNamesList& list, const Records& records, LineChoice choice, Map map)
{
    for (const auto& record : records)
        list.AddNameRow(map(record, choice));
}

template <class Records, class Map>
void AddRows(clsNamesList& list, const std::optional<Records>& records, LineChoice choice, Map map)
{
    if (records)
        AddRows(list, *records, choice, map);
}

} // namespace

void clsNamesList::ClearRows()
{
    rows.clear();
    mIds.clear();
}

void clsNamesList::Clear()
{
    ClearRows();
    sortedBySortNumber = false;
    sortedByLine1 = false;
    lineChoicesFilled = false;
}

void clsNamesList::LoadNames(const QString& nodeKey, bool hasChildren, clsLineChoices& choices)
{
    Clear();
    if (hasChildren || nodeKey.isEmpty())
        return;
    const int n = NodeKeyNumber(nodeKey);
    const QString x = NodeKeyExtra(nodeKey);
    const QString kind = clsSourceTree::SelectedSourceKind(nodeKey);
    // A Gilded list belongs to its occasion, whose id reaches the statements only as a whole number.
    const auto occasionId = WholeId(x);
    const QString occasion = occasionId ? QString::number(*occasionId) : QString();
    const bool ofAnOccasion = kind == kContactsGLD || kind == kInvitationsGLD || kind == kAttendeesGLD
                              || kind == kTentcardsGLD || kind == kGiftsGLD || kind == kVendorsGLD;
    if (ofAnOccasion && occasion.isEmpty())
        return;
    try {
        lineChoicesFilled = choices.Fill(kind);
    } catch (const std::exception&) {
        // The rows are made with whatever the lists hold by now.
    }
    const LineChoice c = choices.Current();
    using namespace modNameRows;
    const auto contact = [](const auto& r, LineChoice ch) { return ContactRow(r, ch); };
    const auto attendee = [](const auto& r, LineChoice ch) { return AttendeeRow(r, ch); };
    const auto invitation = [](const auto& r, LineChoice ch) { return InvitationRow(r, ch); };
    const auto tentCard = [](const auto& r, LineChoice ch) { return TentCardRow(r, ch); };
    const auto gift = [](const auto& r, LineChoice ch) { return GiftRow(r, ch); };
    const auto vendor = [](const auto& r, LineChoice ch) { return VendorRow(r, ch); };

    // A guest list can be long: its contacts become rows as they are read, and are not kept.
    const auto contactsHRT = [&](int filter, const QString& where, auto map) {
        clsCONTACT().EachRecord(filter, where, QString(), [&](const clsCONTACT& r) { AddNameRow(map(r, c)); });
    };
    const auto contactsGLD = [&](auto map) {
        // An occasion's list is shown whole or not at all.
        if (!clsCONTACT_GLD().EachRecord(n, occasion, QString(), true, [&](const clsCONTACT_GLD& r) { AddNameRow(map(r, c)); }))
            ClearRows();
    };
    if (kind == kContactsHRT)
        contactsHRT(n, QString(), contact);
    else if (kind == kContactsGLD)
        contactsGLD(contact);
    else if (kind == kInvitationsHRT)
        AddRows(*this, clsINVITE().OpenRecords(n, true, QString()), c, invitation);
    else if (kind == kInvitationsGLD)
        AddRows(*this, clsINVITE_GLD().OpenRecords(n, occasion, QString(), true), c, invitation);
    else if (kind == kAttendeesHRT && n == kMealMarker) {
        if (const auto meal = WholeId(x))
            contactsHRT(1000, QStringLiteral("CONTACT.MEAL_ID = ") + QString::number(*meal), attendee);
    }
    else if (kind == kAttendeesHRT)
        contactsHRT(n, QString(), attendee);
    else if (kind == kAttendeesGLD)
        contactsGLD(attendee);
    else if (kind == kTentcardsHRT)
        AddRows(*this, clsTENTCARD().OpenRecords(), c, tentCard);
    else if (kind == kTentcardsGLD)
        AddRows(*this, clsTENTCARD_GLD().OpenRecords(occasion), c, tentCard);
    else if (kind == kGiftsHRT && n == 3) {
        if (const auto event = WholeId(x))
            AddRows(*this, clsGIFT().OpenRecords(3, QStringLiteral("WHERE EVENT.EVENT_ID = ") + QString::number(*event)), c, gift);
    }
    else if (kind == kGiftsHRT)
        AddRows(*this, clsGIFT().OpenRecords(n, QString()), c, gift);
    else if (kind == kGiftsGLD)
        AddRows(*this, clsGIFT_GLD().OpenRecords(n, occasion, QString()), c, gift);
    else if (kind == kVendorsHRT)
        AddRows(*this, clsVENDOR().OpenRecords(), c, vendor);
    else if (kind == kVendorsGLD)
        AddRows(*this, clsVENDOR_GLD().OpenRecords(occasion), c, vendor);
    else if (kind == kMaster_Vendors)
        AddRows(*this, clsVENDOR_GLD().OpenRecords(QString()), c, vendor);
    else if (kind == kWidgets)
        AddRows(*this, clsINVITE_WIDGET().OpenRecords(QString::number(n), false), c, WidgetRow);
    else if (kind == kClients)
        AddRows(*this, clsCLIENT().OpenRecords(n, QString(), QStringLiteral("CLIENT_NM")), c, ClientRow);
    else if (kind == kMy_Lists)
        AddRows(*this, clsMY_LIST_ITEM().OpenRecords(QString::number(n)), c, MyListRow);
    else if (kind == kMicrosoft_Outlook)
        LoadContactFolder(nodeKey, c);
    SortBySortNumbers();
}

void clsNamesList::LoadContactFolder(const QString& nodeKey, LineChoice choice)
{
    if (contactStore == nullptr)
        return;
    // The folder's id stands where other keys have their number.
    const QString entryId = nodeKey.left(nodeKey.indexOf(QLatin1Char(' ')));
    AddRows(*this, contactStore->OpenRecords(entryId, cardRead), choice, modNameRows::ContactFolderRow);
    sortedByLine1 = true;
}

bool clsNamesList::AddNameRow(clsNameRow row)
{
    // A row's key is its id and " ID": the ids alone tell the keys apart.
    if (QStringView(row.line1).trimmed().isEmpty() || mIds.contains(row.id))
        return false;
    mIds.insert(row.id);
    rows.push_back(std::move(row));
    return true;
}

void clsNamesList::SortBySortNumbers()
{
    const bool anyNumber =
        std::any_of(rows.begin(), rows.end(), [](const clsNameRow& row) { return !row.SORT_ORDER_NB.trimmed().isEmpty(); });
    if (!anyNumber)
        return;
    const auto value = [](const clsNameRow& row) {
        bool ok = false;
        const qint64 number = row.SORT_ORDER_NB.trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const clsNameRow& a, const clsNameRow& b) {
        const auto va = value(a);
        const auto vb = value(b);
        if (!vb)
            return false;
        return !va || *va < *vb;
    });
    sortedBySortNumber = true;
}

QString clsNamesList::RowIconKey(const QString& kind)
{
    if (kind == kMicrosoft_Outlook)
        return QStringLiteral("CONTACTS");
    QString key = kind.trimmed().toUpper();
    key.remove(QStringLiteral("HRT"));
    key.remove(QStringLiteral("GLD"));
    return key;
}

QString clsNamesList::DragIconKey(const QString& nodeKey)
{
    QString key = nodeKey;
    key.remove(QStringLiteral("HRT"));
    key.remove(QStringLiteral("GLD"));
    return NodeKeyKind(key).trimmed().toUpper();
}

QString clsNamesList::LoadedCaption(const QString& nodeText, int nodeCount)
{
    return nodeText + QStringLiteral(" (") + QString::number(nodeCount) + QLatin1Char(')');
}

QString clsNamesList::SelectionCaption(const QString& nodeText, int selected, const QString& countWord, int nodeCount)
{
    return nodeText + QStringLiteral(" (") + QString::number(selected) + QLatin1Char(' ') + countWord + QLatin1Char(' ')
           + QString::number(nodeCount) + QLatin1Char(')');
}
