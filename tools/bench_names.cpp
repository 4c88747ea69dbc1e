// Times what the user waits for when a large guest list is selected in the source tree: a
// Hearth-edition book of 5,000 contacts is written to a temporary folder and its "All Contacts"
// list is loaded into names-list rows and shown in a names list; then the same for an address
// book of 5,000 vCards in one file, as a phone or mail program exports it. Not a test: it prints
// the times and checks nothing.
#include "app/clsLineChoices.h"
#include "app/clsNamesList.h"
#include "app/clsSourcePanes.h"
#include "platform/RegistryHelper.h"
#include "sources/clsContactStore.h"
#include "sources/clsOutlookFolder.h"
#include "sources/modCommand.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kContacts = 5000;

bool Exec(sqlite3* db, const QByteArray& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        sqlite3_free(error);
        return false;
    }
    return true;
}

// A wedding of 5,000 guests in 2,000 households, with addresses of two lines and some names with
// titles, middle names and suffixes, as a real list has them.
bool WriteHearthBook(const QString& path)
{
    QFile schema(QStringLiteral(QB_HEARTH_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    bool ok = Exec(db, schema.readAll()) && Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO CONTACT (CONTACT_ID, TITLE_TX, FIRST_NM, MIDDLE_NM, LAST_NM, SUFFIX_TX, "
                                  "ADDRESS_TX, FRIEND_OF_CD, AB_LIST_CD, INVITE_ID, ATTENDING_FG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A', ?, 'Y')",
                                  -1, &insert, nullptr) == SQLITE_OK;
    static const char* const titles[] = {"Mr.", "Mrs.", "Ms.", "Dr.", ""};
    static const char* const suffixes[] = {"", "", "", "Jr", "III"};
    for (int id = 1; ok && id <= kContacts; ++id) {
        const QByteArray first = "First" + QByteArray::number(id % 97);
        const QByteArray middle = id % 3 == 0 ? QByteArray("M") : QByteArray();
        const QByteArray last = "Last" + QByteArray::number((id * 7919) % 1301);
        const QByteArray address = QByteArray::number(id) + " Long Street\r\nSpringfield, IL 6270" + QByteArray::number(id % 10);
        sqlite3_bind_int(insert, 1, id);
        sqlite3_bind_text(insert, 2, titles[id % 5], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, first.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, middle.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, last.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, suffixes[id % 5], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 7, address.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 8, 1 + id % 3);
        sqlite3_bind_int(insert, 9, 1 + id % 2000);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && Exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// One file of 5,000 cards in the three versions, with folded lines, escapes and addresses of
// home and work.
bool WriteAddressBook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (int id = 1; id <= kContacts; ++id) {
        const QByteArray n = QByteArray::number(id);
        bytes += "BEGIN:VCARD\r\n";
        if (id % 3 == 0) {
            bytes += "VERSION:2.1\r\nN;CHARSET=Windows-1252;ENCODING=QUOTED-PRINTABLE:M=FCller" + n + ";J=FCrgen;;;\r\n"
                     "ADR;HOME;ENCODING=QUOTED-PRINTABLE:;;" + n + " Stra=DFe=0D=0AHinterhaus;M=FCnchen;;80331;Deutsch=\r\nland\r\n";
        } else {
            bytes += (id % 3 == 1 ? "VERSION:3.0\r\n" : "VERSION:4.0\r\n");
            bytes += "FN:First" + QByteArray::number(id % 97) + " Last" + QByteArray::number((id * 7919) % 1301) + "\r\n";
            bytes += "N:Last;First;;;\r\nTEL;TYPE=cell:+1 555 01" + n + "\r\nEMAIL:someone" + n + "@example.com\r\n";
            bytes += "ADR;TYPE=home:;;" + n + " Long Street\\, Apt 4;Springfi\r\n eld;IL;6270" + QByteArray::number(id % 10) + ";USA\r\n";
            bytes += "ADR;TYPE=work:;;1 Office Park;Chicago;IL;60601;\r\nUID:card-" + n + "\r\n";
        }
        bytes += "END:VCARD\r\n";
    }
    return file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    // The names list is measured without a screen unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Avu.orudata"));
    if (!dir.isValid() || !WriteHearthBook(path)) {
        std::fprintf(stderr, "could not write the Hearth book\n");
        return 1;
    }
    // The line choices are read from a settings store of the benchmark's own, not the user's.
    ResetRegistry(dir.filePath(QStringLiteral("registry.json")));
    gDBAvuHRT().ReadOnly = true;
    gDBAvuHRT().Database = path;

    clsLineChoices choices;
    choices.Text = [](int number) { return QString::number(number); };
    clsNamesList list;
    QTreeWidget names;
    names.setColumnCount(6);
    qint64 firstRows = 0;
    qint64 bestRows = std::numeric_limits<qint64>::max();
    qint64 firstShown = 0;
    qint64 bestShown = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        list.LoadNames(QStringLiteral("0 ContactsHRT"), false, choices);
        const qint64 rows = timer.nsecsElapsed();
        clsSourcePanes::ShowNames(&names, list, QIcon());
        const qint64 shown = timer.nsecsElapsed();
        if (run == 0) {
            firstRows = rows;
            firstShown = shown;
        }
        bestRows = std::min(bestRows, rows);
        bestShown = std::min(bestShown, shown);
    }
    std::printf("Loading %d Hearth contacts into %zu names-list rows: first %.1f ms, best of 5 %.1f ms\n", kContacts,
                list.rows.size(), firstRows / 1e6, bestRows / 1e6);
    std::printf("... and showing them in the names list (%d rows): first %.1f ms, best of 5 %.1f ms\n",
                names.topLevelItemCount(), firstShown / 1e6, bestShown / 1e6);

    const QString books = dir.filePath(QStringLiteral("contacts"));
    if (!QDir().mkpath(books) || !WriteAddressBook(books + QStringLiteral("/export.vcf"))) {
        std::fprintf(stderr, "could not write the address book\n");
        return 1;
    }
    const clsContactStore store(books);
    QElapsedTimer listing;
    listing.start();
    const Collection<clsOutlookFolder> folders = clsOutlookFolder().Folders(store);
    std::printf("Listing the address books (%s): %.1f ms\n", folders.Item(1).FOLDER_NM.toUtf8().constData(),
                listing.nsecsElapsed() / 1e6);
    list.contactStore = &store;
    firstShown = 0;
    bestShown = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        list.LoadNames(QStringLiteral(". Microsoft_Outlook"), false, choices);
        clsSourcePanes::ShowNames(&names, list, QIcon());
        const qint64 shown = timer.nsecsElapsed();
        if (run == 0)
            firstShown = shown;
        bestShown = std::min(bestShown, shown);
    }
    std::printf("Loading a single-file address book of %d vCards into the names list, sorted by name (%d rows): first "
                "%.1f ms, best of 5 %.1f ms\n",
                kContacts, names.topLevelItemCount(), firstShown / 1e6, bestShown / 1e6);
    return 0;
}
