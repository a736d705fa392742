/*
 * Sets up and updates what surrounds a level: music, backdrop, camera and rain. The level number
 * picks a world, and the world picks an entry in a table of backdrops and tunes. Backdrop and rain
 * both work from the corner of view 0, and the backdrop also needs that corner as it was at its
 * last draw, which is kept in the globals.
 */
#include "gameplay/scene.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/knight.h"
#include "gameplay/level_depth.h"
#include "gameplay/level_names.h"

namespace omb {
namespace {

struct Setting {
    const Sprite* background;
    Sound music;
};
// Indexed by world number, so the order of the entries matters.
constexpr std::array<Setting, 3> worlds{
    {{&bck_wood, Sound::woodMusic}, {&bck_cave, Sound::caveMusic}, {&bck_castle, Sound::castleMusic}}};

constexpr int rainyWorld = 0;
constexpr double rainHeight = 45;
constexpr double backgroundDrift = 0.1;
constexpr Vec2 cameraBorder{160, 160};

int currentWorld(const Game& game) {
    return GAME_getWorldByLevelNum(game, game.globals.lvlSel_currentLvl);
}

/// Null past the last world.
const Setting* currentSetting(const Game& game) {
    // A negative world counts as the first one.
    const int world = std::max(currentWorld(game), 0);
    return world < std::ssize(worlds) ? &worlds[world] : nullptr;
}

Vec2 viewCorner(const Game& game) {
    return game.screen.views[0].area.corner();
}

}  // namespace

const ObjectType uti_backgroundController::type =
    defineType<uti_backgroundController>("uti_backgroundController");

// Drifts against the view: at a parallax_speedX of 0.1, a view that moves 10 pixels right shifts
// the picture 1 pixel left. A pinned axis ignores the drift and takes the view's own coordinate.
void uti_backgroundController::onDraw(Game& game) {
    const Vec2 view = viewCorner(game);
    const Vec2 moved = view - Vec2{game.globals.view_xprevious, game.globals.view_yprevious};
    // Notes the present corner for the next draw. It must come after `moved` is worked out, or the
    // movement would always be zero.
    GAME_parallaxEffect_ini(game);
    moveTo({x() - moved.x * parallax_speedX, y() - moved.y * parallax_speedY});

    const Vec2 corner{bck_fixed_h ? view.x : x(), bck_fixed_v ? view.y : y()};
    if (bck_tiled) {
        game.canvas.tiled(bck, corner);
    } else {
        game.canvas.sprite(bck, 0, corner);
    }
}

void GAME_setMusicByLevel(Game& game) {
    if (const Setting* setting = currentSetting(game)) SOUND_playMusic(game, setting->music);
}

void GAME_prepareBackground(Game& game) {
    auto& background = game.world.create<uti_backgroundController>();
    background.depth = Depth::background;
    background.parallax_speedX = backgroundDrift;
    const Setting* setting = currentSetting(game);
    // A built-in level past the last world falls back on the first world's picture, while
    // GAME_setMusicByLevel then leaves the music alone.
    background.bck = isBuiltInLevel(game) ? (setting ? *setting : worlds[0]).background : &bck_workshop;
    game.globals.lvl_background = background;
}

void GAME_parallaxEffect_ini(Game& game) {
    game.globals.view_xprevious = viewCorner(game).x;
    game.globals.view_yprevious = viewCorner(game).y;
}

void GAME_camControl(Game& game) {
    View& view = game.screen.views[0];
    view.follows = game.globals.game_MC_collider;
    view.border = cameraBorder;
}

void GAME_atmosfericFx_ini(Game& game) {
    if (!isBuiltInLevel(game)) return;
    // Rain left from an earlier level is released first, so that two systems never run at once and
    // a dry world starts without any.
    GAME_atmosfericFx_delete(game);
    if (currentWorld(game) != rainyWorld) return;
    PS_atmospheric_rain(game, viewCorner(game), spr_raindrop);
    game.globals.game_atmosphericFx = true;
}

void GAME_atmosfericFx_update(Game& game) {
    // Looked up by id each time, so an emitter that has gone is simply skipped.
    ParticleSystem* rain = game.particles.find(game.globals.game_atmosphericFxEmitter);
    if (!game.globals.game_atmosphericFx || !rain) return;
    rain->emitter.region = rainBand(game, viewCorner(game) - Vec2{0, rainHeight});
}

void GAME_atmosfericFx_delete(Game& game) {
    Globals& g = game.globals;
    if (g.game_atmosphericFx) game.particles.release(g.game_atmosphericFxSystem);
    // With the ids and the flag cleared, a second call releases nothing.
    g.game_atmosphericFxSystem = g.game_atmosphericFxEmitter = 0;
    g.game_atmosphericFx = false;
}

}  // namespace omb
