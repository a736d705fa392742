/*
 * Draws a whole level as one picture with two runs traced over it. portrait() starts the level,
 * steps it once so that the game fills its own canvas, and draws sky, rulers, trails and labels on
 * a second canvas. It then slips the game's quads in between the sky and the rest and encodes the
 * result. Positions are in room pixels throughout; the rulers lie at negative coordinates, which
 * the projection brings into the picture.
 */
#include "routes/portrait.h"

#include <fmt/core.h>

#include "assets/pictures.h"
#include "gameplay/piece_parents.h"
#include "gameplay/scene.h"

namespace omb {
namespace {

constexpr int margin = 12;
/// A level is shown at twice its size if that keeps it within this many pixels.
constexpr int widestPicture = 2400;
constexpr Color finishColor = rgb(255, 230, 60);
constexpr Color perfectColor = rgb(90, 220, 255);
constexpr Color narrowColor = rgb(255, 70, 70);

void dot(Canvas& canvas, Vec2 middle, double side, Color color) {
    canvas.rectangle({middle.x - side / 2, middle.y - side / 2, side, side}, color);
}

// The sky is stretched to the room's height and repeated across it. A sky of 240 by 160 in a room
// 1000 wide and 320 high gets scale 2 and tiles at 0, 480 and 960.
void drawSky(Canvas& canvas, const Sprite& sky, Size room) {
    const double scale = 1.0 * room.height / sky.height;
    const double step = sky.width * scale;
    for (int tile = 0; tile * step < room.width; ++tile)
        canvas.sprite(&sky, 0, {tile * step, 0}, {.scale = {scale, scale}});
}

void drawRulers(Canvas& canvas, Size room) {
    canvas.rectangle({-margin, -margin, 1.0 * room.width + margin, margin}, colors::black);
    canvas.rectangle({-margin, 0, margin, 1.0 * room.height}, colors::black);
    const TextStyle style{.font = &font_mini, .hAlign = HAlign::centre, .vAlign = VAlign::middle};
    for (int x = 0; x < room.width; x += cellSize)
        canvas.text(std::to_string(x / cellSize), {x + cellSize / 2.0, -margin / 2.0}, style);
    for (int y = 0; y < room.height; y += cellSize)
        canvas.text(std::to_string(y / cellSize), {-margin / 2.0, y + cellSize / 2.0}, style);
}

// Lays overlapping dots half a width apart along each frame's leg: a leg of 3 pixels at width 1
// gets six, from 0 to 2.5, and the next leg starts on its end. A frame without movement has length
// 0, so the loop body, which divides by the length, does not run.
void drawTrail(Canvas& canvas, const ProvenRun& run, Vec2 offset, double width, Color color) {
    const std::vector<Vec2>& trail = run.outcome.trail;
    for (std::size_t frame = 1; frame < trail.size(); ++frame) {
        const Vec2 from = trail[frame - 1];
        const Vec2 leg = trail[frame] - from;
        const double length = distance(from, trail[frame]);
        const double gap = width / 2;
        for (int spot = 0; spot * gap < length; ++spot)
            dot(canvas, from + leg * (spot * gap / length) + offset, width, color);
    }
    for (const Press& press : run.run.presses) {
        // The trail holds the place before each frame, so the press of frame 1 belongs to entry 0.
        // Presses after the end of the trail are left out.
        if (press.frame <= std::ssize(trail)) dot(canvas, trail[press.frame - 1] + offset, width + 2, color);
    }
    if (trail.empty() || run.outcome.finished) return;
    // The two signs of `side` give the two diagonals of the cross.
    for (int reach = -cellSize / 2; reach <= cellSize / 2; ++reach) {
        for (const int side : {-1, 1})
            dot(canvas, trail.back() + Vec2{1.0 * reach, 1.0 * reach * side}, 2, narrowColor);
    }
}

// Does nothing for a run without stretches, such as one that does not finish. Stretches and
// presses share their indices, and the first press gets no label. Jump labels sit below the spot
// and dash labels above it.
void labelPresses(Canvas& canvas, const ProvenRun& finish, int wanted) {
    for (std::size_t index = 1; index < finish.stretches.size(); ++index) {
        const int width = finish.stretches[index].width();
        const bool jump = finish.run.presses[index].key == jumpKey;
        const std::string label = fmt::format("{}{}", jump ? 'J' : 'D', width);
        const Vec2 corner = finish.stretches[index].position + Vec2{2, jump ? 12.0 : -3.0};
        canvas.rectangle(
            {corner.x - 1, corner.y, textWidth(font_mini, label) + 2.0, 1.0 * font_mini.lineHeight},
            colors::black, 0.7);
        canvas.text(label, corner, {.font = &font_mini, .color = width < wanted ? narrowColor : finishColor});
    }
}

}  // namespace

std::string portrait(Screenshot& camera, const LevelMap& level, const ProvenRun& finish,
                     const ProvenRun& perfect) {
    Playthrough played(level, recordedSeed);
    Game& game = played.game();
    const Size room = game.room().size;
    // A room whose longer side is 1200 is doubled to exactly 2400; at 1201 it stays at single
    // size.
    const int scale = 2 * std::max(room.width, room.height) <= widestPicture ? 2 : 1;
    const Size size{(room.width + margin) * scale, (room.height + margin) * scale};
    const Projection whole{{-margin, -margin, 1.0 * room.width + margin, 1.0 * room.height + margin},
                           areaOf(size)};

    GAME_atmosfericFx_delete(game);
    game.globals.lvl_background->visible = false;
    // One view over the whole room makes the step below draw all of it, not just what a camera
    // would show. It has to be set before that step.
    game.screen.views = {View{.visible = true, .area = areaOf(room), .port = areaOf(room)}};
    played.step();

    Canvas canvas;
    canvas.beginFrame(size, {&whole, 1});
    drawSky(canvas, *game.globals.lvl_background->bck, room);
    // Remembers where the sky's quads end, which is where the game's own quads go in later.
    const auto behind = std::ssize(canvas.list().room);
    drawRulers(canvas, room);
    // The perfect run is one picture pixel wide at either scale and two room pixels higher, so
    // that it still shows where both runs take the same path.
    drawTrail(canvas, perfect, {0, -2}, 1.0 / scale, perfectColor);
    drawTrail(canvas, finish, {}, 1, finishColor);
    labelPresses(canvas, finish, stretchWanted(level.number));

    DrawList list = canvas.list();
    const std::vector<Quad>& pieces = game.canvas.list().room;
    list.room.insert(list.room.begin() + behind, pieces.begin(), pieces.end());
    return played.machine.codec.encodePng(camera.take(list, size));
}

}  // namespace omb
