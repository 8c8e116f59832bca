#pragma once

namespace engine {
class Button;
}

namespace app {

// Makes a press of button open the main scene's about screen (nothing for a null button).
void OpenAboutScreenOnPress(engine::Button* button);
// Component disabled and not interactable, so no press reaches it.
void DisableButton(engine::Button* button);
// Undoes DisableButton.
void EnableButton(engine::Button* button);

}  // namespace app
