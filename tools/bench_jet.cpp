// Times what the user waits for when the planner's database is a Jet file from Windows, read in
// the program's own process (as it was before the reader became a program of its own) and through
// the reader program (as the program opens it now), side by side: on the public sample nwind.mdb
// (3 MB, Jet 3) and on a 20 MB file grown from it (its Orders pages repeated), or on the file
// given. The program reads each file once, at its start: the read in its own process is timed as
// the first in a fresh process, and again and again in one process, where libmdb's first use and
// the memory it takes are paid already. Then every row of every table is stepped through, in the
// copy made here and in the reader's. Not a test: it prints the times and checks nothing.
#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "jetreader/clsJetReader.h"
#include "tools/JetGrower.h"
#include "tools/ToolSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kRuns = 5;
const char kReadHere[] = "--read-here";

// Steps through every row of every table, as the names list does through one; its time.
double ScanAll(sqlite3* db)
{
    QElapsedTimer timer;
    timer.start();
    QList<QByteArray> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.append(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const QByteArray& table : tables) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM \"" + table + "\"", -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows); ++column)
                sqlite3_column_text(rows, column);
        }
        sqlite3_finalize(rows);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Times {
    double read = 0;
    double scan = 0;
};

// One read of the file in this process, into a database in memory, and a scan of it.
Times ReadHere(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QElapsedTimer timer;
    timer.start();
    clsJetReader::CopyInto(QFile::encodeName(path).toStdString(), db);
    Times times;
    times.read = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    times.scan = ScanAll(db);
    sqlite3_close_v2(db);
    return times;
}

void Bench(const QString& path)
{
    Timing fresh;
    Timing again;
    Timing reader;
    Timing scanHere;
    Timing scanReader;
    for (int run = 1; run <= kRuns; ++run) {
        QProcess first;
        first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReadHere), path});
        first.waitForFinished(-1);
        fresh.Add(first.readAllStandardOutput().trimmed().toDouble());

        const Times here = ReadHere(path);
        again.Add(here.read);
        scanHere.Add(here.scan);

        clsDB jet;
        jet.Database = path;
        jet.ReadOnly = true;
        QElapsedTimer timer;
        timer.start();
        jet.OpenConnection(true);
        reader.Add(timer);
        scanReader.Add(ScanAll(jet.Connection()));
    }
    std::printf("%s (%.1f MB), first and best of %d:\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<double>(QFileInfo(path).size()) / (1024 * 1024), kRuns);
    std::printf("  read in the program's process, at its start  %8.1f ms %8.1f ms\n", fresh.first, fresh.best);
    std::printf("  read in the program's process, again         %8.1f ms %8.1f ms\n", again.first, again.best);
    std::printf("  read through the reader                      %8.1f ms %8.1f ms   (%.2fx the read at the start, %.2fx the read again)\n",
                reader.first, reader.best, reader.best / fresh.best, reader.best / again.best);
    std::printf("  every row of every table, read here          %8.1f ms %8.1f ms\n", scanHere.first, scanHere.best);
    std::printf("  every row of every table, read by the reader %8.1f ms %8.1f ms   (%.2fx)\n", scanReader.first,
                scanReader.best, scanReader.best / scanHere.best);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kReadHere) == 0) {
        std::printf("%.3f\n", ReadHere(QString::fromLocal8Bit(argv[2])).read);
        return 0;
    }
    clsJetFile::SetReader({QStringLiteral(QB_JET_READER), {}});
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "usage: bench_jet [FILE.mdb]  (no file at %s)\n", qPrintable(path));
            return 2;
        }
        Bench(path);
        return 0;
    }
    Bench(QStringLiteral(QB_JET_SAMPLE));
    QTemporaryDir folder;
    const QString grown = folder.filePath(QStringLiteral("nwind-20MB.mdb"));
    const qint64 rows = JetGrower::GrowTable(QStringLiteral(QB_JET_SAMPLE), QStringLiteral("Orders"), 20LL * 1024 * 1024, grown);
    if (rows < 0) {
        std::fprintf(stderr, "could not grow %s\n", QB_JET_SAMPLE);
        return 1;
    }
    std::printf("(its Orders repeated to %lld rows)\n", static_cast<long long>(rows));
    Bench(grown);
    return 0;
}
