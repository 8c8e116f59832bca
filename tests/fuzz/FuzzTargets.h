#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

// One reader of outside data, fed arbitrary bytes. It must return normally for every input;
// a crash, a sanitizer report or a broken promise (checked with Expect) is a finding.
struct Target {
    std::string_view name;
    void (*entry)(std::span<const std::uint8_t> bytes);
};

// Every target, for libFuzzer (one binary each) and for the corpus replay.
std::span<const Target> Targets();
// The target of that name, or null.
const Target* FindTarget(std::string_view name);

}  // namespace fuzz
