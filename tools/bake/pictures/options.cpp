/*
 * Applies the options at the end of a line to a frame one after another, each to the result of the
 * one before, so their order can matter.
 */
#include "bake/pictures/options.h"

namespace omb {
namespace {

void swapColors(Bitmap& frame, Words& words, const Palette& palette) {
    const std::vector<Pixel> from = palette.colors(words.word("the colours to replace"), words.line());
    const std::vector<Pixel> to = palette.colors(words.word("the colours to put in"), words.line());
    if (from.size() != to.size()) words.line().fail("the two rows of a swap must be equally long");
    // Each pixel is looked up once, so swapping `ab` for `ba` exchanges the two colours.
    for (Pixel& pixel : frame.pixels) {
        const bool clear = pixel.alpha == 0;
        // Alpha is left out of the comparison and applied again afterwards: a pixel at 51 has its
        // new colour faded by 51 / 255 = 0.2. For a clear pixel that factor would be 0, so it uses
        // 1.
        const Pixel solid = clear ? Pixel{} : Pixel{pixel.red, pixel.green, pixel.blue, whitePixel.alpha};
        const auto match = std::ranges::find(from, solid);
        if (match != from.end())
            pixel = to[match - from.begin()].faded(clear ? 1 : 1.0 * pixel.alpha / whitePixel.alpha);
    }
}

}  // namespace

Bitmap withOptions(Bitmap frame, Words& words, const Palette& palette, bool* wrap) {
    while (!words.done()) {
        if (words.accept("flipx")) {
            frame = flippedX(frame);
        } else if (words.accept("flipy")) {
            frame = flippedY(frame);
        } else if (words.accept("turn")) {
            for (int turns = words.integer("quarter turns", 0, 4); turns > 0; --turns)
                frame = turnedClockwise(frame);
        } else if (words.accept("swap")) {
            swapColors(frame, words, palette);
        } else if (words.accept("alpha")) {
            const double opacity = words.number("an alpha", 0, 1);
            for (Pixel& pixel : frame.pixels) pixel = pixel.faded(opacity);
        } else if (wrap && words.accept("wrap")) {
            *wrap = true;
        } else {
            // A word is still left here, so `finish` must throw, or the loop would not end.
            words.finish();
        }
    }
    return frame;
}

}  // namespace omb
