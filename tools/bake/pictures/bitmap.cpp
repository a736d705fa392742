/*
 * Blends pixels and makes mirrored, turned, tiled, stretched, outlined and glowing bitmaps. The
 * functions that return a new bitmap compute each of its pixels from its position, and leave their
 * source as it was. Writes outside a bitmap are dropped in set, so painting may hang over the
 * edges.
 */
#include "bake/pictures/bitmap.h"

namespace omb {
namespace {

constexpr int opaque = 255;

int wrapped(int value, int length) {
    // The remainder keeps the sign of value, so -1 with length 4 needs the second step: (-1 + 4) %
    // 4 = 3.
    return (value % length + length) % length;
}

// Keeps both borders and repeats the middle: with length 10, source 5 and border 2, indices 0 and
// 1 stay, 2 to 7 give 2, and 8 and 9 give 3 and 4. A length under two borders is shared between
// its two ends. A longer one needs a source with a middle, or the remainder divides by zero.
int stretchedIndex(int index, int length, int sourceLength, int border) {
    if (index < border && index < (length + 1) / 2) return index;
    if (index >= length - border) return sourceLength - (length - index);
    return border + (index - border) % (sourceLength - 2 * border);
}

}  // namespace

Pixel Pixel::faded(double opacity) const {
    const auto left = static_cast<std::uint8_t>(roundPixel(alpha * opacity));
    // A pixel that fades out loses its colour as well, so all such pixels compare equal.
    return left == 0 ? Pixel{} : Pixel{red, green, blue, left};
}

Bitmap::Bitmap(int columns, int rows, Pixel color)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, color) {}

void Bitmap::set(int x, int y, Pixel color) {
    if (contains(x, y)) pixels[y * width + x] = color;
}

void Bitmap::paint(int x, int y, Pixel color) {
    if (color.alpha == 0) return;
    if (color.alpha == opaque) return set(x, y, color);
    const Pixel below = at(x, y);
    // Red with alpha 128 over solid blue weighs 32640 against 32385, together 65025, which gives
    // red 128, blue 127 and alpha 255. The sum is above 0, because alpha 0 has returned already.
    const int upper = color.alpha * opaque;
    const int lower = below.alpha * (opaque - color.alpha);
    const int both = upper + lower;
    const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>((over * upper + under * lower + both / 2) / both);
    };
    set(x, y,
        {mix(color.red, below.red), mix(color.green, below.green), mix(color.blue, below.blue),
         static_cast<std::uint8_t>((both + opaque / 2) / opaque)});
}

void Bitmap::paint(int left, int top, const Bitmap& other) {
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x) paint(left + x, top + y, other.at(x, y));
}

Bitmap flippedX(const Bitmap& source) {
    return makeBitmap(source.width, source.height,
                      [&](int x, int y) { return source.at(source.width - 1 - x, y); });
}

Bitmap flippedY(const Bitmap& source) {
    return makeBitmap(source.width, source.height,
                      [&](int x, int y) { return source.at(x, source.height - 1 - y); });
}

Bitmap turnedClockwise(const Bitmap& source) {
    // Width and height swap, and the source's bottom left pixel becomes the top left.
    return makeBitmap(source.height, source.width,
                      [&](int x, int y) { return source.at(y, source.height - 1 - x); });
}

Bitmap enlarged(const Bitmap& source, int scale) {
    return makeBitmap(source.width * scale, source.height * scale,
                      [&](int x, int y) { return source.at(x / scale, y / scale); });
}

Bitmap tiled(const Bitmap& source, Size size, int left, int top) {
    return makeBitmap(size.width, size.height, [&](int x, int y) {
        return source.at(wrapped(x - left, source.width), wrapped(y - top, source.height));
    });
}

Bitmap stretched(const Bitmap& source, Size size, int border) {
    return makeBitmap(size.width, size.height, [&](int x, int y) {
        return source.at(stretchedIndex(x, size.width, source.width, border),
                         stretchedIndex(y, size.height, source.height, border));
    });
}

Bitmap outlined(const Bitmap& source, Pixel color, bool corners) {
    return makeBitmap(source.width, source.height, [&](int x, int y) {
        // For pixels on the edge this asks one step outside the source, so it relies on at
        // accepting that.
        const auto painted = [&](int dx, int dy) { return source.at(x + dx, y + dy).alpha > 0; };
        if (painted(0, 0)) return source.at(x, y);
        const bool beside = painted(-1, 0) || painted(1, 0) || painted(0, -1) || painted(0, 1);
        const bool diagonal = painted(-1, -1) || painted(1, -1) || painted(-1, 1) || painted(1, 1);
        return beside || (corners && diagonal) ? color : Pixel{};
    });
}

Bitmap glow(Size size, Pixel color, int bands) {
    return makeBitmap(size.width, size.height, [&](int x, int y) {
        // Measures from pixel centres, scaled so that the edge of the ellipse is at 1 whatever the
        // size.
        const double reach = distance({(2.0 * x + 1) / size.width, (2.0 * y + 1) / size.height}, {1, 1});
        // Rounds up to whole bands: with 4 bands, a reach of 0.6 gives ceil(1.6) / 4 = 0.5, and
        // the outermost band still has 0.25.
        return reach < 1 ? color.faded(std::ceil((1 - reach) * bands) / bands) : Pixel{};
    });
}

Box drawnBounds(const std::vector<Bitmap>& frames) {
    Box box;
    for (const Bitmap& frame : frames) {
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.at(x, y).alpha == 0) continue;
                // Starts the box at the first drawn pixel, as an empty box at 0,0 would pull the
                // bounds to that corner. Right and bottom are exclusive: a lone pixel at 5,7 gives
                // 5, 7, 6, 8.
                if (box.width() == 0) box = {x, y, x + 1, y + 1};
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

}  // namespace omb
