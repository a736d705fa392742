/*
 * Lays or cuts a ground's rim by one shared walk over the frames, which picks the rim pieces for
 * each frame's open sides and hands them to a small function that paints or clears.
 */
#include "bake/pictures/ground.h"

namespace omb {
namespace {

// In the order of the bits of a ground's frame number.
enum Side { above, right, below, left, sideCount };

void atOpenSides(std::span<Bitmap> ground, std::span<const Bitmap> rim,
                 void (*apply)(Bitmap&, const Bitmap&)) {
    for (std::size_t index = 0; index < ground.size(); ++index) {
        // A set bit means a joined side: frame 25 gives 9, which joins above and left, so right,
        // below and their shared corner `rim[6]` are open.
        const int joins = static_cast<int>(index) % groundFrames;
        const auto isOpen = [&](int side) { return (joins & (1 << side % sideCount)) == 0; };
        for (const Side side : {below, left, right, above})
            if (isOpen(side)) apply(ground[index], rim[side]);
        // Corners come last and so cover the ends of the sides.
        for (const Side side : {above, right, below, left})
            if (isOpen(side) && isOpen(side + sideCount - 1)) apply(ground[index], rim[sideCount + side]);
    }
}

}  // namespace

void layRim(std::span<Bitmap> ground, std::span<const Bitmap> rim) {
    atOpenSides(ground, rim, [](Bitmap& frame, const Bitmap& piece) { frame.paint(0, 0, piece); });
}

void cutRim(std::span<Bitmap> ground, std::span<const Bitmap> rim) {
    atOpenSides(ground, rim, [](Bitmap& frame, const Bitmap& piece) {
        for (int y = 0; y < piece.height; ++y)
            for (int x = 0; x < piece.width; ++x)
                if (piece.at(x, y).alpha > 0) frame.set(x, y, {});
    });
}

}  // namespace omb
