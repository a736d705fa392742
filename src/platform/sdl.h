// What the platform's own files share of SDL. No header that the game includes may include this one.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/sprite.h"
#include "platform/owned.h"

namespace omb {

/// Throws one line: what went wrong, and SDL's reason for it.
[[noreturn]] inline void throwSdlError(const std::string& trouble) {
    throw std::runtime_error(trouble + ": " + SDL_GetError());
}

/// Left to itself, SDL falls back on a video driver that shows nothing, and the game would run unseen.
/// Wayland is tried only where it could be, because its library complains aloud otherwise.
inline const char* visibleVideoDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// Keeps a part of SDL running. SDL counts its users, so any number may live side by side.
class SdlPart {
public:
    explicit SdlPart(Uint32 part) : part_(part), started_(SDL_InitSubSystem(part) == 0) {}
    SdlPart(const SdlPart&) = delete;
    SdlPart& operator=(const SdlPart&) = delete;
    ~SdlPart() {
        if (started_) SDL_QuitSubSystem(part_);
    }

    bool started() const { return started_; }

private:
    Uint32 part_;
    bool started_;
};

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline constexpr int bytesPerPixel = 4;

/// A surface, for reading only, over the image's own pixels.
inline Surface surfaceOver(const Image& image) {
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.size.width, image.size.height,
        8 * bytesPerPixel, image.size.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace omb
