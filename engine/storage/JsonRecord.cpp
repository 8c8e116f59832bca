/*
 * Builds error messages for JSON reading from the inside out. The value that does not match sets
 * the problem through Fail, and as the calls return each enclosing member or array index goes in
 * front of the path.
 */
#include "engine/storage/JsonRecord.h"

namespace engine {

void JsonReadError::Within(std::string_view outer) {
    // An index joins without a dot: "[1].id" within "interactions" gives "interactions[1].id",
    // while "id" within "[1]" gives "[1].id".
    const bool index = !path.empty() && path.front() == '[';
    path = std::string(outer) + (path.empty() || index ? "" : ".") + path;
}

void JsonReadError::WithinIndex(std::size_t index) {
    // Appended rather than "[" + ...: GCC 12 at -O3 reports that as an overlapping copy.
    std::string label(1, '[');
    label += std::to_string(index);
    label += ']';
    Within(label);
}

namespace json_detail {

bool Fail(const nlohmann::json& json, std::string_view expected, JsonReadError& error) {
    error.problem = "expected " + std::string(expected) + " but found " + json.type_name();
    // The type name of every number is just "number", so the value is added: "expected an integer
    // in range but found number 300".
    if (json.is_number()) {
        error.problem += ' ';
        error.problem += json.dump();
    }
    return false;
}

bool ReadValue(const nlohmann::json& json, std::string& out, JsonReadError& error) {
    if (!json.is_string()) {
        return Fail(json, "a string", error);
    }
    out = json.get<std::string>();
    return true;
}

bool ReadValue(const nlohmann::json& json, bool& out, JsonReadError& error) {
    if (!json.is_boolean()) {
        return Fail(json, "true or false", error);
    }
    out = json.get<bool>();
    return true;
}

Result<nlohmann::json> Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& exception) {
        return Error{std::string("malformed JSON: ") + exception.what()};
    }
}

}  // namespace json_detail
}  // namespace engine
