/*
 * Makes the message shown when the data folder is refused. The cause picks a text key, the main
 * save or the system picks the language, and the text found is wrapped to short lines. The folder,
 * the file and the system's own words then go below it where there are any. If the texts lack the
 * key, English is tried, and last the built-in description.
 */
#include "core/refusal_box.h"

#include <algorithm>

#include "core/locale.h"
#include "core/save_keys.h"
#include "core/util.h"
#include "engine/platform.h"
#include "engine/text.h"

namespace omb {
namespace {

/// The system's boxes break no line themselves.
constexpr int mostCharactersInALine = 64;

std::string_view textKey(FolderRefused::Cause cause) {
    switch (cause) {
        case FolderRefused::Cause::inUse: return "refused1";
        case FolderRefused::Cause::notLockable: return "refused2";
        case FolderRefused::Cause::unreadable: break;
    }
    return "refused3";
}

/// The main save's language, read without setting a damaged file aside.
std::string savedLanguage(Files& files, std::string_view systemLanguage) {
    Globals globals;
    // A language the game has no texts for is passed over, and the default of `Globals` stands.
    if (std::ranges::count(languages, systemLanguage)) globals.locale_language = systemLanguage;
    const auto bytes = files.readWritten(globals.json_iniFile, FileBound::save);
    // A save with no valid language changes nothing here, so the system's choice stays.
    if (const auto map = bytes ? decodeSaveMap(*bytes) : std::nullopt) mainSave.restore(*map, globals);
    return globals.locale_language;
}

}  // namespace

std::string refusalBox(Files& files, const FolderRefused& refusal, const std::filesystem::path& folder,
                       std::string_view systemLanguage) {
    const std::string_view key = textKey(refusal.cause);
    Texts texts = readTexts(files, savedLanguage(files, systemLanguage));
    if (!texts || !texts->contains(key)) texts = readTexts(files, "EN");
    const std::string text =
        texts && texts->contains(key) ? texts->at(std::string{key}) : describe(refusal, folder);
    const std::string wrapped = UTIL_stringMultilineFormat(text, mostCharactersInALine);
    std::string words;
    for (std::string_view line : split(wrapped, '#')) {
        while (line.ends_with(' ')) line.remove_suffix(1);
        // Blank lines at the start vanish, since `words` is still empty after them.
        if (!words.empty()) words += '\n';
        words += line;
    }

    words += "\n\n" + folderAsWritten(folder);
    if (!refusal.file.empty()) words += "/" + refusal.file;
    if (!refusal.systemWords.empty()) words += "\n(" + refusal.systemWords + ")";
    return words;
}

}  // namespace omb
