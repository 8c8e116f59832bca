#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/render/RecordingBackend.h"
#include "tests/support/EngineHarness.h"

namespace testing_support {

// A headless engine with a screen of the given size, a recording backend and a main camera
// at the world origin.
class RenderTestScene {
  public:
    explicit RenderTestScene(int screenWidth = 1080, int screenHeight = 1920) {
        auto& screen = engine().GetService<engine::Screen>();
        screen.width = screenWidth;
        screen.height = screenHeight;
        pipeline().SetBackend(&backend);
        engine::GameObject* cameraObject = harness.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    ~RenderTestScene() { pipeline().SetBackend(nullptr); }

    engine::Engine& engine() { return harness.engine(); }
    engine::RenderPipeline& pipeline() { return engine().GetService<engine::RenderPipeline>(); }

    // A sprite of a w × h texture filled with one colour.
    static std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, engine::Color32 colour,
                                                       float pixelsPerUnit = 100.0f) {
        auto texture = *engine::Texture::Create(w, h);
        texture->Fill(colour);
        texture->Apply();
        auto sprite = engine::Sprite::Create(texture, "solid");
        sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }

    // Declared first: the backend must outlive the engine, whose targets release into it.
    RecordingBackend backend;
    EngineHarness harness;
    engine::Camera* camera = nullptr;
};

}  // namespace testing_support
