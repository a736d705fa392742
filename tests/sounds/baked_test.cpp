// The sound files as the game gets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "assets/sounds.h"
#include "bake/sounds/score.h"
#include "bake/source.h"
#include "platform/limiter.h"

namespace omb {
namespace {

using Samples = std::vector<double>;

// The samples are taken to start right after a WAV header of 44 bytes, so a file with further
// chunks before its data would be misread.
constexpr std::size_t headerSize = 44;
constexpr std::size_t samplesPerFrame = sampleRate / 30;

// Reads 16-bit samples and scales them to the range from -1 to just below 1: 16384 becomes 0.5.
Samples load(Sound sound) {
    const std::string name{soundNames[static_cast<std::size_t>(sound)]};
    const std::string bytes = readFile(BAKED_SOUNDS_DIR "/" + name + ".wav");
    std::vector<std::int16_t> values((bytes.size() - headerSize) / sizeof(std::int16_t));
    std::memcpy(values.data(), bytes.data() + headerSize, bytes.size() - headerSize);
    Samples samples(values.begin(), values.end());
    for (double& sample : samples) sample /= 32768;
    return samples;
}

// The largest swing to either side: samples from -0.5 to 0.3 give 0.5. There must be at least one
// sample.
double peak(const Samples& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

std::size_t loudestAt(const Samples& samples) {
    return static_cast<std::size_t>(
        std::ranges::max_element(samples, {}, [](double sample) { return std::abs(sample); }) -
        samples.begin());
}

TEST(BakedSounds, EffectsStartAndEndInSilenceAndTracksLoopWithoutAJump) {
    // The number serves both as index into soundNames and as Sound, so the two must keep the same
    // order.
    for (std::size_t number = 0; number < soundNames.size(); ++number) {
        SCOPED_TRACE(soundNames[number]);
        const Samples samples = load(static_cast<Sound>(number));
        EXPECT_GT(peak(samples), 0.03);
        // Alone, each comes out as it is.
        EXPECT_LT(peak(samples), Limiter::ceiling);
        if (!soundNames[number].ends_with("Music")) {
            EXPECT_NEAR(samples.front(), 0, 0.001);
            EXPECT_NEAR(samples.back(), 0, 0.001);
            continue;
        }
        EXPECT_GE(samples.size(), 40U * sampleRate);
        // The step across the seam may be no steeper than the wave that leads up to it.
        double steepest = 0.001;
        // Looks at the last thirtieth of a second. If its steepest step is 0.02, a track ending at
        // 0.1 may begin anywhere from 0.08 to 0.12. The floor of 0.001 keeps a track with a flat
        // ending from having to match exactly.
        for (std::size_t i = samples.size() - samplesPerFrame; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_NEAR(samples.front(), samples.back(), steepest);
    }
}

TEST(BakedSounds, TheWorstPileOverTheLoudestBeatOfAnyWorldIsTurnedDownBeforeItClips) {
    // Every sound lands with its own loudest sample on the track's, which play could never quite line up.
    for (const Sound track : {Sound::woodMusic, Sound::caveMusic, Sound::castleMusic}) {
        const Samples music = load(track);
        const std::size_t beat = loudestAt(music);
        // Starts two seconds before the beat, or at the start of the track when the beat comes
        // sooner. Taking the smaller of the two keeps the unsigned subtraction from wrapping
        // round.
        const std::size_t from = beat - std::min(beat, std::size_t{2} * sampleRate);
        for (const Sound enemy : {Sound::walkerDeath, Sound::batDeath, Sound::demonDeath, Sound::heavyDeath,
                                  Sound::blackKnightDeath}) {
            SCOPED_TRACE(soundNames[static_cast<std::size_t>(track)]);
            SCOPED_TRACE(soundNames[static_cast<std::size_t>(enemy)]);
            Samples mix(
                music.begin() + static_cast<std::ptrdiff_t>(from),
                music.begin() + static_cast<std::ptrdiff_t>(std::min(music.size(), beat + sampleRate)));
            for (const Sound sound : {Sound::jarExplosive, Sound::death, Sound::hurt, enemy, Sound::dash1,
                                      Sound::coin, Sound::coin, Sound::coin}) {
                const Samples samples = load(sound);
                // A sound whose loudest sample came later than this lead-in would need a start
                // before the mix begins, and the subtraction below would wrap.
                ASSERT_LE(loudestAt(samples), beat - from);
                // With the beat two seconds into the mix, a sound that is loudest after half a
                // second starts at one and a half, which brings both peaks onto the same sample.
                const std::size_t at = beat - from - loudestAt(samples);
                for (std::size_t i = 0; i < samples.size() && at + i < mix.size(); ++i)
                    mix[at + i] += samples[i];
            }
            EXPECT_GT(peak(mix), 1) << "the pile no longer tries the limiter";

            std::vector<float> out(mix.begin(), mix.end());
            Limiter{sampleRate}.process(out);
            // The limiter has worked on the buffer in place; its output may pass the ceiling by up
            // to two per cent.
            EXPECT_LT(peak({out.begin(), out.end()}), Limiter::ceiling * 1.02);
        }
    }
}

}  // namespace
}  // namespace omb
