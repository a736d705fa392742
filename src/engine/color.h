/*
 * Packs three channels into one integer, takes them apart again and blends two colours channel by
 * channel.
 */
#pragma once

#include <cstdint>

namespace omb {

/// 24 bits, with blue in the high byte and red in the low one.
using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
    // Each channel must lie within 0 to 255, or its bits spill into its neighbours. rgb(1, 2, 3)
    // gives 0x030201.
    return static_cast<Color>(red | green << 8 | blue << 16);
}
constexpr int redOf(Color color) {
    return static_cast<int>(color & 255U);
}
constexpr int greenOf(Color color) {
    return static_cast<int>(color >> 8U & 255U);
}
constexpr int blueOf(Color color) {
    return static_cast<int>(color >> 16U & 255U);
}

constexpr Color mixColors(Color from, Color to, double share) {
    // The cast drops the fraction: halfway from 0 to 255 is 127. A share outside 0 to 1 can push a
    // channel out of range.
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share); };
    return rgb(mix(redOf(from), redOf(to)), mix(greenOf(from), greenOf(to)), mix(blueOf(from), blueOf(to)));
}

namespace colors {
inline constexpr Color black = rgb(0, 0, 0);
inline constexpr Color grey = rgb(128, 128, 128);
inline constexpr Color white = rgb(255, 255, 255);
inline constexpr Color red = rgb(255, 0, 0);
inline constexpr Color yellow = rgb(255, 255, 0);
}  // namespace colors

}  // namespace omb
