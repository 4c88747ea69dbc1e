#include "core/Globals.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"
#include "sources/clsContactStore.h"
#include "sources/clsMicrosoft.h"
#include "sources/clsOutlookFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fixture store: a phone's multi-card export in the root, a 2.1 export from a Windows mail
// program and a 4.0 card in Family, one card in Book Club (whose Archive sub-folder is too deep to
// be a book), and a folder without cards.
QString FixtureStore()
{
    return FixturePath(QStringLiteral("contacts"));
}

void UseStore(const QString& root)
{
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("ContactStore"), root);
}

struct ContactTexts {
    QString FullName;
    QString HomeAddress;
    QString BusinessAddress;
    QString EntryID;
    bool operator==(const ContactTexts&) const = default;
};

void PrintTo(const ContactTexts& c, std::ostream* os)
{
    *os << "{" << c.FullName.toStdString() << " | " << c.HomeAddress.toStdString() << " | "
        << c.BusinessAddress.toStdString() << " | " << c.EntryID.toStdString() << "}";
}

std::vector<ContactTexts> ContactsOf(const clsContactStore& store, const QString& entryId)
{
    std::vector<ContactTexts> texts;
    for (const clsOutlookContact& c : store.OpenRecords(entryId))
        texts.push_back({c.FullName, c.HomeAddress, c.BusinessAddress, c.EntryID});
    return texts;
}

void WriteCard(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Someone\r\nEND:VCARD\r\n");
}

TEST(ContactStore, TheDefaultBookComesFirstThenEachSubFolderByNameWithItsCardCount)
{
    const clsContactStore store(FixtureStore());
    clsOutlookFolder list;
    const Collection<clsOutlookFolder> folders = list.Folders(store);
    QStringList names;
    QStringList ids;
    for (const clsOutlookFolder& folder : folders) {
        names.append(folder.FOLDER_NM);
        ids.append(folder.ENTRY_ID);
    }
    // The cut-short card of the phone's export is not counted; the Archive's card is not listed.
    EXPECT_EQ(names, QStringList({"contacts (4)", "Book Club (1)", "Empty (0)", "Family (3)"}));
    EXPECT_EQ(ids, QStringList({".", "Book%20Club", "Empty", "Family"}));
    EXPECT_EQ(list.GetEntryID(2), "Book%20Club");
    EXPECT_THROW(list.GetEntryID(5), QbError);
}

TEST(ContactStore, EveryCardOfAMultiCardExportIsReadAfreshAndACutShortOneHidesNoOther)
{
    const clsContactStore store(FixtureStore());
    const QString file = FixtureStore() + QStringLiteral("/phone.vcf");
    const std::vector<ContactTexts> expected{
        // A folded street, and an escaped comma in the business address.
        {"Zoe Adams", "12 Elm Street\r\nSpringfield, IL 62701\r\nUSA", "1 Office Park, Suite 5\r\nChicago, IL 60601",
         "zoe-adams"},
        // No address of its own, and no UID: the file and the card's place in it.
        {"Bob Brown", "", "", file + "#2"},
        // No FN: the name is composed from N; its only address is a work one, which is also home.
        {"Dr. Carol Ann Clark PhD", "Lab 4\r\nResearch Campus\r\nBoston, MA 02110", "Lab 4\r\nResearch Campus\r\nBoston, MA 02110",
         "carol-clark"},
        {"", "3 Nameless Road\r\nDover", "", file + "#4"},
    };
    EXPECT_EQ(ContactsOf(store, QStringLiteral(".")), expected);
    EXPECT_EQ(store.Total(QStringLiteral(".")), 4);
}

TEST(ContactStore, QuotedPrintableWindowsExportsAndVersionFourCardsDecodeWhole)
{
    const clsContactStore store(FixtureStore());
    const std::vector<ContactTexts> expected{
        {"Ana Lima", "Rua das Flores 10\r\nSão Paulo, SP 01000-000\r\nBrasil", "Av. Paulista 1000\r\nSão Paulo, SP 01310-100",
         "urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1"},
        // Windows-1252 (ß, ü, and the curly apostrophe that Latin-1 lacks), a soft line break in
        // the country and an encoded line break in the street.
        {"Jürgen Müller", "Straße 5\r\nHinterhaus\r\nMünchen, 80331\r\nDeutschland", "", "juergen"},
        {"Seán O\u2019Brien", "7 Harbour Road\r\nCork\r\nIreland", "7 Harbour Road\r\nCork\r\nIreland",
         FixtureStore() + "/Family/grandparents.vcf#2"},
    };
    EXPECT_EQ(ContactsOf(store, QStringLiteral("Family")), expected);
}

TEST(ContactStore, AnIdThatIsNoBookOfTheStoreListsNothing)
{
    const clsContactStore store(FixtureStore());
    for (const char* id : {"", "..", "%2E%2E", "Family%2F..", "Book Club", "Book%20Club%2FArchive", "Missing", "%2Ftmp"}) {
        EXPECT_TRUE(ContactsOf(store, QString::fromUtf8(id)).empty()) << id;
        EXPECT_EQ(store.Total(QString::fromUtf8(id)), 0) << id;
    }
    EXPECT_EQ(ContactsOf(store, QStringLiteral("Book%20Club")).size(), 1u);
}

TEST(ContactStore, OnlyTheContactStoreStandsInForAnOfficeApplication)
{
    // The default store lies in the user's data folder, which the tests keep empty.
    EXPECT_EQ(clsMicrosoft().MicrosoftAppPath(clsMicrosoft::Outlook), QString());
    EXPECT_EQ(clsContactStore::ConfiguredRoot(), qEnvironmentVariable("XDG_DATA_HOME") + "/contacts");

    UseStore(FixtureStore());
    EXPECT_EQ(clsMicrosoft().MicrosoftAppPath(clsMicrosoft::Outlook), FixtureStore());
    for (int app : {clsMicrosoft::Excel, clsMicrosoft::Word, 3, -1})
        EXPECT_EQ(clsMicrosoft().MicrosoftAppPath(app), QString()) << app;

    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("books"));
    UseStore(root);
    EXPECT_EQ(clsMicrosoft().MicrosoftAppPath(clsMicrosoft::Outlook), QString()) << "missing folder";
    WriteCard(root + QStringLiteral("/a/b/deep.vcf"));
    EXPECT_EQ(clsMicrosoft().MicrosoftAppPath(clsMicrosoft::Outlook), QString()) << "a card too deep";
    WriteCard(root + QStringLiteral("/a/card.vcf"));
    EXPECT_EQ(clsMicrosoft().MicrosoftAppPath(clsMicrosoft::Outlook), root) << "a card in a book";
}

TEST(ContactStore, AStoreThatCannotBeListedRaises)
{
    QTemporaryDir dir;
    EXPECT_THROW(clsOutlookFolder().Folders(clsContactStore(dir.filePath(QStringLiteral("gone")))), QbError);
}

} // namespace
