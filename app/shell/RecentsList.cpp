/*
 * Turns the recents text into entries and back, finds the file behind an entry, and builds the
 * shortened list that follows a new photo.
 */
#include "app/shell/RecentsList.h"

#include <algorithm>

namespace app {

std::vector<std::string> RecentsList::Parse(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string_view::npos)
            end = text.size();
        // Equal positions mean an empty entry, which is skipped: "a,,b," yields "a" and "b".
        if (end > begin)
            entries.emplace_back(text.substr(begin, end - begin));
        // Without a final comma this becomes the size plus one, which ends the loop as well.
        begin = end + 1;
    }
    return entries;
}

std::string RecentsList::Format(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries)
        text += entry + ",";
    return text;
}

std::string RecentsList::EntryFor(std::string_view fileName) {
    return "tiles/images/" + std::string(fileName);
}

std::filesystem::path RecentsList::Resolve(std::string_view entry,
                                           const std::filesystem::path& dataFolder) {
    const std::filesystem::path path(entry);
    return path.is_absolute() ? path : dataFolder / path;
}

bool RecentsList::Present(std::string_view entry, const std::filesystem::path& dataFolder) {
    // With an error code passed in, a file that can't be examined gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(Resolve(entry, dataFolder), error);
}

std::vector<std::string> RecentsList::WithNewest(std::string newest,
                                                 const std::vector<std::string>& older,
                                                 const std::filesystem::path& dataFolder) {
    // The newest entry goes in without a presence check. With n as newest and a, b, c as older,
    // where b's file is gone, the result is n, a, c.
    std::vector<std::string> entries{std::move(newest)};
    for (const std::string& entry : older) {
        if (entries.size() == kKept)
            break;
        if (std::find(entries.begin(), entries.end(), entry) == entries.end() &&
            Present(entry, dataFolder))
            entries.push_back(entry);
    }
    return entries;
}

}  // namespace app
