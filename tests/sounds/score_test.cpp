/*
 * Tests the text format for music from both ends: readScore turns a text into notes with pitches
 * and start times, and synthesise turns those into samples. Tests of harmony and order look at the
 * notes, tests of sound at the samples, and the last one at the messages for faulty texts.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <span>

#include "bake/sounds/score_reader.h"
#include "bake/sounds/synth.h"
#include "bake/source.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Four lines, after which a bar lasts one second.
const std::string opening = "peak -6\ntempo 120 2\nbar 4\nvoice v triangle pitch=g3\n";

std::vector<float> play(const std::string& text) {
    return synthesise(readScore("test.score", text));
}

// Counts the steps from below zero to zero or above, one for each cycle of a simple wave. Silence
// counts none.
int cyclesIn(std::span<const float> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
}

TEST(Score, ANoteHasItsPitchLengthAndLevel) {
    const struct {
        std::string wave, note;
        double frequency;
    } cases[] = {{"triangle", "a4", 440},
                 {"pulse", "fs2", 92.5},
                 {"pulse duty=0.25", "bb6", 1864.7},
                 {"triangle", "c4", 261.6},
                 {"triangle", "a3>a4", 220 / std::log(2)}};
    // Six steps of 250 ms make 1.5 seconds: half a second of rest, then a note of one second,
    // whose cycles therefore equal its frequency. The glide from 220 to 440 Hz averages 220 / ln
    // 2, about 317. A peak of -6 dB is 10^(-6/20), or 0.501.
    for (const auto& [wave, note, frequency] : cases) {
        SCOPED_TRACE(note);
        const auto samples =
            play(fmt::format("peak -6\nstep 250\nvoice v {} release=1\nv -:2 {}:4", wave, note));
        EXPECT_NEAR(samples.size(), 1.5 * sampleRate, 30);
        EXPECT_EQ(cyclesIn(std::span{samples}.first(sampleRate / 2)), 0);
        EXPECT_NEAR(cyclesIn(samples), frequency, 3);
        EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.501, 0.001);
    }
}

TEST(Score, AnInheritedFigureRepeatsAndFollowsTheNewChords) {
    const Score score = readScore("test.score", opening + R"(
        pattern one
        chords Am | F G7
        v 3:2 7
        pattern two like one
        chords Bbmaj7
        order two one)");
    std::vector<double> pitches;
    for (const Note& note : score.notes) {
        EXPECT_DOUBLE_EQ(note.start, 0.5 * pitches.size());
        pitches.push_back(note.pitches.at(0));
    }
    // Each chord's root is the first at or above g3, which is 55, and the degrees stack upward
    // from it. Bbmaj7 starts at 58 and gives 62 and 69; Am starts at 57 and gives 60 and, having
    // no seventh, its octave 69. The second bar changes chord halfway: the third of F is 69, the
    // seventh of G7 is 65.
    EXPECT_THAT(pitches, ElementsAre(62, 69, 60, 69, 69, 65));
    EXPECT_DOUBLE_EQ(score.length, 3);
}

TEST(Score, TheTailOfALoopSoundsAtItsStart) {
    const std::string notes = "voice long triangle release=250\nlong -:3 a4:1";
    const auto once = play(opening + notes);
    const auto looped = play(opening + "loop\n" + notes);
    ASSERT_EQ(looped.size(), sampleRate);
    ASSERT_GT(once.size(), 1.2 * sampleRate);
    // The looped bar begins with three steps of rest, so nothing but the wrapped tail sounds there
    // and the samples can be compared exactly.
    EXPECT_TRUE(std::equal(once.begin() + sampleRate, once.end(), looped.begin()));
}

TEST(Score, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"v c4:4 | c4:3", "5: bar 2 has 3 steps, not 4"},
        {"# A comment.\n\nv h4:4\nv c4:4", "7: 'h4' is not a note"},
        {"v c4:0", "5: 'c4:0' needs a length"},
        {"w c4:4", "5: 'w' is neither a keyword nor a voice"},
        {"voice w pulse duty=2", "5: expected duty from"},
        {"v 1:4", "5: degree 1 has no chord"},
        {"chords Cx", "5: 'Cx' is not a chord"},
        {"chords C | C | C\nv 1:4 | 5", "6: 8 steps do not repeat to fill 12"},
        {"v c4:4\nbar 8", "6: settings come before the notes"},
        {"pattern a\nv c4:4\norder a b", "7: there is no pattern 'b'"},
        {"pattern a\nv c4:4\npattern b\nv d4:4\norder a", "7: pattern 'b' is not in the order"},
        {"pattern a\nv c4:4\norder a\nv d4:4", "8: these notes are in no pattern"},
        {"v -:4", "5: the score has no notes"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { readScore("test.score", opening + fault.first); },
                    ThrowsMessage<SourceError>(StartsWith("test.score:" + fault.second)));
    }
}

}  // namespace
}  // namespace omb
