/*
 * libFuzzer entry for the load-and-save target. It always returns 0, because a broken rule aborts
 * inside runLoadSaveCase.
 */
#include "LoadSaveCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::runLoadSaveCase(data, size);
    return 0;
}
