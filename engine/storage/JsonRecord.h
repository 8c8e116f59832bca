#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Where reading a record went wrong ("interactions[1].id") and why.
struct JsonReadError {
    std::string path;
    std::string problem;

    std::string Message() const { return path.empty() ? problem : path + ": " + problem; }
    void Within(std::string_view outer);
    void WithinIndex(std::size_t index);
};

// A record declares its members once, at namespace scope in the record's own namespace:
//     struct Prompt { std::vector<std::string> prompts; int id = 0; };
//     ENGINE_JSON_RECORD(Prompt, prompts, id)
// Members are matched by name; a member the text lacks keeps its default, other members of
// the text are ignored, and a member of the wrong type is an error.
#define ENGINE_JSON_RECORD(Type, ...)                                                   \
    [[maybe_unused]] inline bool ReadJsonFields(const ::nlohmann::json& engineJson,     \
                                                Type& engineRecord,                     \
                                                ::engine::JsonReadError& engineError) { \
        return true NLOHMANN_JSON_EXPAND(                                               \
            NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__));                 \
    }
#define ENGINE_JSON_READ_MEMBER(member) \
    &&::engine::json_detail::ReadMember(engineJson, #member, engineRecord.member, engineError)

namespace json_detail {

template <class T>
concept JsonRecordType = requires(const nlohmann::json& json, T& record, JsonReadError& error) {
    { ReadJsonFields(json, record, error) } -> std::same_as<bool>;
};

bool Fail(const nlohmann::json& json, std::string_view expected, JsonReadError& error);
bool ReadValue(const nlohmann::json& json, std::string& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& json, bool& out, JsonReadError& error);
template <std::integral T>
bool ReadValue(const nlohmann::json& json, T& out, JsonReadError& error);
template <std::floating_point T>
bool ReadValue(const nlohmann::json& json, T& out, JsonReadError& error);
template <class T>
bool ReadValue(const nlohmann::json& json, std::vector<T>& out, JsonReadError& error);
template <JsonRecordType T>
bool ReadValue(const nlohmann::json& json, T& out, JsonReadError& error);

template <std::integral T>
bool ReadValue(const nlohmann::json& json, T& out, JsonReadError& error) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    if (!fits) {
        return Fail(json, "an integer in range", error);
    }
    out = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>())
                                    : static_cast<T>(json.get<std::int64_t>());
    return true;
}

template <std::floating_point T>
bool ReadValue(const nlohmann::json& json, T& out, JsonReadError& error) {
    if (!json.is_number()) {
        return Fail(json, "a number", error);
    }
    // Converting a double beyond T's range is undefined, not infinity.
    const double value = json.get<double>();
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max()))) {
        return Fail(json, "a number in range", error);
    }
    out = static_cast<T>(value);
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& json, std::vector<T>& out, JsonReadError& error) {
    if (!json.is_array()) {
        return Fail(json, "an array", error);
    }
    out.assign(json.size(), T{});
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!ReadValue(json[i], out[i], error)) {
            error.WithinIndex(i);
            return false;
        }
    }
    return true;
}

template <JsonRecordType T>
bool ReadValue(const nlohmann::json& json, T& out, JsonReadError& error) {
    if (!json.is_object()) {
        return Fail(json, "an object", error);
    }
    return ReadJsonFields(json, out, error);
}

template <class T>
bool ReadMember(const nlohmann::json& object, const char* name, T& member, JsonReadError& error) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return true;
    }
    if (!ReadValue(*found, member, error)) {
        error.Within(name);
        return false;
    }
    return true;
}

Result<nlohmann::json> Parse(std::string_view text);

}  // namespace json_detail

// Reads JSON text into a record declared with ENGINE_JSON_RECORD. Malformed text or a member
// of the wrong type is an error with a message; nothing throws.
template <json_detail::JsonRecordType T>
Result<T> ReadJsonRecord(std::string_view text) {
    Result<nlohmann::json> json = json_detail::Parse(text);
    if (!json) {
        return Error{json.ErrorMessage()};
    }
    T record{};
    JsonReadError error;
    if (!json_detail::ReadValue(*json, record, error)) {
        return Error{"JSON record: " + error.Message()};
    }
    return record;
}

}  // namespace engine
