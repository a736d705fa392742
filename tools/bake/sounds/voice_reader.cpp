/*
 * Turns the words after a voice's name into a `Voice`. The wave has to come first; the KEY=VALUE
 * words after it may stand in any order. `readVoice` takes the line apart and `set` checks and
 * stores one value at a time, looking its range up in a table, except for the pitch, which has a
 * parser of its own. Whatever is wrong throws through `SourceLine::fail`, so a half-read voice is
 * never returned.
 */
#include "bake/sounds/voice_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/sounds/harmony.h"
#include "engine/text.h"

namespace omb {
namespace {

struct Key {
    std::string_view name;
    double Voice::*field;
    double least;
    double most;
};

// Both bounds belong to the range: `sustain=1` passes and `sustain=1.5` fails the line. A new row
// is all that a new numeric key needs.
constexpr Key keys[] = {
    {"volume", &Voice::volume, 0, 4},        {"duty", &Voice::duty, 0.05, 0.95},
    {"attack", &Voice::attack, 0.5, 5000},   {"decay", &Voice::decay, 1, 5000},
    {"sustain", &Voice::sustain, 0, 1},      {"gate", &Voice::gate, 0.05, 1},
    {"release", &Voice::release, 1, 5000},   {"slide", &Voice::slide, -1000, 1000},
    {"vibrato", &Voice::vibrato, 0, 12},     {"rate", &Voice::rate, 0, 100},
    {"arpeggio", &Voice::arpeggio, 0, 1000}, {"cutoff", &Voice::cutoff, 100, 10000},
    {"lowcut", &Voice::lowcut, 10, 10000},   {"echo", &Voice::echo, 0, 0.8},
};

Wave readWave(Words& words) {
    if (words.accept("pulse")) return Wave::pulse;
    if (words.accept("triangle")) return Wave::triangle;
    if (words.accept("noise")) return Wave::noise;
    words.line().fail("expected pulse, triangle or noise");
}

void set(Voice& voice, std::string_view name, std::string_view text, const SourceLine& line) {
    if (name == "pitch") {
        const auto pitch = parsePitch(text);
        if (!pitch) line.fail(fmt::format("'{}' is not a pitch", text));
        voice.pitch = *pitch;
        return;
    }
    const auto* key = std::ranges::find(keys, name, &Key::name);
    if (key == std::end(keys)) line.fail(fmt::format("a voice has no '{}'", name));
    const auto value = parseNumber(text);
    if (!value || *value < key->least || *value > key->most)
        line.fail(fmt::format("expected {} from {} to {}, found '{}'", name, key->least, key->most, text));
    voice.*key->field = *value;
}

}  // namespace

Voice readVoice(Words& words) {
    // A key that the line leaves out keeps the default of `Voice`, and one given twice keeps its
    // last value.
    Voice voice{.wave = readWave(words)};
    while (!words.done()) {
        const std::string word = words.word("KEY=VALUE");
        const auto halves = split(word, '=');
        if (halves.size() != 2) words.line().fail(fmt::format("expected KEY=VALUE, found '{}'", word));
        set(voice, halves[0], halves[1], words.line());
    }
    return voice;
}

}  // namespace omb
