// The sound files as the game gets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "assets/sounds.h"
#include "bake/sounds/score.h"
#include "bake/source.h"

namespace omb {
namespace {

using Samples = std::vector<double>;

constexpr std::size_t headerSize = 44;
constexpr std::size_t samplesPerFrame = sampleRate / 30;

Samples load(Sound sound) {
    const std::string name{soundNames[static_cast<std::size_t>(sound)]};
    const std::string bytes = readFile(BAKED_SOUNDS_DIR "/" + name + ".wav");
    std::vector<std::int16_t> values((bytes.size() - headerSize) / sizeof(std::int16_t));
    std::memcpy(values.data(), bytes.data() + headerSize, bytes.size() - headerSize);
    Samples samples(values.begin(), values.end());
    for (double& sample : samples) sample /= 32768;
    return samples;
}

double peak(const Samples& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(BakedSounds, EffectsStartAndEndInSilenceAndTracksLoopWithoutAJump) {
    for (std::size_t number = 0; number < soundNames.size(); ++number) {
        SCOPED_TRACE(soundNames[number]);
        const Samples samples = load(static_cast<Sound>(number));
        EXPECT_GT(peak(samples), 0.03);
        EXPECT_LT(peak(samples), 0.3);
        if (!soundNames[number].ends_with("Music")) {
            EXPECT_NEAR(samples.front(), 0, 0.001);
            EXPECT_NEAR(samples.back(), 0, 0.001);
            continue;
        }
        EXPECT_GE(samples.size(), 40U * sampleRate);
        // The step across the seam may be no steeper than the wave that leads up to it.
        double steepest = 0.001;
        for (std::size_t i = samples.size() - samplesPerFrame; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_NEAR(samples.front(), samples.back(), steepest);
    }
}

TEST(BakedSounds, ABusyMomentDoesNotClipOverTheLoudestBeatOfAnyWorld) {
    double music = 0;
    for (const Sound track : {Sound::woodMusic, Sound::caveMusic, Sound::castleMusic})
        music = std::max(music, peak(load(track)));

    for (const Sound death : {Sound::walkerDeath, Sound::batDeath, Sound::demonDeath, Sound::heavyDeath,
                              Sound::blackKnightDeath}) {
        Samples mix(sampleRate);
        for (const Sound sound :
             {Sound::coin, Sound::coin, Sound::coin, Sound::dash1, Sound::crate, death, Sound::hurt}) {
            const Samples samples = load(sound);
            for (std::size_t i = 0; i < std::min(samples.size(), mix.size()); ++i) mix[i] += samples[i];
        }
        EXPECT_LT(music + peak(mix), 1) << soundNames[static_cast<std::size_t>(death)];
    }
}

}  // namespace
}  // namespace omb
