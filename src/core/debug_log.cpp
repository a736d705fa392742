/*
 * Writes debug text to the host's log, either as single marked lines or as framed blocks.
 */
#include "core/debug_log.h"

#include "core/game.h"

namespace omb {

void debugLog(Game& game, std::string_view text) {
    game.platform.host.log(">>> " + std::string{text});
}

void UTIL_debugMessage(Game& game, std::initializer_list<std::string_view> lines) {
    // Without lines there would be only an empty frame, so nothing is written.
    if (!game.globals.DEBUG_MODE || lines.size() == 0) return;
    const std::string rule(37, '=');
    game.platform.host.log(rule);
    for (const std::string_view line : lines) game.platform.host.log(line);
    game.platform.host.log(rule);
}

void UTIL_debugAlerts(Game& game) {
    const std::string rule(74, '/');
    // Each warning goes through UTIL_debugMessage, so it appears only while DEBUG_MODE is on, and
    // its slashed rules stand inside the frame of equals signs.
    const auto alert = [&](bool isOn, std::string_view warning, std::string_view advice) {
        if (isOn) UTIL_debugMessage(game, {rule, warning, advice, rule});
    };
    const Globals& g = game.globals;
    alert(g.DEBUG_MODE, "/   DEBUG MODE IS ON!!!", "/   ...Put it OFF before release");
    alert(g.DEBUG_SOUND, "/   DEBUG AUDIO IS ON!!!", "/   ...Put it OFF before release");
    alert(g.DEBUG_SCREEN, "/   DEBUG SCREEN IS ON!!!", "/   ...Put it OFF before device-testing");
}

}  // namespace omb
