// Work done in a program of its own: what it hands back arrives whole, whatever goes wrong in it
// ends only that program and is told apart, and only the work and the memory it uses stop it,
// never the time it waits on a busy machine.
#include "platform/ChildProcess.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

namespace {

ChildProcess::Result Child(const QStringList& arguments, const ChildProcess::Limits& limits = {})
{
    return ChildProcess::Run(QStringLiteral(QB_TEST_CHILD), arguments, limits);
}

using End = ChildProcess::End;

} // namespace

TEST(ChildProcess, HandsBackWhatTheProgramWroteAndTellsHowItEnded)
{
    const QByteArray large(3 * 1024 * 1024 + 17, 'x');
    const struct {
        const char* name;
        QStringList arguments;
        End end;
        QByteArray output;
    } cases[] = {
        {"bytes larger than a pipe holds", {"write", QString::number(large.size())}, End::Done, large},
        {"no bytes", {"write", "0"}, End::Done, QByteArray()},
        {"chatter on the error output goes nowhere", {"chatter"}, End::Done, "quiet"},
        {"a refusal hands back nothing", {"fail"}, End::Failed, QByteArray()},
        {"a crash", {"crash"}, End::Crashed, QByteArray()},
    };
    for (const auto& c : cases) {
        const ChildProcess::Result result = Child(c.arguments);
        EXPECT_EQ(result.end, c.end) << c.name;
        EXPECT_EQ(result.output.ReadAll(), c.output) << c.name;
    }
    EXPECT_EQ(ChildProcess::Run(QStringLiteral(QB_TEST_CHILD "-missing"), {}, {}).end, End::NotStarted);
    // A reader of a sanitized build that meets undefined behaviour is ended by the report: it
    // crashed, and refused nothing.
    EXPECT_EQ(ChildProcess::Run(QStringLiteral(QB_TEST_UNDEFINED), {}, {}).end, End::Crashed) << "a report of undefined behaviour";
}

TEST(ChildProcess, OnlyWorkAndMemoryStopAProgramAndTheClockOnlyOneThatNeitherWorksNorEnds)
{
    const auto limits = [](qint64 workMs, qint64 megabytes, qint64 idleMs) {
        ChildProcess::Limits limits;
        limits.workMilliseconds = workMs;
        limits.bytes = megabytes * 1024 * 1024;
        limits.idleMilliseconds = idleMs;
        return limits;
    };
    const qint64 minutes = 3 * 60 * 1000;
    const struct {
        const char* name;
        QStringList arguments;
        ChildProcess::Limits limits;
        End end;
    } cases[] = {
        // Longer than a whole read of a planner's file was once allowed to take (3 seconds), at no
        // work: on a busy machine a sound reader waits that long for its turn.
        {"waits without working", {"wait", "3500"}, limits(500, 64, minutes), End::Done},
        {"works without end", {"spin"}, limits(500, 64, minutes), End::TooMuchWork},
        {"takes more memory without end", {"grow"}, limits(60000, 64, minutes), End::TooMuchMemory},
        // Minutes, for the program; a second here.
        {"neither works nor ends", {"hang"}, limits(500, 64, 1000), End::Stalled},
    };
    for (const auto& c : cases) {
        const ChildProcess::Result result = Child(c.arguments, c.limits);
        EXPECT_EQ(result.end, c.end) << c.name;
        EXPECT_EQ(result.output.ReadAll(), c.end == End::Done ? QByteArray("awake") : QByteArray()) << c.name;
    }
}

// A program that holds more memory than its child may take tells how the child ended by the
// child's own memory: the system counts the program's as the child's until the child starts.
TEST(ChildProcess, AChildOfAProgramThatHoldsMoreMemoryThanTheChildMayIsToldByItsOwn)
{
    // In a process of its own, which holds the memory: this one stays as it was.
    InChildWithTimeLimit(60, [] {
        const qint64 held = 96LL * 1024 * 1024;
        std::unique_ptr<char[]> memory(new char[held]);
        std::memset(memory.get(), 'm', held);
        ChildProcess::Limits limits;
        limits.bytes = 64LL * 1024 * 1024;
        EXPECT_EQ(Child({"crash"}, limits).end, End::Crashed);
        EXPECT_EQ(Child({"fail"}, limits).end, End::Failed);
        EXPECT_EQ(Child({"grow"}, limits).end, End::TooMuchMemory);
        // Read after the children, so that the memory is held while they run.
        EXPECT_EQ(memory[held - 1], 'm');
    });
}

// A program takes the limits it is handed itself: a second of work more than the watch allows, the
// address-space backstop, an output no larger than its memory, no core file. A lower limit it
// inherited stays as it was, soft or hard.
TEST(ChildProcess, AProgramTakesTheLimitsItIsHandedAndKeepsLowerOnesItInherited)
{
    ChildProcess::Limits limits;
    limits.workMilliseconds = 2500;
    limits.bytes = 64LL * 1024 * 1024;
    const QByteArray handed = "4 " + QByteArray::number(8 * limits.bytes + (1LL << 30)) + ' ';
    const ChildProcess::Result result = Child({"limits"}, limits);
    ASSERT_EQ(result.end, End::Done);
    EXPECT_EQ(result.output.ReadAll(), handed + QByteArray::number(limits.bytes) + " 0");

    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &own), 0);
    const rlim_t lower = 1 << 20;
    const struct {
        const char* name;
        rlimit inherited;
    } cases[] = {
        {"a lower soft limit of output", {lower, own.rlim_max}},
        {"a lower hard limit of output", {lower, lower}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in a process of its own: this one keeps its limits.
        InChildWithTimeLimit(60, [&] {
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &c.inherited), 0);
            const ChildProcess::Result result = Child({"limits"}, limits);
            ASSERT_EQ(result.end, End::Done);
            EXPECT_EQ(result.output.ReadAll(), handed + QByteArray::number(qint64(lower)) + " 0");
        });
    }
}
