#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// What a person would see wrong in the current frame of every loaded interface:
// - a visible control (an enabled button or pointer trigger that draws something and that a
//   press at its middle reaches) lying partly off screen;
// - two such controls overlapping, unless one is inside the other;
// - with minTargetSide above 0, such a control narrower or lower than that many canvas
//   units (reference pixels);
// - a drawn text that needs more room than its box.
// One line per problem; none when all is well.
std::vector<std::string> CheckLayout(engine::Engine& engine, float minTargetSide = 0.0f);

}  // namespace platform
