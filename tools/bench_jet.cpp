// Times what the user waits for when the planner's database is a Jet file from Windows: opening
// the public sample nwind.mdb (3 MB, Jet 3) through the database connection, which reads every
// table into memory, and reading its largest table. Not a test: it prints the times and checks
// nothing.
#include "core/clsDB.h"
#include "tools/ToolSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QB_JET_SAMPLE);
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "usage: bench_jet [FILE.mdb]  (no file at %s)\n", qPrintable(path));
        return 2;
    }
    Timing open;
    Timing read;
    int rows = 0;
    for (int run = 1; run <= 5; ++run) {
        clsDB db;
        db.Database = path;
        db.ReadOnly = true;
        QElapsedTimer timer;
        timer.start();
        db.OpenConnection(true);
        open.Add(timer);
        timer.restart();
        rows = db.Execute(QStringLiteral("SELECT * FROM [Order Details]")).RecordCount();
        read.Add(timer);
    }
    std::printf("Opening %s (%lld bytes): first %.1f ms, best of 5 %.1f ms\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<long long>(QFileInfo(path).size()), open.first, open.best);
    std::printf("Reading its largest table (%d rows): first %.1f ms, best of 5 %.1f ms\n", rows, read.first, read.best);
    return 0;
}
