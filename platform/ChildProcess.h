#pragma once
// Runs a program in a process of its own, started afresh, under a limit of the work it may do
// (processor time) and of the memory it may take, and hands back what it wrote on its standard
// output. A program that reads a file from outside through a library that can spin, crash or take
// all the memory on a damaged file then ends only itself, never the program, and why it ended is
// told apart. A machine busy with other work slows such a program down but never stops it: the
// clock bounds only a program that neither works nor ends. It reads nothing and its error output
// goes nowhere. It is handed its limits of work, memory and output to take itself as its first
// step (ChildBounds), so that the system ends it at them even when the program is gone, and it
// ends with the program.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <sys/types.h>

class ChildProcess {
public:
    struct Limits {
        // Processor time, all its threads together.
        qint64 workMilliseconds = 10000;
        // Memory it holds (resident) together with what it has written. Its address space, which
        // libraries reserve far beyond what they use, is bounded only as a backstop, at eight
        // times that and a gigabyte more.
        qint64 bytes = 256LL * 1024 * 1024;
        // How long it may go on without doing any work at all.
        qint64 idleMilliseconds = 3 * 60 * 1000;
    };

    enum class End {
        // Ended with 0: its output is whole.
        Done,
        // Ended with another code: it did its work and refused.
        Failed,
        // Stopped, or ended by the system, for using more processor time than allowed.
        TooMuchWork,
        // Stopped for taking more memory than allowed, or ended after taking that much.
        TooMuchMemory,
        // Ended by a signal it did not get from here (a crash, or the system's memory killer).
        Crashed,
        // Stopped after it neither worked nor ended for the idle time.
        Stalled,
        // The program could not be started.
        NotStarted,
    };

    // What the program wrote on its standard output: a file in memory that has no name in the
    // file system, so that nothing of it outlives this program however it ends. It goes with the
    // last copy of this; whatever opened it by then keeps reading it.
    class Output {
    public:
        qint64 Size() const;
        QByteArray ReadAll() const;
        // The file, open while this lives (DescriptorDatabase opens a database in it); -1 when
        // there is no output.
        int Handle() const;

    private:
        friend class ChildProcess;
        struct File;
        std::shared_ptr<const File> mFile;
    };

    struct Result {
        End end = End::NotStarted;
        // Its standard output, when it is Done.
        Output output;
    };

    // The program's standard output is a file (so it may seek and write anywhere in it, as a
    // database does, and open it again as /proc/self/fd/1); its memory is what it holds and what
    // it has written there.
    static Result Run(const QString& program, const QStringList& arguments, const Limits& limits);

    // What the system tells of a child once it has ended: its wait status, and what it did, which
    // tells why it ended whoever ended it.
    struct Ending {
        int status = 0;
        // Processor time, all its threads together, and the most memory it held at once.
        qint64 workMilliseconds = 0;
        qint64 peakBytes = 0;
        // The processor time the system held against its bound of it (RLIMIT_CPU): counted by the
        // clock's ticks, each to the process that runs at it, it runs ahead of the work on a busy
        // machine, and the child reached its bound where this did. The work, where the system
        // does not tell it.
        qint64 chargedMilliseconds = 0;
    };

    // A program started as Run starts one, for a caller that bounds it and tells how it ended
    // itself: in the environment given ("NAME=value" each), reading nothing, with its output
    // into a file and its error output into another, or nowhere (-1). A child that still runs
    // when this goes is killed, and every child is reaped.
    class Started {
    public:
        Started(const QString& program, const QStringList& arguments, const QList<QByteArray>& environment, int output,
                int errors = -1);
        ~Started();
        Started(const Started&) = delete;
        Started& operator=(const Started&) = delete;

        // -1 when it could not be started.
        pid_t Pid() const { return mPid; }
        // Waits up to the given time for its end; true once it has ended (it is not yet reaped).
        bool EndsWithin(int milliseconds);
        void Kill();
        // Waits for its end and reaps it; again, what it told the first time.
        Ending Reap();

    private:
        pid_t mPid = -1;
        // Its process handle, which tells its end without reaping it; -1 on a system without one.
        int mHandle = -1;
        std::optional<Ending> mEnding;
    };
};
