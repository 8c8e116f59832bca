// One libFuzzer binary per target; the build names it in PHOTOPLAY_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target* target = [] {
        const fuzz::Target* found = fuzz::FindTarget(PHOTOPLAY_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "fuzz: no target named %s\n", PHOTOPLAY_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    target->entry({data, size});
    return 0;
}
