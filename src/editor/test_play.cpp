/*
 * Counts pieces on the canvas, turns the counts into rules and opens an error popup for each
 * broken one; starting a test play is a separate step that saves first and applies none of these
 * rules itself.
 */
#include "editor/test_play.h"

#include "core/game.h"
#include "editor/canvas.h"
#include "editor/level_files.h"
#include "gameplay/level_names.h"
#include "gameplay/pieces.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr int coinTenWorth = 10;

struct Rule {
    bool broken;
    std::string_view textKey;
};

int countOnCanvas(const Game& game, const ObjectType& type) {
    int count = 0;
    for (const Instance& piece : game.world.each(type)) {
        // Only x is compared, so a piece to the left of the canvas's origin is left out, whatever
        // its y.
        if (piece.x() >= canvasOrigin(game).x) ++count;
    }
    return count;
}

bool check(Game& game, std::initializer_list<Rule> rules) {
    bool passed = true;
    for (const Rule& rule : rules) {
        // Goes on after a failure, so the order of the list decides which popup opens last.
        if (!rule.broken) continue;
        openError(game, rule.textKey);
        passed = false;
    }
    return passed;
}

}  // namespace

bool EDITOR_verifyMap(Game& game) {
    const int starts = countOnCanvas(game, pieceNamed("MCstart"));
    const int exits = countOnCanvas(game, par_door::type);
    const int keys = countOnCanvas(game, par_key::type);
    return check(game, {{starts == 0, "edit2"},
                        {starts > 1, "edit3"},
                        {exits == 0, "edit4"},
                        {exits > 1, "edit5"},
                        {keys == 0, "edit6"},
                        {keys > 1, "edit7"}});
}

bool EDITOR_verifyMapPhone(Game& game) {
    const bool playable = EDITOR_verifyMap(game);
    // With 4 coins and 2 coinTens this gives 4 + 10 * 2 = 24.
    const int coinValue =
        countOnCanvas(game, pieceNamed("coin")) + coinTenWorth * countOnCanvas(game, pieceNamed("coinTen"));
    // Runs even when the basic rules failed, since their result is already stored; joining both
    // calls with && would skip these popups.
    const bool modest = check(game, {{coinValue > game.globals.editor_maxCoinNum, "edit8"},
                                     {countOnCanvas(game, par_chest::type) > 1, "edit9"}});
    return playable && modest;
}

void EDITOR_playLevel(Game& game) {
    Globals& g = game.globals;
    if (!EDITOR_mapSaveSilent(game, g.editor_testLevelName)) return;
    // Reached only after a successful save, so a failed one leaves both globals as they were.
    g.saveMode = false;
    g.editor_isTestingLevel = enterGameRoom(game, g.editor_testLevelName);
}

}  // namespace omb
