/*
 * Turns a table of constant rows into particle systems. Most effects pass their row to fire(),
 * which copies it, turns it towards the aim, throws the particles and registers the system in
 * `partSys_list`. PS_partSys_Control() later goes through that list and releases the systems that
 * have run empty. The rain goes another way: it has an emitter that streams, and its system is
 * kept in two globals, out of the sweep's reach.
 */
#include "gameplay/bursts.h"

#include "assets/pictures.h"
#include "core/game.h"

namespace omb {
namespace {

// A row is a constant that fire() only reads. Where both counts are the same, as in the rows of
// stars, the number of particles does not vary.
struct Burst {
    int fewest = 0;
    int most = 0;
    int depth = 0;
    /// Half the width and half the height of the ellipse in which the particles are born.
    Vec2 reach;
    /// For a burst that is aimed, the directions are measured from the aim.
    ParticleType type;
};

// For particles that leave to every side, and for pictures that may start at any angle.
constexpr Range allRound{0, 360};

// A row reads better unbroken by fields: the counts, the depth and the reach, then the particle.
// clang-format off
constexpr Burst basic{1, 2, -6, {2, 2}, {.sprite = &spr_particleSquare, .startColor = rgb(255, 175, 0),
    .endColor = rgb(128, 64, 0), .size = 0.25, .sizeChange = -0.05, .scale = 0.5, .speed = {0.25, 0.75},
    .direction = {-10, 10}, .directionWiggle = 5, .gravity = 0.1, .life = {15, 30}}};
// Without colours in the row, those that ParticleType has by default apply. The cone is 45 degrees
// to either side of the aim, against 10 in the row above.
constexpr Burst trapFireShotHit{1, 2, -6, {2, 2}, {.sprite = &spr_fireHit, .speed = {0.25, 0.75},
    .direction = {-45, 45}, .directionWiggle = 5, .gravity = 0.1, .life = {15, 30}}};
// The same picture and cone as the hit of a shot, but ten or more particles that start larger, fly
// faster and fall under twice the gravity.
constexpr Burst trapExplosion{10, 15, -6, {2, 2}, {.sprite = &spr_fireHit, .size = 2, .sizeChange = -0.025,
    .speed = {1.5, 2.5}, .direction = {-45, 45}, .directionWiggle = 5, .gravity = 0.2, .life = {15, 30}}};
// The chips turn as they fly, each from an angle of its own, so that equal pictures do not look
// alike.
constexpr Burst woodChips{2, 4, -20, {4, 4}, {.sprite = &spr_woodChip, .speed = {0.5, 1},
    .direction = allRound, .directionWiggle = 5, .gravity = 0.1, .angle = allRound, .turn = 3,
    .life = {15, 30}}};
// This effect is fired without an aim, so the directions count from the right: 0 to 180 is the
// upper half, and gravity then brings the chips down.
constexpr Burst stoneChips{2, 4, -20, {4, 4}, {.sprite = &spr_particleSquare,
    .startColor = rgb(128, 128, 128), .size = 0.2, .scale = 0.2, .speed = {0.5, 1}, .direction = {0, 180},
    .directionWiggle = 5, .gravity = 0.1, .angle = allRound, .turn = 3, .life = {15, 30}}};
constexpr Burst getCollectable{5, 10, -20, {4, 4}, {.sprite = &spr_particleSquare,
    .endColor = rgb(255, 128, 0), .size = 0.12, .sizeChange = -0.01, .scale = 0.5, .speed = {0.5, 1},
    .speedWiggle = 0.5, .direction = allRound, .directionWiggle = 5, .life = {30, 60}}};
// Differs from the row above in its start colour, and in having more, larger and faster particles.
constexpr Burst getCollectableChest{7, 12, -20, {4, 4}, {.sprite = &spr_particleSquare,
    .startColor = rgb(255, 255, 0), .endColor = rgb(255, 128, 0), .size = 0.15, .sizeChange = -0.01,
    .scale = 0.5, .speed = {1, 1.5}, .speedWiggle = 0.5, .direction = allRound, .directionWiggle = 5,
    .life = {30, 60}}};
constexpr Burst collisionSparks{5, 10, -20, {4, 4}, {.sprite = &spr_particleSquare,
    .startColor = rgb(0, 255, 255), .endColor = rgb(0, 128, 128), .size = 0.12, .sizeChange = -0.01,
    .scale = 0.5, .speed = {0.5, 1}, .speedWiggle = 0.5, .direction = allRound, .directionWiggle = 5,
    .life = {30, 60}}};
// A narrow cone of 7 degrees to either side of the aim.
constexpr Burst attack{4, 8, -6, {8, 8}, {.sprite = &spr_particleSmoke, .startColor = rgb(128, 128, 100),
    .endColor = rgb(64, 64, 32), .size = 0.3, .sizeChange = 0.02, .scale = 0.4, .speed = {0.1},
    .direction = {-7, 7}, .directionWiggle = 5, .life = {15, 30}}};
constexpr Burst smoke{5, 10, -4, {8, 8}, {.sprite = &spr_particleSmoke, .startColor = rgb(128, 100, 80),
    .endColor = rgb(175, 165, 155), .size = 0.1, .sizeChange = 0.05, .scale = 0.25, .startAlpha = 0.5,
    .speed = {0.15, 0.3}, .direction = allRound, .life = {15, 30}}};
// Shares its motion and growth with the smoke above; the colours and the longer life set it apart.
constexpr Burst smokePoison{5, 10, -4, {8, 8}, {.sprite = &spr_particleSmoke, .startColor = rgb(255, 200, 16),
    .endColor = rgb(64, 128, 0), .size = 0.1, .sizeChange = 0.05, .scale = 0.25, .startAlpha = 0.5,
    .speed = {0.15, 0.3}, .direction = allRound, .life = {45, 75}}};
// Straight up is 90, so the stars rise within 30 degrees of it before gravity pulls them back.
constexpr Burst endStars{10, 10, -9, {1, 1}, {.sprite = &spr_star, .blend = Blend::additive, .size = 0.5,
    .speed = {1, 3}, .direction = {60, 120}, .gravity = 0.075, .life = {30, 45}}};
// A single ring that is born with size 0 and grows. The depth of -4 differs from the -9 of the
// stars, so the two do not share a layer.
constexpr Burst endHalo{1, 1, -4, {1, 1}, {.sprite = &spr_particleRing, .startColor = rgb(20, 255, 255),
    .endColor = rgb(5, 80, 140), .blend = Blend::additive, .size = 0, .sizeChange = 0.1, .scale = 0.25,
    .speed = {0.15, 0.3}, .direction = allRound, .life = {20, 45}}};
// The halo above with red and blue exchanged in both colours.
constexpr Burst chestHalo{1, 1, -4, {1, 1}, {.sprite = &spr_particleRing, .startColor = rgb(255, 255, 20),
    .endColor = rgb(140, 80, 5), .blend = Blend::additive, .size = 0, .sizeChange = 0.1, .scale = 0.25,
    .speed = {0.15, 0.3}, .direction = allRound, .life = {20, 45}}};
constexpr Burst collisionHalo{1, 1, -4, {1, 1}, {.sprite = &spr_particleRing,
    .startColor = rgb(255, 255, 128), .endColor = rgb(128, 128, 0), .size = 0, .sizeChange = 0.3,
    .scale = 0.2, .endAlpha = 0.25, .speed = {0.15, 0.3}, .direction = allRound, .life = {15}}};
constexpr Burst mcDie{5, 10, -20, {4, 4}, {.sprite = &spr_particleSquare, .startColor = rgb(255, 0, 0),
    .size = 0.12, .sizeChange = -0.01, .scale = 0.5, .speed = {0.5, 1}, .speedWiggle = 0.5,
    .direction = allRound, .directionWiggle = 5, .life = {30, 60}}};
// Unlike the row above, these leave slowly, within 45 degrees of straight up, and fall; without a
// change of size they do not shrink.
constexpr Burst heartLoss{5, 10, -20, {4, 4}, {.sprite = &spr_particleSquare, .startColor = rgb(255, 0, 0),
    .endColor = rgb(200, 0, 0), .size = 0.12, .scale = 0.5, .speed = {0.1, 0.25}, .speedWiggle = 0.5,
    .direction = {45, 135}, .directionWiggle = 5, .gravity = 0.1, .life = {30, 60}}};
constexpr Burst rewardsStars{10, 10, -9, {1, 1}, {.sprite = &spr_star, .blend = Blend::additive, .size = 0.5,
    .speed = {1, 3}, .direction = {45, 135}, .gravity = 0.075, .life = {30, 45}}};
// The same as the rewards' stars but for the top speed of 2 instead of 3.
constexpr Burst exchangeStars{10, 10, -9, {1, 1}, {.sprite = &spr_star, .blend = Blend::additive, .size = 0.5,
    .speed = {1, 2}, .direction = {45, 135}, .gravity = 0.075, .life = {30, 45}}};
constexpr Burst dailyBonusStars{20, 20, -9, {1, 1}, {.sprite = &spr_starBig, .blend = Blend::additive,
    .speed = {1, 3}, .direction = {30, 150}, .gravity = 0.075, .life = {30, 45}}};
// The reach is left empty because it depends on the view, which is known only when
// PS_gameEnd_stars() is called.
constexpr Burst gameEndStars{1, 1, -9, {}, {.sprite = &spr_star, .blend = Blend::additive,
    .sizeChange = -0.01, .direction = {30, 150}, .gravity = 0.025, .life = {15, 45}}};
// The span is a whole turn, so an aim moves its ends but leaves out no direction: aimed at 90 it
// runs from -90 to 270.
constexpr Burst spinnerSparks{1, 1, -6, {8, 8}, {.sprite = &spr_spark, .blend = Blend::additive,
    .speed = {0.2, 0.3}, .direction = {-180, 180}, .directionWiggle = 5, .life = {15, 30}}};
// The row names neither speed nor direction, so those of ParticleType apply. The next row differs
// only in the picture.
constexpr Burst attackSpecial1{1, 1, -6, {8, 8}, {.sprite = &spr_dashTrail1, .blend = Blend::additive,
    .life = {5, 20}}};
constexpr Burst attackSpecial2{1, 1, -6, {8, 8}, {.sprite = &spr_dashTrail2, .blend = Blend::additive,
    .life = {5, 20}}};
// The rain bursts nothing, but streams drops of the picture that it is given.
constexpr Burst rain{0, 0, -9, {}, {.blend = Blend::additive, .size = 0.5, .speed = {4, 6},
    .direction = {255}, .life = {seconds(1.5)}}};
// The widest fan of the rising stars, up to 70 degrees from straight up.
constexpr Burst gachaStars{25, 25, -9, {1, 1}, {.sprite = &spr_starBig, .blend = Blend::additive, .size = 0.5,
    .sizeChange = 0.01, .speed = {1, 3}, .direction = {20, 160}, .gravity = 0.075, .life = {30, 45}}};
// clang-format on

constexpr int dropsAFrame = 3;
/// How far the rain's band reaches beyond a view's width to either side, for the drops that fall slantwise.
constexpr double rainOverhang = 100;

// Takes half sizes, as Burst::reach gives them: around (100, 50) a reach of (8, 8) gives a
// rectangle at (92, 42), 16 wide and 16 high.
Rect around(Vec2 middle, Vec2 reach) {
    return {middle.x - reach.x, middle.y - reach.y, 2 * reach.x, 2 * reach.y};
}

// Takes over only what does not depend on the call. The counts and the reach are left to the
// caller, which lets the rain use this as well.
ParticleSystem systemOf(const Burst& burst) {
    ParticleSystem system;
    system.type = burst.type;
    system.depth = burst.depth;
    return system;
}

// The one way by which a burst is made and registered. An aim is in degrees; the default of 0
// leaves the row's directions as they are written.
ParticleSystemId fire(Game& game, const Burst& burst, Vec2 point, double aim = 0) {
    ParticleSystem system = systemOf(burst);
    // Changes the copy in the system, not the row. An aim of 90 with a row of -10 to 10 gives 80
    // to 100.
    system.type.direction = {aim + burst.type.direction.low, aim + burst.type.direction.high};
    system.emitter.region = around(point, burst.reach);
    // The particles exist before the system is registered, so a sweep in the same frame does not
    // take it for a spent one.
    system.burst(game.random.whole(burst.fewest, burst.most), game.random);
    return game.globals.partSys_list.emplace_back(game.particles.add(std::move(system)));
}

}  // namespace

ParticleSystemId PS_basic(Game& game, Vec2 point, double direction) {
    return fire(game, basic, point, direction);
}

ParticleSystemId PS_trapFireShot_hit(Game& game, Vec2 point, double direction) {
    return fire(game, trapFireShotHit, point, direction);
}

ParticleSystemId PS_trapExplossion(Game& game, Vec2 point, double direction) {
    return fire(game, trapExplosion, point, direction);
}

ParticleSystemId PS_woodChips(Game& game, Vec2 point) {
    return fire(game, woodChips, point);
}

ParticleSystemId PS_stoneChips(Game& game, Vec2 point) {
    return fire(game, stoneChips, point);
}

ParticleSystemId PS_getCollectable(Game& game, Vec2 point) {
    return fire(game, getCollectable, point);
}

ParticleSystemId PS_getCollectableChest(Game& game, Vec2 point) {
    return fire(game, getCollectableChest, point);
}

ParticleSystemId PS_collisionSparks(Game& game, Vec2 point) {
    return fire(game, collisionSparks, point);
}

ParticleSystemId PS_attack(Game& game, Vec2 point, double direction) {
    return fire(game, attack, point, direction);
}

ParticleSystemId PS_smoke(Game& game, Vec2 point) {
    return fire(game, smoke, point);
}

ParticleSystemId PS_smokePoison(Game& game, Vec2 point) {
    return fire(game, smokePoison, point);
}

ParticleSystemId PS_end_stars(Game& game, Vec2 point) {
    return fire(game, endStars, point);
}

ParticleSystemId PS_end_halo(Game& game, Vec2 point) {
    return fire(game, endHalo, point);
}

ParticleSystemId PS_chest_halo(Game& game, Vec2 point) {
    return fire(game, chestHalo, point);
}

ParticleSystemId PS_collisionHalo(Game& game, Vec2 point) {
    return fire(game, collisionHalo, point);
}

ParticleSystemId PS_mcDie(Game& game, Vec2 point) {
    return fire(game, mcDie, point);
}

ParticleSystemId PS_heartLoss(Game& game, Vec2 point) {
    return fire(game, heartLoss, point);
}

ParticleSystemId PS_rewards_stars(Game& game, Vec2 point) {
    return fire(game, rewardsStars, point);
}

ParticleSystemId PS_excahange_stars(Game& game, Vec2 point) {
    return fire(game, exchangeStars, point);
}

ParticleSystemId PS_dailyBonus_stars(Game& game, Vec2 point) {
    return fire(game, dailyBonusStars, point);
}

ParticleSystemId PS_gameEnd_stars(Game& game, Vec2 point) {
    const Rect view = game.screen.views[0].area;
    // A copy, since the row is a constant. The reach is half the extent, so a view of 320 by 180
    // gives a region 640 wide and 270 high. With one particle a call, the stars are spread by
    // calling this repeatedly.
    Burst wide = gameEndStars;
    wide.reach = {view.width, 0.75 * view.height};
    return fire(game, wide, point);
}

ParticleSystemId PS_spinnerSparks(Game& game, Vec2 point, double direction) {
    return fire(game, spinnerSparks, point, direction);
}

ParticleSystemId PS_attackSpecial1(Game& game, Vec2 point) {
    return fire(game, attackSpecial1, point);
}

ParticleSystemId PS_attackSpecial2(Game& game, Vec2 point) {
    return fire(game, attackSpecial2, point);
}

ParticleSystemId PS_gachaStars(Game& game, Vec2 point) {
    return fire(game, gachaStars, point);
}

void PS_partSys_Control(Game& game) {
    // The predicate also releases, which is sound because it runs once for each entry. An id that
    // the engine no longer finds leaves the list just like a system without particles.
    std::erase_if(game.globals.partSys_list, [&](ParticleSystemId id) {
        const ParticleSystem* system = game.particles.find(id);
        if (system && system->liveCount() > 0) return false;
        game.particles.release(id);
        return true;
    });
}

// Does not go through fire(): that would enter the rain in `partSys_list`, and the sweep would end
// it whenever no drop was alive.
ParticleSystemId PS_atmospheric_rain(Game& game, Vec2 point, const Sprite& drop) {
    ParticleSystem system = systemOf(rain);
    // Only the address is kept, so the picture has to outlive the rain.
    system.type.sprite = &drop;
    // With the point at a height of 100 and a drop 16 high, the band's middle lies at 84, so the
    // drops start above the point.
    system.emitter = {rainBand(game, {point.x, point.y - drop.height}), Emitter::Shape::rectangle,
                      dropsAFrame};
    // A system has just the one emitter, which goes by the same number.
    Globals& g = game.globals;
    // Both globals are overwritten without a release, so an earlier rain has to be released before
    // this call.
    return g.game_atmosphericFxSystem = g.game_atmosphericFxEmitter = game.particles.add(std::move(system));
}

Rect rainBand(const Game& game, Vec2 middle) {
    // The reach counts to either side: a view 320 wide gives a band 840 wide and 2 high.
    return around(middle, {game.screen.views[0].area.width + rainOverhang, 1});
}

}  // namespace omb
