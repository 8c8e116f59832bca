#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One credited thing, in words a reader takes in at a glance: what it is, who made it and
// under which licence; any part may be empty.
struct CreditEntry {
    std::string what;
    std::string who;
    std::string licence;

    bool operator==(const CreditEntry&) const = default;
};

struct CreditGroup {
    std::string title;
    std::vector<CreditEntry> entries;

    bool operator==(const CreditGroup&) const = default;
};

// The credits file read for the about panel: a group per section that credits something
// (its title without the bracketed folder), an entry per row of its table (the file's name
// as words, the "Author" column, the last column up to a comma; "same" repeats the row
// above), or one
// entry from its "Author:" and "Licence:" points, each to the end of its first sentence or
// an opening bracket; a section with neither gives the first clause of its first paragraph.
std::vector<CreditGroup> ParseCredits(std::string_view markdown);

// The credits of "<installed data folder>/CREDITS.md"; one group saying so when missing.
std::vector<CreditGroup> BundledCredits(const std::filesystem::path& installedData);

}  // namespace app
