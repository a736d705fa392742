/*
 * Builds the overlays' shapes from flat rectangles laid over one another on the canvas. Panels,
 * wells, buttons and the banner strip share one routine for a rimmed, bevelled box and differ in
 * the colours they hand it. Nothing is kept between calls, so whatever is drawn later covers what
 * came before.
 */
#include "platform/overlays/look.h"

#include "platform/overlays/overlay.h"

namespace omb {
namespace {

constexpr double dimming = 0.7;

struct Bevel {
    Color light;
    Color face;
    Color shadow;
};

constexpr Bevel panelBevel{dusk::slate, dusk::dusk, dusk::night};
constexpr Bevel wellBevel{dusk::outline, dusk::night, dusk::night};
constexpr Bevel buttonBevel{dusk::stone, dusk::slate, dusk::shade};
constexpr Bevel primaryBevel{dusk::grass, dusk::moss, dusk::pine};

Rect inset(Rect area, double by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

// Each layer leaves an edge of the one below in sight, so their order matters. In a 56 by 16 box
// the light covers 53 by 13 of the 54 by 14 inside, which keeps the shadow at the right and
// bottom.
void drawBox(Canvas& canvas, Rect area, Color rim, Bevel bevel) {
    // The rim is two rectangles, which leaves its corners round.
    canvas.rectangle({area.x + 1, area.y, area.width - 2, area.height}, rim);
    canvas.rectangle({area.x, area.y + 1, area.width, area.height - 2}, rim);
    const Rect inside = inset(area, 1);
    canvas.rectangle(inside, bevel.shadow);
    canvas.rectangle({inside.x, inside.y, inside.width - 1, inside.height - 1}, bevel.light);
    canvas.rectangle(inset(inside, 1), bevel.face);
}

Vec2 captionPlace(const Font& font, Rect area) {
    return {area.x + std::ceil(area.width / 2), area.y + std::floor((area.height - font.lineHeight) / 2)};
}

}  // namespace

void drawPanel(Canvas& canvas, Rect area) {
    // Covers the whole overlay area, so a panel has to come before anything that should stay
    // bright.
    canvas.rectangle(areaOf(overlayArea), dusk::outline, dimming);
    drawBox(canvas, area, dusk::outline, panelBevel);
    const Rect studs = inset(area, 3);
    for (const double x : {studs.x, studs.right() - 2}) {
        for (const double y : {studs.y, studs.bottom() - 2}) {
            canvas.rectangle({x, y, 2, 2}, dusk::amber);
            canvas.rectangle({x, y, 1, 1}, dusk::gold);
        }
    }
}

void drawWell(Canvas& canvas, Rect area) {
    drawBox(canvas, area, dusk::shade, wellBevel);
}

void drawButton(Canvas& canvas, const Font& font, Rect area, std::string_view caption, ButtonLook look) {
    Bevel bevel = look.primary ? primaryBevel : buttonBevel;
    // Face and shadow trade places and the light edge turns dark, so that the button looks sunken.
    if (look.pressed) bevel = {dusk::night, bevel.shadow, bevel.face};
    drawBox(canvas, area, look.focused ? dusk::gold : dusk::outline, bevel);
    drawCaption(canvas, font, caption, captionPlace(font, area) + Vec2{0, look.pressed ? 1.0 : 0.0},
                look.focused ? dusk::gold : dusk::silver);
}

void drawCaption(Canvas& canvas, const Font& font, std::string_view text, Vec2 position, Color color,
                 HAlign align) {
    canvas.text(text, position + Vec2{0, 1}, {.font = &font, .color = dusk::outline, .hAlign = align});
    canvas.text(text, position, {.font = &font, .color = color, .hAlign = align});
}

void drawBannerStrip(Canvas& canvas, const Font& font, Rect area) {
    drawBox(canvas, area, dusk::shade, {dusk::night, dusk::night, dusk::night});
    drawCaption(canvas, font, "Advert space", captionPlace(font, area), dusk::stone);
}

}  // namespace omb
