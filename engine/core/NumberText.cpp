/*
 * Turns floats into text and back, with the writer using the parser to check each candidate it
 * prints.
 */
#include "engine/core/NumberText.h"

#include <cmath>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>

namespace engine {

std::string FloatText(float value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    std::string text;
    // Tries more digits until the text reads back equal: 0.1f passes with one digit, while 0.25f
    // first prints as 0.2, fails, and stops at 0.25.
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(digits);
        out << value;
        text = out.str();
        if (ParseFloat(text) == value)
            break;
    }
    return text;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> std::noskipws >> value;
    // Anything left after the number rejects the text, so "1.5x" gives no value.
    if (in.fail() || in.peek() != std::istringstream::traits_type::eof())
        return std::nullopt;
    return value;
}

}  // namespace engine
