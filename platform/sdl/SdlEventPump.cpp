/*
 * Drains SDL's queue on the calling thread and sorts each event by type. Left-button, motion and
 * Ctrl events go to the pointer emulator, finger events straight to the same sink, and drops and
 * window changes to the optional callbacks. Both position conversions depend on the sizes last
 * given to SetSizes, so these must follow each resize or touches land in the wrong place.
 */
#include "platform/sdl/SdlEventPump.h"

#include <set>
#include <string>

namespace platform {
namespace {

bool IsMirrorKey(SDL_Keycode key) {
    return key == SDLK_LCTRL || key == SDLK_RCTRL;
}

}  // namespace

SdlEventPump::SdlEventPump(RawInputSink sink, Callbacks callbacks)
    : sink_(sink), pointer_(std::move(sink)), callbacks_(std::move(callbacks)) {}

void SdlEventPump::SetSizes(PixelSize points, PixelSize drawable) {
    // An empty size is ignored and the last good one kept, so FromPoints never divides by zero.
    if (points.width > 0 && points.height > 0)
        points_ = points;
    if (drawable.width > 0 && drawable.height > 0)
        drawable_ = drawable;
}

bool SdlEventPump::Pump() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        running = Handle(event) && running;
    return running;
}

bool SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse events; their fingers arrive on their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                pointer_.ButtonDown(FromPoints(event.button.x, event.button.y),
                                    (SDL_GetModState() & KMOD_CTRL) != 0);
            else
                pointer_.ButtonUp(FromPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer_.Move(FromPoints(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat sends further key-down events while Ctrl is held; only the first counts.
            if (IsMirrorKey(event.key.keysym.sym) && event.key.repeat == 0)
                pointer_.MirrorKey(event.type == SDL_KEYDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_DROPFILE:
            if (event.drop.file) {
                if (callbacks_.fileDropped)
                    callbacks_.fileDropped(std::filesystem::path(event.drop.file));
                // SDL leaves the dropped name to the receiver, so it is freed even when no
                // callback is set.
                SDL_free(event.drop.file);
            }
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        default:
            break;
    }
    return true;
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& finger) {
    const engine::Vector2 position = FromNormalized(finger.x, finger.y);
    const int id = FingerId(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        sink_.touch(id, engine::TouchPhase::Began, position);
    } else if (finger.type == SDL_FINGERMOTION) {
        sink_.touch(id, engine::TouchPhase::Moved, position);
    } else {
        sink_.touch(id, engine::TouchPhase::Ended, position);
        // Erased only after Ended is sent, which frees the id for the next finger.
        fingers_.erase(finger.fingerId);
    }
}

int SdlEventPump::FingerId(SDL_FingerID finger) {
    if (const auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    // The lowest id no finger holds, as phones number their touches.
    std::set<int> used;
    for (const auto& [sdl, id] : fingers_)
        used.insert(id);
    int id = 0;
    // With ids 0 and 2 held, a new finger gets 1.
    while (used.contains(id))
        ++id;
    fingers_.emplace(finger, id);
    return id;
}

void SdlEventPump::HandleWindow(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The button's release may go to another window, so the press is ended here.
        pointer_.Cancel();
    } else if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED && callbacks_.resized) {
        callbacks_.resized();
    } else if ((window.event == SDL_WINDOWEVENT_EXPOSED ||
                window.event == SDL_WINDOWEVENT_RESTORED) &&
               callbacks_.exposed) {
        callbacks_.exposed();
    }
}

// Aims at the middle of the point, then scales and flips y. With 800x600 points on 1600x1200
// pixels, (10, 20) becomes (21, 1159).
engine::Vector2 SdlEventPump::FromPoints(int x, int y) const {
    const float scaleX = static_cast<float>(drawable_.width) / static_cast<float>(points_.width);
    const float scaleY = static_cast<float>(drawable_.height) / static_cast<float>(points_.height);
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(drawable_.height) - (static_cast<float>(y) + 0.5f) * scaleY};
}

engine::Vector2 SdlEventPump::FromNormalized(float x, float y) const {
    // SDL gives fingers as fractions from the top-left: y = 0.25 on 1200 pixels becomes 900.
    return {x * static_cast<float>(drawable_.width),
            (1.0f - y) * static_cast<float>(drawable_.height)};
}

}  // namespace platform
