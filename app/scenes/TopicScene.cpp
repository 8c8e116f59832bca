/*
 * Builds the screen on which a topic is chosen: the photo, a question and a row of buttons made
 * from kTopics. The buttons share one method of TopicController and differ in the category number
 * bound to them.
 */
#include <any>
#include <string>

#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/screens/TopicController.h"
#include "app/shell/AppEnums.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using namespace scene_parts;
using engine::GameObject;

// The texts are plain pointers, so they must outlive the table; literals do.
struct Topic {
    ActivityCategory category;
    const char* sprite;
    const char* label;
};

// The order here is the order on screen, from left to right.
constexpr Topic kTopics[] = {
    {ActivityCategory::ACCESSORY, "tab_accessory", "Hats"},
    {ActivityCategory::SPEECHBUBBLE, "tab_speechbubble", "Bubbles"},
    {ActivityCategory::EMOJI, "tab_emoji", "Faces"},
    {ActivityCategory::OTHER, "sticker", "More"},
};

}  // namespace

// The photo above a row of topic buttons; each passes its category number.
void BuildTopicScene(engine::Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "TopicCanvas", 0);
    auto* topic = canvas.AddComponent<TopicController>();
    GameObject& photo = AddElement(canvas, "userImage", {900, 900}, {0, 250});
    // No texture is set here; the controller is given the image to fill.
    topic->userImage = photo.AddComponent<engine::RawImage>();
    AddText(AddElement(canvas, "Title", {960, 120}, {0, -340}), "What shall we add?", 72);

    int index = 0;
    for (const Topic& t : kTopics) {
        const std::string name =
            index == 0 ? "HandleSelectTopic" : "HandleSelectTopic_" + std::to_string(index + 1);
        // Four topics land at -390, -130, 130 and 390. The outer buttons end at 500, inside the
        // half width of 540; a fifth topic would fall outside.
        const float x = -390.0f + 260.0f * static_cast<float>(index);
        engine::Button& button = AddButton(canvas, name, t.sprite, {220, 220}, {x, -560});
        // The any holds an int and not the enum, and std::any gives a value back only under its
        // exact type.
        button.onClick.AddPersistentListener(topic, "HandleSelectTopic",
                                             std::any(static_cast<int>(t.category)));
        AddText(AddElement(canvas, std::string("Label_") + t.label, {250, 80}, {x, -720}), t.label,
                48);
        ++index;
    }
}

}  // namespace app
