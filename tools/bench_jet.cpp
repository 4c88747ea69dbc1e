// Times what the user waits for when the planner's database is a Jet file from Windows: opening
// the public sample nwind.mdb (3 MB, Jet 3) through the database connection, which reads every
// table into memory, and reading its largest table. Not a test: it prints the times and checks
// nothing.
#include "core/clsDB.h"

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
    double firstOpen = 0;
    double bestOpen = 0;
    double firstRead = 0;
    double bestRead = 0;
    int rows = 0;
    for (int run = 1; run <= 5; ++run) {
        clsDB db;
        db.Database = path;
        db.ReadOnly = true;
        QElapsedTimer timer;
        timer.start();
        db.OpenConnection(true);
        const double open = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        rows = db.Execute(QStringLiteral("SELECT * FROM [Order Details]")).RecordCount();
        const double read = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        firstOpen = run == 1 ? open : firstOpen;
        bestOpen = run == 1 ? open : std::min(bestOpen, open);
        firstRead = run == 1 ? read : firstRead;
        bestRead = run == 1 ? read : std::min(bestRead, read);
    }
    std::printf("Opening %s (%lld bytes): first %.1f ms, best of 5 %.1f ms\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<long long>(QFileInfo(path).size()), firstOpen, bestOpen);
    std::printf("Reading its largest table (%d rows): first %.1f ms, best of 5 %.1f ms\n", rows, firstRead, bestRead);
    return 0;
}
