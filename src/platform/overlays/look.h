// How the overlays look: the game's dusk colours, on shapes that need no picture.
#pragma once

#include <string_view>

#include "engine/canvas.h"

namespace omb {

namespace dusk {
inline constexpr Color outline = rgb(0x12, 0x0b, 0x20);
inline constexpr Color night = rgb(0x22, 0x16, 0x38);
inline constexpr Color dusk = rgb(0x35, 0x25, 0x52);
inline constexpr Color shade = rgb(0x4c, 0x3a, 0x6e);
inline constexpr Color slate = rgb(0x6a, 0x58, 0x8c);
inline constexpr Color stone = rgb(0x90, 0x83, 0xab);
inline constexpr Color steel = rgb(0xbd, 0xb4, 0xcc);
inline constexpr Color silver = rgb(0xe8, 0xe2, 0xe6);
inline constexpr Color pine = rgb(0x1c, 0x4a, 0x48);
inline constexpr Color moss = rgb(0x2c, 0x75, 0x50);
inline constexpr Color grass = rgb(0x56, 0xa8, 0x4c);
inline constexpr Color amber = rgb(0xfb, 0xaf, 0x35);
inline constexpr Color gold = rgb(0xff, 0xe1, 0x5a);
}  // namespace dusk

struct ButtonLook {
    /// The button that Enter works.
    bool primary = false;
    bool pressed = false;
    bool focused = false;
};

/// Dims the game and draws a box over it.
void drawPanel(Canvas& canvas, Rect area);
/// A hollow in a panel.
void drawWell(Canvas& canvas, Rect area);
void drawButton(Canvas& canvas, const Font& font, Rect area, std::string_view caption, ButtonLook look);
/// With a shadow; `position` is the top of the text.
void drawCaption(Canvas& canvas, const Font& font, std::string_view text, Vec2 position, Color color,
                 HAlign align = HAlign::centre);
/// The plain strip that stands where the system's banner would be.
void drawBannerStrip(Canvas& canvas, const Font& font, Rect area);

}  // namespace omb
