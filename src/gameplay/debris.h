// What flies out of a breakage or a death, and bounces about the level until it lies still or has faded.
// Unlike a burst it stands still during a pause. A cone is its whole angle in degrees, about straight up.
#pragma once

#include "engine/instance.h"
#include "engine/particles.h"

namespace omb {

struct par_particle : Instance {
    static const ObjectType type;

    /// Where collisions are tested.
    double xx = 0;
    double yy = 0;
    double speX = 0;
    double speY = 0;
    double grav = 0;
    /// What a bounce leaves of the vertical speed, and of the size.
    double modulator = 0.5;
    double scaler = 1;
    double alphaFade = 0;
    /// The greatest vertical speed since the last bounce.
    double maxSpeed = 0;
    bool isDestroyable = false;

    void describe(Description& description) const override;
};

struct DebrisKind {
    /// With its origin at its centre.
    const Sprite* sprite = nullptr;
    Range speed;
    double modulator = 0.5;
    double scaler = 1;
    double alphaFade = 0;
};

void PSC_ini(Game& game);
void PSC_create(Game& game, Vec2 point, int count, double cone, double gravity, const DebrisKind& kind);
void PSC_update(Game& game);

void PSC_ps_blood(Game& game, Vec2 point, int count, double cone);
void PSC_ps_bloodBig(Game& game, Vec2 point, int count, double cone);
void PSC_ps_woodChipsCrate(Game& game, Vec2 point, int count, double cone);
void PSC_ps_jarPieces(Game& game, Vec2 point, int count, double cone);
void PSC_ps_superCoin(Game& game, Vec2 point, int count, double cone);
void PSC_ps_collisionSparks(Game& game, Vec2 point, int count, double cone);
void PSC_ps_mcHead(Game& game, Vec2 point);
void PSC_ps_mcFeet(Game& game, Vec2 point);
void PSC_ps_mcPieces(Game& game, Vec2 point);
void PSC_ps_mcShield(Game& game, Vec2 point);
/// All that is left of the knight.
void PSC_ps_mcDieGore(Game& game, Vec2 point);

}  // namespace omb
