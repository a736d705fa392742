#pragma once

#include <string_view>

#include "engine/draw_list.h"

namespace omb {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct SpriteStyle {
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise, about the sprite's origin.
    double angle = 0;
    Color color = colors::white;
    double alpha = 1;
    Blend blend = Blend::normal;
};

struct TextStyle {
    const Font* font = nullptr;
    Color color = colors::white;
    double alpha = 1;
    HAlign hAlign = HAlign::left;
    VAlign vAlign = VAlign::top;
    /// From one line to the next; 0 for the font's own.
    int lineHeight = 0;
};

/// The width of the widest line. In every text "#" breaks the line, and a letter that the font lacks is "?".
int textWidth(const Font& font, std::string_view text);

/// Draws into a draw list, leaving out what no view shows. A null sprite draws nothing.
class Canvas {
public:
    /// Empties the list. What follows is drawn in the room, until `beginGui`.
    void beginFrame(Size screen, std::span<const Projection> views);
    void beginGui(Vec2 size);
    const DrawList& list() const { return list_; }

    /// The frame number may be fractional, and wraps round.
    void sprite(const Sprite* sprite, double frame, Vec2 position, const SpriteStyle& style = {});
    /// The part `part` of a frame, stretched over `area`.
    void spritePart(const Sprite* sprite, double frame, Box part, Rect area);
    /// Fills every view with the picture, repeated in both directions from `corner`.
    void tiled(const Sprite* sprite, Vec2 corner);
    void rectangle(Rect area, Color color, double alpha = 1);
    /// Letters always land on whole pixels.
    void text(std::string_view text, Vec2 position, const TextStyle& style);
    /// Only while the GUI is drawn.
    void pass(ShaderPass pass);

private:
    void add(const Quad& quad);

    DrawList list_;
    bool drawingGui_ = false;
};

}  // namespace omb
