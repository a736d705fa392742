// Text is UTF-8. Lengths and cuts count characters, and a byte that is not UTF-8 counts as one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace omb {

/// Removes the first character of a text that is not empty, and returns it; U+FFFD for a stray byte.
char32_t takeCharacter(std::string_view& text);

std::size_t textLength(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
/// The text itself, or its first `limit` characters and "..." when it is longer.
std::string abbreviate(std::string_view text, std::size_t limit);
/// The text with U+FFFD in place of whatever is not UTF-8.
std::string validUtf8(std::string_view text);

/// The pieces between the separators; one more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The lines without their line breaks, of either kind. A final line break starts no further line.
std::vector<std::string_view> splitLines(std::string_view text);

/// A whole number without decimals, any other with two.
std::string numberText(double value);
/// The finite decimal number that the text holds, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

}  // namespace omb
