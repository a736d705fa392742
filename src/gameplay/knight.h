// The knight is an invisible body, on which every rule works, and the pictures that follow it. His state is
// in the globals `game_MC_...`. A level without a start has no knight, and every rule allows for that.
#pragma once

#include <vector>

#include "engine/instance.h"

namespace omb {

/// The body: one cell, at its exact position (`xx`, `yy`) rounded.
struct MC_collider : Instance {
    static const ObjectType type;

    double xx = 0;
    double yy = 0;

    void onCreate(Game& game) override;
    void describe(Description& description) const override;
};

/// The whirl of a jump with the third shield. It turns on during a pause.
struct MC_spinner : Instance {
    static const ObjectType type;

    /// Degrees a frame.
    double vel = 25;

    void onStep(Game& game) override;
    void onDraw(Game& game) override;
};

/// What is seen of him, centred on the body.
struct MC : Instance {
    static const ObjectType type;

    /// An afterimage of a dash. Each frame it covers one `divider`th of the way to him.
    struct Shade {
        Handle<Instance> image;
        int divider = 1;
    };

    Handle<Instance> shadow;
    Handle<MC_spinner> spinner;
    std::vector<Shade> shades;

    /// These take the shadow along.
    void standAt(Vec2 centre);
    void show(bool shown);
};

/// Plays its animation once, and is gone.
struct par_oneShotAnim : Instance {
    static const ObjectType type;

    void onStep(Game& game) override;
};
extern const ObjectType MC_sweat;

/// The shield with which a jump is an attack.
inline constexpr int spinningShield = 3;

/// Puts the knight in the place of the first start.
void GAME_mc_setStartPoint(Game& game);
/// Leaves him alive and waiting, with no coins.
void GAME_mc_initialize(Game& game);

/// Whether the piece's shape overlaps the body: where the piece is, or shifted.
bool touchesKnight(const Game& game, const Instance& piece, Vec2 shift = {});
bool isOnLastFrame(const Instance& instance);
void breakIntoSweat(Game& game);

}  // namespace omb
