/*
 * Finds a sprite's border in a table per folder, read from disk on the first request for that
 * folder and then kept until Clear. A folder whose file is absent or damaged keeps an empty table
 * too, so it is not read again and its error is logged once.
 */
#include "engine/assets/SpriteBorders.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

// Each entry is four non-negative numbers; anything else is the file's fault.
bool ReadBorder(const nlohmann::json& value, Vector4& out) {
    if (!value.is_array() || value.size() != 4)
        return false;
    // Collected here first, so that out stays untouched when a later number is bad.
    float v[4];
    for (std::size_t i = 0; i < 4; ++i) {
        // Read as a double: one beyond a float's range has no float value.
        const double number = value[i].is_number() ? value[i].get<double>() : -1.0;
        // The negated form also turns away NaN, for which both comparisons are false.
        if (!(number >= 0.0 && number <= std::numeric_limits<float>::max()))
            return false;
        v[i] = static_cast<float>(number);
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

Vector4 SpriteBorders::For(const std::filesystem::path& folder, std::string_view spriteName) {
    const Table& table = Load(folder);
    auto it = table.find(spriteName);
    return it == table.end() ? Vector4{} : it->second;
}

const SpriteBorders::Table& SpriteBorders::Load(const std::filesystem::path& folder) {
    if (auto it = folders_.find(folder); it != folders_.end())
        return it->second;
    // The entry is made before the file is looked at, so each early return below leaves an empty
    // table behind as the remembered answer. The reference stays valid as other folders are added,
    // because a map does not move its elements.
    Table& table = folders_[folder];
    const std::filesystem::path file = folder / "borders.json";
    if (!Files::Exists(file))
        return table;
    const auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("Sprite borders: cannot read " + file.string() + ": " + text.ErrorMessage());
        return table;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so lands in the branch below.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("Sprite borders: " + file.string() + " is not a JSON object");
        return table;
    }
    for (const auto& [name, value] : json.items()) {
        Vector4 border;
        if (ReadBorder(value, border)) {
            table[name] = border;
        } else {
            // Only this entry is left out; the good ones of the same file still count.
            Log::Error("Sprite borders: bad entry '" + name + "' in " + file.string());
        }
    }
    return table;
}

}  // namespace engine
