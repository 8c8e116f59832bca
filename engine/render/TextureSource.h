#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace engine {

// Anything a quad can sample: a CPU texture or a render target. The id is unique for the
// run, so backends can key their GPU copies by it.
class TextureSource {
  public:
    TextureSource();
    virtual ~TextureSource() = default;
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    std::uint64_t id() const { return id_; }
    virtual int width() const = 0;
    virtual int height() const = 0;
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    std::uint64_t id_;
    std::string name_;
};

}  // namespace engine
