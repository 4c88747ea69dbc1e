/*
 * Checks how text files are written, read and decoded, and how targets are handed to the opener.
 * The decoding tests feed the same bytes in pieces of every size and expect the same text each
 * time, with Finish called last to release what was held back. The last test puts in openers of
 * its own, so that a failure at once and a failure later can both be set off by hand.
 */
#include "platform/FileHelper.h"

#include "platform/QbError.h"
#include "platform/TextDecoder.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(FileHelper, WrittenPiecesReadBackOneALineAndRewritingReplacesTheContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lang.csv");
    {
        FileHelper file;
        file.OpenFile(path, FileHelper::ForWriting);
        // The second argument decides the line end: 0 ends the line and 1 leaves it open, so sec
        // and the piece after it read back as one line.
        file.WriteText("first", 0);
        file.WriteText("sec", 1);
        file.WriteText("ond José", 0);
        file.WriteText("third", 0);
        file.CloseFile();
        EXPECT_EQ(file.FileName(), path);
    }
    {
        FileHelper file;
        file.OpenFile(path, FileHelper::ForReading);
        EXPECT_EQ(file.ReadAllLines(), QStringList({"first", "second José", "third"}));
    }
    // Opening for writing empties the file, so none of the three earlier lines is left.
    FileHelper again;
    again.OpenFile(path, FileHelper::ForWriting);
    again.WriteText("only", 0);
    again.CloseFile();
    FileHelper reader;
    reader.OpenFile(path, FileHelper::ForReading);
    EXPECT_EQ(reader.ReadAllLines(), QStringList({"only"}));
}

TEST(FileHelper, ReadsWindowsFilesWithoutGarbling)
{
    QTemporaryDir dir;
    // A final CR LF adds no empty line. Bytes that aren't valid UTF-8 are read as Windows-1252,
    // where 80 is the euro sign, and the choice is made line by line. The UTF-16 cases give their
    // length because a zero byte would otherwise end the array: 2 bytes of mark and 8 characters
    // of 2 bytes make 18.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"utf-8 with a byte-order mark", "\xEF\xBB\xBFM\xC3\xBCller\r\nZo\xC3\xAB", {"Müller", "Zoë"}},
        {"windows-1252", "M\xFCller \x80 5\r\n\x93quoted\x94\r\n", {"Müller € 5", "“quoted”"}},
        {"bare line feeds and a blank line", "a\n\nb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"utf-16 le with a byte-order mark", QByteArray("\xFF\xFEM\0\xFC\0l\0\r\0\n\0Z\0o\0\xEB\0", 18), {"Mül", "Zoë"}},
        {"utf-16 be with a byte-order mark", QByteArray("\xFE\xFF\0M\0\xFC\0l\0\n\x20\xAC", 12), {"Mül", "€"}},
        {"utf-8 but for one line", "Zo\xC3\xAB M\xC3\xBCller\r\nM\xFCller\r\n\xC3\xA9t\xC3\xA9", {"Zoë Müller", "Müller", "été"}},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("in.txt");
        WriteBytes(path, c.bytes);
        FileHelper file;
        file.OpenFile(path, FileHelper::ForReading);
        EXPECT_EQ(file.ReadAllLines(), c.lines) << c.name;
    }
}

TEST(FileHelper, AFileDecodedPieceByPieceGivesTheTextDecodedWhole)
{
    // Pieces cut through a byte-order mark, a character of several bytes, a surrogate pair and a
    // CR LF, and a line that is Windows-1252 among UTF-8 lines, at every size of piece.
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"utf-8 with a byte-order mark", "\xEF\xBB\xBFZo\xC3\xAB\r\n\xF0\x9F\x98\x80 ok", QString::fromUtf8("Zoë\r\n😀 ok")},
        {"utf-8 but for one line", "Zo\xC3\xAB\r\nM\xFCller\r\n\xC3\xA9t\xC3\xA9", QString::fromUtf8("Zoë\r\nMüller\r\nété")},
        {"utf-8 but for one line, lines ended by CR", "Zo\xC3\xAB\rM\xFCller\r\xC3\xA9t\xC3\xA9", QString::fromUtf8("Zoë\rMüller\rété")},
        {"utf-16 le", QByteArray("\xFF\xFEZ\0\xEB\0\r\0\n\0\x3D\xD8\x00\xDE", 14), QString::fromUtf8("Zë\r\n😀")},
        {"utf-16 be", QByteArray("\xFE\xFF\0Z\xD8\x3D\xDE\x00\0\n", 10), QString::fromUtf8("Z😀\n")},
        {"too short to tell", "\xEF\xBB", QString::fromUtf8("ï»")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileHelper::DecodeText(c.bytes), c.text) << c.name;
        // Size 1 cuts between all bytes and the last size gives one whole piece. Each size needs a
        // new decoder, since it carries held bytes over from piece to piece.
        for (qsizetype size = 1; size <= c.bytes.size(); ++size) {
            TextDecoder decoder;
            QString text;
            for (qsizetype at = 0; at < c.bytes.size(); at += size)
                text += decoder.Decode(QByteArrayView(c.bytes).sliced(at, qMin(size, c.bytes.size() - at)));
            // Finish settles what was still open: EF BB may be the start of a byte-order mark
            // until the input ends, and then comes out as two Windows-1252 characters.
            text += decoder.Finish();
            EXPECT_EQ(text, c.text) << c.name << ", pieces of " << size;
        }
    }
}

// A reader that needs only the first lines of a long file gets them from its first pieces,
// whatever its lines end in.
TEST(FileHelper, TheDecoderHandsOnEveryEndedLineAtOnce)
{
    for (const QString lineEnd : {"\r\n", "\n", "\r"}) {
        TextDecoder decoder;
        // A lone CR is handed on without waiting to see whether LF follows; Zo has no line end yet
        // and stays back until Finish.
        EXPECT_EQ(decoder.Decode(QByteArray("M\xC3\xBCller") + lineEnd.toLatin1() + "Zo"), QString::fromUtf8("Müller") + lineEnd);
        EXPECT_EQ(decoder.Finish(), "Zo");
    }
}

// A line longer than the decoder's bound is handed on in pieces, so a file of one endless line is
// never held whole: no piece cuts a character in two, and a line of Windows-1252 keeps its accents.
TEST(FileHelper, TheDecoderHandsOnALineLongerThanItsBoundInPiecesOfWholeCharacters)
{
    // Shorter than the first line of each case, so text has to come out before a line end is
    // reached.
    constexpr qsizetype kBound = 8;
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"utf-8", "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80 M\xC3\xBCller\r\nZo\xC3\xAB", QString::fromUtf8("Müller € 😀 Müller\r\nZoë")},
        {"windows-1252", "M\xFCller \x80 5, M\xFCller, M\xFCller", QString::fromUtf8("Müller € 5, Müller, Müller")},
    };
    for (const auto& c : cases) {
        for (qsizetype size = 1; size <= c.bytes.size(); ++size) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(size));
            TextDecoder decoder(kBound);
            QString text;
            qsizetype given = 0;
            for (qsizetype at = 0; at < c.bytes.size(); at += size) {
                const QByteArrayView piece = QByteArrayView(c.bytes).sliced(at, qMin(size, c.bytes.size() - at));
                given += piece.size();
                text += decoder.Decode(piece);
                // Measures the text handed on in input bytes: UTF-8 is encoded again, while in
                // Windows-1252 each byte became one character. What is missing from given is still
                // held by the decoder, at most 8 bytes after each call.
                const qsizetype handedOn = c.name == std::string("utf-8") ? text.toUtf8().size() : text.size();
                EXPECT_LE(given - handedOn, kBound) << "held back after " << given << " bytes";
            }
            text += decoder.Finish();
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST(FileHelper, OpeningAMissingFileRaisesAnError)
{
    FileHelper file;
    EXPECT_THROW(file.OpenFile("/nonexistent/folder/x.txt", FileHelper::ForReading), QbError);
}

TEST(FileHelper, ShellOpenHandsTheTargetToTheOpenerAndAnEmptyTargetOpensTheWrittenFile)
{
    QTemporaryDir dir;
    FileHelper file;
    file.OpenFile(dir.filePath("doc.rtf"), FileHelper::ForWriting);
    file.WriteText("{\\rtf1}", 1);
    // No CloseFile came before this: an empty target stands for the file the helper is writing.
    file.ShellOpen("");
    gFileHelper().ShellOpen("https://example.org/a b");
    EXPECT_EQ(OpenedTargets(), QStringList({dir.filePath("doc.rtf"), "https://example.org/a b"}));
}

// An opener that cannot start fails at once: no application shows the target; one that started may
// end in failure only later, with its reason. Either way the caller's words reach the user, or
// without them the error is reported.
TEST(FileHelper, AFailedOpenIsReportedNotSwallowed)
{
    using NotShown = FileHelper::NotShown;
    // Returning false means that nothing could be started. Without a callback ShellOpen then
    // raises QbError; with one it tells the callback and throws nothing.
    FileHelper::SetOpener([](const QString&, const FileHelper::Failed&) { return false; });
    EXPECT_THROW(gFileHelper().ShellOpen("/tmp"), QbError);
    QStringList told;
    const auto tell = [&told](const QString& target, NotShown why) {
        told.append(target + (why == NotShown::NoApplication ? " by none" : " failed"));
    };
    gFileHelper().ShellOpen("/tmp", 0, tell);
    EXPECT_EQ(told, QStringList({"/tmp by none"}));

    FileHelper::Failed endsInFailure;
    // Returning true means the application started, so ShellOpen ends without an error. Keeping
    // the callback lets the test report the failure after that call has returned.
    FileHelper::SetOpener([&endsInFailure](const QString&, const FileHelper::Failed& failed) {
        endsInFailure = failed;
        return true;
    });
    gFileHelper().ShellOpen("/srv", 0, tell);
    EXPECT_EQ(told, QStringList({"/tmp by none"}));
    endsInFailure(NotShown::ApplicationFailed);
    EXPECT_EQ(told, QStringList({"/tmp by none", "/srv failed"}));
    // The kept callback is now the one for this target. The caller gave no words of its own and
    // the call is over, so a late failure shows a message instead of raising.
    gFileHelper().ShellOpen("https://example.org/");
    EXPECT_TRUE(Ui().shown.empty());
    endsInFailure(NotShown::NoApplication);
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_EQ(Ui().shown[0].prompt, "Unable to open https://example.org/.");
}
