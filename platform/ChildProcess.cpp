#include "platform/ChildProcess.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often the program looks at the child's memory while it waits.
constexpr int kWatchStepMs = 20;
// Libraries reserve address space far beyond what they use (libmdb a quarter of a megabyte for
// every entry of a Jet file's catalogue): the space is bounded only as a backstop, at this many
// times the memory the work may use, and the memory the work really uses is watched.
constexpr qint64 kSpacePerByte = 8;
constexpr int kLargeBlock = 64 * 1024 * 1024;

// A number of pages of a process's /proc statm file in bytes: the size (field 0) or the memory
// resident (field 1); -1 when it cannot be told.
qint64 Pages(const char* statm, int field)
{
    const int fd = ::open(statm, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[128] = {};
    const ssize_t read = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (read <= 0)
        return -1;
    char* at = text;
    long long pages = 0;
    for (int i = 0; i <= field; ++i)
        pages = std::strtoll(at, &at, 10);
    return pages > 0 ? pages * ::sysconf(_SC_PAGESIZE) : -1;
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

[[noreturn]] void RunChild(int output, const std::function<QByteArray()>& work, const ChildProcess::Limits& limits)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
    }
    // A child that crashes leaves no core file behind, and its result is no larger than the
    // memory it may use.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit result{static_cast<rlim_t>(limits.bytes), static_cast<rlim_t>(limits.bytes)};
    ::setrlimit(RLIMIT_FSIZE, &result);
    const qint64 space = Pages("/proc/self/statm", 0);
    if (space > 0) {
        rlimit inherited{};
        ::getrlimit(RLIMIT_AS, &inherited);
        rlim_t most = static_cast<rlim_t>(space + kSpacePerByte * limits.bytes);
        if (inherited.rlim_max != RLIM_INFINITY && most > inherited.rlim_max)
            most = inherited.rlim_max;
        const rlimit memory{most, most};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    // The child's memory goes back to the system when it ends: large blocks come from the heap
    // rather than each from a mapping of its own, made and let go again.
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    int code = 1;
    try {
        const QByteArray bytes = work();
        code = WriteAll(output, bytes.constData(), bytes.size()) ? 0 : 1;
    } catch (...) {
        code = 1;
    }
    // Nothing of the program's own is run on the way out: no handlers, no buffers written twice.
    ::_exit(code);
}

// Waits for the child's end; false when it goes on past the deadline or takes more memory than
// allowed beyond what it shared with the program (resident) when it started.
bool AwaitEnd(pid_t child, const QDeadlineTimer& deadline, qint64 shared, qint64 bytes)
{
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    const QByteArray statm = "/proc/" + QByteArray::number(child) + "/statm";
    bool ended = false;
    while (!ended) {
        const int step = static_cast<int>(qBound<qint64>(0, deadline.remainingTime(), qint64(kWatchStepMs)));
        if (handle >= 0) {
            pollfd end{handle, POLLIN, 0};
            const int polled = ::poll(&end, 1, step);
            ended = polled > 0;
        } else {
            // A system without process handles is asked at the same steps.
            siginfo_t info{};
            ended = ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
            if (!ended)
                ::usleep(static_cast<useconds_t>(step) * 1000);
        }
        if (ended)
            break;
        const qint64 resident = Pages(statm.constData(), 1);
        if (deadline.hasExpired() || (shared > 0 && resident > shared + bytes))
            break;
    }
    if (handle >= 0)
        ::close(handle);
    return ended;
}

} // namespace

std::optional<QByteArray> ChildProcess::Run(const std::function<QByteArray()>& work, const Limits& limits)
{
    // The result goes into a file in memory that the program reads once the child has ended.
    const int output = ::memfd_create("quenbrook-child", MFD_CLOEXEC);
    if (output < 0)
        return std::nullopt;
    const qint64 shared = Pages("/proc/self/statm", 1);
    const QDeadlineTimer deadline(limits.milliseconds);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(output);
        return std::nullopt;
    }
    if (child == 0)
        RunChild(output, work, limits);

    const bool ended = AwaitEnd(child, deadline, shared, limits.bytes);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::optional<QByteArray> result;
    const off_t size = ::lseek(output, 0, SEEK_END);
    if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0 && size >= 0) {
        QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t read = ::pread(output, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                break;
            done += read;
        }
        if (done == bytes.size())
            result = std::move(bytes);
    }
    ::close(output);
    return result;
}
