/*
 * Checks what a frame puts on the canvas. Each test sets up instances, particles, text or views in
 * a fresh small game, runs frames, and compares the quads in the canvas's room and gui lists with
 * positions worked out by hand. The two suite names are aliases of one fixture, so their tests
 * start alike: in an empty hall, with a view of 240 by 160 at the room's corner.
 */
#include "engine/small_game.h"

namespace omb {
namespace {

using testing::ElementsAre;
using Drawing = EngineTest;
using Views = EngineTest;

// Keeps the order of the quads, so that comparing the result also checks the order of drawing. For
// a sprite that is neither turned nor mirrored, corner 0 is the upper left.
std::vector<double> leftEdges(const std::vector<Quad>& quads) {
    std::vector<double> edges;
    edges.reserve(quads.size());
    for (const Quad& quad : quads) edges.push_back(quad.corners[0].x);
    return edges;
}

// Adds one particle that lives for three frames. Its region has no extent, so it appears at
// exactly x, and a test can tell it by its left edge.
void addSpark(Game& game, double x, int depth) {
    ParticleSystem system;
    system.type = {.sprite = &spr_still, .life = {3}};
    system.emitter.region = {x, 0, 0, 0};
    system.depth = depth;
    system.burst(1, game.random);
    game.particles.add(system);
}

// The first probe is far outside the view and still gets both events, since its own drawing could
// reach anywhere. Being invisible silences the gui event as well as the draw event.
TEST_F(Drawing, ADrawEventRunsWhereverItsInstanceIsUnlessItIsInvisible) {
    game.addProbe("far").moveTo({900, 900});
    game.addProbe("hidden").visible = false;
    EXPECT_EQ(game.frame("draw"), "far:draw");
    EXPECT_EQ(game.frame("gui"), "far:gui");
}

// Greater depths come first: 7, then the walls at 0 in order of creation, then -1 and -5. The
// sprites are 16 wide, so the wall at -15.5 still shows half a pixel and the one at 239.5 does
// too, while the one at 240 only touches the view's edge and is left out.
TEST_F(Drawing, SpritesAndParticlesInViewAreDrawnBackToFront) {
    world.create(wall, {10, 0}).depth = -5;
    world.create(wall, {239.5, 0});
    world.create(wall, {-15.5, 0});
    world.create(wall, {240, 0});
    world.create(wall, {20, 0}).visible = false;
    addSpark(game, 30, -1);
    addSpark(game, 40, 7);
    game.runFrame();
    EXPECT_THAT(leftEdges(game.canvas.list().room), ElementsAre(40, 239.5, -15.5, 30, 10));

    game.runFrame();
    game.runFrame();
    EXPECT_THAT(leftEdges(game.canvas.list().room), ElementsAre(239.5, -15.5, 10))
        << "the sparks have lived their time";
}

// Turned by 180 degrees about its upper left corner, the wall covers 229 to 245 instead of 245 to
// 261. A test of the unturned box would drop it.
TEST_F(Drawing, ASpriteThatOnlyTurnsIntoViewIsDrawn) {
    world.create(wall, {245, 50}).setAngle(180);
    game.runFrame();
    EXPECT_EQ(game.canvas.list().room.size(), 1);
}

// The wheel gains 0.75 before each drawing, and the whole part picks the picture: 0.75, 1.5, 2.25,
// 3, 3.75, then 4.5 wraps to 0.5, then 1.25. The pictures lie 16 apart in the texture, hence the
// division.
TEST_F(Drawing, FrameNumbersAreFractionalAndWrapRound) {
    const Instance& thing = world.create(wheel);
    std::vector<int> shown;
    for (int frame = 0; frame < 7; ++frame) {
        game.runFrame();
        shown.push_back(game.canvas.list().room.at(0).source.left / 16);
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 3, 0, 1));
    EXPECT_EQ(thing.frame, 1.25);
}

// The # breaks the line, and the z, which the font lacks, is shown as the question mark. The first
// line is 12 wide and starts at 100.5 - 6 = 94.5, drawn at 94; the second is 4 wide and starts at
// 98.5, drawn at 98. Two lines of 10 around 50 begin at 40 and 50.
TEST_F(Drawing, TextIsAlignedLineByLineOnWholePixels) {
    constexpr Glyph glyphs[] = {{U'?', {0, 0}, 3, 4}, {U'é', {8, 0}, 5, 6}};
    const Font font{"font", 10, glyphs};
    game.canvas.beginGui({240, 160});
    game.canvas.text("éé#z", {100.5, 50},
                     {.font = &font, .hAlign = HAlign::centre, .vAlign = VAlign::middle});
    const std::vector<Quad>& letters = game.canvas.list().gui;
    ASSERT_THAT(leftEdges(letters), ElementsAre(94, 100, 98));
    EXPECT_EQ(letters[0].corners[0].y, 40);
    EXPECT_EQ(letters[2].corners[0].y, 50);
}

// The view moves only as far as keeps the target 100 from its sides: at x 300 it goes to 300 - 140
// = 160, at 270 it rests, at 250 it goes back to 150. The upright border of 500 is more than half
// the view, so there the target is centred: 300 - 80 = 220. The room's end stops it at 1000 - 240
// and 1000 - 160.
TEST_F(Views, AViewFollowsInTheSameFrameAndNeverLeavesTheRoom) {
    Probe& target = game.addProbe("a");
    View& view = game.screen.views[0];
    view.follows = target;
    view.border = {100, 500};
    const std::pair<Vec2, Vec2> steps[] = {
        {{140, 10}, {0, 0}},      {{300, 300}, {160, 220}}, {{270, 301}, {160, 221}},
        {{250, 301}, {150, 221}}, {{999, 999}, {760, 840}},
    };
    for (const auto& step : steps) {
        target.on["step"] = [&] { target.moveTo(step.first); };
        game.runFrame();
        EXPECT_EQ(game.canvas.list().views.at(0).area.corner(), step.second) << step.first.x;
    }
}

// The ports make a picture of 960 by 640, which fits the window of 680 by 320 at half size with
// 100 left free on either side. So 248 becomes (248 - 100) * 2 = 296, which is 40 into the second
// port; at four port pixels to one of the room that is 500 + 10. The gui ignores the views: 296 /
// 4 = 74.
TEST_F(Views, ThePointerGoesThroughTheViewUnderItInAWindowOfAnyShape) {
    game.screen.views[0] = {.visible = true, .area = {0, 0, 64, 160}, .port = {0, 0, 256, 640}};
    game.screen.views[1] = {.visible = true, .area = {500, 300, 176, 160}, .port = {256, 0, 704, 640}};
    outside.display = {680, 320};

    game.input.move(Pointer::first, {120, 40});
    EXPECT_EQ(game.pointerInRoom(), (Vec2{10, 20}));
    game.input.move(Pointer::first, {248, 40});
    EXPECT_EQ(game.pointerInRoom(), (Vec2{510, 320}));
    EXPECT_EQ(game.pointerInGui(), (Vec2{74, 20}));
}

}  // namespace
}  // namespace omb
