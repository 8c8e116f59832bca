#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class TextureSource;

// The two programs a material can run: fill the target with a colour, or draw a texture
// tinted by a colour.
enum class ShaderProgram { FillColor, TexturedTint };

// A program with named parameters: textures ("_MainTex") and 4-vectors ("_Color",
// "initialValue"). Unknown names read as absent.
class Material {
  public:
    explicit Material(ShaderProgram program) : program_(program) {}

    ShaderProgram program() const { return program_; }
    void SetTexture(std::string_view name, std::shared_ptr<const TextureSource> texture);
    std::shared_ptr<const TextureSource> GetTexture(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    std::optional<Vector4> GetVector(std::string_view name) const;
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    Color GetColor(std::string_view name) const;  // white when absent
    bool HasProperty(std::string_view name) const;

  private:
    ShaderProgram program_;
    std::map<std::string, std::shared_ptr<const TextureSource>, std::less<>> textures_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
