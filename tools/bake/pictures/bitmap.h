#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace omb {

/// A colour with straight alpha. A pixel that is wholly clear is all zero.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    Pixel faded(double opacity) const;
    friend auto operator<=>(Pixel, Pixel) = default;
};

inline constexpr Pixel whitePixel{255, 255, 255, 255};

/// Pixels in rows from the top. Painting outside it does nothing, and all is clear out there.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel color = {});

    Box bounds() const { return {0, 0, width, height}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel at(int x, int y) const { return contains(x, y) ? pixels[y * width + x] : Pixel{}; }
    void set(int x, int y, Pixel color);
    /// Lays a colour over what is there.
    void paint(int x, int y, Pixel color);
    void paint(int left, int top, const Bitmap& other);

    friend auto operator<=>(const Bitmap&, const Bitmap&) = default;
};

/// A bitmap of which `colorAt(x, y)` gives every pixel.
template <typename Function>
Bitmap makeBitmap(int width, int height, Function colorAt) {
    Bitmap made(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) made.pixels[y * width + x] = colorAt(x, y);
    return made;
}

Bitmap flippedX(const Bitmap& source);
Bitmap flippedY(const Bitmap& source);
Bitmap turnedClockwise(const Bitmap& source);
Bitmap enlarged(const Bitmap& source, int scale);
/// The source repeated over a size, with a copy's corner at (left, top).
Bitmap tiled(const Bitmap& source, Size size, int left = 0, int top = 0);
/// Keeps `border` pixels at every side and repeats what lies between them, of which there must be some.
Bitmap stretched(const Bitmap& source, Size size, int border);
/// The clear pixels beside, above or below a painted one take the colour; with `corners`, the diagonal ones
/// too.
Bitmap outlined(const Bitmap& source, Pixel color, bool corners = false);
/// An ellipse that fades outwards in bands.
Bitmap glow(Size size, Pixel color, int bands);
/// The smallest box round everything that is painted on any frame.
Box drawnBounds(const std::vector<Bitmap>& frames);

}  // namespace omb
