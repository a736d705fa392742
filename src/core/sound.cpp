/*
 * Checks the switches, then passes a sound's name to the platform. `audio_musicCurrent` remembers
 * the playing track, with 0 for none.
 */
#include "core/sound.h"

#include "core/game.h"

namespace omb {
namespace {

constexpr int effectPriority = 90;

bool mayPlay(const Globals& g, Sound sound) {
    // The cast turns a negative value into a huge one, so one comparison rejects both ends of the
    // range.
    return !g.DEBUG_SOUND && g.audio_enabled && static_cast<std::size_t>(sound) < soundNames.size();
}

std::string_view nameOf(Sound sound) {
    return soundNames.at(static_cast<std::size_t>(sound));
}

}  // namespace

void SOUND_playSound(Game& game, Sound sound) {
    if (mayPlay(game.globals, sound)) game.platform.audio.play(nameOf(sound), effectPriority);
}

void SOUND_playMusic(Game& game, Sound music) {
    Globals& g = game.globals;
    if (!mayPlay(g, music) || g.DEBUG_MUSIC || g.audio_musicCurrent == static_cast<int>(music)) return;
    // Stopping first clears the current track, so the new one is recorded afterwards.
    SOUND_stopMusic(game);
    game.platform.audio.playMusic(nameOf(music));
    g.audio_musicCurrent = static_cast<int>(music);
}

void SOUND_stopMusic(Game& game) {
    if (std::exchange(game.globals.audio_musicCurrent, 0) != 0) game.platform.audio.stopMusic();
}

}  // namespace omb
