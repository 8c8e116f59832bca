#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/TextRasterizer.h"

namespace platform {

// Rasterizes text with SDL_ttf: white glyphs on a transparent texture, wrapped at the
// request's width and aligned per line. Fonts stay open, one per file and size.
class SdlTextRasterizer final : public engine::TextRasterizer {
  public:
    // Starts SDL_ttf; an error when it cannot.
    static engine::Result<std::unique_ptr<SdlTextRasterizer>> Create();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    engine::Result<engine::RasterizedText> Rasterize(const engine::TextRequest& request) override;

    int OpenFontCount() const { return static_cast<int>(fonts_.size()); }

  private:
    SdlTextRasterizer() = default;
    engine::Result<TTF_Font*> Font(const std::string& path, int pixelSize);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace platform
