/*
 * Holds written music as text placed on steps, and makes pitches and seconds of it only in
 * appendTo. Because of that delay, chords may be written after the notes that use them, or come
 * from another pattern through inherit. readNotes and readChords collect, inherit fills the gaps,
 * and appendTo puts the result at the end of a score without changing the pattern.
 */
#include "bake/sounds/pattern.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text.h"

namespace omb {
namespace {

constexpr std::string_view rest = "-";
constexpr std::string_view hit = "x";
constexpr int longestNote = 256;

// The bar sign is taken along with the bar, so one at the end of a line starts no further bar. One
// at the front, or two in a row, leaves a bar empty and fails.
std::vector<std::string> readBar(Words& words) {
    std::vector<std::string> bar;
    while (!words.done() && !words.accept("|")) bar.push_back(words.word("a note"));
    if (bar.empty()) words.line().fail("a bar is empty");
    return bar;
}

bool isDrumRow(std::string_view word) {
    // A lone "x" is an ordinary note, which can have a length. In a longer row such as "x.x." each
    // mark lasts one step.
    return word != hit && word.find_first_not_of("x.") == std::string_view::npos;
}

/// Removes the length from a note that has one, and returns it.
std::optional<int> takeLength(std::string& word, const SourceLine& line) {
    const auto colon = word.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto length = parseInteger(word.substr(colon + 1));
    if (!length || *length < 1 || *length > longestNote)
        line.fail(fmt::format("'{}' needs a length from 1 to {}", word, longestNote));
    word.erase(colon);
    return length;
}

}  // namespace

void Pattern::readNotes(std::size_t voice, Words& words) {
    const SourceLine& line = words.line();
    Phrase& phrase = phrases_[voice];
    const auto add = [&](std::string_view text, int steps) {
        // A note starts where the phrase ends so far, so the notes of a voice follow each other
        // without gaps, across lines too.
        phrase.notes.push_back({std::string(text), phrase.length, steps, line});
        phrase.length += steps;
    };
    // A length holds for the notes after it, across bars but not lines: "c4:2 e4 g4:4" lasts 2 + 2
    // + 4 steps. Drum rows leave it alone.
    int noteLength = 1;
    int number = 1;
    do {
        const int start = phrase.length;
        for (std::string& word : readBar(words)) {
            if (isDrumRow(word)) {
                for (const char mark : word) add(mark == '.' ? rest : hit, 1);
            } else {
                noteLength = takeLength(word, line).value_or(noteLength);
                add(word, noteLength);
            }
        }
        const int steps = phrase.length - start;
        if (bar_ > 0 && steps != bar_)
            line.fail(fmt::format("bar {} has {} steps, not {}", number, steps, bar_));
        ++number;
    } while (!words.done());
}

void Pattern::readChords(Words& words) {
    const auto steps = static_cast<std::size_t>(bar_);
    if (steps == 0) words.line().fail("chords need a 'bar' setting");
    do {
        const auto names = readBar(words);
        // readBar never returns an empty bar, so this does not divide by zero.
        if (steps % names.size() != 0)
            words.line().fail(fmt::format("{} chords cannot share a bar of {} steps", names.size(), steps));
        for (const std::string& name : names) {
            const auto chord = parseChord(name);
            if (!chord) words.line().fail(fmt::format("'{}' is not a chord", name));
            // Each chord is stored once for every step that it covers: two chords in a bar of 16
            // give 8 copies each. A step is then a direct index into the list.
            chords_.insert(chords_.end(), steps / names.size(), *chord);
        }
    } while (!words.done());
}

void Pattern::inherit(const Pattern& other) {
    // Inserting into a map leaves existing keys alone, so the voices written here win over those
    // of the other pattern.
    phrases_.insert(other.phrases_.begin(), other.phrases_.end());
    if (chords_.empty()) chords_ = other.chords_;
}

void Pattern::appendTo(Score& score, double step) const {
    const std::size_t total = length();
    for (const auto& [index, phrase] : phrases_) {
        const Voice& voice = score.voices[index];
        // With bars, a shorter phrase repeats until the pattern is full: 16 steps play twice in
        // 32, while 24 steps fail. Without bars the period is the whole length, so each phrase
        // plays once.
        const std::size_t period = bar_ > 0 ? static_cast<std::size_t>(phrase.length) : total;
        if (total % period != 0)
            phrase.notes.back().line.fail(fmt::format("{} steps do not repeat to fill {}", period, total));
        for (std::size_t offset = 0; offset < total; offset += period) {
            for (const auto& [text, start, steps, line] : phrase.notes) {
                if (text == rest) continue;
                // Counted from the start of the pattern and not of the phrase, so a repeated
                // degree follows the chord that sounds at that time.
                const std::size_t at = offset + static_cast<std::size_t>(start);
                Note note{index, score.length + static_cast<double>(at) * step, steps * step};
                const auto ends = split(text, '>');
                if (ends.size() > 2) line.fail(fmt::format("'{}' glides more than once", text));
                for (const auto name : split(ends[0], '+'))
                    note.pitches.push_back(pitchOf(name, voice, at, line));
                // "c4+e4>g4" has the pitches 60 and 64 and a glide of 67 - 60 = 7, which raises
                // both of them.
                if (ends.size() == 2) note.glide = pitchOf(ends[1], voice, at, line) - note.pitches.front();
                score.notes.push_back(std::move(note));
            }
        }
    }
    // The score grows only after the last voice, so that all voices start together.
    score.length += static_cast<double>(total) * step;
}

std::size_t Pattern::length() const {
    std::size_t longest = chords_.size();
    for (const auto& [voice, phrase] : phrases_) longest = std::max<std::size_t>(longest, phrase.length);
    return longest;
}

int Pattern::pitchOf(std::string_view name, const Voice& voice, std::size_t at,
                     const SourceLine& line) const {
    if (name == hit) return voice.pitch;
    auto pitch = parsePitch(name);
    // Note names begin with a letter, so a plain number is a degree. One that chordTone does not
    // know, such as 2, leaves the pitch empty and fails below.
    if (!pitch && parseInteger(name)) {
        if (at >= chords_.size()) line.fail(fmt::format("degree {} has no chord", name));
        pitch = chordTone(chords_[at], name, voice.pitch);
    }
    if (!pitch) line.fail(fmt::format("'{}' is not a note", name));
    return *pitch;
}

}  // namespace omb
