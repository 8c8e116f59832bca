/*
 * Draws one object's subtree into a pooled temporary target and copies a block of it into a new
 * texture. The request is checked before a target is borrowed, the camera builds the quads, the
 * backend draws them, and ReadBack fetches the pixels through the pipeline's active target. That
 * active target is state shared with other users of the pipeline, so it is swapped in only for the
 * read. Failures come back as an Error prefixed with the function's name.
 */
#include "engine/render/Capture.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

bool SideAllowed(int side) {
    return side >= 1 && side <= Texture::kMaxSide;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

Status CheckRequest(const CaptureRequest& r) {
    if (!SideAllowed(r.targetWidth) || !SideAllowed(r.targetHeight))
        return Error{"CaptureSubtree: target size " + SizeText(r.targetWidth, r.targetHeight) +
                     " is outside 1.." + std::to_string(Texture::kMaxSide)};
    if (r.readWidth < 1 || r.readHeight < 1)
        return Error{"CaptureSubtree: nothing to read in a " + SizeText(r.readWidth, r.readHeight) +
                     " block"};
    // Compared as differences: readX + readWidth may not fit in an int.
    const bool inside = r.readX >= 0 && r.readY >= 0 && r.readX < r.targetWidth &&
                        r.readY < r.targetHeight && r.readWidth <= r.targetWidth - r.readX &&
                        r.readHeight <= r.targetHeight - r.readY;
    // The position tests come first, so each difference is at least 1. With a 100-wide target and
    // readX 90, a readWidth of 10 passes and 11 is refused.
    if (!inside)
        return Error{"CaptureSubtree: the block " + SizeText(r.readWidth, r.readHeight) + " at (" +
                     std::to_string(r.readX) + ", " + std::to_string(r.readY) +
                     ") is not inside the " + SizeText(r.targetWidth, r.targetHeight) + " target"};
    return Status::Success();
}

// Reads the block of target into a new texture through the pipeline's active target, which
// is put back afterwards.
Result<std::shared_ptr<Texture>> ReadBack(RenderPipeline& pipeline,
                                          const std::shared_ptr<RenderTexture>& target,
                                          const CaptureRequest& r) {
    // Created before the active target changes, so this early return has nothing to restore.
    auto texture = Texture::Create(r.readWidth, r.readHeight);
    if (!texture)
        return Error{"CaptureSubtree: " + texture.ErrorMessage()};
    const std::shared_ptr<RenderTexture> previous = pipeline.active();
    pipeline.SetActive(target);
    const Rect block{static_cast<float>(r.readX), static_cast<float>(r.readY),
                     static_cast<float>(r.readWidth), static_cast<float>(r.readHeight)};
    const Status read = pipeline.ReadPixels(block, *texture.Value(), 0, 0);
    // Restored before the status is looked at, so a failed read also leaves the previous target
    // active.
    pipeline.SetActive(previous);
    if (!read)
        return Error{"CaptureSubtree: " + read.ErrorMessage()};
    // The backend's read changes only the CPU pixels; Apply has to follow it.
    texture.Value()->Apply();
    return texture;
}

}  // namespace

Result<std::shared_ptr<Texture>> CaptureSubtree(const Camera& camera, const GameObject& root,
                                                const CaptureRequest& request) {
    Engine* engine = camera.engine();
    RenderPipeline* pipeline = engine ? engine->FindService<RenderPipeline>() : nullptr;
    if (!pipeline || !pipeline->backend())
        return Error{"CaptureSubtree: no render backend"};
    if (Status checked = CheckRequest(request); !checked)
        return Error{checked.ErrorMessage()};
    const std::shared_ptr<RenderTexture> target =
        pipeline->GetTemporary(request.targetWidth, request.targetHeight);
    if (!target)
        return Error{"CaptureSubtree: no render target of " +
                     SizeText(request.targetWidth, request.targetHeight)};
    DrawList list = camera.BuildDrawList(root);
    // Only the list's size and clear colour are replaced. The quads keep the camera's pixel
    // coordinates, so a different target size crops or adds room and doesn't scale the picture.
    list.width = request.targetWidth;
    list.height = request.targetHeight;
    list.clear = request.clearColor;
    pipeline->backend()->Draw(list, target.get());
    auto captured = ReadBack(*pipeline, target, request);
    // Runs whether or not the read succeeded, and only after it, since a pooled target may be
    // handed out again.
    pipeline->ReleaseTemporary(target);
    return captured;
}

}  // namespace engine
