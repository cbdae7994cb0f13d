/*
 * libFuzzer entry for the editor target. It always returns 0, because a broken rule aborts inside
 * runEditorCase.
 */
#include "EditorCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::runEditorCase(data, size);
    return 0;
}
