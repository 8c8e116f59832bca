// Finger painting on a full-size 1080 x 1920 canvas: one frame of a fast stroke must paint
// its dabs and mark only their blocks for upload, well inside a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/drawing/EP_DrawPad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

// A headless engine with a 1080 x 1920 screen, a main camera and a draw pad past its first
// frame. Its stroke-end capture needs a render backend, so the benchmarks end no strokes.
struct PadWorld {
    PadWorld() {
        engine::Log::SetStandardErrorEnabled(false);
        auto& screen = engine.GetService<engine::Screen>();
        screen.width = 1080;
        screen.height = 1920;
        engine::Scene& scene = engine.scenes().EnsureActiveScene();
        engine::GameObject* cameraObject = scene.CreateRoot("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        pad = scene.CreateRoot("paintCanvas")->AddComponent<app::EP_DrawPad>();
        engine.Step(1.0f / 60.0f);
        pad->ChangeToolTo("Pen");
    }
    ~PadWorld() { engine::Log::SetStandardErrorEnabled(true); }

    engine::Engine engine;
    app::EP_DrawPad* pad = nullptr;
};

// One frame of a stroke that runs corner to corner and back, 24 pixels per frame (a quick
// swipe).
void BM_DrawPadStrokeFrame(benchmark::State& state) {
    PadWorld world;
    app::EP_DrawPad& pad = *world.pad;
    if (state.range(0) == 1)
        pad.ChangeToolTo("Marker");
    const engine::Vector2 from{10, 10};
    const engine::Vector2 to{1070, 1910};
    const float length = engine::Vector2::Distance(from, to);
    float travelled = 0.0f;
    pad.OnPressDownDrawPad(from);
    for (auto _ : state) {
        const float along = std::fmod(travelled, 2.0f * length);
        const float t = (along <= length ? along : 2.0f * length - along) / length;
        pad.OnDrawing(engine::Vector2::Lerp(from, to, t));
        pad.texture->MarkUploaded();
        travelled += 24.0f;
    }
    state.SetLabel(state.range(0) == 1 ? "marker" : "pen");
}
BENCHMARK(BM_DrawPadStrokeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Clearing writes and uploads the whole canvas: the cost of leaving or saving a photo.
void BM_DrawPadClearCanvas(benchmark::State& state) {
    PadWorld world;
    for (auto _ : state) {
        world.pad->ClearCanvas();
        world.pad->texture->MarkUploaded();
    }
}
BENCHMARK(BM_DrawPadClearCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
