#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace omb {

struct Game;

inline constexpr std::array<std::string_view, 4> languages{"EN", "FR", "DE", "ES"};

/// Loads the texts of `locale_language` from "locale_XX.hrl", in which a line "#KEY," is followed by that
/// key's text.
void LOCALE_stringList_initialize(Game& game);
/// The key itself when the loaded texts lack it.
std::string LOCALE_getStringByCode(const Game& game, std::string_view key);
/// The picture of that base name in the current language.
const Sprite* LOCALE_getSpriteByName(Game& game, std::string_view baseName);

}  // namespace omb
