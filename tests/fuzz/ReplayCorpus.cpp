// Feeds every file of a target's corpus folders through the target once, on the normal build,
// so that an input a fuzzer once found keeps passing.
// usage: fuzz_replay TARGET FOLDER...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/storage/Files.h"
#include "tests/fuzz/FuzzTargets.h"

int main(int argc, char** argv) {
    // At least one folder is required. Exit code 2 marks a wrong call, 1 a problem with the
    // corpus.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET FOLDER...\n", argv[0]);
        return 2;
    }
    const fuzz::Target* target = fuzz::FindTarget(argv[1]);
    if (!target) {
        std::fprintf(stderr, "fuzz_replay: no target named %s\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code error;
        // A folder that cannot be opened sets error and gives an empty range, so the check after
        // the loop reports it. Subfolders are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], error)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        if (error) {
            std::fprintf(stderr, "fuzz_replay: cannot list %s: %s\n", argv[i],
                         error.message().c_str());
            return 1;
        }
    }
    // An empty corpus counts as a failure, so a replay that tested nothing cannot pass.
    if (files.empty()) {
        std::fprintf(stderr, "fuzz_replay: no corpus files for %s\n", argv[1]);
        return 1;
    }
    // Directory order is unspecified; sorting makes the replay order repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto bytes = engine::Files::ReadBytes(file);
        if (!bytes) {
            std::fprintf(stderr, "fuzz_replay: %s\n", bytes.ErrorMessage().c_str());
            return 1;
        }
        // Printed before the run because a broken promise aborts the process: the last name shown
        // is then the input responsible.
        std::fprintf(stderr, "fuzz_replay: %s\n", file.filename().c_str());
        target->entry(*bytes);
    }
    std::printf("fuzz_replay: %s: %zu inputs replayed\n", argv[1], files.size());
    return 0;
}
