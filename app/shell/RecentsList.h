#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The recents list as the "SavedImages" preference holds it: entries newest first, each
// followed by one comma. An entry is a photo file's path relative to the persistent data
// folder ("tiles/images/<ticks>.jpg"), which never holds a comma whatever the folder's own
// name is; absolute paths, as earlier versions wrote them, are still read.
class RecentsList {
  public:
    // The landing screen offers this many, and the store keeps no more.
    static constexpr std::size_t kKept = 3;

    // The non-empty entries, in list order.
    static std::vector<std::string> Parse(std::string_view text);
    static std::string Format(const std::vector<std::string>& entries);

    // The entry for a photo file of the photo folder.
    static std::string EntryFor(std::string_view fileName);
    // The file an entry names.
    static std::filesystem::path Resolve(std::string_view entry,
                                         const std::filesystem::path& dataFolder);
    // True when the entry names a regular file, so it may still be shown.
    static bool Present(std::string_view entry, const std::filesystem::path& dataFolder);

    // newest first, then the entries of older that are still present, without repeats, at
    // most kKept in all.
    static std::vector<std::string> WithNewest(std::string newest,
                                               const std::vector<std::string>& older,
                                               const std::filesystem::path& dataFolder);
};

}  // namespace app
