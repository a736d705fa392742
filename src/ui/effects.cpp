/*
 * Draws a sprite that pulses with the sine of its phase, and particle systems that a widget shows
 * over the screen until no live particle is left.
 */
#include "ui/effects.h"

#include "core/util.h"

namespace omb {

const ObjectType gui_fxHaloPulse::type = defineType<gui_fxHaloPulse>("gui_fxHaloPulse", &par_gui::type);
const ObjectType gui_particlesFx::type = defineType<gui_particlesFx>("gui_particlesFx", &par_gui::type);

void gui_fxHaloPulse::onStep(Game& /*game*/) {
    t += stepT;
}

void gui_fxHaloPulse::onDrawGui(Game& game) {
    drawSprite(game.canvas, Blend::additive);
    alpha = std::abs(std::sin(t));
    // Set after the drawing, so it shows in the next frame. With an `amp` of 0.1 the scale peaks
    // at 1.1, when alpha is 1.
    setScale(Vec2{1, 1} * std::abs((1 + amp) * alpha));
}

void gui_particlesFx::onDrawGui(Game& game) {
    std::size_t live = 0;
    for (const ParticleSystemId id : psList) {
        if (const ParticleSystem* system = game.particles.find(id)) {
            system->draw(game.canvas);
            live += system->liveCount();
        }
    }
    // An id whose system is no longer found adds nothing to the count, so it cannot keep the
    // widget alive.
    if (live == 0) game.world.destroy(*this);
}

void showOverScreen(Game& game, ParticleSystemId system) {
    auto& drawer = UTIL_instanceCreateGui<gui_particlesFx>(game, {-5000, -5000});
    drawer.depth = Depth::guiParticles;
    drawer.psList.push_back(system);
    if (ParticleSystem* found = game.particles.find(system)) found->drawsItself = false;
}

}  // namespace omb
