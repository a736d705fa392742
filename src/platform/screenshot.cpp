/*
 * Draws a list into a texture of the wanted size and reads the pixels back. The offscreen window,
 * the renderer and the framebuffer are made for the first picture and kept for the next ones,
 * while each picture gets a texture of its own.
 */
#include "platform/screenshot.h"

#include <algorithm>

#include "platform/gl_window.h"
#include "platform/renderer.h"

namespace omb {
namespace {

Image readPixels(Size size) {
    Image image;
    image.size = size;
    const std::ptrdiff_t stride = std::ptrdiff_t{size.width} * bytesPerPixel;
    image.pixels.resize(static_cast<std::size_t>(stride * size.height));
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL gives the bottom row first.
    const auto row = [&](int y) { return image.pixels.begin() + y * stride; };
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
    return image;
}

}  // namespace

struct Screenshot::Studio {
    // Must stay ahead of the renderer, which needs the OpenGL context when it is built and when it
    // is destroyed.
    GlWindow window{GlWindow::Kind::offscreen, {1, 1}};
    Renderer renderer;
    GLuint framebuffer = 0;

    explicit Studio(const std::filesystem::path& installed) : renderer(*loadAtlas(installed), installed) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    ~Studio() {
        window.makeCurrent();
        glDeleteFramebuffers(1, &framebuffer);
    }
};

Screenshot::Screenshot(std::filesystem::path installed) : installed_(std::move(installed)) {}

// Defined here because the unique_ptr needs the whole of Studio to delete it.
Screenshot::~Screenshot() = default;

Image Screenshot::take(const DrawList& list, Size display) {
    if (!studio_) studio_ = std::make_unique<Studio>(installed_);
    // Another context may have become current since the last picture. The framebuffer is still
    // bound in this one.
    studio_->window.makeCurrent();
    const Texture target{display};
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot draw a picture of that size");
    }
    studio_->renderer.draw(list, display);
    return readPixels(display);
}

}  // namespace omb
