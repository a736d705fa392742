// What lies around a level's pieces: the camera, the background, the music and the first world's rain.
#pragma once

#include "engine/instance.h"

namespace omb {

struct uti_backgroundController : Instance {
    static const ObjectType type;

    const Sprite* bck = nullptr;
    /// Pinned to the view along that axis.
    bool bck_fixed_h = false;
    bool bck_fixed_v = true;
    bool bck_tiled = true;
    /// The share of the view's movement by which the picture drifts the other way.
    double parallax_speedX = 0;
    double parallax_speedY = 0;

    void onDraw(Game& game) override;
};

/// A test play or a shared level gets the music of the last built-in level picked.
void GAME_setMusicByLevel(Game& game);
void GAME_prepareBackground(Game& game);
void GAME_parallaxEffect_ini(Game& game);
/// Keeps the knight in the middle of the view, as far as the room allows.
void GAME_camControl(Game& game);

void GAME_atmosfericFx_ini(Game& game);
/// Keeps the rain over the view.
void GAME_atmosfericFx_update(Game& game);
/// Particles belong to no room, so every way out of a level must call this.
void GAME_atmosfericFx_delete(Game& game);

}  // namespace omb
