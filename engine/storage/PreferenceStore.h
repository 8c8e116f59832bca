#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Result.h"

namespace engine {

// Strings and 32-bit integers by key, kept in memory and written to one small JSON file.
//
// Set*, DeleteKey and DeleteAll change memory and mark the store dirty when they change
// anything; Save writes the file only when dirty (atomically: a crash leaves the old or the
// new file) and stays dirty when the write fails, so a later Save tries again. A key holds one
// kind of value: GetInt of a string key gives the default, and setting replaces the kind.
class PreferenceStore {
  public:
    // Writes bytes to a path so that a crash leaves the old or the new content.
    using AtomicWriter =
        std::function<Status(const std::filesystem::path&, std::span<const std::uint8_t>)>;

    // Past this size the file is taken as damaged.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // Loads the file when it is there. A file that is not a JSON object, or is larger than
    // kMaxFileBytes, is renamed aside ("<file>.damaged-<UTC time>"), logged as a warning, and
    // the store starts empty. A value that is neither a string nor a 32-bit integer is
    // dropped with a warning naming its key; the other keys load. A temporary file that a
    // killed save left beside the file is removed.
    static PreferenceStore Open(std::filesystem::path file);
    static PreferenceStore Open(std::filesystem::path file, AtomicWriter writer);

    // The key's string, or defaultValue when it is missing or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // The key's integer, or defaultValue when it is missing or holds a string.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // Stores a string under key, replacing whatever the key held.
    void SetString(std::string_view key, std::string_view value);
    // Stores an integer under key, replacing whatever the key held.
    void SetInt(std::string_view key, std::int32_t value);
    // True when the key holds a value of either kind.
    bool HasKey(std::string_view key) const;
    // Forgets one key; a missing key is no error.
    void DeleteKey(std::string_view key);
    // Forgets every key.
    void DeleteAll();

    // True when memory holds changes the file does not have yet.
    bool Dirty() const { return dirty_; }
    // Writes the file when something changed since the last successful Save.
    Status Save();

    // The file the store loads from and saves to.
    const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<std::string, std::int32_t>;

    PreferenceStore(std::filesystem::path file, AtomicWriter writer);
    void Load();
    void Set(std::string_view key, Value value);
    std::string Serialise() const;

    std::filesystem::path file_;
    AtomicWriter writer_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
