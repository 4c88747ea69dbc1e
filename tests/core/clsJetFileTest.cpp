// Jet files from Windows read through the database connection: the public sample files stand in
// for a planner's database, since nothing on Linux writes Jet files.
#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "platform/ChildBounds.h"
#include "platform/QbError.h"
#include "tests/support/TestSupport.h"
#include "tools/JetGrower.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString Nwind() { return JetSample(QStringLiteral("nwind.mdb")); }
QString DateTest() { return JetSample(QStringLiteral("DateTestDatabase.mdb")); }

QString ErrorOf(clsDB& db)
{
    try {
        db.OpenConnection(true);
    } catch (const DbError& e) {
        return e.Description();
    }
    return QStringLiteral("(no error)");
}

QString Column(clsDB& db, const QString& sql)
{
    QStringList values;
    for (Recordset rs = db.Execute(sql); !rs.AtEnd(); rs.MoveNext())
        values.append(rs.IsNull(0) ? QStringLiteral("<Null>") : rs.Text(0));
    return values.join(QLatin1Char('|'));
}

// Every row with every value, in the order the statement gives.
QStringList Rows(clsDB& db, const QString& sql)
{
    QStringList rows;
    for (Recordset rs = db.Execute(sql); !rs.AtEnd(); rs.MoveNext()) {
        QStringList values;
        for (int field = 0; field < rs.FieldNames().size(); ++field)
            values.append(rs.IsNull(field) ? QStringLiteral("<Null>") : rs.Text(field));
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

QByteArray Checksum(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A copy of bytes with a 16-bit number written at offset, as Jet keeps numbers.
QByteArray WithNumberAt(QByteArray bytes, qsizetype offset, quint16 number)
{
    bytes[offset] = static_cast<char>(number & 0xFF);
    bytes[offset + 1] = static_cast<char>(number >> 8);
    return bytes;
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A process that parent started and that has written to its standard output; -1 while there is none.
qint64 ChildWriting(qint64 parent)
{
    for (const ProcessEntry& process : Processes()) {
        struct stat output {};
        if (process.parent == parent && ::stat(QFile::encodeName(QStringLiteral("/proc/%1/fd/1").arg(process.pid)).constData(), &output) == 0
            && output.st_size > 0)
            return process.pid;
    }
    return -1;
}

// The names of everything in a folder, hidden or not.
std::string Contents(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(' ').toStdString();
}

} // namespace

TEST(JetFiles, TheHeaderTellsAJetFileFromAnyOther)
{
    QTemporaryDir dir;
    const struct {
        QString path;
        bool jet;
    } cases[] = {
        {Nwind(), true},
        {DateTest(), true},
        {FixtureDatabase(QStringLiteral("hearth")), false},
        {WriteFile(dir.filePath("short.mdb"), ReadFile(Nwind()).left(10)), false},
        {WriteFile(dir.filePath("ace.accdb"), ReadFile(Nwind()).replace("Standard Jet DB", "Standard ACE DB")), false},
        {dir.filePath("missing.mdb"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsJetFile::IsJetFile(c.path), c.jet) << c.path.toStdString();
}

TEST(JetFiles, EveryTableOfAJet3FileArrivesWithAllItsRows)
{
    clsDB db;
    db.Database = Nwind();
    db.ReadOnly = true;
    const struct {
        const char* table;
        const char* rows;
    } cases[] = {{"[Order Details]", "2155"}, {"Orders", "830"}, {"Products", "77"}, {"Shippers", "3"},
                 {"Categories", "8"},         {"Customers", "91"}, {"Employees", "9"}, {"Suppliers", "29"},
                 {"Umsätze", "830"}};
    for (const auto& c : cases)
        EXPECT_EQ(Column(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromUtf8(c.table))), c.rows) << c.table;
    // Names keep their case, blanks and accents; the system tables stay behind.
    EXPECT_EQ(Column(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              "Categories|Customers|Employees|Order Details|Orders|Products|Shippers|Suppliers|Umsätze");
}

// A planner's guest list of thousands of names and addresses: every text of every row arrives.
TEST(JetFiles, ASoundTextHeavyFileOfThousandsOfRowsIsReadWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("customers-repeated.mdb");
    const qint64 rows = JetGrower::GrowTable(Nwind(), "Customers", 4 * 1024 * 1024, path);
    ASSERT_GE(rows, 5000);

    clsDB original;
    original.Database = Nwind();
    clsDB grown;
    grown.Database = path;
    EXPECT_EQ(Column(grown, "SELECT COUNT(*) FROM Customers"), QString::number(rows));
    // Every row is one of the sample's customers with all its values, and each of them is there
    // as often as its page was repeated.
    EXPECT_EQ(Rows(grown, "SELECT DISTINCT * FROM Customers ORDER BY CustomerID"),
              Rows(original, "SELECT * FROM Customers ORDER BY CustomerID"));
    EXPECT_EQ(Column(grown, "SELECT DISTINCT COUNT(*) FROM Customers GROUP BY CustomerID"), QString::number(rows / 91));
    EXPECT_EQ(Column(grown, "SELECT COUNT(*) FROM Orders"), "830");
}

TEST(JetFiles, ValuesArriveWithTheTypesTheStatementsExpect)
{
    clsDB db;
    db.Database = Nwind();
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        // Whole numbers, currency and single-precision numbers as the program reads numbers.
        {"SELECT OrderID & ' ' & typeof(OrderID) FROM Orders WHERE OrderID = 10248", "10248 integer"},
        {"SELECT Freight & ' ' & typeof(Freight) FROM Orders WHERE OrderID = 10248", "32.38 real"},
        {"SELECT UnitPrice FROM [Order Details] WHERE OrderID = 10248 ORDER BY ProductID", "14|9.8|34.8"},
        {"SELECT DISTINCT Discount FROM [Order Details] WHERE Discount > 0.04 AND Discount < 0.06", "0.05"},
        // Yes/No as Jet keeps it, and the word True meaning it.
        {"SELECT DISTINCT Discontinued FROM Products ORDER BY Discontinued", "-1|0"},
        {"SELECT ProductName FROM Products WHERE Discontinued = True AND ProductID < 10", "Chef Anton's Gumbo Mix|Mishi Kobe Niku"},
        {"SELECT COUNT(*) FROM Products WHERE Discontinued = False", "69"},
        // Dates as ISO text; Nulls stay Null, also in text columns.
        {"SELECT OrderDate FROM Orders WHERE OrderID = 10330", "1994-11-16"},
        {"SELECT ShipRegion FROM Orders WHERE OrderID IN (10330, 10331) ORDER BY OrderID", "Lara|<Null>"},
        // Non-ASCII text of a Jet 3 file, and a memo longer than a text column holds.
        {"SELECT Address & ', ' & City FROM Customers WHERE CustomerID = 'ANATR'", "Avda. de la Constitución 2222, México D.F."},
        {"SELECT ProductName FROM Products WHERE ProductID = 28", "Rössle Sauerkraut"},
        {"SELECT Length(Notes) FROM Employees WHERE LastName = 'Fuller'", "448"},
        {"SELECT Right(Notes, 38) FROM Employees WHERE LastName = 'Fuller'", "the Pacific Rim Importers Association."},
        // OLE pictures whole, as bytes.
        {"SELECT typeof(Photo) & ' ' & length(Photo) FROM Employees WHERE EmployeeID = 3", "blob 21722"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Column(db, QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST(JetFiles, TheDialectLayerRunsItsStatementsOnJetTables)
{
    clsDB db;
    db.Database = Nwind();
    // A join with IIf(IsNull()), & and Format of a date, as the source classes write them.
    EXPECT_EQ(Column(db, "SELECT Customers.CompanyName & ' - ' & IIf(IsNull(Orders.ShipRegion), Orders.ShipCountry, "
                         "Orders.ShipRegion) & ' - ' & Format(Orders.OrderDate, 'dd-mmm-yyyy') "
                         "FROM Customers INNER JOIN Orders ON Customers.CustomerID = Orders.CustomerID "
                         "WHERE Orders.OrderID IN (10330, 10331) ORDER BY Orders.OrderID"),
              "LILA-Supermercado - Lara - 16-Nov-1994|Bon app' - France - 16-Nov-1994");
    // Texts compare ignoring case, as on Jet; a #date# literal finds a date.
    EXPECT_EQ(Column(db, "SELECT CompanyName FROM Customers WHERE CustomerID = 'alfki'"), "Alfreds Futterkiste");
    EXPECT_EQ(Column(db, "SELECT COUNT(*) FROM Orders WHERE OrderDate = #11/16/1994#"), "2");
    EXPECT_EQ(Column(db, "SELECT Nz(Region, '-') & ' ' & UCase(City) FROM Customers WHERE CustomerID = 'BERGS'"), "- LULEÅ");
}

TEST(JetFiles, AJet4FileGivesItsDatesAndUnicodeTexts)
{
    clsDB db;
    db.Database = DateTest();
    EXPECT_EQ(Column(db, "SELECT DateTimeCol FROM DateTest ORDER BY IDCol"),
              "2021-12-02|9999-01-01|1898-01-01|0632-01-01|2021-12-02|2021-12-02");
    EXPECT_EQ(Column(db, "SELECT Format(DateCol, 'mm/dd/yyyy') FROM DateTest WHERE IDCol = 3"), "01/01/1899");
    EXPECT_EQ(Column(db, "SELECT ShortTextCol FROM DateTest WHERE IDCol = 2"), "Year 1999");
    EXPECT_EQ(Column(db, "SELECT LongTextCol FROM DateTest WHERE IDCol = 6"), "New line\r\nin field");
}

TEST(JetFiles, ADamagedOrForeignFileCannotBeOpened)
{
    QTemporaryDir dir;
    const QByteArray whole = ReadFile(Nwind());
    QByteArray random(64 * 1024, '\0');
    for (char& byte : random)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut-mid-page.mdb", whole.left(1518182)},
        {"cut-at-page.mdb", whole.left(500 * 2048)},
        // An incomplete copy whose catalogue lost the entries of the tables it still lists.
        {"cut-at-page-700.mdb", whole.left(700 * 2048)},
        {"cut-at-page-10.mdb", whole.left(10 * 2048)},
        {"header-only.mdb", whole.left(2048)},
        {"random.mdb", random},
        {"jet-header-then-random.mdb", whole.left(2048) + random},
        // The definition of Shippers (page 581) gives ShipperID, a whole number of 4 bytes, its
        // place in every row (the 16 bits at offset 14 of its entry) and its length (at 16).
        // Placed at the last byte of the row that ends its page, and 1 byte long, the number would
        // be read from beyond the page; placed far beyond the page, from outside it.
        {"shipper-id-one-byte-at-the-page-end.mdb", WithNumberAt(WithNumberAt(whole, 581 * 2048 + 51 + 14, 36), 581 * 2048 + 51 + 16, 1)},
        {"shipper-id-far-past-its-page.mdb", WithNumberAt(whole, 581 * 2048 + 51 + 14, 0xFFF0)},
    };
    for (const auto& c : cases) {
        clsDB db;
        db.Database = WriteFile(dir.filePath(c.name), c.bytes);
        EXPECT_EQ(ErrorOf(db), "Unrecognized database format '" + db.Database + "'.") << c.name;
        EXPECT_FALSE(db.IsOpen()) << c.name;
    }
}

// A file that sends libmdb astray costs the program nothing: its reader is stopped, and the
// program says why.
TEST(JetFiles, AReaderThatRunsAwayCrashesOrCannotStartIsStoppedAndSaysWhy)
{
    QTemporaryDir dir;
    // Cut at this page, the catalogue sends libmdb round without end, taking more memory all the
    // time.
    const QString runaway = WriteFile(dir.filePath("cut-at-page-744.mdb"), ReadFile(Nwind()).left(744 * 2048));
    const QString child = QStringLiteral(QB_TEST_CHILD);
    const struct {
        const char* name;
        QString path;
        clsJetFile::Reader reader;
        DbError::Failure failure;
        QString description;
    } cases[] = {
        {"a runaway read", runaway, {QStringLiteral(QB_JET_READER), {}}, DbError::Failure::TooMuchMemory,
         "Reading the file took far more memory than a file of its size needs: it is probably damaged."},
        {"a reader that takes all the memory", Nwind(), {child, {"grow"}}, DbError::Failure::TooMuchMemory,
         "Reading the file took far more memory than a file of its size needs: it is probably damaged."},
        {"a reader that crashes", Nwind(), {child, {"crash"}}, DbError::Failure::ReaderCrashed,
         "The reader of Jet files crashed while reading the file."},
        {"a reader that is not there", Nwind(), {dir.filePath("quenbrook-jetreader"), {}}, DbError::Failure::ReaderMissing,
         "The reader of Jet files (" + dir.filePath("quenbrook-jetreader") + ") could not be started."},
        {"a reader that refuses the file", Nwind(), {child, {"fail"}}, DbError::Failure::Damaged,
         "Unrecognized database format '" + Nwind() + "'."},
    };
    for (const auto& c : cases) {
        clsJetFile::SetReader(c.reader);
        clsDB db;
        db.Database = c.path;
        try {
            db.OpenConnection(true);
            ADD_FAILURE() << "opened: " << c.name;
        } catch (const DbError& e) {
            EXPECT_EQ(e.Kind(), c.failure) << c.name;
            EXPECT_EQ(e.Description(), c.description) << c.name;
        }
        EXPECT_FALSE(db.IsOpen()) << c.name;
    }
}

TEST(JetFiles, AJetFileIsNeverWritten)
{
    const QByteArray before = Checksum(Nwind());
    clsDB db;
    db.Database = Nwind();
    for (const char* sql : {"DELETE * FROM Shippers", "UPDATE Shippers SET Phone = '1'", "INSERT INTO Shippers (ShipperID) VALUES (9)"}) {
        try {
            db.Execute(sql);
            ADD_FAILURE() << "written: " << sql;
        } catch (const DbError& e) {
            EXPECT_EQ(e.Description(), "Cannot update.  Database or object is read-only.") << sql;
        }
    }
    EXPECT_EQ(Column(db, "SELECT COUNT(*) FROM Shippers"), "3");
    db.CloseConnection();
    EXPECT_EQ(Checksum(Nwind()), before);
}

// A user who closes the program while it reads a large planner's file at its start: its reader
// ends with it, and nothing the read made stays behind in the runtime folder, which lives in
// memory until the user logs out.
TEST(JetFiles, AProgramKilledWhileItReadsLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("orders-20MB.mdb");
    ASSERT_GT(JetGrower::GrowTable(Nwind(), "Orders", 20LL * 1024 * 1024, path), 0);
    // The program's own folders for this run, empty, so that nothing else on the machine counts.
    QTemporaryDir runtime;
    QTemporaryDir temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("TMPDIR", temp.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QB_TEST_PROGRAM), {QStringLiteral(QB_JET_READER), path});
    ASSERT_TRUE(program.waitForStarted());

    // Killed once its reader has written part of the tables.
    qint64 reader = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (reader = ChildWriting(program.processId())) > 0; }, kHangBackstopMs));
    const int readerHandle = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(reader), 0));
    ASSERT_GE(readerHandle, 0);
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            pollfd end{readerHandle, POLLIN, 0};
            return ::poll(&end, 1, 0) > 0;
        },
        60000));
    ::close(readerHandle);
    EXPECT_EQ(Contents(runtime.path()), "");
    EXPECT_EQ(Contents(temp.path()), "");
}

// A reader bounds itself before it touches the file: one started without its limits, or by a
// program that ended before the reader could ask to end with it, reads nothing, ends at once and
// says why to whoever started it. So does one run by hand with its limits whose output cannot hold
// a database: a shell's "> file" opens one for writing only, and a pipe cannot seek. Its output is
// otherwise the read-write file the program gives it, in which a reader that went on would write
// the file's tables; a file it cannot read ends it with 1, saying why too.
TEST(JetFiles, AReaderThatReadsNothingSaysWhy)
{
    QTemporaryDir dir;
    QProcess ended;
    ended.start(QStringLiteral(QB_TEST_CHILD), {"write", "0"});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString bounds = QStringLiteral("%1 60 4294967296 268435456");
    const QString here = bounds.arg(QCoreApplication::applicationPid());
    const QString missing = dir.filePath("missing.mdb");
    enum class Output { ReadWrite, WriteOnly, Pipe };
    const QByteArray noOutput = "quenbrook-jetreader: nothing was read: its output must be a file it may read, write and seek "
                                "in, as the program gives it, not one opened for writing only, a pipe or a terminal (from a "
                                "shell: 1<>tables.db).\n";
    const struct {
        const char* name;
        QString bounds;
        Output output;
        QString file;
        int code;
        QByteArray says;
    } cases[] = {
        {"no limits", QString(), Output::ReadWrite, Nwind(), 2,
         "quenbrook-jetreader: nothing was read: it was started without the limits that the program it works for hands it in "
         "QUENBROOK_CHILD_BOUNDS; that program starts it, it does not run on its own.\n"},
        {"a program that is gone", bounds.arg(gone), Output::ReadWrite, Nwind(), 2,
         "quenbrook-jetreader: nothing was read: the program that started it has ended.\n"},
        {"an output opened for writing only", here, Output::WriteOnly, Nwind(), 2, noOutput},
        {"an output that is a pipe", here, Output::Pipe, Nwind(), 2, noOutput},
        {"a missing file", here, Output::ReadWrite, missing, 1,
         "quenbrook-jetreader: " + missing.toUtf8() + " was not read: No such file or directory.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(ChildBounds::Name());
        if (!c.bounds.isEmpty())
            environment.insert(ChildBounds::Name(), c.bounds);
        QFile output(dir.filePath(QString::fromUtf8(c.name)));
        ASSERT_TRUE(output.open(c.output == Output::WriteOnly ? QIODevice::WriteOnly : QIODevice::ReadWrite));
        QProcess reader;
        reader.setProcessEnvironment(environment);
        if (c.output != Output::Pipe)
            reader.setChildProcessModifier([fd = output.handle()] { ::dup2(fd, STDOUT_FILENO); });
        reader.start(QStringLiteral(QB_JET_READER), {c.file});
        ASSERT_TRUE(reader.waitForFinished());
        EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(reader.exitCode(), c.code);
        EXPECT_EQ(reader.readAllStandardError(), c.says);
        EXPECT_EQ(output.size() + reader.readAllStandardOutput().size(), 0);
    }
}
