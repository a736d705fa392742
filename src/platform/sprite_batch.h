#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "platform/gl.h"

namespace omb {

/// Gathers quads, of either blend, and draws all that follow each other on one texture in a single call.
class SpriteBatch {
public:
    SpriteBatch();

    /// The quads that follow are shown through `view`, whose port is in pixels of a display of that size.
    void begin(const Projection& view, Size display);
    void add(const Quad& quad, const Texture& texture);
    void flush();

private:
    struct Vertex {
        std::array<float, 2> position;
        std::array<float, 2> texel;
        std::array<std::uint8_t, 4> tint;
    };

    Program program_;
    std::vector<Vertex> vertices_;
    const Texture* texture_ = nullptr;
    Projection view_;
    Size display_;
};

/// The whole pixels that an area covers. Areas that are flush stay flush.
Box pixelsOf(Rect area);

}  // namespace omb
