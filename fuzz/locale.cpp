/*
 * Starts a game in French with the input as its locale file, visits the screens, then checks that
 * the saves read back.
 */
#include "entries.h"
#include "screens.h"

namespace omb::fuzz {

void loadLocale(std::string_view input) {
    Player player{Launch{.save = Save{.levels = 3, .language = "FR"}, .prepare = [&](Machine& machine) {
                             if (!machine.files->write("locale_FR.hrl", input))
                                 throw std::runtime_error("no disk");
                         }}};
    visitScreens(player);
    expectSavesReadBack(player);
}

}  // namespace omb::fuzz
