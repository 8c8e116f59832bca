/*
 * Connects cameras, materials and render targets to the backend. Each Render stage gathers the
 * screen cameras' draw lists and presents them as one frame, while blits, material draws and pixel
 * reads go to the backend at once. A null active_ means reads come from the screen. Without a
 * backend, reads return an error and drawing does nothing. Temporary targets move between callers
 * and a small pool; a borrowed one is out of the pool until released.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr std::size_t kMaxPooledTargets = 8;

Rect WholeOf(const TextureSource& target) {
    return {0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())};
}

// The quad a material's program draws over rect: a solid colour, or a texture tinted.
DrawQuad MaterialQuad(const Rect& rect, std::shared_ptr<const TextureSource> source,
                      const Material* material) {
    // A fill ignores any source texture, and "initialValue" wins over "_Color" when both are set.
    if (material && material->program() == ShaderProgram::FillColor) {
        const auto fill = material->GetVector("initialValue");
        const Color color =
            fill ? Color{fill->x, fill->y, fill->z, fill->w} : material->GetColor("_Color");
        return MakeQuad(rect, nullptr, color);
    }
    // A source passed by the caller takes precedence; "_MainTex" is only the fallback.
    if (!source && material)
        source = material->GetTexture("_MainTex");
    const Color tint = material ? material->GetColor("_Color") : Color::White();
    return MakeQuad(rect, std::move(source), tint);
}

}  // namespace

RenderPipeline::RenderPipeline(Engine& engine) : engine_(engine) {
    renderStage_ = engine_.OnStage(FrameStage::Render, [this] { RenderFrame(); });
}

RenderPipeline::~RenderPipeline() {
    // The stage callback captures this, so it must not outlive the pipeline.
    renderStage_.Release();
}

void RenderPipeline::SetBackend(RenderBackend* backend) {
    backend_ = backend;
}

void RenderPipeline::SetTextRasterizer(TextRasterizer* rasterizer) {
    rasterizer_ = rasterizer;
}

Status RenderPipeline::ReadPixels(const Rect& rect, Texture& dest, int destX, int destY) {
    if (!backend_)
        return Error{"ReadPixels: no render backend"};
    const Screen& screen = engine_.GetService<Screen>();
    const Rect source =
        active_ ? WholeOf(*active_)
                : Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // What lies outside the source or would land outside dest is skipped, so a capture
    // taller than the screen keeps the part the screen has.
    Rect clipped = rect.Intersection(source);
    // The texture's bounds moved into source coordinates. With rect.x 20, destX 5 and a 64-wide
    // texture, room spans 15 to 79: source column 15 would land in column 0.
    const Rect room{rect.x - static_cast<float>(destX), rect.y - static_cast<float>(destY),
                    static_cast<float>(dest.width()), static_cast<float>(dest.height())};
    clipped = clipped.Intersection(room);
    if (clipped.Empty())
        return Error{"ReadPixels: the rectangle lies outside the source or the texture"};
    // Cutting the left or bottom edge moves the destination by the same amount: a rect starting at
    // x = -10 is clipped to 0, so writing starts 10 pixels further right.
    const int shiftX = static_cast<int>(clipped.x - rect.x);
    const int shiftY = static_cast<int>(clipped.y - rect.y);
    return backend_->ReadPixels(active_.get(), clipped, dest, destX + shiftX, destY + shiftY);
}

void RenderPipeline::Blit(std::shared_ptr<const TextureSource> source, RenderTexture& target,
                          const Material* material) {
    if (!backend_)
        return;
    DrawList list{target.width(), target.height(), std::nullopt, {}};
    list.quads.push_back(MaterialQuad(WholeOf(target), std::move(source), material));
    // Replace makes this a true copy: with alpha blending, the target's old pixels would show
    // through transparent ones.
    list.quads.back().blend = BlendMode::Replace;
    backend_->Draw(list, &target);
}

void RenderPipeline::DrawMaterial(const Material& material, RenderTexture& target,
                                  const Rect& rect) {
    if (!backend_)
        return;
    DrawList list{target.width(), target.height(), std::nullopt, {}};
    // Keeps the default alpha blending and does not clear, so the target's existing content stays
    // around and beneath the quad.
    list.quads.push_back(MaterialQuad(rect, nullptr, &material));
    backend_->Draw(list, &target);
}

// Matches on exact size only. A reused target is not cleared here, so callers must clear or
// overwrite it. Returns null when creation fails.
std::shared_ptr<RenderTexture> RenderPipeline::GetTemporary(int width, int height) {
    const auto match = std::find_if(pool_.begin(), pool_.end(), [&](const auto& target) {
        return target->width() == width && target->height() == height;
    });
    if (match != pool_.end()) {
        // Copied out first, because erasing invalidates the iterator.
        auto target = *match;
        pool_.erase(match);
        return target;
    }
    auto created = RenderTexture::Create(width, height);
    if (!created) {
        Log::Error("GetTemporary: " + created.ErrorMessage());
        return nullptr;
    }
    return created.Value();
}

void RenderPipeline::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
    // A second release is ignored; pooling a target twice would let two callers receive the same
    // one.
    if (!target || std::find(pool_.begin(), pool_.end(), target) != pool_.end())
        return;
    // A pooled target may go to another caller, so it can't stay active; reads fall back to the
    // screen.
    if (active_ == target)
        active_.reset();
    pool_.push_back(target);
    // The front is the longest pooled, so a ninth target pushes out the oldest.
    if (pool_.size() > kMaxPooledTargets)
        pool_.erase(pool_.begin());
}

void RenderPipeline::RenderFrame() {
    if (!backend_)
        return;
    std::vector<Camera*> cameras;
    for (Camera* camera : engine_.FindObjectsOfType<Camera>()) {
        // Cameras with their own target are left out, since this frame is for the screen.
        if (camera->isActiveAndEnabled() && !camera->targetTexture)
            cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<DrawList> lists;
    lists.reserve(cameras.size());
    for (const Camera* camera : cameras)
        lists.push_back(camera->BuildDrawList());
    // Called even with no cameras, passing an empty list of draw lists.
    backend_->PresentFrame(std::move(lists));
}

}  // namespace engine
