#include "platform/DescriptorDatabase.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kVfsName[] = "quenbrook-descriptor";
constexpr std::string_view kPrefix = "/proc/self/fd/";

// A database file reached through a descriptor of its own. SQLite's own files open only what the
// name names, never through a link such as /proc/self/fd/N. No lock is needed: one process writes
// the file, and the other opens it once that one has ended.
struct File {
    sqlite3_file base;
    int handle;
};

int Handle(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->handle;
}

int Close(sqlite3_file* file)
{
    ::close(Handle(file));
    return SQLITE_OK;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    auto* at = static_cast<char*>(buffer);
    while (amount > 0) {
        const ssize_t read = ::pread(Handle(file), at, static_cast<size_t>(amount), offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return SQLITE_IOERR_READ;
        if (read == 0) {
            // SQLite takes the missing tail as zeros, as it does from its own files.
            std::memset(at, 0, static_cast<size_t>(amount));
            return SQLITE_IOERR_SHORT_READ;
        }
        at += read;
        amount -= static_cast<int>(read);
        offset += read;
    }
    return SQLITE_OK;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    const auto* at = static_cast<const char*>(buffer);
    while (amount > 0) {
        const ssize_t written = ::pwrite(Handle(file), at, static_cast<size_t>(amount), offset);
        if (written < 0 && errno == EINTR)
            continue;
        // Nothing written with no error leaves errno as an earlier call left it.
        if (written == 0)
            return SQLITE_IOERR_WRITE;
        if (written < 0)
            return errno == EFBIG || errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        at += written;
        amount -= static_cast<int>(written);
        offset += written;
    }
    return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return ::ftruncate(Handle(file), size) == 0 ? SQLITE_OK : SQLITE_IOERR_TRUNCATE;
}

// The file lives in memory and goes with its last holder: there is nothing to make lasting.
int Sync(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    struct stat status {};
    if (::fstat(Handle(file), &status) != 0)
        return SQLITE_IOERR_FSTAT;
    *size = status.st_size;
    return SQLITE_OK;
}

int Lock(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int CheckReservedLock(sqlite3_file*, int* reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}

int FileControl(sqlite3_file*, int, void*)
{
    return SQLITE_NOTFOUND;
}

int SectorSize(sqlite3_file*)
{
    return 4096;
}

int DeviceCharacteristics(sqlite3_file*)
{
    return SQLITE_IOCAP_POWERSAFE_OVERWRITE;
}

const sqlite3_io_methods kMethods = {
    1, Close, Read, Write, Truncate, Sync, FileSize, Lock, Lock, CheckReservedLock, FileControl, SectorSize,
    DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

sqlite3_vfs* System()
{
    static sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    return system;
}

// The descriptor a name of the form /proc/self/fd/N stands for, or -1.
int DescriptorOf(const char* name)
{
    if (!name || std::strncmp(name, kPrefix.data(), kPrefix.size()) != 0)
        return -1;
    const char* digits = name + kPrefix.size();
    const char* end = digits + std::strlen(digits);
    int descriptor = -1;
    const auto parsed = std::from_chars(digits, end, descriptor);
    return parsed.ec == std::errc() && parsed.ptr == end ? descriptor : -1;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    const int descriptor = DescriptorOf(name);
    // Anything else SQLite opens beside the database (its temporary files) is the system's own.
    if (descriptor < 0)
        return System()->xOpen(System(), name, file, flags, outFlags);
    auto* own = reinterpret_cast<File*>(file);
    own->base.pMethods = nullptr;
    own->handle = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
    if (own->handle < 0)
        return SQLITE_CANTOPEN;
    own->base.pMethods = &kMethods;
    if (outFlags)
        *outFlags = flags;
    return SQLITE_OK;
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    if (DescriptorOf(name) < 0)
        return System()->xFullPathname(System(), name, size, out);
    const size_t length = std::strlen(name);
    if (length + 1 > static_cast<size_t>(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

// The system's files in every other way.
const char* Vfs()
{
    static const bool registered = [] {
        static sqlite3_vfs vfs = *System();
        vfs.szOsFile = std::max(vfs.szOsFile, static_cast<int>(sizeof(File)));
        vfs.zName = kVfsName;
        vfs.xOpen = Open;
        vfs.xFullPathname = FullPathname;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    return registered ? kVfsName : nullptr;
}

} // namespace

int DescriptorDatabase::Open(int fd, bool readOnly, sqlite3** db)
{
    const char* vfs = Vfs();
    if (!vfs) {
        *db = nullptr;
        return SQLITE_ERROR;
    }
    const std::string name = std::string(kPrefix) + std::to_string(fd);
    if (readOnly)
        return sqlite3_open_v2(("file:" + name + "?immutable=1").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs);
    const int opened = sqlite3_open_v2(name.c_str(), db, SQLITE_OPEN_READWRITE, vfs);
    if (opened != SQLITE_OK)
        return opened;
    // The journal SQLite keeps by default is a file named beside the database's, and nothing can
    // be made beside /proc/self/fd/N: the first write would fail.
    return sqlite3_exec(*db, "PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
}
