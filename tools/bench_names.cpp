// Times what the user waits for when a large guest list is selected in the source tree: a
// Hearth-edition book of 5,000, then of 50,000 contacts is written to a temporary folder and its
// "All Contacts" list is loaded into names-list rows and shown in a names list, beside the time
// SQLite alone takes to step through the statement that reads them. Then the same for an address
// book of vCards, for a card whose quoted-printable value goes on over 100,000 and 1,000,000
// lines, and for a 100 MB export that is mostly pictures, with the memory that reading it takes.
// Not a test: it prints the times and checks nothing.
#include "app/clsLineChoices.h"
#include "app/clsNamesList.h"
#include "app/clsSourcePanes.h"
#include "platform/RegistryHelper.h"
#include "sources/clsContactStore.h"
#include "sources/clsOutlookFolder.h"
#include "sources/modCommand.h"
#include "tools/ToolSupport.h"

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

// The statements the names list ran, as SQLite saw them.
QStringList gStatements;

int Trace(unsigned, void*, void* statement, void*)
{
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql != nullptr)
        gStatements << QString::fromUtf8(sql);
    sqlite3_free(sql);
    return 0;
}

// SQLite alone: the statement prepared and stepped to its end, every column read as text.
double SqliteAloneMs(sqlite3* db, const QString& sql)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    const int columns = sqlite3_column_count(statement);
    long long bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            sqlite3_column_text(statement, c);
            bytes += sqlite3_column_bytes(statement, c);
        }
    }
    sqlite3_finalize(statement);
    return bytes >= 0 ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : 0;
}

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
bool WriteHearthBook(const QString& path, int kContacts)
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

// Writes a book of that many contacts and loads and shows its "All Contacts" list five times.
bool Measure(const QTemporaryDir& dir, int contacts)
{
    const QString path = dir.filePath(QStringLiteral("Avu%1.orudata").arg(contacts));
    if (!WriteHearthBook(path, contacts)) {
        std::fprintf(stderr, "could not write the Hearth book\n");
        return false;
    }
    gDBAvuHRT().CloseConnection();
    gDBAvuHRT().ReadOnly = true;
    gDBAvuHRT().Database = path;

    clsLineChoices choices;
    choices.Text = [](int number) { return QString::number(number); };
    clsNamesList list;
    QTreeWidget names;
    names.setColumnCount(6);
    Timing rows;
    Timing shown;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        list.LoadNames(QStringLiteral("0 ContactsHRT"), false, choices);
        rows.Add(timer);
        clsSourcePanes::ShowNames(&names, list, QIcon());
        shown.Add(timer);
        if (run == 0) {
            // The longest statement of the load is the one that reads the contacts.
            gStatements.clear();
            sqlite3_trace_v2(gDBAvuHRT().Connection(), SQLITE_TRACE_STMT, &Trace, nullptr);
        }
    }
    sqlite3_trace_v2(gDBAvuHRT().Connection(), 0, nullptr, nullptr);
    QString contactsSql;
    for (const QString& sql : gStatements) {
        if (sql.size() > contactsSql.size())
            contactsSql = sql;
    }
    Timing alone;
    for (int run = 0; run < 5; ++run)
        alone.Add(SqliteAloneMs(gDBAvuHRT().Connection(), contactsSql));
    std::printf("Loading %d Hearth contacts into %zu names-list rows: first %.1f ms, best of 5 %.1f ms\n", contacts,
                list.rows.size(), rows.first, rows.best);
    std::printf("... and showing them in the names list (%d rows): first %.1f ms, best of 5 %.1f ms\n",
                names.topLevelItemCount(), shown.first, shown.best);
    std::printf("... SQLite alone stepping through the same statement: best of 5 %.1f ms (loading and showing take "
                "%.1f times that)\n",
                alone.best, alone.best > 0 ? shown.best / alone.best : 0.0);
    return true;
}

constexpr int kCards = 5000;

// One file of 5,000 cards in the three versions, with folded lines, escapes and addresses of
// home and work.
bool WriteAddressBook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (int id = 1; id <= kCards; ++id) {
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


// Lists an address book of kCards vCards in one file and loads and shows it five times.
bool MeasureAddressBook(const QTemporaryDir& dir)
{
    const QString books = dir.filePath(QStringLiteral("contacts"));
    if (!QDir().mkpath(books) || !WriteAddressBook(books + QStringLiteral("/export.vcf"))) {
        std::fprintf(stderr, "could not write the address book\n");
        return false;
    }
    const clsContactStore store(books);
    QElapsedTimer listing;
    listing.start();
    const Collection<clsOutlookFolder> folders = clsOutlookFolder().Folders(store);
    std::printf("Listing the address books (%s): %.1f ms\n", folders.Item(1).FOLDER_NM.toUtf8().constData(),
                listing.nsecsElapsed() / 1e6);
    clsLineChoices choices;
    choices.Text = [](int number) { return QString::number(number); };
    clsNamesList list;
    list.contactStore = &store;
    QTreeWidget names;
    names.setColumnCount(6);
    Timing shown;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        list.LoadNames(QStringLiteral(". Microsoft_Outlook"), false, choices);
        clsSourcePanes::ShowNames(&names, list, QIcon());
        shown.Add(timer);
    }
    std::printf("Loading a single-file address book of %d vCards into the names list, sorted by name (%d rows): first "
                "%.1f ms, best of 5 %.1f ms\n",
                kCards, names.topLevelItemCount(), shown.first, shown.best);
    return true;
}

// The peak of the process's resident memory since the last reset, in megabytes; -1 where the
// system does not tell.
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Reads the store's default book once and prints the time and the memory it took.
void MeasureRead(const QString& root, const char* what)
{
    const clsContactStore store(root);
    ResetPeak();
    const double before = PeakMegabytes();
    QElapsedTimer timer;
    timer.start();
    const int contacts = store.OpenRecords(QStringLiteral(".")).Count();
    std::printf("Reading %s (%d contacts): %.1f ms, peak memory %.0f MB (%.0f MB before)\n", what, contacts,
                timer.nsecsElapsed() / 1e6, PeakMegabytes(), before);
}

// A card whose quoted-printable note has no colon and goes on over so many soft line breaks.
bool MeasureLongValue(const QTemporaryDir& dir, int lineCount)
{
    const QString root = dir.filePath(QStringLiteral("long-%1").arg(lineCount));
    QFile file(root + QStringLiteral("/export.vcf"));
    if (!QDir().mkpath(root) || !file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Long Note\r\nNOTE;ENCODING=QUOTED-PRINTABLE;X=";
    for (int i = 0; i < lineCount; ++i)
        bytes += "\r\nabcdefghij=";
    bytes += "\r\nend\r\nEND:VCARD\r\n";
    if (file.write(bytes) != bytes.size())
        return false;
    file.close();
    MeasureRead(root, qPrintable(QStringLiteral("a note folded over %1 lines").arg(lineCount)));
    return true;
}

// 100 MB of cards with a picture of 100 KB each, written piece by piece so that writing takes
// no memory to speak of.
bool MeasureLargeExport(const QTemporaryDir& dir)
{
    const QString root = dir.filePath(QStringLiteral("large"));
    QFile file(root + QStringLiteral("/export.vcf"));
    if (!QDir().mkpath(root) || !file.open(QIODevice::WriteOnly))
        return false;
    QByteArray photo;
    for (int i = 0; i < 1365; ++i)
        photo += " QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJzdHV2d3h5ejAxMjM0NTY3\r\n";
    for (int id = 1; id <= 1000; ++id) {
        const QByteArray n = QByteArray::number(id);
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + n + "\r\nADR;TYPE=home:;;" + n
                                + " Long Street;Springfield;IL;62701;USA\r\nPHOTO;ENCODING=b;TYPE=JPEG:\r\n" + photo
                                + "END:VCARD\r\n";
        if (file.write(card) != card.size())
            return false;
    }
    const qint64 size = file.size();
    file.close();
    MeasureRead(root, qPrintable(QStringLiteral("an export of %1 MB with pictures").arg(size / (1024 * 1024))));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The names list is measured without a screen unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The line choices are read from a settings store of the benchmark's own, not the user's.
    ResetRegistry(dir.filePath(QStringLiteral("registry.json")));
    for (const int contacts : {5000, 50000}) {
        if (!Measure(dir, contacts))
            return 1;
    }
    return MeasureAddressBook(dir) && MeasureLargeExport(dir) && MeasureLongValue(dir, 100000)
                   && MeasureLongValue(dir, 1000000)
               ? 0
               : 1;
}
