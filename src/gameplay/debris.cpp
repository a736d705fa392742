/*
 * Throws small pieces that fall, bounce off blocks and the room's edges, and vanish. Each PSC_ps
 * function picks a kind and ends in PSC_create(), which makes the instances and puts their handles
 * in `particlesCustomList`. PSC_update() moves what is in that list, destroys the pieces that have
 * come to rest or faded, and then drops their handles. PSC_ini() empties the list.
 */
#include "gameplay/debris.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "gameplay/level_depth.h"
#include "gameplay/piece_parents.h"

namespace omb {
namespace {

// Caps the vertical speed both ways, upwards as well as down.
constexpr double fastestFall = 10;
// Reaches 45 degrees to either side of straight up.
constexpr double remainsCone = 90;

constexpr DebrisKind blood{&spr_bloodDrop, {2, 4}, 0.3, 0.5};
constexpr DebrisKind bloodBig{&spr_bloodDrop, {3, 6}, 0.3, 0.75};
// The last number is taken from the alpha at each update, so 0.01 uses up a full alpha of 1 in
// about 100 updates. The blood above has none and goes only when it lies still.
constexpr DebrisKind woodChip{&spr_woodChip, {4, 5}, 0.5, 0.75, 0.01};
constexpr DebrisKind jarShard{&spr_jarShard, {4, 5}, 0.5, 0.75, 0.01};
constexpr DebrisKind superCoin{&spr_superCoin, {4}, 0.6, 1, 0.02};
constexpr DebrisKind spark{&spr_spark, {2, 4}, 0.4, 0.7};

void toss(Game& game, Vec2 point, int count, double cone, const DebrisKind& kind) {
    PSC_create(game, point, count, cone, game.globals.game_gravity, kind);
}

void tossRemains(Game& game, Vec2 point, int count, const Sprite& picture) {
    toss(game, point, count, remainsCone, {&picture, {2, 4}, 0.3, 1});
}

// Tests the piece at xx and yy, which may differ from the position where it is drawn.
bool isInWall(Game& game, const par_particle& piece) {
    return game.world.overlapping(piece, {piece.xx, piece.yy}, par_block::type) != nullptr;
}

// Handles x before y, so that a hit reverses only the speed that led to it. `place` is the drawn
// position and takes its step with the speed after a bounce, while xx and yy go back to where the
// step began.
void move(Game& game, par_particle& piece) {
    const Size room = game.room().size;
    Vec2 place = piece.position();

    piece.xx += piece.speX;
    if (isInWall(game, piece) || piece.xx < 0 || piece.xx > room.width) {
        piece.speX = -piece.speX;
        piece.xx = place.x = onGrid(place.x);
    }
    place.x += piece.speX;

    piece.speY = std::clamp(piece.speY + piece.grav, -fastestFall, fastestFall);
    piece.yy += piece.speY;
    piece.maxSpeed = std::max(piece.maxSpeed, std::abs(piece.speY));
    const bool bounces = isInWall(game, piece) || piece.yy < 0 || piece.yy > room.height;
    if (bounces) {
        piece.speY *= -piece.modulator;
        piece.yy = place.y;
        piece.setScale(piece.scale() * piece.scaler);
    }
    // At rest when no speed since the last bounce exceeded one step of gravity. With gravity 0.2
    // and a modulator of 0.3, a bounce at 0.5 leaves -0.15; the next step makes it 0.05, and the
    // piece is done. The top of an arc does not count, as the maximum remembers the faster steps.
    piece.isDestroyable = piece.maxSpeed <= piece.grav;
    if (!piece.isDestroyable) place.y += piece.speY;
    // Cleared only after the test above, or every bounce would pass for rest.
    if (bounces) piece.maxSpeed = 0;

    piece.moveTo(place);
    piece.alpha -= piece.alphaFade;
}

}  // namespace

const ObjectType par_particle::type = defineType<par_particle>("par_particle");

void par_particle::describe(Description& description) const {
    description.add("xx", xx);
    description.add("yy", yy);
}

void PSC_ini(Game& game) {
    // Forgets the handles only; the pieces themselves are not destroyed here.
    game.globals.particlesCustomList.clear();
}

void PSC_create(Game& game, Vec2 point, int count, double cone, double gravity, const DebrisKind& kind) {
    for (int thrown = 0; thrown < count; ++thrown) {
        const double speed = game.random.real(kind.speed.low, kind.speed.high);
        // The y axis points down, so -90 degrees is straight up. A cone of 90 gives angles from
        // -135 to -45.
        const double angle = radians(game.random.real(-cone / 2, cone / 2) - 90);
        auto& piece = game.world.create<par_particle>(point);
        piece.setSprite(kind.sprite);
        piece.speX = std::cos(angle) * speed;
        piece.speY = std::sin(angle) * speed;
        piece.grav = gravity;
        piece.modulator = kind.modulator;
        piece.scaler = kind.scaler;
        piece.alphaFade = kind.alphaFade;
        piece.depth = Depth::debris;
        piece.xx = point.x;
        piece.yy = point.y;
        game.globals.particlesCustomList.emplace_back(piece);
    }
}

// Follows each handle without testing it, so every listed piece must still exist when this begins.
void PSC_update(Game& game) {
    auto& debris = game.globals.particlesCustomList;
    // Newest first. A reverse view would do, but clang 14 cannot compile one over this vector.
    for (auto newest = debris.rbegin(); newest != debris.rend(); ++newest) {
        const Handle<par_particle>& piece = *newest;
        move(game, *piece);
        if (piece->isDestroyable || piece->alpha <= 0) game.world.destroy(piece);
    }
    // The handles of destroyed pieces have become empty. They are removed after the loop, because
    // erasing inside it would upset the iterators.
    std::erase_if(debris, [](const Handle<par_particle>& piece) { return !piece; });
}

void PSC_ps_blood(Game& game, Vec2 point, int count, double cone) {
    toss(game, point, count, cone, blood);
}

void PSC_ps_bloodBig(Game& game, Vec2 point, int count, double cone) {
    toss(game, point, count, cone, bloodBig);
}

void PSC_ps_woodChipsCrate(Game& game, Vec2 point, int count, double cone) {
    toss(game, point, count, cone, woodChip);
}

void PSC_ps_jarPieces(Game& game, Vec2 point, int count, double cone) {
    toss(game, point, count, cone, jarShard);
}

void PSC_ps_superCoin(Game& game, Vec2 point, int count, double cone) {
    toss(game, point, count, cone, superCoin);
}

void PSC_ps_collisionSparks(Game& game, Vec2 point, int count, double cone) {
    toss(game, point, count, cone, spark);
}

void PSC_ps_mcHead(Game& game, Vec2 point) {
    tossRemains(game, point, 1, spr_MC_head);
}

void PSC_ps_mcFeet(Game& game, Vec2 point) {
    tossRemains(game, point, 2, spr_MC_foot);
}

void PSC_ps_mcPieces(Game& game, Vec2 point) {
    tossRemains(game, point, 3, spr_MC_piece);
}

void PSC_ps_mcShield(Game& game, Vec2 point) {
    tossRemains(game, point, 1, spr_MC_shield);
}

// Throws 17 pieces in all: ten drops, one head, two feet, three pieces and one shield.
void PSC_ps_mcDieGore(Game& game, Vec2 point) {
    PSC_ps_bloodBig(game, point, 10, remainsCone);
    PSC_ps_mcHead(game, point);
    PSC_ps_mcFeet(game, point);
    PSC_ps_mcPieces(game, point);
    PSC_ps_mcShield(game, point);
}

}  // namespace omb
