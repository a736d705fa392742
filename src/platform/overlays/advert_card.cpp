/*
 * Shows a card with a progress bar and a countdown for a fixed number of frames. Time passes only
 * through update, which counts frames and returns false on the one that reaches the duration; draw
 * works out the bar and the countdown from that count and changes nothing.
 */
#include "platform/overlays/advert_card.h"

#include <fmt/core.h>

#include "engine/room.h"
#include "platform/overlays/look.h"

namespace omb {
namespace {

constexpr int duration = seconds(3);

// All three are centred on x 120, as 30 + 180 / 2, 94 + 52 / 2 and 44 + 152 / 2, so they must be
// moved or widened together.
constexpr Rect panel{30, 22, 180, 116};
constexpr Rect screen{94, 44, 52, 32};
constexpr Rect progress{44, 108, 152, 8};
constexpr double middle = overlayArea.width / 2.0;

void drawPlaySign(Canvas& canvas) {
    constexpr int columns = 7;
    const Vec2 centre = screen.corner() + Vec2{screen.width, screen.height} / 2;
    for (int column = 0; column < columns; ++column) {
        // Columns two pixels wide shrink from 7 above and below the centre to 1, which makes a
        // triangle pointing right.
        const double half = columns - column;
        const double x = centre.x - columns + 1 + 2 * column;
        canvas.rectangle({x, centre.y - half, 2, half}, dusk::gold);
        canvas.rectangle({x, centre.y, 2, half}, dusk::amber);
    }
}

}  // namespace

bool AdvertCard::update(const OverlayInput&) {
    return ++framesShown_ < duration;
}

void AdvertCard::draw(Canvas& canvas) const {
    drawPanel(canvas, panel);
    drawCaption(canvas, font_, "Advert break", {middle, panel.y + 7}, dusk::gold);
    drawWell(canvas, screen);
    drawPlaySign(canvas);
    drawCaption(canvas, font_, "This card stands in#for a video advert.", {middle, screen.bottom() + 5},
                dusk::silver);

    drawWell(canvas, progress);
    // The bar keeps a margin of 2 on each side, so it grows to 148, and is 74 wide at half time.
    const double filled = std::round((progress.width - 4) * framesShown_ / duration);
    canvas.rectangle({progress.x + 2, progress.y + 2, filled, progress.height - 4}, dusk::amber);
    canvas.rectangle({progress.x + 2, progress.y + 2, filled, 1}, dusk::gold);
    // Rounds up, so that 1 stays until the last frame has passed.
    const int secondsLeft = (duration - framesShown_ + roomSpeed - 1) / roomSpeed;
    drawCaption(canvas, font_, fmt::format("Back in {}", secondsLeft), {middle, progress.bottom() + 4},
                dusk::steel);
}

}  // namespace omb
