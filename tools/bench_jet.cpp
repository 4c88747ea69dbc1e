// Times what the user waits for when the planner's database is a Jet file from Windows, read in
// this process (as the program did before the reader became a program of its own) and through the
// reader program (as the program opens it), side by side: on the public sample nwind.mdb (3 MB,
// Jet 3) and on a 20 MB file grown from it (its Orders pages repeated), or on the file given. Not
// a test: it prints the times and checks nothing.
#include "core/clsDB.h"
#include "core/clsJetFile.h"
#include "jetreader/clsJetReader.h"
#include "tools/JetGrower.h"
#include "tools/ToolSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kRuns = 5;

void Bench(const QString& path)
{
    Timing here;
    Timing reader;
    int tables = 0;
    for (int run = 1; run <= kRuns; ++run) {
        QElapsedTimer timer;
        sqlite3* db = nullptr;
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        timer.start();
        clsJetReader::CopyInto(QFile::encodeName(path).toStdString(), db);
        here.Add(timer);
        sqlite3_close_v2(db);

        clsDB jet;
        jet.Database = path;
        jet.ReadOnly = true;
        timer.restart();
        jet.OpenConnection(true);
        reader.Add(timer);
        tables = jet.Execute(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).Text(0).toInt();
    }
    std::printf("%s (%.1f MB, %d tables), first and best of %d:\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<double>(QFileInfo(path).size()) / (1024 * 1024), tables, kRuns);
    std::printf("  in this process      %8.1f ms %8.1f ms\n", here.first, here.best);
    std::printf("  through the reader   %8.1f ms %8.1f ms   (%.2fx)\n", reader.first, reader.best, reader.best / here.best);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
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
    std::printf("(Orders repeated to %lld rows)\n", static_cast<long long>(rows));
    Bench(grown);
    return 0;
}
