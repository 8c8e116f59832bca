#pragma once

#include <string>

namespace engine {

// The whole text of a resource file, named by its path without extension.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
