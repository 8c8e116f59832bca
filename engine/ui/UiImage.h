#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced };

// An image element: a sprite drawn over the element's rect, tinted by the colour; without a sprite
// a solid rect of the colour. Sliced images keep the sprite's borders at their size and stretch the
// middle. One sprite pixel is one canvas unit at 100 pixels per unit.
class UiImage : public Graphic {
    ENGINE_COMPONENT(UiImage)

  public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // simple images: fit the sprite's shape inside the rect

    // Sizes the rect to the sprite's size.
    void SetNativeSize();

    void Populate(const Canvas& canvas, float alpha, std::vector<DrawQuad>& out) override;

  private:
    Rect SpriteUv() const;
    Rect FittedRect(Rect rect) const;
    void PopulateSliced(const Canvas& canvas, const Rect& rect, Color tint,
                        std::vector<DrawQuad>& out) const;
};

}  // namespace engine
