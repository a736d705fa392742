/*
 * Opens a visible or hidden SDL window and its OpenGL ES 2 context. The order in the constructor
 * matters: hints come before video starts, context attributes before the window is made, and the
 * context after it. The members are declared in that same order, so the context goes first at the
 * end, then the window, then video. Sizes are asked of SDL at each call and so follow a resize.
 */
#include "platform/gl_window.h"

#include <dlfcn.h>
#include <link.h>

#include <vector>

namespace omb {
namespace {

constexpr Size smallestWindow{240, 160};

/// The graphics driver holds some memory to its end. Were it unloaded, the leak checker would report that
/// memory, and under no name that a suppression could give.
[[maybe_unused]] void keepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    Names names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* into) {
        static_cast<Names*>(into)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    // Nothing new is loaded: each call only adds a reference to a library that is already there.
    // The handles are dropped unclosed on purpose, so the driver's own dlclose cannot bring the
    // count to zero.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

GlWindow::GlWindow(Kind kind, Size size) {
    const bool offscreen = kind == Kind::offscreen;
    if (offscreen) {
        // Override priority also beats a driver named in the environment, which the ordinary hint
        // of the visible window gives way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleVideoDrivers());
    }
    video_.emplace(SDL_INIT_VIDEO);
    // The hints are meant for this start alone, and would otherwise carry over to a later window
    // of the other kind.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!video_->started()) throwSdlError("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 manner = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow("Ombrevale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | manner));
    // Without a window the context stays empty, so the one check below covers both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(handle()));
    if (!context_) throwSdlError("OpenGL ES 2 is not available");
#ifdef __SANITIZE_ADDRESS__
    keepLibrariesLoaded();
#endif
    if (offscreen) return;
    SDL_SetWindowMinimumSize(handle(), smallestWindow.width, smallestWindow.height);
    // The interval belongs to the current context, so it is set after that is made.
    SDL_GL_SetSwapInterval(1);
}

Size GlWindow::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

Size GlWindow::pointSize() const {
    Size size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

void GlWindow::makeCurrent() {
    SDL_GL_MakeCurrent(handle(), context_.get());
}

void GlWindow::present() {
    SDL_GL_SwapWindow(handle());
}

}  // namespace omb
