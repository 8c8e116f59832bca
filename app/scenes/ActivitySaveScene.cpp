/*
 * Builds the activity screen's popups for leaving and saving, the two panels that report a save's
 * outcome, and the save button. Each panel goes on the shared canvas and its address is stored in
 * the controller, while clicks reach the controller through operations bound by name. The save
 * questions must be built before the save button, because its click opens one of them through the
 * pointer stored in the controller.
 */
#include <string>

#include "app/scenes/ActivitySceneParts.h"
#include "engine/ui/RectTransform.h"

namespace app::activity_scene {

using namespace scene_parts;

namespace {

constexpr Vector2 kAnswerSize{170, 170};
constexpr float kAnswerY = -120.0f;

// An answer of a popup: its button and, under it, a word for the grown-up.
engine::Button& AddAnswer(GameObject& popup, const std::string& name, const std::string& sprite,
                          const std::string& word, float x) {
    // The label's centre is 125 below the button's: with the button at -120 and 170 high, its
    // bottom edge is at -205, and the 70-high label starts at -210, a gap of 5.
    engine::Button& button = AddButton(popup, name, sprite, kAnswerSize, {x, kAnswerY});
    AddText(AddElement(popup, name + "Label", {260, 70}, {x, kAnswerY - 125}), word, 44);
    return button;
}

// Hides the popup the button stands on.
void HidesItsPopup(engine::Button& button, GameObject& popup) {
    // The listener holds a handle, not the reference, and resolves it at each click; if that gives
    // null, the click does nothing.
    button.onClick.AddListener([panel = engine::Handle<GameObject>(&popup)] {
        if (GameObject* shown = panel.Get())
            shown->SetActive(false);
    });
}

void AddExitPopup(GameObject& canvas, ActivityController& c) {
    GameObject& exit = AddPopup(canvas, "exitActivityPopup", "Try another activity?");
    Bind(AddAnswer(exit, "ConfirmChangeActivity", "yes", "Yes", 180), c, "ConfirmChangeActivity");
    Bind(AddAnswer(exit, "ClearPopUps", "close", "Stay", -180), c, "ClearPopUps");
    c.exitActivityPopup = &exit;
}

void AddSaveQuestions(GameObject& canvas, ActivityController& c) {
    GameObject& beforeSwitch = AddPopup(canvas, "saveImagePopActivity", "Save your picture first?");
    // Labels are 260 wide, so three answers 280 apart leave 20 between neighbours; a smaller step
    // would make the words overlap.
    Bind(AddAnswer(beforeSwitch, "HandleSave", "save", "Save", 280), c, "HandleSave");
    Bind(AddAnswer(beforeSwitch, "exitDecorate", "trash", "Don't save", 0), c, "exitDecorate");
    Bind(AddAnswer(beforeSwitch, "ClearPopUps_2", "close", "Stay", -280), c, "ClearPopUps");
    c.saveImagePopActivity = &beforeSwitch;

    GameObject& beforeLeaving =
        AddPopup(canvas, "saveImagePopup", "Save your picture before you go?");
    // Both answers call the same operation and differ only in the fixed argument: true for saving,
    // false for not saving.
    Bind(AddAnswer(beforeLeaving, "AnswerSaveQuestion", "save", "Save", 180), c,
         "AnswerSaveQuestion", std::any(true));
    Bind(AddAnswer(beforeLeaving, "AnswerSaveQuestion_2", "trash", "Don't save", -180), c,
         "AnswerSaveQuestion", std::any(false));
    c.saveImagePopup = &beforeLeaving;

    GameObject& keepDrawing = AddPopup(canvas, "saveImagePopup2", "Save your picture?");
    // One click carries two operations, with SetContinueDecorate bound ahead of HandleSave. The
    // other answer never reaches the controller; it only hides this popup.
    engine::Button& save = AddAnswer(keepDrawing, "HandleSave_2", "save", "Save", 180);
    Bind(save, c, "SetContinueDecorate");
    Bind(save, c, "HandleSave");
    HidesItsPopup(AddAnswer(keepDrawing, "HideSaveQuestion", "close", "Not now", -180),
                  keepDrawing);
    c.saveImagePopup2 = &keepDrawing;
}

// A panel with a picture and a line, where the outcome of a save is told.
GameObject& AddOutcome(GameObject& canvas, const std::string& name, const std::string& picture,
                       const std::string& line) {
    // The panel starts hidden and has no button of its own, so whoever shows it must also hide it.
    GameObject& panel =
        Hidden(NoTouch(AddImage(AddElement(canvas, name, {760, 640}, {0, 0}), "panel", true)));
    NoTouch(AddImage(AddElement(panel, name + "Picture", {360, 360}, {0, 90}), picture));
    AddText(AddElement(panel, name + "Text", {700, 140}, {0, -200}), line, 56);
    return panel;
}

}  // namespace

void AddSavePopups(OrientationLayout& layout, ActivityController& c) {
    GameObject& canvas = layout.gameObject();
    AddExitPopup(canvas, c);
    AddSaveQuestions(canvas, c);
    c.saveImageSuccess =
        &AddOutcome(canvas, "saveImageSuccess", "save_success", "Saved to your pictures!");
    c.saveImageFailed =
        &AddOutcome(canvas, "saveImageFailed", "close", "Could not save the picture");
    // Shown by the controller while the photo holds unsaved decoration.
    engine::Button& button =
        AddButton(canvas, "saveImageButton", "save", {150, 150}, {430, -690}, kTop);
    Bind(button, c, "playSave");
    // On wide screens over the photo's upper left corner, clear of the popups in the middle.
    Wide(layout, button.gameObject(),
         OnPhotoSide({-315, -(kWideTitleBottom + 90)}, {150, 150}, 1.0f));
    // Taken after AddSaveQuestions has filled saveImagePopup2; taken earlier, the handle would not
    // refer to the popup and the click could not open it. This listener is added beside the
    // playSave binding, so one click does both.
    engine::Handle<GameObject> question(c.saveImagePopup2.Get());
    button.onClick.AddListener([question] {
        if (GameObject* popup = question.Get())
            popup->SetActive(true);
    });
    c.saveImageButton = &Hidden(button.gameObject());
}

}  // namespace app::activity_scene
