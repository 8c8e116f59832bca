// Saving a decorated photo on the reference phone: the activity content (the photo, the
// drawing layer and four stickers) is rendered alone by the software renderer into a
// screen-sized target and read back, within one frame, and then encoded as the gallery does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "bench/PhotoLike.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SoftwareScreen.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kJpegQuality = 90;  // the gallery's

GameObject& AddCanvas(engine::Scene& scene, const std::string& name) {
    GameObject* object = scene.CreateRoot(name);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasScaler>();
    return *object;
}

// An element of that size at an offset from its parent's centre; size zero stretches it over
// the parent.
GameObject& AddElement(GameObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    if (size == Vector2{})
        rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return *object;
}

GameObject& AddStretched(GameObject& parent, const std::string& name) {
    return AddElement(parent, name, {}, {});
}

void AddPanel(GameObject& parent, const std::string& name, Vector2 size, Vector2 at, Color c) {
    AddElement(parent, name, size, at).AddComponent<engine::UiImage>()->color = c;
}

std::shared_ptr<engine::Texture> Applied(engine::Image image) {
    auto texture = engine::Texture::FromImage(std::move(image));
    texture->Apply();
    return texture;
}

// A round sticker with a soft edge over transparency, in a colour of its own.
std::shared_ptr<engine::Texture> StickerTexture(int seed) {
    constexpr int kSide = 256;
    engine::Image image = engine::Image::Blank(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = x - kSide * 0.5f, dy = y - kSide * 0.5f;
            const float edge = 120.0f - std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(60 * seed + x / 2);
            p[1] = static_cast<std::uint8_t>(200 - 40 * seed);
            p[2] = static_cast<std::uint8_t>(y / 2 + 30);
            p[3] = static_cast<std::uint8_t>(std::clamp(edge * 64.0f, 0.0f, 255.0f));
        }
    }
    return Applied(std::move(image));
}

// The drawing layer: transparent but for a few thick strokes across the photo.
std::shared_ptr<engine::Texture> StrokeTexture() {
    engine::Image image = engine::Image::Blank(kWidth, kHeight);
    for (int stroke = 0; stroke < 5; ++stroke) {
        const float baseY = 700.0f + 110.0f * stroke;
        for (int x = 40; x < kWidth - 40; ++x) {
            const float centreY = baseY + 60.0f * std::sin(x * 0.01f + stroke);
            for (int y = static_cast<int>(centreY) - 12; y <= static_cast<int>(centreY) + 12; ++y) {
                std::uint8_t* p = image.Pixel(x, y);
                p[0] = static_cast<std::uint8_t>(40 * stroke);
                p[1] = 30;
                p[2] = static_cast<std::uint8_t>(220 - 30 * stroke);
                p[3] = 255;
            }
        }
    }
    return Applied(std::move(image));
}

void BuildMainScene(engine::Scene& scene) {
    GameObject* cameraObject = scene.CreateRoot("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    AddPanel(AddCanvas(scene, "HUD"), "topBar", {1080, 160}, {0, 880}, Color::Grey());
}

// The activity screen's shape: the content, and the title, menu and prompt area over it.
GameObject* BuildActivityScene(engine::Scene& scene) {
    GameObject& canvas = AddCanvas(scene, "Activity");
    GameObject& content = AddStretched(canvas, "contentContainer");
    AddElement(content, "userImage", {1080, 810}, {}).AddComponent<engine::RawImage>()->texture =
        Applied(bench::PhotoLike(1080, 810));
    GameObject& stickers = AddStretched(content, "StickerLayer");
    for (int i = 0; i < 4; ++i) {
        auto* image = AddElement(stickers, "sticker" + std::to_string(i), {256, 256},
                                 {-330.0f + 220.0f * i, 250.0f - 150.0f * (i % 2)})
                          .AddComponent<engine::UiImage>();
        image->sprite = engine::Sprite::Create(StickerTexture(i), "sticker");
        // Stickers are turned by the gestures; one of them is.
        if (i == 2)
            image->transform().SetLocalEulerAngles({0, 0, 20});
    }
    AddStretched(content, "paintCanvas").AddComponent<engine::RawImage>()->texture =
        StrokeTexture();

    AddPanel(canvas, "titleBacking", {1000, 110}, {0, 680}, Color{1, 1, 0.9f, 1});
    for (int i = 0; i < 3; ++i)
        AddPanel(canvas, "menuButton" + std::to_string(i), {200, 200}, {-300.0f + 300.0f * i, 495},
                 Color::White());
    AddPanel(canvas, "promptArea", {1080, 560}, {0, -576}, Color{1, 1, 1, 0.9f});
    return &content;
}

// A headless 1080 x 1920 screen drawn by SDL's software renderer, as the headless app runs,
// showing the main and the activity scenes after their first frame.
struct CaptureWorld {
    CaptureWorld() {
        engine::Log::SetStandardErrorEnabled(false);
        screen = std::move(*platform::SoftwareScreen::Create({kWidth, kHeight}));
        backend.emplace(screen->renderer());
        engine.emplace();
        engine->GetService<engine::Screen>().width = kWidth;
        engine->GetService<engine::Screen>().height = kHeight;
        engine->GetService<engine::RenderPipeline>().SetBackend(&*backend);
        engine::SceneManager& scenes = engine->scenes();
        scenes.RegisterBuilder("Main", BuildMainScene);
        scenes.RegisterBuilder(
            "Activity", [this](engine::Scene& scene) { content = BuildActivityScene(scene); });
        scenes.LoadSceneNow("Main", engine::LoadSceneMode::Single);
        scenes.LoadSceneNow("Activity", engine::LoadSceneMode::Additive);
        engine->Step(1.0f / 60.0f);
    }
    ~CaptureWorld() {
        engine.reset();
        engine::Log::SetStandardErrorEnabled(true);
    }

    std::shared_ptr<engine::Texture> Capture() const {
        engine::CaptureRequest request;
        request.targetWidth = request.readWidth = kWidth;
        request.targetHeight = request.readHeight = kHeight;
        auto captured = engine::CaptureSubtree(*engine::Camera::main(), *content, request);
        return captured ? captured.Value() : nullptr;
    }

    // Declared so that the engine goes first, then the backend, then the screen it draws on.
    std::unique_ptr<platform::SoftwareScreen> screen;
    std::optional<platform::SdlRenderBackend> backend;
    std::optional<engine::Engine> engine;
    GameObject* content = nullptr;
};

void BM_Capture(benchmark::State& state) {
    CaptureWorld world;
    for (auto _ : state) {
        auto captured = world.Capture();
        if (!captured) {
            state.SkipWithError("the capture failed");
            break;
        }
        benchmark::DoNotOptimize(captured);
    }
}
BENCHMARK(BM_Capture)->Name("BM_Capture/1080x1920")->Unit(benchmark::kMillisecond);

void BM_CaptureAndJpeg(benchmark::State& state) {
    CaptureWorld world;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto captured = world.Capture();
        if (!captured) {
            state.SkipWithError("the capture failed");
            break;
        }
        auto jpeg = engine::EncodeJpeg(captured->image(), kJpegQuality);
        if (!jpeg) {
            state.SkipWithError("the encoding failed");
            break;
        }
        bytes = jpeg->size();
        benchmark::DoNotOptimize(jpeg);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CaptureAndJpeg)->Name("BM_CaptureAndJpeg/1080x1920")->Unit(benchmark::kMillisecond);

// The same pixels encoded alone: what the encoding costs of the row above.
void BM_JpegEncodeOnly(benchmark::State& state) {
    const std::shared_ptr<engine::Texture> captured = CaptureWorld().Capture();
    if (!captured) {
        state.SkipWithError("the capture failed");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto jpeg = engine::EncodeJpeg(captured->image(), kJpegQuality);
        bytes = jpeg ? jpeg->size() : 0;
        benchmark::DoNotOptimize(jpeg);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_JpegEncodeOnly)->Name("BM_JpegEncodeOnly/1080x1920")->Unit(benchmark::kMillisecond);

}  // namespace
