/*
 * Null-tolerant helpers that wire a button to the about screen or switch it off and on.
 */
#include "app/screens/ScreenButtons.h"

#include "app/shell/MainController.h"
#include "engine/ui/Button.h"

namespace app {

void OpenAboutScreenOnPress(engine::Button* button) {
    if (!button)
        return;
    (void)button->onClick.AddListener([] {
        // Looked up at each press, not when the listener is added, so a press without a main
        // controller does nothing.
        if (MainController::Instance)
            MainController::Instance->ShowAboutScreen();
    });
}

void DisableButton(engine::Button* button) {
    if (!button)
        return;
    button->SetEnabled(false);
    button->interactable = false;
}

void EnableButton(engine::Button* button) {
    if (!button)
        return;
    button->SetEnabled(true);
    button->interactable = true;
}

}  // namespace app
