/*
 * Creates size-checked render targets and passes temporary ones to and from the current engine's
 * pipeline. The object holds no pixels, so its destructor tells the backend by id that they can
 * go. With no current engine, a temporary is simply a new target.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"

namespace engine {

Result<std::shared_ptr<RenderTexture>> RenderTexture::Create(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
        return Error{"Render target size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is outside 1.." + std::to_string(Texture::kMaxSide)};
    }
    // The constructor is private and std::make_shared could not reach it, so the object is built
    // with new.
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

// The pixels exist only in the backend, so the backend learns at once that they can go.
RenderTexture::~RenderTexture() {
    // Each link is checked because a target may be destroyed when no engine is current or no
    // backend is set.
    Engine* engine = Engine::Current();
    RenderPipeline* pipeline = engine ? engine->FindService<RenderPipeline>() : nullptr;
    if (pipeline && pipeline->backend())
        pipeline->backend()->Release(id());
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    if (Engine* engine = Engine::Current())
        return engine->GetService<RenderPipeline>().GetTemporary(width, height);
    auto created = Create(width, height);
    return created ? created.Value() : nullptr;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& target) {
    if (Engine* engine = Engine::Current())
        engine->GetService<RenderPipeline>().ReleaseTemporary(target);
}

}  // namespace engine
