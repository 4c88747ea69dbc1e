#include "platform/ChildBounds.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr char kName[] = "QUENBROOK_CHILD_BOUNDS";

// Lowers one limit, soft and hard; a lower one inherited stays. No limit is the largest.
bool Bound(__rlimit_resource resource, long long value)
{
    rlimit current{};
    if (value < 0 || ::getrlimit(resource, &current) != 0)
        return false;
    const rlim_t most = static_cast<rlim_t>(value);
    const rlimit bound{std::min(most, current.rlim_cur), std::min(most, current.rlim_max)};
    return ::setrlimit(resource, &bound) == 0;
}

} // namespace

const char* ChildBounds::Name()
{
    return kName;
}

std::string ChildBounds::Entry(const Limits& limits)
{
    char value[160];
    std::snprintf(value, sizeof value, "%s=%lld %lld %lld %lld", kName, static_cast<long long>(::getpid()), limits.workSeconds,
                  limits.space, limits.fileBytes);
    return value;
}

bool ChildBounds::Take(const char** why)
{
    const auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    const char* value = std::getenv(kName);
    long long parent = 0;
    Limits limits;
    if (!value)
        return refuse("it was started without the limits that the program it works for hands it in QUENBROOK_CHILD_BOUNDS; "
                      "that program starts it, it does not run on its own");
    if (std::sscanf(value, "%lld %lld %lld %lld", &parent, &limits.workSeconds, &limits.space, &limits.fileBytes) != 4)
        return refuse("its limits in QUENBROOK_CHILD_BOUNDS cannot be read");
    if (!Bound(RLIMIT_CORE, 0) || !Bound(RLIMIT_CPU, limits.workSeconds) || !Bound(RLIMIT_AS, limits.space)
        || !Bound(RLIMIT_FSIZE, limits.fileBytes))
        return refuse("its limits could not be set");
    // Asked for after the program ended, the signal never comes: the program that started it is
    // its parent until it ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (static_cast<long long>(::getppid()) != parent)
        return refuse("the program that started it has ended");
    return true;
}
