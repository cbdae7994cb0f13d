#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// A broken rule must stop the run where it happens, so the fuzzer keeps the input.
inline void require(bool holds, const char* rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", rule);
    std::abort();
}

}  // namespace fuzzing
