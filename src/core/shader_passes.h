// Effects over the finished picture. Each is drawn from a GUI event, over whatever has been drawn so far.
#pragma once

#include "engine/instance.h"

namespace omb {

void SHADER_draw_bloom(Game& game, bool on);
void SHADER_draw_vignette(Game& game, bool on);
void SHADER_draw_fringe(Game& game, bool on);
void SHADER_draw_aberration(Game& game, bool on);

/// Draws the aberration pass over its screen while `isShaderEnabled` is on.
struct uti_shaderController : Instance {
    static const ObjectType type;

    void onDrawGui(Game& game) override;
};

}  // namespace omb
