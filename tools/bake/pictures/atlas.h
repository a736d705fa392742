#pragma once

#include <map>
#include <span>

#include "bake/pictures/bitmap.h"
#include "engine/sprite.h"

namespace omb {

struct Atlas {
    Bitmap bitmap;
    std::map<Bitmap, TexturePoint> corners;
};

/// Stores equal frames once, each in a gutter that repeats its edge. The top-left 2x2 pixels are white.
Atlas packAtlas(std::span<const Bitmap* const> frames);

}  // namespace omb
