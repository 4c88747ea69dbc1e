#pragma once
// Runs a piece of work in a child process (a copy of this one) under a limit of time and of
// memory, and hands back the bytes the work produced. Work on a file from outside through a
// library that can hang, crash or take all the memory on a damaged file then ends only the child,
// never the program. The child's output and error go nowhere, and it ends with the program.
#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>

class ChildProcess {
public:
    struct Limits {
        // How long the work may take, start to end.
        int milliseconds = 10000;
        // How much memory the work may use beyond what the child shares with the program when it
        // starts. Its address space, which libraries reserve far beyond what they use, is bounded
        // only at eight times that.
        qint64 bytes = 256LL * 1024 * 1024;
    };

    // The bytes the work returned; nothing when the work raised an error, crashed, ran out of
    // memory or out of time, or when no child could be started.
    static std::optional<QByteArray> Run(const std::function<QByteArray()>& work, const Limits& limits);
};
