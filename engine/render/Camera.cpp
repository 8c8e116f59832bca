/*
 * Maps between world and screen for an orthographic camera and gathers what it draws. The pixel
 * size comes from the target texture if there is one, else from the screen; the scale, both point
 * conversions and the draw list build on it. Render() collects the active renderables in sorting
 * order into a list and hands that to the backend.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

Engine* EngineOf(const Component& component) {
    Engine* engine = component.engine();
    // A component without an engine of its own falls back to the current one, which may also be
    // null.
    return engine ? engine : Engine::Current();
}

Screen* ScreenOf(const Component& component) {
    Engine* engine = EngineOf(component);
    return engine ? &engine->GetService<Screen>() : nullptr;
}

}  // namespace

int Camera::pixelWidth() const {
    if (targetTexture)
        return targetTexture->width();
    const Screen* screen = ScreenOf(*this);
    return screen ? screen->width : Screen::kDefaultWidth;
}

int Camera::pixelHeight() const {
    if (targetTexture)
        return targetTexture->height();
    const Screen* screen = ScreenOf(*this);
    return screen ? screen->height : Screen::kDefaultHeight;
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::PixelsPerUnit() const {
    // orthographicSize is half the visible height in world units: 1080 pixels at size 5 give 108
    // pixels per unit.
    return static_cast<float>(pixelHeight()) / (2.0f * orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    // Undoes the camera's position, then its rotation; its scale is not applied. Unrotated at the
    // origin with 1920 x 1080 pixels and size 5, (1, 2, 0) lands at (1068, 756).
    const Vector3 local = t.rotation().Inverse() * (world - t.position());
    const float ppu = PixelsPerUnit();
    return {pixelWidth() * 0.5f + local.x * ppu, pixelHeight() * 0.5f + local.y * ppu, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = transform();
    const float ppu = PixelsPerUnit();
    // Inverse of WorldToScreenPoint(), with screen.z as the distance along the camera's forward
    // axis.
    const Vector3 local{(screen.x - pixelWidth() * 0.5f) / ppu,
                        (screen.y - pixelHeight() * 0.5f) / ppu, screen.z};
    return t.position() + t.rotation() * local;
}

DrawList Camera::BuildDrawList() const {
    return CollectDrawList(nullptr);
}

DrawList Camera::BuildDrawList(const GameObject& root) const {
    return CollectDrawList(&root);
}

DrawList Camera::CollectDrawList(const GameObject* root) const {
    DrawList list;
    list.width = pixelWidth();
    list.height = pixelHeight();
    list.clear = clearColor;
    Engine* engine = EngineOf(*this);
    // Without an engine the list still carries size and clear colour.
    if (!engine)
        return list;
    std::vector<Renderable*> renderables;
    engine->ForEachActiveObject([&](GameObject& object) {
        for (Renderable* r : object.GetComponents<Renderable>()) {
            if (r->isActiveAndEnabled())
                renderables.push_back(r);
        }
    });
    // A stable sort keeps equal orders in the order they were found; lower orders are collected
    // first.
    std::stable_sort(
        renderables.begin(), renderables.end(),
        [](const Renderable* a, const Renderable* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Renderable* r : renderables) {
        if (root)
            r->CollectWithin(*this, *root, list);
        else
            r->Collect(*this, list);
    }
    return list;
}

void Camera::Render() const {
    Engine* engine = EngineOf(*this);
    RenderBackend* backend = engine ? engine->GetService<RenderPipeline>().backend() : nullptr;
    if (backend)
        backend->Draw(BuildDrawList(), targetTexture.get());
}

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    // The first enabled camera on a tagged object wins.
    for (GameObject* object : engine->FindObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled())
                return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
