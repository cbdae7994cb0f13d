#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// A broken rule must stop the run where it happens, so the fuzzer keeps the input.
[[noreturn]] inline void failCheck(const char* action, const char* rule)
{
    std::fprintf(stderr, "fuzz check failed%s%s: %s\n", action ? " after a " : "", action ? action : "", rule);
    std::abort();
}

inline void require(bool holds, const char* rule)
{
    if (!holds)
        failCheck(nullptr, rule);
}

// The same for a rule checked after a named user action.
inline void require(bool holds, const char* action, const char* rule)
{
    if (!holds)
        failCheck(action, rule);
}

}  // namespace fuzzing
