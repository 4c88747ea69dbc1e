#include "core/modCSV.h"
#include "platform/QbError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the heap in use, which its runtime holds; GCC ships no header that
// declares it (sanitizer/allocator_interface.h is LLVM's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

TEST(modCSV, QuotedFieldsKeepDelimitersQuotesAndLineBreaks)
{
    const auto records = modCSV::Records("NAME,ZIP\r\n\"O'Neil, Ann\",02134\r\n\"say \"\"hi\"\"\",\"a\r\nb\"\r\n\r\n,x\n");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], QStringList({"O'Neil, Ann", "02134"}));
    EXPECT_EQ(records[2], QStringList({"say \"hi\"", "a\r\nb"}));
    EXPECT_TRUE(records[3][0].isNull());
    EXPECT_EQ(records[3][1], "x");
}

TEST(modCSV, AnotherDelimiterAndFieldsThatReadBackUnchanged)
{
    const QStringList texts = {"plain", "with, comma", "with \"quotes\"", "two\r\nlines", "€"};
    QString line;
    for (const QString& t : texts)
        line += (line.isEmpty() ? "" : ";") + modCSV::Field(t);
    const auto records = modCSV::Records(line, ";");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], texts);
}

TEST(modCSV, AQuoteNeverClosedRefusesTheTextNamingTheLineItStartsOn)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Name\n\"Ann\n", "A quoted field that starts on line 2 is never closed."},
        // Line breaks inside a closed quoted field count as lines; CR LF is one break.
        {"Name,Town\r\n\"Bob\",\"Bath\r\nSomerset\"\r\nCy,\"Day\n\nEve,Leeds\n", "A quoted field that starts on line 4 is never closed."},
        {"a\rb\r\"c", "A quoted field that starts on line 3 is never closed."},
    };
    for (const auto& c : cases) {
        try {
            modCSV::Records(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const QbError& e) {
            EXPECT_EQ(e.Description(), c.message) << c.text;
        }
    }
}

TEST(modCSV, TheReaderKeepsTheFirstFieldsAndCountsThemAll)
{
    modCSV::Reader reader("a,b,c,d\n\n\"x\",y\n");
    QStringList record;
    qsizetype count = 0;
    ASSERT_TRUE(reader.Next(record, 2, &count));
    EXPECT_EQ(record, QStringList({"a", "b"}));
    EXPECT_EQ(count, 4);
    // The blank line holds no record.
    ASSERT_TRUE(reader.Next(record, -1, &count));
    EXPECT_EQ(record, QStringList({"x", "y"}));
    EXPECT_FALSE(reader.Next(record));
    EXPECT_TRUE(record.isEmpty());
}

TEST(modCSV, TextHandedOverPieceByPieceReadsAsTheWholeText)
{
    // Pieces cut through a CR LF, a doubled quote and a delimiter of two characters.
    const QString text = "Name;;Town\r\n\"say \"\"hi\"\"\";;\"a\r\nb\"\r\n\r\nAnn;;Leeds";
    const auto whole = modCSV::Records(text, ";;");
    ASSERT_EQ(whole.size(), 3u);
    EXPECT_EQ(whole[1], QStringList({"say \"hi\"", "a\r\nb"}));
    for (qsizetype size = 1; size <= text.size(); ++size) {
        qsizetype at = 0;
        modCSV::Reader reader(
            [&] {
                const QString piece = text.mid(at, size);
                at += piece.size();
                return piece;
            },
            ";;");
        std::vector<QStringList> records;
        QStringList record;
        while (reader.Next(record))
            records.push_back(record);
        EXPECT_EQ(records, whole) << "pieces of " << size;
    }
}

TEST(modCSV, ARecordMayRunToTheBoundAndALongerOneIsRefusedAfterItNotAtTheEndOfTheText)
{
    constexpr qsizetype kMax = modCSV::Reader::kMaxRecord;
    const QString rows = QStringLiteral("Guest,Family\r\n").repeated(2 * kMax / 14);
    // A record of a name and a note of many lines, exactly at the bound with its quotes.
    const qsizetype noteSize = kMax - QStringLiteral("Ann,\"\"").size();
    const QString note = QStringLiteral("a long note\r\n").repeated(noteSize / 13) + QString(noteSize % 13, QLatin1Char('.'));
    // A letter whose lines hold commas, though not as many in each: a field's own text.
    const QString letter = QStringLiteral("Dear Ann, Bob and Cy,\r\nsee you soon, with love\r\n").repeated(kMax / 48 + 1);
    const QString longLine(kMax + 1, QLatin1Char('x'));
    // Guests after a stray quote, in rows of one field or of several, not all of one shape; one
    // row holds a doubled quote, which leaves the quote open.
    QString guests;
    for (int i = 0; guests.size() < 2 * kMax; ++i)
        guests += QStringList{"Guest,Bath\r\n", "Guest,Bath,BA1 1AA\r\n", "Guest \"\"Gus\"\" Day\r\n"}.at(i % 3);
    const QString oneColumn = QStringLiteral("Guest\r\n").repeated(2 * kMax / 7);
    // A second stray quote a few rows past the bound closes the first.
    const QString strayRows = "Name,Note\r\nBob,Bath\r\n\"Ann,Leeds\r\n" + rows.left(14 * (kMax / 14 + 10)) + "\"Cy,Day\r\n" + rows;
    // Characters outside the basic plane, two UTF-16 units each: a record of the bound with a name.
    const QString emoji = QString::fromUtf8("😀").repeated(kMax - 4);
    const struct {
        const char* name;
        QString text;
        QString kept;
        const char* refusal;
    } cases[] = {
        {"a long note", "Name,Note\r\nAnn,\"" + note + "\"\r\n" + rows, note, nullptr},
        {"a closed quoted field one character past the bound", "Name,Note\r\nAnn,\"" + note + ".\"\r\n" + rows, {},
         "Line 2 is too long: a record can hold at most 1,048,576 characters."},
        {"a closed quoted letter past the bound", "Name,Note\r\nAnn,\"" + letter + "\"\r\n" + rows, {},
         "Line 2 is too long: a record can hold at most 1,048,576 characters."},
        // A stray quote over the rows of a table.
        {"a stray quote", "Name,Note\r\nBob,Bath\r\n\"Ann,Leeds\r\n" + rows, {},
         "A quoted field that starts on line 3 is never closed."},
        {"a stray quote in a record's second field, lines ended by LF",
         "Name,Note\nBob,Bath\nAnn,\"Leeds\n\nCy,Day\n" + QString(rows).replace("\r\n", "\n"), {},
         "A quoted field that starts on line 3 is never closed."},
        // Only the end of the text tells that a quote open at the bound is never closed, whatever
        // the rows after it look like; the reading goes on to there.
        {"a stray quote over rows of one field or of several", "Name,Town\r\nCy,Leeds\r\n\"Bob,Jones\r\n" + guests, {},
         "A quoted field that starts on line 3 is never closed."},
        {"a stray quote over rows of one column", "Name\r\nCy\r\n\"Bob\r\n" + oneColumn, {},
         "A quoted field that starts on line 3 is never closed."},
        {"a stray quote that another closes past the bound", strayRows, {},
         "Line 3 is too long: a record can hold at most 1,048,576 characters."},
        {"a field without quotes", "Name,Note\r\nAnn," + longLine + "\r\n" + rows, {},
         "Line 2 is too long: a record can hold at most 1,048,576 characters."},
        {"a header line of short fields", QStringLiteral("Name,").repeated(kMax / 5 + 1) + "\r\n" + rows, {},
         "Line 1 is too long: a record can hold at most 1,048,576 characters."},
        {"no line break at all", longLine + longLine, {}, "Line 1 is too long: a record can hold at most 1,048,576 characters."},
        {"characters outside the basic plane at the bound", "Name,Note\r\nAnn," + emoji + "\r\n" + rows, emoji, nullptr},
        {"one character past it", "Name,Note\r\nAnn," + emoji + "x\r\n" + rows, {},
         "Line 2 is too long: a record can hold at most 1,048,576 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qsizetype handed = 0;
        modCSV::Reader reader([&] {
            const QString piece = c.text.mid(handed, 64 * 1024);
            handed += piece.size();
            return piece;
        });
        QStringList record;
        try {
            while (reader.Next(record) && record.value(0) != "Ann") {
            }
            EXPECT_EQ(c.refusal, nullptr) << "read";
            EXPECT_TRUE(record.value(1) == c.kept);
        } catch (const QbError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.Description().toStdString();
            EXPECT_EQ(e.Description(), c.refusal);
            // What a refused text cost: about the bound, not the rest of the text, unless a quote
            // open at the bound never closes.
            if (e.Description().contains("never closed"))
                EXPECT_EQ(handed, c.text.size());
            else
                EXPECT_LT(QStringView(c.text).left(handed).toUcs4().size(), kMax + 128 * 1024);
        }
    }
    // A record of the bound's length that the text ends with, without its line break.
    const auto last = modCSV::Records("Name\r\n" + QString(kMax, QLatin1Char('x')));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].front().size(), kMax);
    EXPECT_THROW(modCSV::Records("Name\r\n" + longLine), QbError);
}

TEST(modCSV, AStrayQuoteInALongTextIsToldNeverClosedAtTheTextsEndWhichIsReadWithoutBeingHeld)
{
    // The heap in use, as the allocator counts it: in a sanitized build AddressSanitizer's own,
    // which the C library's count does not see.
    const auto heap = [] {
#if defined(__SANITIZE_ADDRESS__)
        return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
        const struct mallinfo2 info = mallinfo2();
        return static_cast<qint64>(info.uordblks + info.hblkhd);
#endif
    };
    // A few records' worth, where the text is more than 400 MB.
    constexpr qint64 kBound = 16 * modCSV::Reader::kMaxRecord;
    const QString rows = QStringLiteral("Guest\r\nGuest,Bath\r\nGuest,Bath,BA1 1AA\r\n").repeated(1500);
    // First pieces that each begin and end with a quote, so that two pieces meet in a doubled
    // quote, which leaves the stray quote open; then the rest of the guest list, holding no quote
    // at all, as most of a real one does.
    const QString quoted = "\"" + rows + "Guest \"";
    constexpr int kPieces = 2000;
    int handed = 0;
    qint64 held = 0;
    const qint64 before = heap();
    modCSV::Reader reader([&]() -> QString {
        held = std::max(held, heap() - before);
        // A reader that holds what it passes is handed no more once it holds past the bound, so
        // that it fails at once rather than after minutes.
        if (held >= kBound)
            return QString();
        ++handed;
        if (handed == 1)
            return "Name,Town\r\nCy,Leeds\r\n\"Bob,Jones\r\nGuest \"";
        if (handed <= kPieces + 1)
            return quoted;
        if (handed == kPieces + 2)
            return "\"" + rows;
        return handed <= 2 * kPieces + 1 ? rows : QString();
    });
    QStringList record;
    try {
        while (reader.Next(record)) {
        }
        ADD_FAILURE() << "read";
    } catch (const QbError& e) {
        EXPECT_EQ(e.Description(), "A quoted field that starts on line 3 is never closed.");
    }
    EXPECT_EQ(handed, 2 * kPieces + 2) << "pieces asked for";
    EXPECT_LT(held, kBound) << "bytes held, reading a text of " << 2 * 2 * rows.size() * kPieces << " bytes";
}
