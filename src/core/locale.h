#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace omb {

struct Game;
class Files;

using TextList = std::map<std::string, std::string, std::less<>>;
/// Nothing when the language has no text file.
using Texts = std::optional<TextList>;

inline constexpr std::array<std::string_view, 4> languages{"EN", "FR", "DE", "ES"};

/// The texts of a language, from "locale_XX.hrl", in which a line "#KEY," is followed by that key's text; the
/// first text of a key counts.
Texts readTexts(Files& files, std::string_view language);
/// Loads the texts of `locale_language`.
void LOCALE_stringList_initialize(Game& game);
/// The key itself when the loaded texts lack it.
std::string LOCALE_getStringByCode(const Game& game, std::string_view key);
/// The picture of that base name in the current language.
const Sprite* LOCALE_getSpriteByName(Game& game, std::string_view baseName);

}  // namespace omb
