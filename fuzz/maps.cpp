#include "entries.h"
#include "support/player.h"

namespace omb::fuzz {

void playMap(std::string_view input) {
    constexpr int frames = 90;
    constexpr int framesToEditor = 5;
    Player player;
    try {
        player.enterTestPlay(input);
    } catch (const std::runtime_error&) {
        return;  // An unreadable map is refused, which is right.
    }
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 11 == 0) player.press(Key::right);
        if (frame % 17 == 0) player.press(Key::left);
        player.step();
    }
    // Back in the editor, which reads the map again for its canvas.
    player.press(Key::escape);
    player.step(framesToEditor);
}

}  // namespace omb::fuzz
