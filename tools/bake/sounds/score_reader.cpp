/*
 * Reads a score one line at a time, the first word deciding what the line means. Notes and chords
 * go into the open pattern. A short effect has one pattern without a name, which finish adds to
 * the score; a longer piece names its patterns, and `order` lines add them. Voices must be
 * declared before their notes, settings must precede all notes and patterns, and a pattern must
 * stand above the lines that name it.
 */
#include "bake/sounds/score_reader.h"

#include <fmt/core.h>

#include "bake/sounds/pattern.h"
#include "bake/sounds/voice_reader.h"

namespace omb {
namespace {

constexpr double secondsPerMinute = 60;
constexpr double millisecondsPerSecond = 1000;

class ScoreReader {
public:
    void read(const SourceLine& line) {
        Words words{line};
        const std::string first = words.word("a keyword");
        // Voices are looked up first, so a voice that is named like a keyword takes over that word
        // from there on.
        if (const auto voice = voices_.find(first); voice != voices_.end()) {
            open(line).readNotes(voice->second, words);
        } else if (first == "chords") {
            open(line).readChords(words);
        } else if (first == "pattern") {
            beginPattern(words);
        } else if (first == "order") {
            readOrder(words);
        } else if (first == "voice") {
            const std::string name = words.word("a name");
            // The size before the push is the index that the new voice will have, so the name must
            // be entered first.
            if (!voices_.emplace(name, score_.voices.size()).second)
                line.fail(fmt::format("there is a voice '{}' already", name));
            score_.voices.push_back(readVoice(words));
        } else {
            readSetting(first, words);
        }
        // Words left over at the end of a line are an error.
        words.finish();
    }

    Score finish(const SourceLine& last) {
        // No `order` line can name the unnamed pattern, so it is played here.
        if (patterns_.empty() && open_) open_->appendTo(score_, step(last));
        for (const auto& [name, named] : patterns_) {
            if (!named.played) named.line.fail(fmt::format("pattern '{}' is not in the order", name));
        }
        if (score_.notes.empty()) last.fail("the score has no notes");
        if (!peak_) last.fail("the score has no 'peak'");
        score_.peak = *peak_;
        // The delay is written in steps and can become seconds only now that the step is known: 3
        // steps of 0.125 s give 0.375 s.
        score_.delay = delay_ * step(last);
        return std::move(score_);
    }

private:
    struct NamedPattern {
        Pattern pattern;
        SourceLine line;
        // Points into the map of patterns, whose elements do not move when others are added.
        const Pattern* like = nullptr;
        bool played = false;
    };

    void readSetting(const std::string& name, Words& words) {
        if (name == "peak") {
            peak_ = words.number("decibels", -60, 0);
        } else if (name == "step") {
            step_ = words.number("milliseconds", 1, 2000) / millisecondsPerSecond;
        } else if (name == "tempo") {
            const double beat = secondsPerMinute / words.number("beats a minute", 30, 400);
            // 120 beats a minute with 4 steps a beat give 0.5 / 4 = 0.125 s. `step` sets the same
            // value, so the later of the two lines counts.
            step_ = beat / words.integer("steps a beat", 1, 16);
        } else if (name == "bar") {
            bar_ = words.integer("steps", 1, 64);
        } else if (name == "delay") {
            delay_ = words.number("steps", 0, 64);
        } else if (name == "loop") {
            score_.loops = true;
        } else {
            words.line().fail(fmt::format("'{}' is neither a keyword nor a voice", name));
        }
        // A pattern copies the bar length when it is made, so a later change would apply to some
        // patterns and not to others.
        if (open_ || !patterns_.empty()) words.line().fail("settings come before the notes");
    }

    /// The pattern that takes the next notes. An effect has just one, which needs no name.
    Pattern& open(const SourceLine& line) {
        // An `order` line closes the pattern above it, so notes that follow need a new `pattern`
        // line first.
        if (!open_ && !patterns_.empty()) line.fail("these notes are in no pattern");
        return open_ ? *open_ : open_.emplace(bar_);
    }

    void beginPattern(Words& words) {
        if (open_ && patterns_.empty()) words.line().fail("the notes above are in no pattern");
        // The notes collected so far must be stored before `latest_` and `open_` move on to the
        // new pattern.
        closePattern();
        const std::string name = words.word("a name");
        const Pattern* like = words.accept("like") ? &readName(words).pattern : nullptr;
        // The stored pattern stays empty until closePattern moves the collected notes into it.
        const auto [place, isNew] = patterns_.emplace(name, NamedPattern{Pattern{bar_}, words.line(), like});
        if (!isNew) words.line().fail(fmt::format("there is a pattern '{}' already", name));
        latest_ = &place->second;
        open_.emplace(bar_);
    }

    void closePattern() {
        // Nothing is open after an `order` line, so a second one passes through here without
        // effect.
        if (!open_ || !latest_) return;
        // This waits until the pattern is complete, because only then is it known which voices it
        // lacks.
        if (latest_->like) open_->inherit(*latest_->like);
        latest_->pattern = std::move(*open_);
        open_.reset();
    }

    void readOrder(Words& words) {
        closePattern();
        do {
            NamedPattern& named = readName(words);
            // A name that is repeated in the order is played again, each time at the current end
            // of the score.
            named.pattern.appendTo(score_, step(words.line()));
            named.played = true;
        } while (!words.done());
    }

    NamedPattern& readName(Words& words) {
        const std::string name = words.word("a pattern");
        const auto found = patterns_.find(name);
        if (found == patterns_.end()) words.line().fail(fmt::format("there is no pattern '{}' above", name));
        return found->second;
    }

    double step(const SourceLine& line) const {
        if (!step_) line.fail("the score has no 'step' or 'tempo'");
        return *step_;
    }

    Score score_;
    std::optional<double> peak_;
    std::optional<double> step_;
    double delay_ = 1;
    int bar_ = 0;
    std::map<std::string, std::size_t> voices_;
    std::map<std::string, NamedPattern> patterns_;
    std::optional<Pattern> open_;
    NamedPattern* latest_ = nullptr;
};

}  // namespace

Score readScore(const std::string& file, std::string_view text) {
    const auto lines = sourceLines(file, text);
    ScoreReader reader;
    for (const SourceLine& line : lines) reader.read(line);
    return reader.finish(lines.empty() ? SourceLine{file, 1} : lines.back());
}

}  // namespace omb
