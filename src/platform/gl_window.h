#pragma once

#include <optional>

#include "platform/sdl.h"

namespace omb {

/// A window with an OpenGL ES 2 context, which is current from the start. Throws when either cannot be had.
class GlWindow {
public:
    enum class Kind { onScreen, offscreen };

    GlWindow(Kind kind, Size size);

    SDL_Window* handle() const { return window_.get(); }
    /// In the pixels that are drawn, of which a dense display has several to each of the window's points.
    Size pixelSize() const;
    /// In the points by which the mouse is reported.
    Size pointSize() const;

    void makeCurrent();
    void present();

private:
    std::optional<SdlPart> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace omb
