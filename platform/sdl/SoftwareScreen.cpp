#include "platform/sdl/SoftwareScreen.h"

#include <string>

namespace platform {

engine::Result<std::unique_ptr<SoftwareScreen>> SoftwareScreen::Create(PixelSize size) {
    if (size.width <= 0 || size.height <= 0)
        return engine::Error{"software screen: the size must be positive"};
    std::unique_ptr<SoftwareScreen> screen(new SoftwareScreen());
    // ARGB8888: SDL has fast blitters into it from every texture format; into RGBA32 it
    // has only its generic per-pixel one.
    screen->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!screen->surface_)
        return engine::Error{std::string("software screen: ") + SDL_GetError()};
    // As in a window: scaled and turned textures are filtered, not sampled to the nearest
    // pixel, so a spinning picture keeps smooth edges.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    screen->renderer_ = SDL_CreateSoftwareRenderer(screen->surface_);
    if (!screen->renderer_)
        return engine::Error{std::string("software screen: no renderer: ") + SDL_GetError()};
    return screen;
}

SoftwareScreen::~SoftwareScreen() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

}  // namespace platform
