#pragma once

#include <initializer_list>
#include <string_view>

namespace omb {

struct Game;

/// Writes ">>> " and the text.
void debugLog(Game& game, std::string_view text);

/// Writes the lines between two rules, while `DEBUG_MODE` is on.
void UTIL_debugMessage(Game& game, std::initializer_list<std::string_view> lines);
/// Warns of the debug switches that must be off in a release.
void UTIL_debugAlerts(Game& game);

}  // namespace omb
