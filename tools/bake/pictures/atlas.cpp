/*
 * Packs frames of many sizes into one wide bitmap. Equal frames merge in a map keyed on the
 * bitmaps themselves; its entries are sorted by size, placed one after another along a skyline,
 * and copied in. The map is returned too, so that a caller can look up a corner by the frame
 * itself.
 */
#include "bake/pictures/atlas.h"

#include <functional>

namespace omb {
namespace {

constexpr int atlasWidth = 2048;
constexpr int gutter = 1;
constexpr int whiteSide = 2;

/// Puts a box on the lowest stretch of the skyline, which holds how far down each column is used.
TexturePoint settle(std::vector<int>& skyline, Size size) {
    int bestX = 0;
    // The box must be no wider than the atlas, or this reads past the skyline.
    int bestY = *std::max_element(skyline.begin(), skyline.begin() + size.width);
    for (int x = 1; x + size.width <= atlasWidth; ++x) {
        // With equal depths at x and x - 1, a box one column to the left lies no deeper, so x
        // cannot win. Beside the white square alone, a box 10 wide moves from column 0 at depth 2
        // to column 2 at depth 0.
        if (skyline[x] == skyline[x - 1] || skyline[x] >= bestY) continue;
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + size.width);
        if (y >= bestY) continue;
        bestX = x;
        bestY = y;
    }
    std::fill_n(skyline.begin() + bestX, size.width, bestY + size.height);
    return {static_cast<std::int16_t>(bestX + gutter), static_cast<std::int16_t>(bestY + gutter)};
}

void copyWithGutter(Bitmap& atlas, TexturePoint corner, const Bitmap& frame) {
    // clamp needs an upper bound of at least 0, which an empty frame would not give.
    if (frame.pixels.empty()) return;
    for (int y = -gutter; y < frame.height + gutter; ++y)
        for (int x = -gutter; x < frame.width + gutter; ++x)
            atlas.set(corner.x + x, corner.y + y,
                      frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1)));
}

}  // namespace

Atlas packAtlas(std::span<const Bitmap* const> frames) {
    Atlas atlas;
    // Map entries stay in place, so these pointers hold while more frames are added.
    std::vector<std::pair<const Bitmap, TexturePoint>*> order;
    for (const Bitmap* frame : frames)
        if (const auto [entry, isNew] = atlas.corners.try_emplace(*frame); isNew) order.push_back(&*entry);
    std::ranges::stable_sort(order, std::greater(), [](const auto* entry) {
        return std::pair(entry->first.height, entry->first.width);
    });

    std::vector<int> skyline(atlasWidth);
    std::fill_n(skyline.begin(), whiteSide, whiteSide);
    for (auto* entry : order)
        entry->second = settle(skyline, {entry->first.width + 2 * gutter, entry->first.height + 2 * gutter});

    atlas.bitmap = Bitmap(atlasWidth, std::ranges::max(skyline));
    atlas.bitmap.paint(0, 0, Bitmap(whiteSide, whiteSide, whitePixel));
    for (const auto& [frame, corner] : atlas.corners) copyWithGutter(atlas.bitmap, corner, frame);
    return atlas;
}

}  // namespace omb
