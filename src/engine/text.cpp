/*
 * Cuts, measures and repairs text, and converts numbers. Counting, cutting and repairing go
 * through `takeCharacter`, so they agree on what one character is. The pieces returned as views
 * point into the caller's text, which must outlive them.
 */
#include "engine/text.h"

#include <fmt/core.h>
#include <utf8.h>

#include <charconv>
#include <cmath>

namespace omb {

char32_t takeCharacter(std::string_view& text) {
    const auto* next = text.begin();
    char32_t character = static_cast<unsigned char>(*next);
    // No UTF-8 sequence is longer than four bytes, so the check need not scan the rest of the
    // text. It may cut a following character short, which does no harm: only an error at the very
    // start counts.
    const auto* longest = next + std::min<std::size_t>(text.size(), 4);
    if (character < 0x80) {
        ++next;
    } else if (utf8::find_invalid(next, longest) == next) {
        character = U'\uFFFD';
        ++next;
    } else {
        character = utf8::unchecked::next(next);
    }
    text = {next, text.end()};
    return character;
}

std::size_t textLength(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) takeCharacter(text);
    return length;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string abbreviate(std::string_view text, std::size_t limit) {
    // The dots come on top of the limit: "abcdef" with 3 gives "abc...".
    const std::string_view start = firstCharacters(text, limit);
    return std::string{start} + (start.size() < text.size() ? "..." : "");
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) utf8::unchecked::append(takeCharacter(text), std::back_inserter(valid));
    return valid;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // Must precede the removal, since `npos + 1` wraps to 0 and the loop would never end. An
        // empty text leaves here with one empty piece.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines = split(text, '\n');
    // `split` gives at least one piece, so `back` is valid. "a\n" splits into "a" and "", and
    // loses the second; an empty text has no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string numberText(double value) {
    // Negative zero equals 0 too, and would otherwise print as "-0".
    if (value == 0) return "0";
    return fmt::format("{:.{}f}", value, value == std::floor(value) ? 0 : 2);
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks alone the search gives `npos`, which the minimum turns into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Text left over, as in "12px", is refused, and so are "inf" and "nan", which `from_chars`
    // accepts.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace omb
