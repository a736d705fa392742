/*
 * Gives the input to the save decoder as it stands, then seals it as entries, starts a game on
 * them and visits the screens.
 */
#include "core/save_keys.h"
#include "entries.h"
#include "screens.h"

namespace omb::fuzz {

void loadSaves(std::string_view input) {
    (void)decodeSaveMap(input);

    const std::string file = sealSaveEntries(input);
    Player player{Launch{.save = std::nullopt, .prepare = [&](Machine& machine) {
                             const Globals defaults;
                             // Both saves get the same sealed file, under the names that a default
                             // Globals holds.
                             for (const SaveLayout* layout : {&mainSave, &advertSave}) {
                                 if (!machine.files->write(defaults.*layout->fileName, file))
                                     throw std::runtime_error("no disk");
                             }
                         }}};
    visitScreens(player);
    expectSavesReadBack(player, file);
}

}  // namespace omb::fuzz
