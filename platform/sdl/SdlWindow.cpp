/*
 * Opens a resizable window and a renderer for it, and releases both in reverse order. Creation
 * starts SDL video, picks a size, opens the window, sets the icon if one is given, and then tries
 * an accelerated renderer before a software one. A missing icon or unknown display bounds only
 * cause a warning, while a failure of video, window or renderer is returned as an error.
 */
#include "platform/sdl/SdlWindow.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ImageCodec.h"

namespace platform {
namespace {

PixelSize UsableDisplay() {
    // These values remain the answer when the display cannot be queried, so the caller gets a
    // portrait size either way.
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        engine::Log::Warning(std::string("window: no display bounds: ") + SDL_GetError());
    return {usable.w, usable.h};
}

// A window without its icon still works; the reason goes to the log.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    auto icon = LoadIconSurface(file);
    if (!icon) {
        engine::Log::Warning("window: no icon: " + icon.ErrorMessage());
        return;
    }
    // SDL makes its own copy of the icon, so the surface can be freed on return.
    SDL_SetWindowIcon(window, icon->get());
}

}  // namespace

engine::Result<SurfacePtr> LoadIconSurface(const std::filesystem::path& file) {
    auto bytes = engine::Files::ReadBytes(file);
    if (!bytes)
        return engine::Error{bytes.ErrorMessage()};
    auto image = engine::DecodeImage(bytes.Value());
    if (!image)
        return engine::Error{file.string() + ": " + image.ErrorMessage()};
    // The deleter frees the surface on every way out, including the error return below.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface)
        return engine::Error{std::string("cannot make the icon surface: ") + SDL_GetError()};
    for (int y = 0; y < image->height; ++y) {
        // The destination advances by the surface's pitch, which may be larger than the image's
        // row of pixels.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    image->Pixel(0, y), image->RowBytes());
    }
    return surface;
}

engine::Result<std::unique_ptr<SdlWindow>> SdlWindow::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return engine::Error{std::string("window: cannot start SDL video: ") + SDL_GetError()};
    // From here on each early return destroys this object, and its destructor undoes whatever was
    // already made, including the video start.
    std::unique_ptr<SdlWindow> result(new SdlWindow());
    // The argument of value_or is evaluated first, so the display is queried even when
    // options.size is set.
    const PixelSize size = options.size.value_or(FitPortrait(UsableDisplay()));
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // create any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    result->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!result->window_)
        return engine::Error{std::string("window: cannot open: ") + SDL_GetError()};
    if (!options.icon.empty())
        SetIcon(result->window_, options.icon);
    // Index -1 takes the first driver that supports all the requested flags.
    result->renderer_ = SDL_CreateRenderer(
        result->window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!result->renderer_) {
        engine::Log::Info(std::string("window: no accelerated renderer, using software: ") +
                          SDL_GetError());
        result->renderer_ = SDL_CreateRenderer(result->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!result->renderer_)
        return engine::Error{std::string("window: cannot create a renderer: ") + SDL_GetError()};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(result->renderer_, &info);
    // Asked of the renderer actually made, since the software fallback does not request vsync.
    result->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Log::Info(std::string("window: renderer ") + info.name +
                      (result->vsync_ ? " with vsync" : " without vsync"));
    return result;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first. Either pointer may be null after a
    // failed Create.
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Size in pixels, which differs from PointSize on a high-density display: at a scale of 2, a
// window of 400 x 800 points has 800 x 1600 pixels here.
PixelSize SdlWindow::DrawableSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

// Size in the window's own units, the ones Create passes to SDL_CreateWindow.
PixelSize SdlWindow::PointSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

}  // namespace platform
