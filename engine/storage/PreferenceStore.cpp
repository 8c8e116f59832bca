/*
 * Keeps preferences in a map that is filled from a JSON file once, when the store is opened, and
 * written back whole by Save. The setters meet in Set, which marks the store dirty only on a real
 * change, and Save relies on that flag to skip needless writes. Loading leaves the flag clear, so
 * entries dropped while parsing stay in the file until a later change is saved.
 */
#include "engine/storage/PreferenceStore.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using PreferenceValue = std::variant<std::string, std::int32_t>;
using ValueMap = std::map<std::string, PreferenceValue, std::less<>>;

// Meant for values ReadValue has refused: a number that is not a fraction can then only be an
// integer outside the 32-bit range.
const char* KindOfJson(const nlohmann::json& value) {
    if (value.is_number_float()) {
        return "a fraction";
    }
    if (value.is_number()) {
        return "an integer beyond 32 bits";
    }
    return value.type_name();
}

// A string or an integer that fits 32 bits, or nothing.
std::optional<PreferenceValue> ReadValue(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // Must come before the signed case, since is_number_integer is also true for unsigned values
    // and reading a huge one as int64 would change it. 3000000000 is read here, exceeds 2147483647
    // and gives nothing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<std::int32_t>(number)
                   ? std::optional<PreferenceValue>(static_cast<std::int32_t>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return std::in_range<std::int32_t>(number)
                   ? std::optional<PreferenceValue>(static_cast<std::int32_t>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}

// The file's entries, or nothing when it is not a JSON object. A value that is neither a
// string nor a 32-bit integer costs only its own key, with a warning naming it.
std::optional<ValueMap> ParseEntries(const std::string& text) {
    // The final false turns parse exceptions off, so malformed text, an empty file included, comes
    // back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    ValueMap values;
    for (const auto& [key, value] : json.items()) {
        if (std::optional<PreferenceValue> read = ReadValue(value)) {
            values.emplace(key, std::move(*read));
        } else {
            Log::Warning("Preference \"" + key + "\" holds " + KindOfJson(value) +
                         ", not a string or an integer; it is dropped");
        }
    }
    return values;
}

// True when text is well-formed UTF-8, which JSON needs.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length of the sequence: 0xC3 shifted right by 5
        // is 6, so two bytes. A continuation byte in lead position matches no case and gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The second test catches a sequence cut off by the end of the text and keeps the loop
        // below inside it.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// A name beside the file that no earlier damaged copy holds.
fs::path DamagedName(const fs::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32] = {};
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
    // The stamp has a resolution of one second, so a second copy within the same second gets "-2"
    // after it, the next "-3", and so on until a name is free.
    for (int attempt = 1;; ++attempt) {
        std::string suffix = ".damaged-";
        suffix += stamp;
        if (attempt > 1) {
            suffix += '-';
            suffix += std::to_string(attempt);
        }
        fs::path candidate = file;
        // Appends to the file name itself; the / operator would make the suffix a separate path
        // component.
        candidate += suffix;
        if (!Files::Exists(candidate)) {
            return candidate;
        }
    }
}

// Leaves the store's values alone, so they stay empty whether or not the rename works. When it
// fails, the damaged file keeps its name, and the next save with changes writes to that same path.
void MoveAside(const fs::path& file) {
    const fs::path aside = DamagedName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Warning("Preferences in " + file.string() +
                     " are damaged and could not be moved aside (" + error.message() +
                     "); starting with empty preferences");
        return;
    }
    Log::Warning("Preferences in " + file.string() + " are damaged; kept as " + aside.string() +
                 ", starting with empty preferences");
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file, AtomicWriter writer)
    : file_(std::move(file)), writer_(std::move(writer)) {}

PreferenceStore PreferenceStore::Open(fs::path file) {
    return Open(std::move(file), [](const fs::path& path, std::span<const std::uint8_t> bytes) {
        return Files::WriteAtomically(path, bytes);
    });
}

// The writer given here serves Save alone; loading goes through Files whichever overload is used.
PreferenceStore PreferenceStore::Open(fs::path file, AtomicWriter writer) {
    PreferenceStore store(std::move(file), std::move(writer));
    store.Load();
    return store;
}

void PreferenceStore::Load() {
    // Only a save that was killed before its rename leaves this behind.
    (void)Files::Delete(Files::TemporaryFor(file_));
    if (!Files::Exists(file_)) {
        return;
    }
    // A file far beyond anything the app writes is damage, not preferences to load.
    std::error_code error;
    // Checked ahead of the read, so that an oversized file is moved aside as damaged instead of
    // being reported as unreadable.
    if (fs::is_regular_file(file_, error) && fs::file_size(file_, error) > kMaxFileBytes) {
        MoveAside(file_);
        return;
    }
    Result<std::string> text = Files::ReadText(file_, kMaxFileBytes);
    // A failed read does not show that the content is damaged, so the file stays where it is and
    // the store starts empty.
    if (!text) {
        Log::Warning("Preferences could not be read: " + text.ErrorMessage());
        return;
    }
    if (std::optional<ValueMap> entries = ParseEntries(*text)) {
        values_ = std::move(*entries);
    } else {
        MoveAside(file_);
    }
}

// Returns a copy, so the result stays valid after the key is changed or deleted. The map's
// transparent comparison finds the key without building a std::string.
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::int32_t>(found->second)) {
        return defaultValue;
    }
    return std::get<std::int32_t>(found->second);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

// Comparing variants compares the kind as well as the value: replacing the integer 1 with the
// string "1" is a change, while setting 1 over 1 leaves the dirty flag as it was.
void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (found->second != value) {
        found->second = std::move(value);
        dirty_ = true;
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Only a key that was really removed marks the store dirty, so deleting a missing one does not
    // cause a write.
    if (found != values_.end()) {
        values_.erase(found);
        dirty_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    // Clearing an empty store is no change, so it does not make the next Save write.
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

// The output is a JSON object with its keys in sorted order, so equal contents give equal text; an
// empty store gives "{}" and a newline.
std::string PreferenceStore::Serialise() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        // Stores whichever kind the entry holds as the matching JSON type, so a string of digits
        // is still a string after the next load.
        std::visit([&json, &key](const auto& v) { json[key] = v; }, entry.second);
        // Null for an integer entry, in which case only the key needs the UTF-8 check.
        const auto* text = std::get_if<std::string>(&entry.second);
        if (!IsUtf8(key) || (text && !IsUtf8(*text))) {
            Log::Warning("Preference \"" + key +
                         "\" is not UTF-8 text; its stray bytes are saved as U+FFFD");
        }
    }
    // JSON holds only Unicode; replacing stray bytes keeps a save from ever failing on them.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Status PreferenceStore::Save() {
    if (!dirty_) {
        return Status::Success();
    }
    // A bare file name has no parent path, and so no folder to create.
    if (file_.has_parent_path()) {
        if (Status folder = Files::CreateFolders(file_.parent_path()); !folder) {
            // Returns with the dirty flag still set, so a later Save tries the folder and the
            // write again.
            return folder;
        }
    }
    const std::string text = Serialise();
    // The span only views text, which therefore has to live until the writer returns.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    Status written = writer_(file_, std::span(data, text.size()));
    if (written) {
        dirty_ = false;
    }
    return written;
}

}  // namespace engine
