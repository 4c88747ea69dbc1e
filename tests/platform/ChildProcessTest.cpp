// Work done in a child process: what it hands back arrives whole, and whatever goes wrong in it
// ends only the child.
#include "platform/ChildProcess.h"

#include <QDeadlineTimer>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

TEST(ChildProcess, HandsBackTheWorksBytesAndNothingWhenTheWorkGoesWrong)
{
    ChildProcess::Limits limits;
    limits.milliseconds = 2000;
    limits.bytes = 64LL * 1024 * 1024;
    const QByteArray large(3 * 1024 * 1024 + 17, 'x');
    const struct {
        const char* name;
        std::function<QByteArray()> work;
        std::optional<QByteArray> result;
    } cases[] = {
        {"bytes larger than a pipe holds", [&] { return large; }, large},
        {"no bytes", [] { return QByteArray(); }, QByteArray()},
        {"chatter on the standard outputs goes nowhere",
         [] {
             std::fputs("chatter\n", stderr);
             std::fputs("chatter\n", stdout);
             return QByteArray("quiet");
         },
         QByteArray("quiet")},
        {"an error", []() -> QByteArray { throw std::runtime_error("damaged"); }, std::nullopt},
        {"a crash", []() -> QByteArray { std::raise(SIGSEGV); return "after"; }, std::nullopt},
        {"more memory than allowed",
         [] {
             std::vector<char> memory(static_cast<size_t>(512) * 1024 * 1024, 'm');
             return QByteArray(1, memory.back());
         },
         std::nullopt},
        {"more time than allowed",
         [] {
             const QDeadlineTimer late(20000);
             while (!late.hasExpired()) {
             }
             return QByteArray("late");
         },
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChildProcess::Run(c.work, limits), c.result) << c.name;
}
