#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Floats to and from text the same way whatever the process locale says: a '.' decimal
// point, no digit grouping.

// The shortest general form that reads back as the same float ("0.5", "2", "1e+10").
std::string FloatText(float value);

// The whole text as one decimal or scientific number ("-1.25", "3e-2"); nothing else around
// it, no leading '+', and nothing out of the float's range.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
