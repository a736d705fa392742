/*
 * Keeps the knight's gains and losses: amulet skills, coins, the key, hearts and death. A hit
 * takes a heart and starts a spell of invulnerability, or leads to `GAME_mc_kill` when the last
 * heart is at stake. `GAME_mc_invulnerableCheck` counts that spell, makes him blink and ends it.
 */
#include "gameplay/knight_fortune.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "core/sound.h"
#include "gameplay/bursts.h"
#include "gameplay/debris.h"
#include "gameplay/knight.h"
#include "gameplay/level_end.h"
#include "gameplay/level_run.h"
#include "gameplay/piece_parents.h"
#include "ui/indicators.h"
#include "ui/picture.h"

namespace omb {
namespace {

struct Skills {
    double coinDistance = 0;
    int coinMultiplier = 1;
};
// Amulet 1 gives distance, 2 doubles the coins, and 3 does both.
constexpr std::array<Skills, 3> amuletSkills{{{32, 1}, {0, 2}, {32, 2}}};

constexpr int heartLossDepth = -35;

// Coins are told by exact name, chests by type, so kinds derived from the chest count too.
// Anything else is worth 0.
int worthOf(const ObjectType& type) {
    if (type.name == "coin") return 1;
    if (type.name == "coinTen") return 10;
    return type.isA(par_chest::type) ? 50 : 0;
}

void flashLostHeart(Game& game) {
    const gui_tokenCounter* hearts = levelRun(game).tokenHolder.get();
    if (!hearts) return;
    // The life points are already lowered here. Going from 3 to 2 gives an offset of two hearts,
    // which is the place of the third, the one just lost.
    const Vec2 offset{1.0 * spr_heart.width * game.globals.game_MC_lifePointsNow, 0};
    auto& flash = game.world.create<gui_gfxTimed>(hearts->position() + offset);
    flash.spr = &spr_heartLoss;
    flash.shadow = false;
    flash.fade = true;
    flash.time = 1;
    flash.depth = heartLossDepth;
}

}  // namespace

void GAME_mc_setSkillsByItem(Game& game) {
    Globals& g = game.globals;
    // A number outside the table leaves the skills as they were.
    if (g.game_MC_amulet < 1 || g.game_MC_amulet > std::ssize(amuletSkills)) return;
    const Skills& skills = amuletSkills[g.game_MC_amulet - 1];
    g.game_MC_coinDistance = skills.coinDistance;
    g.game_MC_coinMultiplier = skills.coinMultiplier;
}

void GAME_mc_collect(Game& game, const ObjectType& type) {
    game.globals.game_MC_collectables += worthOf(type) * game.globals.game_MC_coinMultiplier;
}

void GAME_mc_getKey(Game& game) {
    if (par_door* door = game.world.each<par_door>().first()) door->frame = openFrame;
}

void GAME_mc_hit(Game& game) {
    Globals& g = game.globals;
    if (!g.game_MC_isAlive || g.game_MC_isInvulnerable) return;
    if (g.game_MC_lifePointsNow > 1) {
        breakIntoSweat(game);
        --g.game_MC_lifePointsNow;
        g.game_MC_isInvulnerable = true;
        SOUND_playSound(game, Sound::hurt);
    } else if (g.game_isLevelFinished) {
        // In a finished level the last heart cannot be lost, and leaving here also skips the
        // flash.
        return;
    } else {
        GAME_mc_kill(game);
    }
    flashLostHeart(game);
}

void GAME_mc_kill(Game& game) {
    Globals& g = game.globals;
    // Invulnerability is not asked about, so a direct call kills him through it, whatever hearts
    // he has left.
    if (!g.game_MC_isAlive || g.game_isLevelFinished) return;
    g.game_MC_lifePointsNow = 0;
    if (gui_tokenCounter* hearts = levelRun(game).tokenHolder.get()) hearts->tokenNum_now = 0;
    // Ending the invulnerability here matters: `GAME_mc_invulnerableCheck` would otherwise go on
    // blinking and show the hidden knight again.
    g.game_MC_isAlive = g.game_MC_isInvulnerable = false;

    MC& knight = *g.game_MC_obj;
    knight.show(false);
    PS_mcDie(game, knight.position());
    PSC_ps_mcDieGore(game, knight.position());
    SOUND_playSound(game, Sound::death);
    GAME_levelEnd(game, Ending::bad);
}

void GAME_mc_invulnerableCheck(Game& game) {
    Globals& g = game.globals;
    if (!g.game_MC_isInvulnerable || !g.game_MC_obj) return;
    int& count = levelRun(game).invulnerableCount;
    // With a time of 60, the 60th call ends the spell and clears the count for the next one.
    if (++count >= g.game_MC_invulnerableTime) {
        count = 0;
        g.game_MC_isInvulnerable = false;
    }
    // During the spell each call flips his visibility. The call that ends it shows him, even if
    // the last flip had hidden him.
    g.game_MC_obj->show(!g.game_MC_isInvulnerable || !g.game_MC_obj->visible);
}

}  // namespace omb
