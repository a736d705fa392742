/*
 * Turns drawing calls into textured quads in a draw list. Each frame starts with beginFrame, which
 * supplies the views, and goes over to GUI coordinates at beginGui; that switch decides both the
 * list a quad joins and the area it is tested against. Sprites, rectangles and letters all end in
 * add, which drops what cannot be seen and keeps the images in use alive. Text is measured and
 * drawn through the same line and glyph walkers, so alignment agrees with what is drawn.
 */
#include "engine/canvas.h"

#include <algorithm>

#include "engine/text.h"

namespace omb {
namespace {

constexpr char lineBreak = '#';
constexpr Box whitePixel{0, 0, 1, 1};

/// The glyph of the character, or else of "?", or else null.
const Glyph* findGlyph(const Font& font, char32_t character) {
    for (const char32_t wanted : {character, U'?'}) {
        // A binary search, so the font's glyphs must be sorted by character.
        const auto found = std::ranges::lower_bound(font.glyphs, wanted, {}, &Glyph::character);
        if (found != font.glyphs.end() && found->character == wanted) return &*found;
    }
    return nullptr;
}

void forEachLine(std::string_view text, auto visit) {
    while (true) {
        const std::size_t end = text.find(lineBreak);
        // An empty text still yields one empty line, and "a##b" yields three, which agrees with
        // the line count that text() uses for vertical alignment.
        visit(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

void forEachGlyph(const Font& font, std::string_view line, auto visit) {
    while (!line.empty()) {
        // A character with neither a glyph nor a "?" to replace it is skipped and takes up no
        // width.
        if (const Glyph* glyph = findGlyph(font, takeCharacter(line))) visit(*glyph);
    }
}

/// How far before its position a text of that extent starts.
int alignmentShift(auto alignment, int extent) {
    // Relies on both enums being ordered start, middle, end as 0, 1, 2. An extent of 31 shifts by
    // 0, 15 or 31; integer division keeps the result whole.
    return extent * static_cast<int>(alignment) / 2;
}

std::array<Vec2, 4> cornersOf(Rect area) {
    return {
        {{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}}};
}

Box sourceOf(TexturePoint corner, Box part) {
    return {corner.x + part.left, corner.y + part.top, corner.x + part.right, corner.y + part.bottom};
}

TexturePoint frameOf(const Sprite& sprite, double frame) {
    const int count = sprite.frameCount();
    // The second remainder brings negative frames into range: with 4 frames, -0.5 floors to -1 and
    // becomes (-1 + 4) % 4 = 3, while 5.7 becomes 1. The sprite needs at least one frame, as the
    // count is the divisor.
    return sprite.frames[static_cast<std::size_t>((roundPixel(std::floor(frame)) % count + count) % count)];
}

bool touches(const Quad& quad, Rect area) {
    // Compares the bounding box of the corners, so a rotated quad may be kept although only its
    // box overlaps. Sharing just an edge does not count as touching.
    const auto& [a, b, c, d] = quad.corners;
    return std::max({a.x, b.x, c.x, d.x}) > area.x && std::min({a.x, b.x, c.x, d.x}) < area.right() &&
           std::max({a.y, b.y, c.y, d.y}) > area.y && std::min({a.y, b.y, c.y, d.y}) < area.bottom();
}

}  // namespace

int textWidth(const Font& font, std::string_view text) {
    int widest = 0;
    forEachLine(text, [&](std::string_view line) {
        int width = 0;
        forEachGlyph(font, line, [&](const Glyph& glyph) { width += glyph.advance; });
        widest = std::max(widest, width);
    });
    return widest;
}

void Canvas::beginFrame(Size screen, std::span<const Projection> views) {
    list_.screen = screen;
    list_.views.assign(views.begin(), views.end());
    list_.room.clear();
    list_.gui.clear();
    list_.passes.clear();
    list_.images.clear();
    drawingGui_ = false;
}

void Canvas::beginGui(Vec2 size) {
    list_.guiSize = size;
    drawingGui_ = true;
}

void Canvas::sprite(const Sprite* sprite, double frame, Vec2 position, const SpriteStyle& style) {
    if (!sprite) return;
    // Corners are laid out relative to the origin, so scaling and turning both pivot on it. A
    // negative scale mirrors the picture, because the corners change sides while the source box
    // stays the same.
    auto corners = cornersOf({-sprite->origin.x * style.scale.x, -sprite->origin.y * style.scale.y,
                              sprite->width * style.scale.x, sprite->height * style.scale.y});
    const double sine = style.angle == 0 ? 0 : std::sin(radians(style.angle));
    const double cosine = style.angle == 0 ? 1 : std::cos(radians(style.angle));
    for (Vec2& corner : corners) {
        // With y pointing down, these signs turn counter-clockwise: at 90 degrees the corner (1,
        // 0) goes to (0, -1), which is up on the screen.
        corner = position + Vec2{corner.x * cosine + corner.y * sine, corner.y * cosine - corner.x * sine};
    }
    add({corners, sourceOf(frameOf(*sprite, frame), {0, 0, sprite->width, sprite->height}), sprite->image,
         style.color, static_cast<float>(std::clamp(style.alpha, 0.0, 1.0)), style.blend});
}

void Canvas::spritePart(const Sprite* sprite, double frame, Box part, Rect area) {
    if (sprite) add({cornersOf(area), sourceOf(frameOf(*sprite, frame), part), sprite->image});
}

void Canvas::tiled(const Sprite* sprite, Vec2 corner) {
    if (!sprite) return;
    const Vec2 step = sprite->size();
    for (const Projection& view : list_.views) {
        // Steps back to the last tile starting at or before the view's edge. With corner 5, step
        // 32 and view edge 100, floor(95 / 32) = 2 gives 69, and the next tile starts at 101.
        const Vec2 first{corner.x + std::floor((view.area.x - corner.x) / step.x) * step.x,
                         corner.y + std::floor((view.area.y - corner.y) / step.y) * step.y};
        for (int row = 0; first.y + row * step.y < view.area.bottom(); ++row) {
            for (int column = 0; first.x + column * step.x < view.area.right(); ++column) {
                // The origin is added since sprite() subtracts it again; without it the tiles
                // would be displaced.
                this->sprite(sprite, 0, first + Vec2{column * step.x, row * step.y} + sprite->origin);
            }
        }
    }
}

void Canvas::rectangle(Rect area, Color color, double alpha) {
    add({cornersOf(area), whitePixel, nullptr, color, static_cast<float>(alpha)});
}

void Canvas::text(std::string_view text, Vec2 position, const TextStyle& style) {
    const Font& font = *style.font;
    const int pitch = style.lineHeight > 0 ? style.lineHeight : font.lineHeight;
    const int lines = 1 + static_cast<int>(std::ranges::count(text, lineBreak));
    // Flooring the position and shifting by whole numbers keeps the pen on whole pixels. Three
    // lines at pitch 12 count as 36 high, so middle alignment moves up 18.
    Vec2 pen{0, std::floor(position.y) - alignmentShift(style.vAlign, lines * pitch)};
    forEachLine(text, [&](std::string_view line) {
        pen.x = std::floor(position.x) - alignmentShift(style.hAlign, textWidth(font, line));
        forEachGlyph(font, line, [&](const Glyph& glyph) {
            // A space only moves the pen and costs no quad.
            if (glyph.character != U' ') {
                add({cornersOf({pen.x, pen.y, 1.0 * glyph.width, 1.0 * font.lineHeight}),
                     sourceOf(glyph.corner, {0, 0, glyph.width, font.lineHeight}), nullptr, style.color,
                     static_cast<float>(style.alpha)});
            }
            pen.x += glyph.advance;
        });
        pen.y += pitch;
    });
}

void Canvas::pass(ShaderPass pass) {
    // Overwrites whatever the caller put there: the GUI quads added so far lie under the pass, and
    // later ones are drawn over it.
    pass.guiQuadsBefore = list_.gui.size();
    list_.passes.push_back(pass);
}

void Canvas::add(const Quad& quad) {
    const auto shows = [&](const Projection& view) { return touches(quad, view.area); };
    const bool shown = drawingGui_ ? touches(quad, {0, 0, list_.guiSize.x, list_.guiSize.y})
                                   : std::ranges::any_of(list_.views, shows);
    if (!shown || quad.alpha <= 0) return;
    // The list shares ownership, so an image stays alive even if its other owners let go before
    // the frame is shown. This requires images to be owned by a shared_ptr.
    if (quad.image) list_.images.push_back(quad.image->shared_from_this());
    (drawingGui_ ? list_.gui : list_.room).push_back(quad);
}

}  // namespace omb
