/*
 * Loads the texts of one language into a map and answers lookups from it.
 * `LOCALE_stringList_initialize` empties the old list before it loads, so right after a failed
 * load every lookup gives back its key.
 */
#include "core/locale.h"

#include <fmt/core.h>

#include "core/debug_log.h"
#include "core/game.h"
#include "core/lookup.h"
#include "core/util.h"
#include "engine/text.h"

namespace omb {

Texts readTexts(Files& files, std::string_view language) {
    const auto file =
        files.read(fmt::format("{}locale_{}.hrl", UTIL_getWorkingDir(), language), FileBound::text);
    if (!file) return std::nullopt;
    TextList texts;
    const std::vector<std::string_view> lines = splitLines(*file);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!lines[index].starts_with('#')) continue;
        std::string key{lines[index].substr(1)};
        if (const std::size_t comma = key.find(','); comma != std::string::npos) key.erase(comma, 1);
        // Steps over the text line as well, so a text that itself begins with # is not taken for a
        // key. A key on the last line gets an empty text.
        ++index;
        texts.try_emplace(key, index < lines.size() ? lines[index] : "");
    }
    return texts;
}

void LOCALE_stringList_initialize(Game& game) {
    Globals& g = game.globals;
    g.locale_textList.clear();
    Texts texts = readTexts(game.platform.files, g.locale_language);
    if (!texts) {
        UTIL_debugMessage(game, {"ALERT: There is no localisation for this game..."});
        return;
    }
    g.locale_textList = std::move(*texts);
}

std::string LOCALE_getStringByCode(const Game& game, std::string_view key) {
    const auto found = game.globals.locale_textList.find(key);
    return found == game.globals.locale_textList.end() ? std::string{key} : found->second;
}

const Sprite* LOCALE_getSpriteByName(Game& game, std::string_view baseName) {
    // With "FR" as the language, the base name "logo" asks for "logo_FR".
    return UTIL_getSpriteByName(game, fmt::format("{}_{}", baseName, game.globals.locale_language));
}

}  // namespace omb
