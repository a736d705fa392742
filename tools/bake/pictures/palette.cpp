/*
 * Keeps colours by letter, filled from source lines and read back either as a row, one pixel for
 * each letter, or as the single colour that a command names.
 */
#include "bake/pictures/palette.h"

#include <fmt/core.h>

#include <string>

namespace omb {

Palette::Palette(std::span<const SourceLine> lines) {
    for (const SourceLine& line : lines) {
        Words words(line);
        const std::string letter = words.word("a letter");
        const std::string value = words.word("a colour's value");
        // Digits must be lower case. Once this has passed, `ff8000` gives the channels 255, 128
        // and 0, and `stoi` has nothing to fail on.
        if (letter.size() != 1 || value.size() != 6 ||
            value.find_first_not_of("0123456789abcdef") != std::string::npos)
            line.fail("expected one letter and six hexadecimal digits");
        const auto channel = [&](std::size_t index) {
            return static_cast<std::uint8_t>(std::stoi(value.substr(2 * index, 2), nullptr, 16));
        };
        if (!colors_.emplace(letter[0], Pixel{channel(0), channel(1), channel(2), 255}).second)
            line.fail(fmt::format("the letter '{}' is taken", letter));
    }
}

// Keeps order and repeats, so a row of pixels is as long as its text; an empty string gives an
// empty result.
std::vector<Pixel> Palette::colors(std::string_view letters, const SourceLine& line) const {
    std::vector<Pixel> found;
    for (const char letter : letters) {
        const auto entry = colors_.find(letter);
        if (entry == colors_.end()) line.fail(fmt::format("the palette has no colour '{}'", letter));
        found.push_back(entry->second);
    }
    return found;
}

Pixel Palette::color(Words& words) const {
    const std::string letter = words.word("a colour");
    // Also makes sure that `front` below has an element.
    if (letter.size() != 1) words.line().fail(fmt::format("expected a colour, found '{}'", letter));
    return colors(letter, words.line()).front();
}

}  // namespace omb
