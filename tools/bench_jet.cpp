// Times what the user waits for when the planner's database is a Jet file from Windows, read in
// the program's own process (as it was before the reader became a program of its own) and through
// the reader program (as the program opens it now), side by side: on the public sample nwind.mdb
// (3 MB, Jet 3) and on a 20 MB file grown from it (its Orders pages repeated), or on the file
// given. The program reads each file once, at its start: the read in its own process is timed as
// the first in a fresh process, and again and again in one process, where libmdb's first use and
// the memory it takes are paid already. Not a test: it prints the times and checks nothing.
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

// One read of the file in this process, into a database in memory; its time in milliseconds.
double ReadHere(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QElapsedTimer timer;
    timer.start();
    clsJetReader::CopyInto(QFile::encodeName(path).toStdString(), db);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    sqlite3_close_v2(db);
    return ms;
}

void Bench(const QString& path)
{
    Timing fresh;
    Timing again;
    Timing reader;
    for (int run = 1; run <= kRuns; ++run) {
        QProcess first;
        first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReadHere), path});
        first.waitForFinished(-1);
        fresh.Add(first.readAllStandardOutput().trimmed().toDouble());

        again.Add(ReadHere(path));

        clsDB jet;
        jet.Database = path;
        jet.ReadOnly = true;
        QElapsedTimer timer;
        timer.start();
        jet.OpenConnection(true);
        reader.Add(timer);
    }
    std::printf("%s (%.1f MB), first and best of %d:\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<double>(QFileInfo(path).size()) / (1024 * 1024), kRuns);
    std::printf("  in the program's process, at its start  %8.1f ms %8.1f ms\n", fresh.first, fresh.best);
    std::printf("  in the program's process, again         %8.1f ms %8.1f ms\n", again.first, again.best);
    std::printf("  through the reader                       %8.1f ms %8.1f ms   (%.2fx the read at the start, %.2fx the read again)\n",
                reader.first, reader.best, reader.best / fresh.best, reader.best / again.best);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kReadHere) == 0) {
        std::printf("%.3f\n", ReadHere(QString::fromLocal8Bit(argv[2])));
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
