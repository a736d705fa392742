/*
 * Describes each effect as a named pass with its uniforms and hands it to the canvas through one
 * helper, which does nothing when the effect is off. The controller draws one of them from its GUI
 * event, under a global switch.
 */
#include "core/shader_passes.h"

#include "assets/pictures.h"
#include "core/game.h"

namespace omb {
namespace {

/// Fills the last uniform, which every pass leaves free, with the aspect.
void drawPass(Game& game, bool on, ShaderPass pass) {
    if (!on) return;
    const Globals& g = game.globals;
    const double aspect = game.platform.host.system() == "android"
                              ? 1.0 * g.screen_emulatedResolution_w / g.screen_emulatedResolution_h
                              : 1;
    pass.uniforms.back() = {"u_vRatio", static_cast<float>(aspect)};
    game.canvas.pass(pass);
}

}  // namespace

void SHADER_draw_bloom(Game& game, bool on) {
    // Time is counted in frames, not read from a clock, so the pulse keeps step with the game.
    const double milliseconds = static_cast<double>(game.world.frameNumber()) * 1000 / roomSpeed;
    // The absolute sine swings the amount between 0 and 5, touching 0 about every 1257
    // milliseconds (pi / 0.0025).
    const auto amount = static_cast<float>(5 * std::abs(std::sin(0.0025 * milliseconds)));
    drawPass(game, on, {"bloom", {{{"u_threshold", 0.75F}, {"u_radius", 0.02F}, {"u_amount", amount}}}});
}

void SHADER_draw_vignette(Game& game, bool on) {
    drawPass(game, on, {"vignette", {{{"u_overbright", 2}}}, &spr_vignette, "sampler0"});
}

void SHADER_draw_fringe(Game& game, bool on) {
    drawPass(game, on, {"fringe", {{{"u_threshold", 0.05F}}}});
}

void SHADER_draw_aberration(Game& game, bool on) {
    drawPass(game, on, {"aberration", {{{"u_threshold", 0.002F}}}, &spr_vignette, "sampler0"});
}

const ObjectType uti_shaderController::type = defineType<uti_shaderController>("uti_shaderController");

void uti_shaderController::onDrawGui(Game& game) {
    SHADER_draw_aberration(game, game.globals.isShaderEnabled);
}

}  // namespace omb
