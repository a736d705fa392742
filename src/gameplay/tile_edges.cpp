#include "gameplay/tile_edges.h"

#include <cmath>
#include <unordered_map>

#include "core/game.h"
#include "gameplay/pieces.h"

namespace omb {
namespace {

/// In the order of their bits in a frame number: above, right, below, left.
constexpr std::array<Vec2, 4> sides{{{0, -cellSize}, {cellSize, 0}, {0, cellSize}, {-cellSize, 0}}};
constexpr int edgedFrames = 1 << sides.size();
/// A tile drawn with a large inside has its sixteen frames once for each quarter of it, and takes the quarter
/// that its place in a two-by-two pattern of cells asks for.
constexpr int quarteredFrames = 4 * edgedFrames;

int quarterAt(Vec2 place) {
    const auto isOdd = [](double coordinate) { return std::fmod(std::floor(coordinate / cellSize), 2) != 0; };
    return (isOdd(place.x) ? 1 : 0) + (isOdd(place.y) ? 2 : 0);
}

/// Tiles, and the most that fills each place. Looking a neighbour up here costs the same however many pieces
/// are piled on it.
class Tiling {
public:
    void add(Instance& instance) {
        const Piece* piece = pieceOf(instance.objectType());
        if (!piece || piece->fill == Fill::none) return;
        Fill& fill = fills_[keyOf(instance.position())];
        fill = std::max(fill, piece->fill);
        const int frames = piece->type.sprite->frameCount();
        if (frames == edgedFrames || frames == quarteredFrames)
            edged_.push_back({&instance, piece->fill, frames == quarteredFrames});
    }

    /// Sets the frames of the tiles that `accept` takes.
    void join(Rect level, auto accept) const {
        for (const auto& [tile, fill, quartered] : edged_) {
            if (!accept(*tile)) continue;
            int joined = 0;
            for (std::size_t side = 0; side < sides.size(); ++side) {
                const Vec2 beside = tile->position() + sides[side];
                if (!level.contains(beside) || fillAt(beside) >= fill) joined |= 1 << side;
            }
            tile->frame = joined + (quartered ? edgedFrames * quarterAt(tile->position()) : 0);
        }
    }

private:
    static std::int64_t keyOf(Vec2 place) {
        return roundPixel(place.y) * (std::int64_t{1} << 32) + roundPixel(place.x);
    }

    Fill fillAt(Vec2 place) const {
        const auto found = fills_.find(keyOf(place));
        return found == fills_.end() ? Fill::none : found->second;
    }

    struct Edged {
        Instance* tile;
        Fill fill;
        bool quartered;
    };

    std::unordered_map<std::int64_t, Fill> fills_;
    std::vector<Edged> edged_;
};

Rect levelArea(Game& game, int left) {
    const Rect room = areaOf(game.room().size);
    return {1.0 * left, 0, room.width - left, room.height};
}

}  // namespace

void joinTileEdges(Game& game, int left) {
    Tiling tiling;
    for (Instance& instance : game.world.all()) tiling.add(instance);
    tiling.join(levelArea(game, left), [](const Instance& /*tile*/) { return true; });
}

void joinTileEdgesAround(Game& game, Vec2 cell, int left) {
    const Box corner = pixelAt(cell);
    const Box neighboursOfNeighbours{corner.left - 2 * cellSize, corner.top - 2 * cellSize,
                                     corner.left + 3 * cellSize, corner.top + 3 * cellSize};
    Tiling tiling;
    game.world.find(neighboursOfNeighbours, [&](Instance& instance) {
        tiling.add(instance);
        return false;
    });
    tiling.join(levelArea(game, left),
                [&](const Instance& tile) { return distance(tile.position(), cell) <= cellSize; });
}

}  // namespace omb
