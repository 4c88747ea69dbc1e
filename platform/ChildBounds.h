#pragma once
// The bounds a program started by ChildProcess works under, handed to it at its start and taken
// by the program itself as its very first step: limits set on it from outside would leave it
// unbounded for the moment between its start and their arrival, and a program that ended in that
// moment would leave it so for good. Built on the standard library and the system alone, for the
// small programs that take them.
#include <string>
#include <sys/types.h>

class ChildBounds {
public:
    struct Limits {
        // Processor time in seconds, the address space and the largest file it may write, in bytes.
        long long workSeconds = 0;
        long long space = 0;
        long long fileBytes = 0;
    };

    // The environment entry ("NAME=value") that hands the limits and the program that starts the
    // child (this one) over to it.
    static std::string Entry(const Limits& limits);
    // The name of that entry.
    static const char* Name();

    // In the child, before it does anything else: takes the limits it was handed (a lower limit it
    // inherited stays, soft and hard, and it leaves no core file), asks to end with the program
    // that started it, and tells whether it may go on. False when it was handed no limits, when
    // they could not be set, or when the program that started it is gone already: it then ends at
    // once, having done nothing, and why (when given) says which, for its error output.
    static bool Take(const char** why = nullptr);
};
