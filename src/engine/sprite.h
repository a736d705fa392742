#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace omb {

/// Pixels that did not come with the game: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Image : std::enable_shared_from_this<Image> {
    Size size;
    std::vector<std::uint8_t> pixels;
};

/// The top-left corner of a frame or a letter in its texture.
struct TexturePoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

/// A picture of one or more frames, all of one size.
struct Sprite {
    std::string_view name;
    int width = 0;
    int height = 0;
    /// The point of the picture, from its top-left corner, that lies on the position where it is drawn.
    Vec2 origin;
    /// What collides, from the top-left corner.
    Box shape;
    std::span<const TexturePoint> frames;
    /// Where the frames are; null for the atlas.
    const Image* image = nullptr;

    constexpr int frameCount() const { return static_cast<int>(frames.size()); }
    constexpr Vec2 size() const { return {1.0 * width, 1.0 * height}; }
};

struct Glyph {
    char32_t character = 0;
    TexturePoint corner;
    /// Every letter is as high as its font's line; the pen then moves on by `advance`.
    int width = 0;
    int advance = 0;
};

/// A bitmap font, white in the atlas. Its glyphs are sorted by character.
struct Font {
    std::string_view name;
    int lineHeight = 0;
    std::span<const Glyph> glyphs;
};

}  // namespace omb
