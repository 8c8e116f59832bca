/*
 * Sets up an engine harness with one camera and one root canvas, and lets UI tests add images,
 * build the draw list and play touches frame by frame. The constructor sizes the screen, creates
 * the camera and canvas, then looks up the event system and input services. A test then adds
 * elements, usually below the canvas, and either reads the quads from a draw list or sends
 * touches, which run the harness as they go.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/support/EngineHarness.h"

namespace ui_test {

// The app's set-up: an orthographic main camera at the origin and a root canvas drawn by it
// at plane distance 90, scaled from 1080 x 1920.
class UiFixture {
  public:
    explicit UiFixture(int width = 1080, int height = 1920) {
        // Set first, so the camera and canvas are created with the requested screen size already
        // in place.
        SetScreen(width, height);
        engine::GameObject* cameraObject = harness.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* canvasObject = harness.CreateObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        events = &harness.engine().GetService<engine::EventSystem>();
        input = &harness.engine().GetService<engine::Input>();
    }

    void SetScreen(int width, int height) {
        screen().width = width;
        screen().height = height;
    }

    // An image element of size at anchoredPosition, anchored at the parent's centre.
    engine::GameObject* AddImage(const std::string& name, engine::GameObject* parent = nullptr,
                                 engine::Vector2 size = {100, 100},
                                 engine::Vector2 anchoredPosition = {}) {
        // Without a parent the image goes straight under the root canvas.
        engine::GameObject* parentObject = parent ? parent : &canvas->gameObject();
        engine::GameObject* object = engine::GameObject::Create(name, &parentObject->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchoredPosition);
        object->AddComponent<engine::UiImage>();
        return object;
    }

    engine::DrawList Draw() const { return camera->BuildDrawList(); }

    // Screen pixels per canvas unit, for a canvas that matches the reference width.
    float Scale() { return static_cast<float>(screen().width) / 1080.0f; }

    engine::Vector2 ScreenCenter() { return {screen().width * 0.5f, screen().height * 0.5f}; }

    engine::Screen& screen() { return harness.engine().GetService<engine::Screen>(); }

    // The touch is queued and then one step runs, so the engine has gone through a frame with it
    // before the call returns. MoveTo and Release work the same way, one step per call.
    void Press(int finger, engine::Vector2 at) {
        input->PushTouch(finger, engine::TouchPhase::Began, at);
        harness.Step();
    }
    void MoveTo(int finger, engine::Vector2 at) {
        input->PushTouch(finger, engine::TouchPhase::Moved, at);
        harness.Step();
    }
    void Release(int finger, engine::Vector2 at) {
        input->PushTouch(finger, engine::TouchPhase::Ended, at);
        harness.Step();
    }
    // Takes two steps, since the press and the release fall in separate frames. It uses finger 0,
    // so a test holding another finger down should press that one with a different number.
    void Tap(engine::Vector2 at) {
        Press(0, at);
        Release(0, at);
    }

    // The pointers below refer to objects and services of this harness and are usable only while
    // it lives.
    testing_support::EngineHarness harness;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    engine::Input* input = nullptr;
};

// The centre of a quad's corners.
inline engine::Vector2 CenterOf(const engine::DrawQuad& quad) {
    engine::Vector2 sum;
    for (engine::Vector2 c : quad.corners)
        sum += c;
    // A quad has four corners, so a quarter of the sum is their mean: (0,0), (4,0), (4,2) and
    // (0,2) add up to (8,4), giving (2,1).
    return sum * 0.25f;
}

}  // namespace ui_test
