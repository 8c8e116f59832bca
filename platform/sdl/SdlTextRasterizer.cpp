/*
 * Turns text requests into textures by way of SDL_ttf surfaces. A request first gets its font from
 * a cache, opened on first use. The font is then set up for the request and the text drawn to a
 * surface, which is copied into an engine image and becomes the texture. SDL_ttf runs for the
 * lifetime of the object: Create starts it and the destructor stops it.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include <cstring>

#include "engine/render/Texture.h"

namespace platform {
namespace {

// Only the horizontal half of the alignment matters to wrapped lines, so upper, middle and lower
// fall together; whatever is neither centred nor right-aligned goes left.
int WrapAlignment(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::UpperCenter:
        case engine::TextAlignment::MiddleCenter:
        case engine::TextAlignment::LowerCenter:
            return TTF_WRAPPED_ALIGN_CENTER;
        case engine::TextAlignment::UpperRight:
        case engine::TextAlignment::MiddleRight:
        case engine::TextAlignment::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// The surface's pixels as an RGBA image, rows top-down.
engine::Result<engine::Image> ToImage(SDL_Surface* surface) {
    // RGBA32 names a byte order in memory, the same on little-endian and big-endian machines. The
    // caller keeps ownership of surface; only the converted copy is freed here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return engine::Error{std::string("text: cannot convert glyphs: ") + SDL_GetError()};
    engine::Image image = engine::Image::Blank(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows: pitch is the distance between rows,
        // which can exceed the bytes of pixels in one.
        std::memcpy(image.Pixel(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    image.RowBytes());
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

engine::Result<std::unique_ptr<SdlTextRasterizer>> SdlTextRasterizer::Create() {
    // On failure no object exists, so the destructor's TTF_Quit runs only after a successful
    // start.
    if (TTF_Init() != 0)
        return engine::Error{std::string("text: cannot start SDL_ttf: ") + TTF_GetError()};
    return std::unique_ptr<SdlTextRasterizer>(new SdlTextRasterizer());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    TTF_Quit();
}

engine::Result<TTF_Font*> SdlTextRasterizer::Font(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    // A failed open is not cached, so the next request for the same file and size tries again.
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font)
        return engine::Error{"text: cannot open font " + path + ": " + TTF_GetError()};
    fonts_.emplace(key, font);
    return font;
}

engine::Result<engine::RasterizedText> SdlTextRasterizer::Rasterize(
    const engine::TextRequest& request) {
    if (request.pixelSize <= 0)
        return engine::Error{"text: the font size must be positive"};
    auto font = Font(request.fontPath, request.pixelSize);
    if (!font)
        return engine::Error{font.ErrorMessage()};
    // The cached font is shared by requests that differ in style or alignment, so both are set
    // each time; otherwise a bold request would leave the next one bold.
    TTF_SetFontStyle(*font, request.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(*font, WrapAlignment(request.alignment));
    if (request.text.empty()) {
        // Nothing to draw, but the line still has a height for layout.
        auto blank = engine::Texture::Create(1, TTF_FontHeight(*font));
        // The reported width is 0 although the texture is 1 pixel wide: a font 20 pixels high
        // gives a 1 x 20 texture and the size {0, 20}.
        if (!blank)
            return engine::Error{blank.ErrorMessage()};
        return engine::RasterizedText{*blank, {0.0f, static_cast<float>(TTF_FontHeight(*font))}};
    }
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0, which negative widths become too, breaks lines only at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        *font, request.text.c_str(), white, static_cast<Uint32>(std::max(request.wrapWidth, 0)));
    if (!surface)
        return engine::Error{std::string("text: cannot render: ") + TTF_GetError()};
    auto image = ToImage(surface);
    // Freed before the result is checked, so that a failed conversion releases it too.
    SDL_FreeSurface(surface);
    if (!image)
        return engine::Error{image.ErrorMessage()};
    // The size has to be read before the image is moved into the texture.
    const engine::Vector2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
    return engine::RasterizedText{engine::Texture::FromImage(std::move(*image)), size};
}

}  // namespace platform
