/*
 * Changes the canvas as a whole and keeps the undo captures. Fills and undos write nowTexture
 * first and then upload all of it, so the next dab blends with what is shown. When a stroke ends,
 * the texture is drawn into a temporary target and read back as a new capture at the end of
 * texHistory.
 */
#include <algorithm>

#include "app/drawing/EP_DrawPad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace app {

namespace {

// Captures keep the reference screen's proportions: as wide as the screen.
int CaptureHeight(int screenWidth) {
    // A width of 1080 gives 1920 and 720 gives 1280; the float product keeps the fraction until
    // the final truncation.
    return static_cast<int>(static_cast<float>(screenWidth) * 1920.0f / 1080.0f);
}

}  // namespace

void EP_DrawPad::ChangeCanvasColorTo(engine::Color newColor, engine::Texture& targetTex) {
    std::fill(nowTexture.begin(), nowTexture.end(), newColor);
    WriteWholeCanvas(targetTex);
}

void EP_DrawPad::WriteWholeCanvas(engine::Texture& targetTex) {
    std::vector<engine::Color32> pixels(nowTexture.size());
    std::transform(nowTexture.begin(), nowTexture.end(), pixels.begin(),
                   [](const engine::Color& c) { return engine::Color32::From(c); });
    targetTex.SetPixels(pixels);
    targetTex.Apply();
}

void EP_DrawPad::ClearCanvas() {
    if (texture)
        ChangeCanvasColorTo(canvasColorRaw, *texture);
}

// The capture draws the canvas alone into a screen-sized temporary target and reads it back,
// so it holds the drawing over transparency whatever else the screen shows.
void EP_DrawPad::StoreCurrTexture() {
    if (!texture)
        return;
    auto& pipeline = engine()->GetService<engine::RenderPipeline>();
    const auto& screen = engine()->GetService<engine::Screen>();
    const std::shared_ptr<engine::RenderTexture> target =
        pipeline.GetTemporary(screen.width, screen.height);
    if (!target)
        return;
    pipeline.Blit(texture, *target);
    // The target is active just for the read. It is reset and released below on the failing paths
    // too, so a failed capture does not hold on to it.
    pipeline.SetActive(target);
    auto capture = engine::Texture::Create(screen.width, CaptureHeight(screen.width));
    if (capture) {
        const engine::Rect area{0, 0, static_cast<float>(capture.Value()->width()),
                                static_cast<float>(capture.Value()->height())};
        const engine::Status read = pipeline.ReadPixels(area, *capture.Value(), 0, 0);
        if (read) {
            capture.Value()->Apply();
            texHistory.push_back(capture.Value());
            // One capture comes in at a time, so dropping one is enough: the eleventh pushes out
            // the oldest and ten remain.
            if (static_cast<int>(texHistory.size()) > kMaxHistory)
                texHistory.erase(texHistory.begin());
        } else {
            engine::Log::Warning("EP_DrawPad: no undo capture: " + read.ErrorMessage());
        }
    }
    pipeline.SetActive(nullptr);
    pipeline.ReleaseTemporary(target);
}

void EP_DrawPad::UndoStroke() {
    // The newest capture shows the canvas after the latest stroke, so the one before it is the
    // state to return to. With three captures the second is restored and the third dropped,
    // leaving the second as the newest.
    if (texHistory.size() >= 2) {
        const std::vector<engine::Color32> pixels = texHistory[texHistory.size() - 2]->GetPixels();
        texHistory.pop_back();
        // The smaller count bounds the copy, so neither buffer is overrun; cells of nowTexture
        // past it keep their colour.
        const std::size_t count = std::min(pixels.size(), nowTexture.size());
        std::transform(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count),
                       nowTexture.begin(), [](engine::Color32 c) { return c.ToColor(); });
        if (texture) {
            ShowCanvasTexture();
            WriteWholeCanvas(*texture);
        }
    } else if (texHistory.size() == 1) {
        texHistory.clear();
    }
}

}  // namespace app
