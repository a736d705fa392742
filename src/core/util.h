// Small operations that every folder uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace omb {

/// From the top-left corner of the GUI layer to that of the design area.
inline Vec2 guiMargins(const Game& game) {
    return {game.globals.screen_guiMargin_w, game.globals.screen_guiMargin_h};
}

template <class T>
T& UTIL_instanceCreateGui(Game& game, Vec2 designPosition) {
    return game.world.create<T>(designPosition + guiMargins(game));
}
/// Always 1.
int UTIL_instanceMoveGui(Game& game, Vec2 designPosition, Instance& instance);

/// Whether the instance is visible and its position lies within the room, widened by the screen's bands
/// as the GUI layer is.
bool UTIL_checkVisibility(Game& game, const Instance& instance);
/// A gamepad counts only on "steam".
bool UTIL_isPadConnected(const Game& game);

/// Gives the current room a new size and enters it again.
void UTIL_resizeRoom(Game& game, Size size);

/// Field `n`, counted from 0; the last field when there are not that many.
std::string UTIL_stringExtract(std::string_view text, char separator, int n);
/// Breaks lines with "#" between words. A "#" that is already there counts as a letter and starts no new
/// count.
std::string UTIL_stringMultilineFormat(std::string_view text, int maxChars);

inline bool UTIL_stringToBoolean(std::string_view text) {
    return text == "true";
}
inline std::string UTIL_booleanToString(bool value) {
    return value ? "true" : "false";
}

template <class T, class U>
std::vector<T>& UTIL_listAddList(std::vector<T>& base, const std::vector<U>& extra) {
    base.insert(base.end(), extra.begin(), extra.end());
    return base;
}

/// The nearest whole number of seconds since the start of 1970.
double UTIL_getTimeStamp(DateTime dateTime);

/// What goes before the name of a file in the working directory: nothing, since the platform looks there
/// itself.
constexpr std::string_view UTIL_getWorkingDir() {
    return "";
}

}  // namespace omb
