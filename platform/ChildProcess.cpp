#include "platform/ChildProcess.h"

#include "platform/ChildBounds.h"

#include <QElapsedTimer>
#include <QFile>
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

pid_t Spawn(const QString& program, const QStringList& arguments, int output, const ChildBounds::Limits& limits)
{
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The program's environment, with the child's limits in place of any it was handed itself.
    const std::string bounds = ChildBounds::Entry(limits);
    const size_t nameLength = std::strlen(ChildBounds::Name());
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, ChildBounds::Name(), nameLength) != 0 || (*entry)[nameLength] != '=')
            envp.push_back(*entry);
    envp.push_back(const_cast<char*>(bounds.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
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

// Waits up to a step for the child's end; true once it has ended (it is not yet reaped).
bool EndedWithin(pid_t child, int handle, int step)
{
    if (handle >= 0) {
        pollfd end{handle, POLLIN, 0};
        return ::poll(&end, 1, step) > 0;
    }
    // A system without process handles is asked at the same steps.
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child)
        return true;
    ::usleep(static_cast<useconds_t>(step) * 1000);
    return false;
}

qint64 SizeOf(int fd)
{
    struct stat file {};
    return ::fstat(fd, &file) == 0 ? static_cast<qint64>(file.st_size) : 0;
}

// Watches the child until it ends; why it was stopped, when it was.
std::optional<End> Watch(pid_t child, int output, const ChildProcess::Limits& limits)
{
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    QElapsedTimer clock;
    clock.start();
    qint64 work = -1;
    qint64 workedAt = 0;
    std::optional<End> stopped;
    while (!EndedWithin(child, handle, kWatchStepMs)) {
        // Memory is taken with work: a child past both is told by its memory.
        const Usage usage = UsageOf(child);
        if (usage.resident + SizeOf(output) > limits.bytes) {
            stopped = End::TooMuchMemory;
            break;
        }
        if (usage.workMs > limits.workMilliseconds) {
            stopped = End::TooMuchWork;
            break;
        }
        if (usage.workMs != work) {
            work = usage.workMs;
            workedAt = clock.elapsed();
        } else if (work >= 0 && clock.elapsed() - workedAt > limits.idleMilliseconds) {
            stopped = End::Stalled;
            break;
        }
    }
    if (handle >= 0)
        ::close(handle);
    return stopped;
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
    const pid_t child = Spawn(program, arguments, output, bounds);
    if (child < 0)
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
        ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // What the child did tells why it ended, whoever ended it.
    const qint64 work = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    const qint64 peak = static_cast<qint64>(usage.ru_maxrss) * 1024;
    const qint64 memory = (peak > inherited ? peak : 0) + SizeOf(output);
    if (stopped)
        result.end = *stopped;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        result.end = End::Done;
    else if (memory >= limits.bytes)
        result.end = End::TooMuchMemory;
    else if (work >= limits.workMilliseconds)
        result.end = End::TooMuchWork;
    else if (WIFSIGNALED(status))
        result.end = End::Crashed;
    else
        result.end = End::Failed;
    if (result.end == End::Done)
        result.output.mFile = file;
    return result;
}
