/*
 * Builds a sticker copy under a temporary inactive holder, then releases it to its real parent. A
 * source that belongs to no engine gives null.
 */
#include "app/stickers/StickerCopy.h"

#include "app/stickers/StickerDragDrop.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"

namespace app {

engine::GameObject* CopyWithoutMenuDrag(const engine::GameObject& source, engine::Transform& parent,
                                        bool worldPositionStays,
                                        const std::function<void(engine::GameObject&)>& prepare) {
    engine::Engine* engine = source.engine();
    if (engine == nullptr)
        return nullptr;
    engine::GameObject* holder = engine->scenes().EnsureActiveScene().CreateRoot("StickerCopy");
    // Switched off before the copy is made, so that the drag component is gone before it could be
    // enabled.
    holder->SetActive(false);
    engine::GameObject* copy = engine::Instantiate(source, &holder->transform());
    for (StickerDragDrop* drag : copy->GetComponentsInChildren<StickerDragDrop>(true))
        engine->DestroyImmediate(drag);
    if (prepare)
        prepare(*copy);
    // The copy must leave the holder first, or it would be destroyed along with it.
    copy->transform().SetParent(&parent, worldPositionStays);
    engine->DestroyImmediate(holder);
    return copy;
}

}  // namespace app
