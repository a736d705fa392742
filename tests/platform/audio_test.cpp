/*
 * Plays files of constant sample values through SDL's dummy driver and tells from the level of the
 * mix which of them are sounding. The fixture hooks a callback behind SDL_mixer's mixing, which
 * runs on the audio thread and hands its findings to the test through atomics. A test starts
 * sounds, waits in `heard` for fresh buffers and compares the level with the sum it expects.
 */
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/fixtures.h"
#include "platform/limiter.h"
#include "platform/sdl_audio.h"

namespace omb {
namespace {

/// A sound file that holds one level throughout, so that the level of a mix tells which files are in it.
std::string steadySound(std::int16_t level, std::uint32_t samples) {
    std::string bytes;
    const auto add = [&](auto number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    };
    bytes += "RIFF";
    add(36 + 2 * samples);
    bytes += "WAVEfmt ";
    // `add` writes a number in its own width, so one little-endian word can carry two 16-bit
    // fields: 0x1'0001 is format 1 with one channel, 0x10'0002 is 2 bytes a frame and 16 bits a
    // sample.
    for (const std::uint32_t word : {16U, 0x1'0001U, 22050U, 44100U, 0x10'0002U}) add(word);
    bytes += "data";
    add(2 * samples);
    for (std::uint32_t i = 0; i < samples; ++i) add(level);
    return bytes;
}

struct Mixing : testing::Test {
    static constexpr int uneven = -1;
    static constexpr std::int16_t half = 16384;

    ScratchFolder installed;
    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    std::atomic<int> level = 0;
    std::atomic<float> loudest = 0;
    std::atomic<int> buffers = 0;
    SdlAudio audio{installed.path()};

    Mixing() {
        // Powers of two make the sum name its parts: with no file played twice, 5 can only be 1 +
        // 4. Thirty seconds of each outlast the waits of a test.
        for (const std::int16_t each : std::initializer_list<std::int16_t>{1, 2, 4, 8, half}) {
            installed.put("sounds/" + std::to_string(each) + ".wav", steadySound(each, 30 * 22050));
        }
        installed.put("sounds/tune.wav", steadySound(100, 300));
        Mix_SetPostMix(listen, this);
    }
    ~Mixing() override { Mix_SetPostMix(nullptr, nullptr); }

    static void listen(void* self, Uint8* bytes, int length) {
        const std::span samples{reinterpret_cast<const float*>(bytes), length / sizeof(float)};
        auto& test = *static_cast<Mixing*>(self);
        test.level = std::ranges::count(samples, samples[0]) == std::ssize(samples)
                         ? static_cast<int>(std::lround(samples[0] * 32768))
                         : uneven;
        for (const float sample : samples) test.loudest = std::max<float>(test.loudest, std::abs(sample));
        ++test.buffers;
    }

    int heard() {
        // The buffer being mixed at this moment may have begun before the last call took effect,
        // so two more must be finished: from 7 the wait goes on until 9.
        for (const int soon = buffers + 2; buffers < soon;)
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        return level;
    }
};

TEST_F(Mixing, WithEveryChannelBusyTheOldestSoundOfNoHigherPriorityGivesWay) {
    audio.setChannelCount(2);
    audio.play("1", 90);
    audio.play("2", 50);
    audio.play("absent", 100);
    EXPECT_EQ(heard(), 1 + 2);
    audio.play("4", 10);
    EXPECT_EQ(heard(), 1 + 2);
    // "1" is older but has priority 90, so the sound that gives way to a 50 is "2", its equal. The
    // 90 below may replace either, and takes the older, "1".
    audio.play("4", 50);
    EXPECT_EQ(heard(), 1 + 4);
    audio.play("8", 90);
    EXPECT_EQ(heard(), 8 + 4);
}

TEST_F(Mixing, MusicLoopsWithoutAGapBesideSixteenSounds) {
    audio.setChannelCount(16);
    audio.playMusic("8");
    audio.playMusic("tune");
    for (int i = 0; i < 20; ++i) audio.play("1", 100);
    EXPECT_EQ(heard(), 100 + 16);
    audio.stopMusic();
    EXPECT_EQ(heard(), 16);
}

TEST_F(Mixing, SixteenLoudSoundsAtOnceAreTurnedDownUnderFullScale) {
    audio.setChannelCount(16);
    for (int i = 0; i < 16; ++i) audio.play(std::to_string(half), 100);
    heard();
    // Eight times full scale goes in; once the limiter has settled the pile comes out steady at its ceiling.
    EXPECT_NEAR(heard(), Limiter::ceiling * 32768, 1);
    EXPECT_LE(loudest, 1);
}

TEST(Silence, WithoutASoundDeviceEveryCallIsHarmless) {
    const ScratchFolder installed;
    installed.put("sounds/coin.wav", steadySound(1, 100));
    const ScopedVariable driver{"SDL_AUDIODRIVER", "none-such"};
    SdlAudio audio{installed.path()};
    audio.setChannelCount(16);
    audio.play("coin", 90);
    audio.playMusic("coin");
    audio.stopMusic();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace omb
