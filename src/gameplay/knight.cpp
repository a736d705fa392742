/*
 * Builds the knight out of a body, a picture, a shadow, a spinner and afterimages, and answers
 * questions about his shape and animation. `GAME_mc_setStartPoint` creates them and stores the
 * picture and the body in the globals, through which the other functions reach him.
 */
#include "gameplay/knight.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "gameplay/bursts.h"
#include "gameplay/level_depth.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

constexpr double knightFrameSpeed = 0.5;
constexpr Sprite wholeCell{.width = cellSize, .height = cellSize, .shape = {0, 0, cellSize, cellSize}};

Instance& addImage(Game& game, Vec2 position, const Sprite& picture, int depth) {
    Instance& image = game.world.create(empty, position);
    image.setSprite(&picture);
    image.depth = depth;
    return image;
}

void addShades(Game& game, MC& knight) {
    const Globals& g = game.globals;
    const int count = g.game_MC_shadesNum;
    for (int shade = 0; shade < count; ++shade) {
        // The first shade is the strongest. Of three, the alphas are 1, 2/3 and 1/3 of the
        // maximum, and the depths 3, 2 and 1 below `Depth::afterimages`. With a count of 0 nothing
        // is divided.
        Instance& image =
            addImage(game, knight.position(), spr_MC2_attack_right, Depth::afterimages - (count - shade));
        image.alpha = (1 - 1.0 * shade / count) * g.game_MC_shadesAlphaMax;
        image.visible = false;
        // Later shades get larger dividers and so trail farther behind: with `game_MC_shadesDiv` 2
        // they cover a half, a third and a quarter of the way.
        knight.shades.push_back({image, shade + g.game_MC_shadesDiv});
    }
}

}  // namespace

const ObjectType MC_collider::type = defineType<MC_collider>("MC_collider");
const ObjectType MC_spinner::type = defineType<MC_spinner>("MC_spinner", nullptr, &spr_spinJumpRight);
const ObjectType MC::type = defineType<MC>("MC", nullptr, &spr_MC_idle);
const ObjectType par_oneShotAnim::type = defineType<par_oneShotAnim>("par_oneShotAnim");
const ObjectType MC_sweat{"MC_sweat", &par_oneShotAnim::type, &spr_MC_sweat, knightFrameSpeed};

void MC_collider::onCreate(Game& /*game*/) {
    xx = x();
    yy = y();
    visible = false;
    // The body's type has no picture, so this mask gives it the full cell that `touchesKnight`
    // tests.
    setMask(&wholeCell);
}

void MC_collider::describe(Description& description) const {
    description.add("xx", xx);
    description.add("yy", yy);
}

void MC_spinner::onStep(Game& game) {
    const Globals& g = game.globals;
    setSprite(g.game_MC_dir == -1 ? &spr_spinJumpRight : &spr_spinJumpLeft);
    // The turn goes against the sign of the direction: 25 degrees less a step when he faces right,
    // 25 more when he faces left.
    setAngle(angle() - vel * g.game_MC_dir);
    if (g.game_MC_obj) moveTo(g.game_MC_obj->position());
    if (visible) PS_spinnerSparks(game, position(), 0);
}

void MC_spinner::onDraw(Game& game) {
    drawSprite(game.canvas, Blend::additive);
}

void MC::standAt(Vec2 centre) {
    moveTo(centre);
    // The shadow is used without a test, so this may be called only after `GAME_mc_setStartPoint`
    // has given him one.
    shadow->moveTo(centre);
}

void MC::show(bool shown) {
    visible = shadow->visible = shown;
}

void par_oneShotAnim::onStep(Game& game) {
    if (isOnLastFrame(*this)) game.world.destroy(*this);
}

// Without a start this reports the error and creates nothing, leaving both handles in the globals
// as they were.
void GAME_mc_setStartPoint(Game& game) {
    Instance* start = game.world.each(par_start::type).first();
    if (!start) {
        game.platform.host.showMessage("ERROR: no start point in this level...");
        return;
    }
    MC& knight = game.world.create<MC>(centreOf(*start));
    knight.depth = Depth::knight;
    knight.setFrameSpeed(knightFrameSpeed);
    knight.shadow = addImage(game, knight.position(), spr_shadow, Depth::knightShadow);
    knight.spinner = game.world.create<MC_spinner>(knight.position());
    knight.spinner->depth = Depth::spinner;
    knight.spinner->visible = false;
    addShades(game, knight);

    game.globals.game_MC_obj = knight;
    // The picture stands on the start's centre, but the body takes its position unshifted. Both
    // are read from the start, so it is destroyed last.
    game.globals.game_MC_collider = game.world.create<MC_collider>(start->position());
    game.world.destroy(*start);
}

void GAME_mc_initialize(Game& game) {
    Globals& g = game.globals;
    // Hearts, shield, amulet and invulnerability are not reset here.
    g.game_MC_isMoving = g.game_MC_isAttacking = g.game_MC_isJumping = g.game_MC_isFalling = false;
    g.game_MC_dir = 1;
    g.game_MC_jumpStr = 0;
    g.game_MC_isAlive = true;
    g.game_MC_collectables = 0;
}

bool touchesKnight(const Game& game, const Instance& piece, Vec2 shift) {
    const MC_collider* body = game.globals.game_MC_collider.get();
    // False when there is no body, so callers need not ask first whether a knight exists.
    return body && piece.shapeAt(piece.position() + shift).overlaps(body->shape());
}

bool isOnLastFrame(const Instance& instance) {
    // With six frames this holds from frame 5 on. An instance without a picture counts as
    // finished, so a one-shot animation without one goes at its first step.
    return !instance.sprite() || instance.frame >= instance.sprite()->frameCount() - 1;
}

void breakIntoSweat(Game& game) {
    // Needs a knight, since his handle is followed without a test.
    game.world.create(MC_sweat, game.globals.game_MC_obj->position()).depth = Depth::knight;
}

}  // namespace omb
