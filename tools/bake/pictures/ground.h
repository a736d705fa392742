// A ground has a frame for each set of sides at which it joins a neighbour, and a rim at the other sides. A
// ground whose inside is drawn twice as wide and high has those sixteen frames four times, one set for each
// quarter, so that a large mass of it repeats every two cells instead of every cell.
#pragma once

#include <span>

#include "bake/pictures/bitmap.h"

namespace omb {

inline constexpr int groundFrames = 16;
/// Four sides clockwise from the top, then four corners clockwise from the top left.
inline constexpr int rimFrames = 8;
/// The quarters of a large inside, in the order of their frames: top left, top right, bottom left, bottom
/// right.
inline constexpr int groundQuarters = 4;

/// Paints on each frame of a ground the frames of the rim that belong to its open sides.
void layRim(std::span<Bitmap> ground, std::span<const Bitmap> rim);
/// Clears the pixels that `layRim` would paint.
void cutRim(std::span<Bitmap> ground, std::span<const Bitmap> rim);

}  // namespace omb
