/*
 * Plays a sound and tracks through the game and compares the entries they leave in the log, first
 * with one switch flipped at a time, then for a run of tracks.
 */
#include "core/sound.h"

#include <gmock/gmock.h>

#include "support/player.h"

namespace omb {
namespace {

using testing::ElementsAre;

TEST(Sound, EachSwitchSilencesWhatItShould) {
    const struct {
        bool Globals::*toggled;
        std::size_t sounds;
    } cases[] = {{&Globals::audio_enabled, 0}, {&Globals::DEBUG_SOUND, 0}, {&Globals::DEBUG_MUSIC, 1}};
    for (const auto& [toggled, sounds] : cases) {
        Player player;
        player.machine.journal.clear();
        // Flipped from its default rather than set, so one loop serves switches whichever of their
        // values silences.
        player.globals().*toggled = !(player.globals().*toggled);
        SOUND_playSound(player.game(), Sound::coin);
        SOUND_playMusic(player.game(), Sound::menuMusic);
        EXPECT_EQ(player.takeLog("sound").size(), sounds);
        EXPECT_TRUE(player.takeLog("music").empty());
        EXPECT_EQ(player.globals().audio_musicCurrent, 0);
    }
}

TEST(Sound, ATrackStartsOnlyWhenItIsNotAlreadyPlaying) {
    Player player;
    for (const Sound track : {Sound::menuMusic, Sound::menuMusic, Sound{999}, Sound::shopMusic})
        SOUND_playMusic(player.game(), track);
    // After a stop the same track counts as new, so shopMusic is logged twice, while the repeated
    // menuMusic and the unknown 999 add nothing.
    SOUND_stopMusic(player.game());
    SOUND_playMusic(player.game(), Sound::shopMusic);
    EXPECT_THAT(player.takeLog("music"), ElementsAre("menuMusic", "shopMusic", "shopMusic"));
}

}  // namespace
}  // namespace omb
