#pragma once
// The keys of the source tree's nodes: a number, a blank, a kind word and on some nodes a blank and
// an extra field (occasion, meal or event id). Every part of the main window that asks what a
// node stands for reads its key back through here.
#include <QString>
#include <optional>

namespace modNodeKey {

// The kinds as they are read back and compared: with one leading blank. They are also part of
// the names of the stored line choices, so their spelling and case never change.
inline const QString kAVUHRT = QStringLiteral(" AVUHRT");
inline const QString kContactsHRT = QStringLiteral(" ContactsHRT");
inline const QString kInvitationsHRT = QStringLiteral(" InvitationsHRT");
inline const QString kAttendeesHRT = QStringLiteral(" AttendeesHRT");
inline const QString kTentcardsHRT = QStringLiteral(" TentcardsHRT");
inline const QString kGiftsHRT = QStringLiteral(" GiftsHRT");
inline const QString kVendorsHRT = QStringLiteral(" VendorsHRT");
inline const QString kWidgets = QStringLiteral(" Widgets");
inline const QString kAVUGLD = QStringLiteral(" AVUGLD");
inline const QString kClients = QStringLiteral(" Clients");
inline const QString kOccasion = QStringLiteral(" Occasion");
inline const QString kOccasionTEMP = QStringLiteral(" OccasionTEMP");
inline const QString kContactsGLD = QStringLiteral(" ContactsGLD");
inline const QString kInvitationsGLD = QStringLiteral(" InvitationsGLD");
inline const QString kAttendeesGLD = QStringLiteral(" AttendeesGLD");
inline const QString kTentcardsGLD = QStringLiteral(" TentcardsGLD");
inline const QString kGiftsGLD = QStringLiteral(" GiftsGLD");
inline const QString kVendorsGLD = QStringLiteral(" VendorsGLD");
inline const QString kMaster_Vendors = QStringLiteral(" Master_Vendors");
inline const QString kMicrosoft_Outlook = QStringLiteral(" Microsoft_Outlook");
inline const QString kMy_Lists = QStringLiteral(" My_Lists");
inline const QString kOutputFolder = QStringLiteral(" Output Folder");
inline const QString kBackupDatabase = QStringLiteral(" Backup Database");

// The marker number of the edition roots and the master vendor list, and of a meal's attendees.
constexpr int kRootMarker = 999;
constexpr int kMealMarker = 998;

// A key: the number in decimal, the kind (given with its leading blank) and, when not empty, a
// blank and the extra field.
QString NodeKey(int number, const QString& kind, const QString& extra = QString());
// A key without a number (branch heads and the fixed roots): it begins with the kind's blank.
QString HeadKey(const QString& kind, const QString& extra = QString());

// The whole number formed by the key's leading digits; 0 when it begins with a blank.
int NodeKeyNumber(const QString& key);
// A blank and the first word after the key's first blank; " " when the key holds no blank.
QString NodeKeyKind(const QString& key);
// The third field, trimmed; empty when there is none.
QString NodeKeyExtra(const QString& key);
// An id read from a sibling database or a key's extra field, as a whole number; nothing for any
// other text, so that only a number ever reaches a statement.
std::optional<int> WholeId(const QString& text);
// True when the kind (with its blank) occurs anywhere in the key.
bool KeyContainsKind(const QString& key, const QString& kind);

} // namespace modNodeKey
