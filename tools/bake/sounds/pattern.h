// A stretch of music as it is written: counted in steps, and with degrees of chords not yet made pitches.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "bake/sounds/harmony.h"
#include "bake/sounds/score.h"
#include "bake/source.h"

namespace omb {

class Pattern {
public:
    /// `bar` is the number of steps in a bar, or 0 in a score without bars.
    explicit Pattern(int bar) : bar_(bar) {}

    /// Each reads the rest of a line, and carries on from the last such line.
    void readNotes(std::size_t voice, Words& words);
    void readChords(Words& words);

    /// Takes from `other` the voices that this one lacks, and its chords if this one has none.
    void inherit(const Pattern& other);

    /// Adds the notes at the end of the score and lengthens it. A step lasts `step` seconds.
    void appendTo(Score& score, double step) const;

private:
    struct WrittenNote {
        std::string text;
        int start = 0;
        int length = 0;
        SourceLine line;
    };
    struct Phrase {
        std::vector<WrittenNote> notes;
        int length = 0;
    };

    std::size_t length() const;
    int pitchOf(std::string_view name, const Voice& voice, std::size_t at, const SourceLine& line) const;

    int bar_;
    std::map<std::size_t, Phrase> phrases_;
    /// One for every step.
    std::vector<Chord> chords_;
};

}  // namespace omb
