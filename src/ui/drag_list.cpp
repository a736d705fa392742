/*
 * Scrolls, draws and picks the rows of a list that is moved by dragging. A press stores its height
 * in `mouse_press`; each drawn frame turns the pointer's travel since then into `disp`, limits the
 * scroll, draws the visible rows and, after a tap, chooses the row under the pointer. The order of
 * these calls matters, because the limit may change the scroll from which the rows are placed.
 * While `isLoading` is set, presses are ignored and no rows are drawn.
 */
#include "ui/drag_list.h"

#include "core/game.h"

namespace omb {
namespace {

constexpr std::size_t longestRowText = 15;
constexpr Vec2 captionInset{4, 3};

// Leaves out the left and top edges: in an area that starts at x = 10, a point at x = 10 is
// outside.
bool liesStrictlyInside(Vec2 point, Rect area) {
    return point.x > area.x && point.y > area.y && area.contains(point);
}

}  // namespace

const ObjectType gui_dragMenu::type = defineType<gui_dragMenu>("gui_dragMenu", &par_gui::type);

void gui_dragMenu::onCreate(Game& /*game*/) {
    isLoading = true;
}

// Taken here and not while drawing: by then a quick tap has closed its popup, and would choose the row
// beneath.
void gui_dragMenu::onPointerPressed(Game& game) {
    const Vec2 pointer = game.pointerInGui();
    if (isLoading || !isInteractable(game, *this) || !liesStrictlyInside(pointer, pressArea())) return;
    mouse_press = pointer.y;
    pressed = true;
}

void gui_dragMenu::onDrawGui(Game& game) {
    if (isLoading) {
        drawShadowed(game.canvas, loadingText, {x() + btn_Spr->width / 2.0, game.room().size.height / 2.0},
                     {.font = game.globals.font_fontDefault,
                      .color = btnFont_color,
                      .hAlign = HAlign::centre,
                      .vAlign = VAlign::middle},
                     {.shadowColor = btnFont_showadowColor});
        return;
    }
    const bool tapped = followPointer(game);
    keepInBounds(game);
    drawRows(game, tapped);
    // During a press `disp` is worked out afresh from `mouse_press` in each frame, so adding it to
    // the total then would count the same travel repeatedly. After the release it is moved over
    // once and set to 0.
    if (!pressed) dispAcum += std::exchange(disp, 0);
    drawScrollBar(game);
}

void gui_dragMenu::describe(Description& description) const {
    par_gui::describe(description);
    description.add("rows", static_cast<double>(btn_textsList.size()));
    description.add("scroll", dispAcum + disp);
}

double gui_dragMenu::excess(Game& game) const {
    return pitch() * static_cast<double>(btn_textsList.size()) - game.room().size.height;
}

bool gui_dragMenu::followPointer(const Game& game) {
    if (!pressed) return false;
    disp = mouse_press - game.pointerInGui().y;
    if (!game.input.released(Pointer::first)) return false;
    pressed = false;
    // Judged before `keepInBounds` can set `disp` to 0, so that a long pull against the end of the
    // list still counts as a drag and chooses nothing.
    dragging = std::abs(disp) > threshold;
    return !dragging;
}

void gui_dragMenu::keepInBounds(Game& game) {
    // No gap is kept below the last row. With a pitch of 20, 15 rows, a room 160 high and a
    // spacing of 5, the excess is 300 - 160 = 140 and the furthest scroll is 135.
    const double furthest = excess(game) - spacing;
    if (std::max(dispAcum, dispAcum + disp) > furthest) {
        dispAcum = furthest;
        disp = 0;
    }
    // Has to follow the test above: when the rows are lower than the room, `furthest` is negative,
    // and this brings the scroll back to 0.
    if (std::min(dispAcum, dispAcum + disp) < 0) dispAcum = disp = 0;
}

void gui_dragMenu::drawRows(Game& game, bool tapped) {
    const double scroll = dispAcum + disp;
    // Starts at the first row that can reach the screen: a scroll of 50 with a pitch of 20 gives
    // row 2, whose top is at -10. The scroll must not be negative here, which `keepInBounds` sees
    // to.
    for (auto row = static_cast<std::size_t>(scroll / pitch()); row < btn_textsList.size(); ++row) {
        // On a whole pixel, or the picture would shimmer against its text during a drag.
        const double top = pitch() * static_cast<double>(row) - scroll;
        const Vec2 corner{x(), std::floor(top)};
        if (top >= game.screen.guiSize.y) return;

        // The area is as high as the picture and not as the pitch, so a tap in the gap between two
        // rows chooses nothing.
        const bool underPointer =
            liesStrictlyInside(game.pointerInGui(), {x(), top, 1.0 * btn_Spr->width, 1.0 * btn_Spr->height});
        game.canvas.sprite(underPointer ? btn_SprPress : btn_Spr, 0, corner);
        drawCaption(game, row, corner);
        // `choose` sets `isLoading`, so the next frame shows the loading text until the owner
        // clears the flag.
        if (underPointer && tapped) choose(game, row);
    }
}

void gui_dragMenu::drawCaption(Game& game, std::size_t row, Vec2 corner) const {
    const auto write = [&](std::string_view text, double indent, Color color, Color shadow) {
        drawShadowed(
            game.canvas, text, corner + captionInset + Vec2{indent, 0},
            {.font = game.globals.font_fontMini, .color = color, .hAlign = textAlignH, .vAlign = textAlignV},
            {.shadowColor = shadow});
    };
    if (textNumSpacing > 0)
        write(rowNumber(row + 1) + textNumAfterChar, 0, btnFont_numColor, btnFont_numShadow);
    write(rowText(btn_textsList[row], longestRowText), std::max(textNumSpacing, 0.0), btnFont_color,
          btnFont_showadowColor);
}

void gui_dragMenu::drawScrollBar(Game& game) const {
    const double height = game.room().size.height;
    // When the rows fit the room the thumb stays at the top, and nothing is divided by an excess
    // of 0.
    const double share = excess(game) > 0 ? (dispAcum + disp) / excess(game) : 0;
    game.canvas.rectangle({x() + scroll_xOffset, 0, scroll_w, height}, scroll_colBck);
    game.canvas.rectangle({x() + scroll_xOffset, share * height + 1, scroll_w, scroll_h}, scroll_col);
}

}  // namespace omb
