#include "platform/ChildProcess.h"

#include "platform/ChildBounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// How often the program looks at the child's work and memory while it waits.
constexpr int kWatchStepMs = 20;
// Libraries reserve address space far beyond what they use: the space is bounded only as a
// backstop, for memory taken faster than the watch looks, and the memory really held is watched.
constexpr qint64 kSpacePerByte = 8;
constexpr qint64 kSpareSpace = 1LL << 30;

using End = ChildProcess::End;

struct Usage {
    // Processor time of all its threads, in milliseconds, and the memory it holds; -1 when it
    // cannot be told.
    qint64 workMs = -1;
    qint64 resident = -1;
};

// Read from the process's /proc stat line: after the program's name (in parentheses, and free to
// hold blanks and parentheses itself) come the state, 10 other fields, user and system time in
// clock ticks, 8 other fields and the pages resident.
Usage UsageOf(pid_t pid)
{
    Usage usage;
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/stat";
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return usage;
    char text[1024] = {};
    const ssize_t read = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (read <= 0)
        return usage;
    const QByteArray line(text, read);
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 22)
        return usage;
    static const qint64 ticks = ::sysconf(_SC_CLK_TCK);
    static const qint64 page = ::sysconf(_SC_PAGESIZE);
    usage.workMs = (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ticks;
    usage.resident = fields[21].toLongLong() * page;
    return usage;
}

qint64 Milliseconds(const timeval& time)
{
    return static_cast<qint64>(time.tv_sec) * 1000 + time.tv_usec / 1000;
}

// The program's environment, with the child's limits in place of any it was handed itself.
QList<QByteArray> BoundedEnvironment(const ChildBounds::Limits& limits)
{
    const size_t nameLength = std::strlen(ChildBounds::Name());
    QList<QByteArray> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, ChildBounds::Name(), nameLength) != 0 || (*entry)[nameLength] != '=')
            environment.append(*entry);
    environment.append(QByteArray::fromStdString(ChildBounds::Entry(limits)));
    return environment;
}

// The processor time the system holds against a process's bound of it, read from the clock the
// bound reads: the process's clock of processor time by ticks, which Linux names by the process's
// number and 0 (clock_getcpuclockid gives the one that counts exact time). -1 when it cannot be read.
qint64 ChargedMilliseconds(pid_t pid)
{
    const auto ticks = static_cast<clockid_t>(~static_cast<unsigned>(pid) << 3);
    timespec time{};
    return ::clock_gettime(ticks, &time) == 0 ? static_cast<qint64>(time.tv_sec) * 1000 + time.tv_nsec / 1000000 : -1;
}

pid_t Spawn(const QString& program, const QStringList& arguments, QList<QByteArray> environment, int output, int errors)
{
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (errors >= 0)
        ::posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    else
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Whatever the program blocks or ignores, the child meets its limits as the system means.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGXCPU, SIGXFSZ})
        sigaddset(&defaults, signal);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? child : -1;
}

qint64 SizeOf(int fd)
{
    struct stat file {};
    return ::fstat(fd, &file) == 0 ? static_cast<qint64>(file.st_size) : 0;
}

// Watches the child until it ends; why it was stopped, when it was.
std::optional<End> Watch(ChildProcess::Started& child, int output, const ChildProcess::Limits& limits)
{
    QElapsedTimer clock;
    clock.start();
    qint64 work = -1;
    qint64 workedAt = 0;
    while (!child.EndsWithin(kWatchStepMs)) {
        // Memory is taken with work: a child past both is told by its memory.
        const Usage usage = UsageOf(child.Pid());
        if (usage.resident + SizeOf(output) > limits.bytes)
            return End::TooMuchMemory;
        if (usage.workMs > limits.workMilliseconds)
            return End::TooMuchWork;
        if (usage.workMs != work) {
            work = usage.workMs;
            workedAt = clock.elapsed();
        } else if (work >= 0 && clock.elapsed() - workedAt > limits.idleMilliseconds) {
            return End::Stalled;
        }
    }
    return std::nullopt;
}

} // namespace

struct ChildProcess::Output::File {
    int handle = -1;
    ~File() { ::close(handle); }
};

qint64 ChildProcess::Output::Size() const
{
    return mFile ? SizeOf(mFile->handle) : 0;
}

QByteArray ChildProcess::Output::ReadAll() const
{
    QByteArray bytes(static_cast<qsizetype>(Size()), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::pread(mFile->handle, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        done += read;
    }
    bytes.truncate(done);
    return bytes;
}

int ChildProcess::Output::Handle() const
{
    return mFile ? mFile->handle : -1;
}

ChildProcess::Started::Started(const QString& program, const QStringList& arguments, const QList<QByteArray>& environment,
                               int output, int errors)
    : mPid(Spawn(program, arguments, environment, output, errors))
{
    if (mPid >= 0)
        mHandle = static_cast<int>(::syscall(SYS_pidfd_open, mPid, 0));
}

ChildProcess::Started::~Started()
{
    if (mPid >= 0 && !mEnding) {
        Kill();
        Reap();
    }
}

bool ChildProcess::Started::EndsWithin(int milliseconds)
{
    if (mEnding)
        return true;
    if (mHandle >= 0) {
        pollfd end{mHandle, POLLIN, 0};
        return ::poll(&end, 1, milliseconds) > 0;
    }
    // A system without process handles is asked at steps.
    const int step = std::min(milliseconds, kWatchStepMs);
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(mPid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == mPid)
        return true;
    ::usleep(static_cast<useconds_t>(step) * 1000);
    return false;
}

void ChildProcess::Started::Kill()
{
    // Until it is reaped, its number is not given to another process.
    if (mPid >= 0 && !mEnding)
        ::kill(mPid, SIGKILL);
}

ChildProcess::Ending ChildProcess::Started::Reap()
{
    if (mEnding || mPid < 0)
        return mEnding.value_or(Ending{});
    Ending ending;
    // The system keeps its count against the bound until the child is reaped.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(mPid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    ending.chargedMilliseconds = ChargedMilliseconds(mPid);
    rusage usage{};
    while (::wait4(mPid, &ending.status, 0, &usage) < 0 && errno == EINTR) {
    }
    ending.workMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    ending.peakBytes = static_cast<qint64>(usage.ru_maxrss) * 1024;
    if (ending.chargedMilliseconds < 0)
        ending.chargedMilliseconds = ending.workMilliseconds;
    if (mHandle >= 0)
        ::close(mHandle);
    mHandle = -1;
    mEnding = ending;
    return ending;
}

ChildProcess::Result ChildProcess::Run(const QString& program, const QStringList& arguments, const Limits& limits)
{
    Result result;
    // The program never waits for this one to read what it writes, and this one never waits on a
    // pipe: the output is read, or opened again, once the program has ended. It has no name, so
    // that it goes with the last of the two that hold it, however they end.
    auto file = std::make_shared<Output::File>();
    file->handle = ::memfd_create("quenbrook-child", MFD_CLOEXEC);
    if (file->handle < 0)
        return result;
    const int output = file->handle;
    // The system ends a child that runs past the watch (a second more of work, the address-space
    // backstop, an output as large as all the memory it may take).
    ChildBounds::Limits bounds;
    bounds.workSeconds = (limits.workMilliseconds + 999) / 1000 + 1;
    bounds.space = kSpacePerByte * limits.bytes + kSpareSpace;
    bounds.fileBytes = limits.bytes;
    Started child(program, arguments, BoundedEnvironment(bounds), output);
    if (child.Pid() < 0)
        return result;
    // The child shares this program's memory until it starts its own program, and the system
    // takes this program's highest mark of memory for the child's then: the child's own mark
    // tells what it took only where it passes that one. The spawn returns once the child has
    // started its program, so the mark is taken after it.
    rusage own{};
    ::getrusage(RUSAGE_SELF, &own);
    const qint64 inherited = static_cast<qint64>(own.ru_maxrss) * 1024;

    const std::optional<End> stopped = Watch(child, output, limits);
    if (stopped)
        child.Kill();
    const Ending ending = child.Reap();
    const int status = ending.status;
    // What the child did tells why it ended, whoever ended it.
    const qint64 memory = (ending.peakBytes > inherited ? ending.peakBytes : 0) + SizeOf(output);
    if (stopped)
        result.end = *stopped;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        result.end = End::Done;
    else if (memory >= limits.bytes)
        result.end = End::TooMuchMemory;
    else if (ending.workMilliseconds >= limits.workMilliseconds)
        result.end = End::TooMuchWork;
    else if (WIFSIGNALED(status))
        result.end = End::Crashed;
    else
        result.end = End::Failed;
    if (result.end == End::Done)
        result.output.mFile = file;
    return result;
}
