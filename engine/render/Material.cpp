/*
 * Stores a material's parameters in two maps, one for textures and one for vectors, with colours
 * kept as vectors. The same name may exist in both.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

void Material::SetTexture(std::string_view name, std::shared_ptr<const TextureSource> texture) {
    textures_.insert_or_assign(std::string(name), std::move(texture));
}

// The map's transparent comparator lets find take the string_view without building a string.
std::shared_ptr<const TextureSource> Material::GetTexture(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    vectors_.insert_or_assign(std::string(name), value);
}

std::optional<Vector4> Material::GetVector(std::string_view name) const {
    const auto it = vectors_.find(name);
    if (it == vectors_.end())
        return std::nullopt;
    return it->second;
}

Color Material::GetColor(std::string_view name) const {
    const auto v = GetVector(name);
    return v ? Color{v->x, v->y, v->z, v->w} : Color::White();
}

// Tests for the key alone, so a texture set to null still counts as present.
bool Material::HasProperty(std::string_view name) const {
    return textures_.contains(name) || vectors_.contains(name);
}

}  // namespace engine
