// A ground has a frame for each set of sides at which it joins a neighbour, and a rim at the other sides.
#pragma once

#include <span>

#include "bake/pictures/bitmap.h"

namespace omb {

inline constexpr int groundFrames = 16;
/// Four sides clockwise from the top, then four corners clockwise from the top left.
inline constexpr int rimFrames = 8;

/// Paints on each frame of a ground the frames of the rim that belong to its open sides.
void layRim(std::span<Bitmap> ground, std::span<const Bitmap> rim);
/// Clears the pixels that `layRim` would paint.
void cutRim(std::span<Bitmap> ground, std::span<const Bitmap> rim);

}  // namespace omb
