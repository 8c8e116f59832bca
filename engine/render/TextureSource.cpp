#include "engine/render/TextureSource.h"

namespace engine {

namespace {
// Ids only ever grow and are never reused, so a backend cannot mistake a new texture for
// the GPU copy of one that is gone.
std::atomic<std::uint64_t> g_nextId{1};
}  // namespace

TextureSource::TextureSource() : id_(g_nextId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace engine
