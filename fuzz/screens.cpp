/*
 * Drives a simulated player through the game's screens, and separately checks its two save files
 * by decoding them, restoring them and comparing the result with the bytes on disk.
 */
#include "screens.h"

#include "core/save_keys.h"

namespace omb::fuzz {

void visitScreens(Player& player) {
    constexpr int frames = 3;
    for (const RoomId room : {rm_mainMenu, rm_settings, rm_playMenu, rm_levelSelection, rm_shop,
                              rm_dailyBonus, rm_videoGacha, rm_tutorial, rm_end, rm_editorPhone, rm_editor}) {
        player.open(room);
        player.step(frames);
    }
    player.enterLevel(player.globals().game_unlockedLevels);
    player.press(Key::right);
    player.step(frames);
}

void expectSavesReadBack(Player& player, std::string_view untouched) {
    for (const SaveLayout* layout : {&mainSave, &advertSave}) {
        const std::string& file = player.globals().*layout->fileName;
        const std::string bytes = player.files.read(file).value_or("");
        if (bytes == untouched) continue;
        const std::optional<SaveMap> written = decodeSaveMap(bytes);
        if (!written) throw std::logic_error("the game cannot read its own " + file);
        // Restoring starts from fresh globals, so a key that restore passes over keeps its
        // starting value. It then differs from the file in the loop below, unless the file holds
        // that same value.
        Globals reread;
        layout->restore(*written, reread);
        for (const auto& [key, value] : layout->store(reread)) {
            if (!written->contains(key) || written->at(key) != value)
                throw std::logic_error(key + " does not read back from " + file);
        }
    }
}

}  // namespace omb::fuzz
