#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "engine/draw_list.h"
#include "platform/screen_passes.h"
#include "platform/sprite_batch.h"

namespace omb {

/// Turns draw lists into pixels, in the framebuffer that is bound. It lives within one OpenGL context.
class Renderer {
public:
    Renderer(const Image& atlas, const std::filesystem::path& installed);

    /// Fills the whole display: black, with the list's screen fitted into its middle.
    void draw(const DrawList& list, Size display);
    /// Lays the list over what is there.
    void drawOver(const DrawList& list, Size display);

private:
    void drawQuads(std::span<const Quad> quads, const Projection& view, Size display);
    const Texture& textureOf(const Image* image);

    Texture atlas_;
    /// Each is dropped in the first frame after its image has gone.
    std::map<std::weak_ptr<const Image>, Texture, std::owner_less<>> loaded_;
    SpriteBatch batch_;
    ScreenPasses passes_;
};

/// Needs no OpenGL. Throws when the installed files hold no atlas.
std::shared_ptr<const Image> loadAtlas(const std::filesystem::path& installed);

}  // namespace omb
