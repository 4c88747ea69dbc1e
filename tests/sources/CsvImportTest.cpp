// The pieces of the CSV import without its window: line templates evaluated against a record,
// the file reader with its delimiter, quotes and encodings, the field-name table, and the saving
// of many entries at once.
#include "core/clsDB.h"
#include "core/clsDICT.h"
#include "core/modCSV.h"
#include "core/modGeneral.h"
#include "sources/clsIMPORT_FIELD.h"
#include "sources/clsImportFile.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "sources/clsPARSE_CSV.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

ImportRecord AnnLeeLeeds()
{
    clsImportFile file;
    // A header with a trailing delimiter ends in a field without a name.
    file.fields = QStringList{"First", " Last", "City", "Empty", ""};
    return file.Record({"Ann", "Lee", "Leeds", "", "stray"});
}

QString Evaluate(const QString& line)
{
    return clsPARSE_CSV().GetText(line, AnnLeeLeeds());
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(LineTemplate, GivesTheRecordsTextForEachTemplate)
{
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"<First> <Last>", "Ann Lee"},
        {"<City>, <Last>", "Leeds, Lee"},
        {"  \r\n<City>\r\n<Last>\r\n  ", "Leeds\r\nLee"},
        {"<Last> family", "Lee family"},
        {"no tags at all", "no tags at all"},
        // A field used twice gives its value twice.
        {"<First> and <First>", "Ann and Ann"},
        // Field names are matched without their blanks, in any case.
        {"< First > <LAST>", "Ann Lee"},
        {"<Nickname> <Last>", " Lee"},
        {"<Empty>x", "x"},
        // An empty tag adds nothing, not the value of the nameless field.
        {"<>Ann", "Ann"},
        {"< >", ""},
        {"", ""},
        {" \r\n ", ""},
        // A "<" without its ">" makes the rest the name of a field.
        {"a < b", "a "},
        {"<First", "Ann"},
        {"x <<y>", "x "},
        {"<First> <", "Ann "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(c.line), c.text) << c.line;
}

TEST(LineTemplate, EveryTemplateEndsItsScanPromptly)
{
    // A scan that stops consuming would hang: run each case with a deadline.
    const QStringList lines{"< First >", "a < b", "<First", "x <<y>", "<<<<", "< >>>< <", "<First> <Last"};
    for (const QString& line : lines) {
        std::packaged_task<QString()> task([line] { return Evaluate(line); });
        std::future<QString> result = task.get_future();
        std::thread(std::move(task)).detach();
        ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "scan did not end on " << line.toStdString();
    }
}

TEST(ImportFile, ReadsFieldsAndRecordsAtTheChosenDelimiterWithQuotes)
{
    clsImportFile comma;
    comma.Read(FixturePath("import/comma.csv"), ",");
    EXPECT_EQ(comma.fields, QStringList({"First", "Last", "City"}));
    ASSERT_EQ(comma.rows.size(), 2u);
    EXPECT_EQ(comma.rows[1], QStringList({"Bob", "Stone, Jr.", "Bath\r\nSomerset"}));

    // The delimiter splits the records too; a byte-order mark is not part of the first name;
    // a postal code stays text; a short record gets empty values.
    clsImportFile semicolon;
    semicolon.Read(FixturePath("import/semicolon.csv"), ";");
    EXPECT_EQ(semicolon.fields, QStringList({"First", "Last", "Zip"}));
    ASSERT_EQ(semicolon.rows.size(), 2u);
    EXPECT_EQ(semicolon.Record(semicolon.rows[0]).value("zip"), "02134");
    const ImportRecord kid = semicolon.Record(semicolon.rows[1]);
    EXPECT_EQ(kid.value("first"), "Cy \"the kid\"");
    EXPECT_EQ(kid.value("zip"), "");
    EXPECT_FALSE(semicolon.truncated);

    clsImportFile headerOnly;
    headerOnly.Read(FixturePath("import/header_only.csv"), ",");
    EXPECT_EQ(headerOnly.fields, QStringList({"Name", " Street"}));
    EXPECT_TRUE(headerOnly.rows.empty());

    // Extra fields of a record are left out.
    clsImportFile oneColumn;
    oneColumn.Read(FixturePath("import/one_column.csv"), ",");
    EXPECT_EQ(oneColumn.Record({"Ann", "spare"}), ImportRecord({{"name", "Ann"}}));
}

TEST(ImportFile, ReadsWindowsTextAndRefusesWhatIsNoCsvText)
{
    QTemporaryDir dir;
    clsImportFile file;
    file.Read(WriteFile(dir, "export.csv", "Name\r\nM\xfcller \x80 5\r\n"), ",");
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].front(), QString::fromUtf8("Müller € 5"));

    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } refused[] = {
        {"empty.csv", QByteArray(), "is empty"},
        {"picture.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "is not a CSV file"},
    };
    for (const auto& r : refused) {
        const QString path = WriteFile(dir, r.name, r.bytes);
        try {
            file.Read(path, ",");
            ADD_FAILURE() << r.name << " was read";
        } catch (const QbError& e) {
            EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(r.message)) << e.Description().toStdString();
        }
    }
    EXPECT_THROW(file.Read(dir.filePath("missing.csv"), ","), QbError);
}

TEST(ImportFile, ReadsUnicodeTextByItsByteOrderMarkAndMixedLinesWithTheirAccents)
{
    QTemporaryDir dir;
    const QString text = QString::fromUtf8("Name;Town\r\nZoë Müller;Köln\r\n");
    QByteArray littleEndian("\xff\xfe", 2);
    QByteArray bigEndian("\xfe\xff", 2);
    for (const QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        littleEndian.append(low).append(high);
        bigEndian.append(high).append(low);
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf16le.csv", littleEndian},
        {"utf16be.csv", bigEndian},
        // UTF-8 with one line from an older Windows export.
        {"mixed.csv", "Name;Town\r\nZo\xc3\xab M\xc3\xbcller;K\xc3\xb6ln\r\nJos\xe9;Aix\r\n"},
    };
    for (const auto& f : files) {
        clsImportFile file;
        file.Read(WriteFile(dir, f.name, f.bytes), ";");
        EXPECT_EQ(file.fields, QStringList({"Name", "Town"})) << f.name;
        ASSERT_GE(file.rows.size(), 1u) << f.name;
        EXPECT_EQ(file.rows[0], QStringList({QString::fromUtf8("Zoë Müller"), QString::fromUtf8("Köln")})) << f.name;
    }
    clsImportFile mixed;
    mixed.Read(dir.filePath("mixed.csv"), ";");
    ASSERT_EQ(mixed.rows.size(), 2u);
    EXPECT_EQ(mixed.rows[1].front(), QString::fromUtf8("José"));
}

TEST(ImportFile, RefusesAQuoteNeverClosedARecordPastTheBoundAndAHeaderOfMoreThanAThousandFields)
{
    QTemporaryDir dir;
    QByteArray rows = "Name,Town\n";
    for (int i = 1; i <= 1000; ++i)
        rows += (i == 3 ? "\"Guest " : "Guest ") + QByteArray::number(i) + ",Bath\n";
    QByteArray wide = QByteArray("Name") + QByteArray(1000, ',') + "\nAnn\n";
    // A stray quote on line 3 of a long guest list, whose later rows hold one field or several:
    // the rest of the file is read to learn that the quote never closes.
    constexpr qsizetype kPast = 2 * modCSV::Reader::kMaxRecord + clsImportFile::kReadSize;
    QByteArray stray = "Name,Town\r\nAnn,Leeds\r\n\"Bob,Jones\r\n";
    for (int i = 2; stray.size() < kPast; ++i)
        stray += "Guest " + QByteArray::number(i) + (i % 2 == 0 ? ",Bath\r\n" : ",Bath,BA1 1AA\r\n");
    // Past what the reader takes of a record, a file is never read otherwise: each of these ends
    // in what would refuse it as no text at all. An export whose second line is one long field; a
    // log without line breaks.
    const QByteArray binary(100, '\0');
    const QByteArray field = "Name,Town\r\nAnn," + QByteArray(kPast, 'x') + "\r\nBob,Bath\r\n" + binary;
    const QByteArray log = QByteArray("2024-01-15 12:34:56 started, ").repeated(kPast / 29) + binary;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } refused[] = {
        {"broken.csv", rows, "A quoted field that starts on line 4 of '%1' is never closed."},
        {"stray.csv", stray, "A quoted field that starts on line 3 of '%1' is never closed."},
        {"export.csv", field, "Line 2 of '%1' is too long: a record can hold at most 1,048,576 characters."},
        {"log.csv", log, "Line 1 of '%1' is too long: a record can hold at most 1,048,576 characters."},
        // 1,001 fields; a million do not keep the wizard busy either.
        {"wide.csv", wide, "The header line of '%1' holds 1001 fields"},
        {"commas.csv", QByteArray(1000000, ','), "The header line of '%1' holds 1000001 fields"},
    };
    for (const auto& r : refused) {
        clsImportFile file;
        const QString path = WriteFile(dir, r.name, r.bytes);
        try {
            file.Read(path, ",");
            ADD_FAILURE() << r.name << " was read";
        } catch (const QbError& e) {
            EXPECT_TRUE(e.Description().contains(QString(r.message).arg(path))) << e.Description().toStdString();
        }
        EXPECT_TRUE(file.fields.isEmpty() && file.rows.empty()) << r.name;
    }

    clsImportFile thousand;
    thousand.Read(WriteFile(dir, "thousand.csv", QByteArray("Name") + QByteArray(999, ',') + "\nAnn\n"), ",");
    EXPECT_EQ(thousand.fields.size(), 1000);
    ASSERT_EQ(thousand.rows.size(), 1u);
}

TEST(ImportFile, ReadsTheFirstTenThousandRecordsOnly)
{
    QTemporaryDir dir;
    const auto guests = [](const QByteArray& lineEnd, int from, int to) {
        QByteArray bytes;
        for (int i = from; i <= to; ++i)
            bytes += "Guest " + QByteArray::number(i) + lineEnd;
        return bytes;
    };
    // Whatever its lines end in: old spreadsheet exports for the Mac end them in a lone CR.
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        SCOPED_TRACE(lineEnd.toHex().toStdString());
        for (const int records : {10000, 10001}) {
            clsImportFile file;
            file.Read(WriteFile(dir, "guests.csv", "Name" + lineEnd + guests(lineEnd, 1, records)), ",");
            EXPECT_EQ(file.rows.size(), 10000u);
            EXPECT_EQ(file.rows.back().front(), "Guest 10000");
            EXPECT_EQ(file.truncated, records > 10000);
        }
        // The reading stops with the piece of the file that ends the first record past the cap:
        // the pieces after it are never read, and so never decoded. Each of them would refuse the
        // file, as it is no text at all, and a broken quote would too. That record's line end is
        // the last byte of its piece: the first record is padded with a field that the one-field
        // header drops.
        QByteArray capped = "Name" + lineEnd + guests(lineEnd, 1, 10001);
        constexpr qsizetype kPiece = clsImportFile::kReadSize;
        const qsizetype padding = (kPiece - capped.size() % kPiece) % kPiece;
        if (padding > 0)
            capped.insert(QByteArray("Name" + lineEnd + "Guest 1").size(), "," + QByteArray(padding - 1, 'x'));
        QByteArray binary;
        while (binary.size() < 4 * kPiece)
            binary += QByteArray(100, '\0') + lineEnd;
        const struct {
            const char* name;
            QByteArray bytes;
        } tails[] = {{"quote.csv", capped + "\"never closed" + lineEnd}, {"binary.csv", capped + binary}};
        for (const auto& t : tails) {
            clsImportFile file;
            EXPECT_NO_THROW(file.Read(WriteFile(dir, t.name, t.bytes), ",")) << t.name;
            EXPECT_EQ(file.rows.size(), 10000u) << t.name;
            EXPECT_TRUE(file.truncated) << t.name;
        }
    }
}

TEST(ImportFile, CutsLineOneAtACharacterBoundary)
{
    const QString plain(300, QLatin1Char('a'));
    EXPECT_EQ(clsImportFile::Cut(plain, clsImportFile::kMaxLine1).size(), 255);
    // A character outside the basic plane straddling the cut is dropped whole.
    const QString straddling = QString(254, QLatin1Char('a')) + QString::fromUtf8("😀") + "tail";
    EXPECT_EQ(clsImportFile::Cut(straddling, clsImportFile::kMaxLine1), QString(254, QLatin1Char('a')));
    EXPECT_EQ(clsImportFile::Cut("short", clsImportFile::kMaxLine1), "short");
}

TEST(ImportFields, AreNumberedFromOneAfterEachEmptying)
{
    TempProgramFolder folder{true};
    clsIMPORT_FIELD field;
    ASSERT_TRUE(field.Delete());
    EXPECT_TRUE(field.OpenRecords().Count() == 0);
    for (const char* name : {"First", " Last "}) {
        field.IMPORT_FIELD_NM = name;
        ASSERT_TRUE(field.Save());
    }
    EXPECT_EQ(field.IMPORT_FIELD_ID, "2");
    const Collection<clsIMPORT_FIELD> fields = field.OpenRecords();
    ASSERT_EQ(fields.Count(), 2);
    EXPECT_EQ(fields.Item(2).IMPORT_FIELD_NM, " Last ");
    ASSERT_TRUE(field.Delete());
    field.IMPORT_FIELD_NM = "Again";
    ASSERT_TRUE(field.Save());
    EXPECT_EQ(field.IMPORT_FIELD_ID, "1");
}

TEST(MyListEntriesAtOnce, AreAllSavedOrNoneWithLineBreaksAsCrLf)
{
    TempProgramFolder folder{true};
    gDB().Execute("DELETE FROM MY_LIST_DICT");
    gDB().Execute("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (3, 'Choir')");
    gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ID) VALUES (8, 'Kept', 3)");

    clsMY_LIST_ITEM::AddEntries("3", {{"Ann", modGeneral::WithCrLf("1 Oak Lane\nBath\rUK")}, {"Bob", ""}});
    const Collection<clsMY_LIST_ITEM> entries = clsMY_LIST_ITEM().OpenRecords("3");
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries.Item(1).MY_LIST_ITEM_ID, "9");
    EXPECT_EQ(entries.Item(1).MY_LIST_ITEM_LINE2, "1 Oak Lane\r\nBath\r\nUK");
    EXPECT_EQ(entries.Item(2).MY_LIST_ITEM_ID, "10");

    // A list that does not exist refuses the entries: none of them stays.
    EXPECT_THROW(clsMY_LIST_ITEM::AddEntries("99", {{"Cy", ""}, {"Di", ""}}), std::exception);
    EXPECT_EQ(clsMY_LIST_ITEM().Total("99"), 0);
    EXPECT_EQ(clsMY_LIST_ITEM().Total("3"), 3);
    // The connection is usable afterwards, outside any transaction.
    clsMY_LIST_ITEM::AddEntries("3", {{"Eve", ""}});
    EXPECT_EQ(clsMY_LIST_ITEM().Total("3"), 4);
}
