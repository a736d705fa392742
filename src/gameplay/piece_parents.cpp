/*
 * Defines the type objects behind the kinds of piece and the small behaviours that kinds have of
 * their own. A type's parent pointer is what `isA` tests follow, so one class can serve several
 * types, as the springs do. Creation fixes what later steps depend on: the place of rest and phase
 * of a bobbing piece, the side of a spring, the first direction of a sliding trap.
 */
#include "gameplay/piece_parents.h"

#include "assets/pictures.h"
#include "core/game.h"

namespace omb {

const ObjectType par_start::type = defineType<par_start>("par_start");
const ObjectType par_block::type = defineType<par_block>("par_block");
const ObjectType par_collectable::type = defineType<par_collectable>("par_collectable");
const ObjectType par_key::type = defineType<par_key>("par_key");
const ObjectType par_door::type = defineType<par_door>("par_door");
const ObjectType par_chest::type = defineType<par_chest>("par_chest");
const ObjectType par_jumper::type = defineType<par_jumper>("par_jumper");
// The three springs are types without a class of their own: they share `par_jumper` and differ
// only by name and by what `isA` answers. Each parent in this file stands above its children, and
// objects that are initialised at run time are built in the order written.
const ObjectType par_jumper_down{"par_jumper_down", &par_jumper::type};
const ObjectType par_jumper_right{"par_jumper_right", &par_jumper::type};
const ObjectType par_jumper_left{"par_jumper_left", &par_jumper::type};
const ObjectType par_bridge::type = defineType<par_bridge>("par_bridge", &par_block::type);
const ObjectType par_crate::type = defineType<par_crate>("par_crate", &par_block::type);
const ObjectType par_weight::type = defineType<par_weight>("par_weight", &par_block::type);
const ObjectType par_gravPiece::type = defineType<par_gravPiece>("par_gravPiece");
const ObjectType par_torchPlace::type = defineType<par_torchPlace>("par_torchPlace");

const ObjectType par_trap::type = defineType<par_trap>("par_trap");
const ObjectType par_trapVertical::type = defineType<par_trapVertical>("par_trapVertical");
const ObjectType par_trapHorizontal::type = defineType<par_trapHorizontal>("par_trapHorizontal");
const ObjectType par_trapFire::type = defineType<par_trapFire>("par_trapFire");
const ObjectType par_trapFire_left{"par_trapFire_left", &par_trapFire::type};
const ObjectType par_trapFire_right{"par_trapFire_right", &par_trapFire::type};
const ObjectType par_trapFireShot::type = defineType<par_trapFireShot>("par_trapFireShot");
const ObjectType par_trapJar_poison::type =
    defineType<par_trapJar_poison>("par_trapJar_poison", &par_block::type);
const ObjectType par_trapJar_explosive::type =
    defineType<par_trapJar_explosive>("par_trapJar_explosive", &par_block::type);

const ObjectType par_enemy::type = defineType<par_enemy>("par_enemy");
const ObjectType par_enemyWalking{"par_enemyWalking", &par_enemy::type};
const ObjectType par_enemyFlying{"par_enemyFlying", &par_enemy::type};
const ObjectType par_enemyHeavy{"par_enemyHeavy", &par_enemy::type};
const ObjectType par_enemyBlackKnight{"par_enemyBlackKnight", &par_enemy::type};
const ObjectType par_enemyFlyingFast::type =
    defineType<par_enemyFlyingFast>("par_enemyFlyingFast", &par_enemy::type);

// The place of rest is taken from where the piece is created. An override must call this, or `yy`
// stays 0 and the first step throws the piece to the top of the room.
void BobbingPiece::onCreate(Game& /*game*/) {
    xx = x();
    yy = y();
}

void BobbingPiece::onStep(Game& /*game*/) {
    // The sine swings between -1 and 1, so the piece moves between `yy` - 2 * `amp` and `yy`,
    // never below its place of rest. A key at rest at 48, with `amp` 2, hovers from 44 to 48. The
    // height is set outright, so a vertical move made elsewhere lasts only until the next step.
    setY(yy - amp + amp * std::sin(t));
    t += spd;
}

void BobbingPiece::describe(Description& description) const {
    description.add("xx", xx);
    description.add("yy", yy);
}

void par_collectable::onCreate(Game& game) {
    BobbingPiece::onCreate(game);
    spd = 0.2;
    amp = 1;
    // The phase comes from the position, so that a row of coins ripples. A coin one cell to the
    // right is 0.32 ahead, which at 0.2 a step is 1.6 steps.
    t = 0.02 * x() + 0.04 * y();
}

void par_key::onCreate(Game& game) {
    BobbingPiece::onCreate(game);
    spd = 0.25;
    amp = 2;
}

void par_jumper::onCreate(Game& /*game*/) {
    // Whatever is neither right nor left counts as "down", the plain parent type included. The
    // view points at literals, so it stays valid as long as the program runs.
    class_ = isA(par_jumper_right) ? "right" : isA(par_jumper_left) ? "left" : "down";
}

void par_jumper::describe(Description& description) const {
    description.add("class", std::string{class_});
}

void MovingTrap::describe(Description& description) const {
    description.add("dir", dir);
}

void par_trapVertical::onCreate(Game& game) {
    // Looks one pixel up for a block. With one there the trap starts downwards (1), otherwise
    // upwards (-1), also when there is no wall at all. The world is asked only at this moment, so
    // the block must have been created before the trap.
    dir = game.world.overlapping(*this, {x(), y() - 1}, par_block::type) ? 1 : -1;
}

void par_trapHorizontal::onCreate(Game& game) {
    dir = game.world.overlapping(*this, {x() - 1, y()}, par_block::type) ? 1 : -1;
}

void par_trapFireShot::onDraw(Game& game) {
    // The glow goes first so that the shot is drawn over it, and starts 4 pixels further up and
    // left to surround it.
    game.canvas.sprite(&spr_glow, 0, position() - Vec2{4, 4}, {.blend = Blend::additive});
    drawSprite(game.canvas);
}

void par_trapFireShot::describe(Description& description) const {
    description.add("dir", dir);
}

void par_enemy::describe(Description& description) const {
    description.add("dir", dir);
}

}  // namespace omb
