/*
 * Reads and writes whole files and takes source text apart. `sourceLines` drops comments and empty
 * lines but keeps each line's file and number, and `Words` then consumes one such line from the
 * front. Faults in the text become a `SourceError` through `SourceLine::fail`, while a file that
 * cannot be read or written throws a plain `runtime_error`. `Words` refers to its line rather than
 * copying it, so the line must outlive it.
 */
#include "bake/source.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/text.h"

namespace omb {
namespace {

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// A `#` between double quotes is text, not a comment: `"a#b" # c` keeps `"a#b"`. A backslash
// inside quotes skips the next character, so that `\"` does not end them.
std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && !quoted) return line.substr(0, i);
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '\\' && quoted) ++i;
    }
    return line;
}

std::optional<std::string> contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace

void SourceLine::fail(std::string_view message) const {
    throw SourceError(fmt::format("{}:{}: {}", file, number, message));
}

std::string readFile(const std::string& path) {
    std::optional<std::string> contents = contentsOf(path);
    if (!contents) throw std::runtime_error(path + ": cannot be read");
    return *std::move(contents);
}

void writeIfChanged(const std::string& path, std::string_view contents) {
    // A file that cannot be read gives an empty optional, which equals no contents, not even empty
    // ones, so it is written.
    if (contentsOf(path) == contents) return;
    std::ofstream file(path, std::ios::binary);
    if (!(file << contents << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

std::vector<SourceLine> sourceLines(const std::string& file, std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string_view line : splitLines(text)) {
        // Counted before empty lines are dropped, so that messages give the line's place in the
        // file.
        ++number;
        const std::string_view said = trimmed(withoutComment(line));
        if (!said.empty()) lines.push_back({file, number, std::string(said)});
    }
    return lines;
}

std::vector<SourceLine> readSource(const std::string& path) {
    return sourceLines(path, readFile(path));
}

// An empty pair of quotes is a word too, the empty one. A closing quote ends its word even with no
// blank after it.
std::string Words::word(std::string_view what) {
    if (done()) line_.fail(fmt::format("expected {}", what));
    std::string taken;
    std::size_t end = 0;
    if (rest_.front() == '"') {
        for (end = 1; end < rest_.size() && rest_[end] != '"'; ++end) {
            // Only the character after the backslash is kept: `"a\"b"` gives `a"b`. A backslash
            // that ends the line has nothing to protect, and the missing quote is then reported.
            if (rest_[end] == '\\' && end + 1 < rest_.size()) ++end;
            taken += rest_[end];
        }
        if (end == rest_.size()) line_.fail("a closing quote is missing");
        ++end;
    } else {
        end = std::min(rest_.find_first_of(blanks), rest_.size());
        taken = rest_.substr(0, end);
    }
    // The next word must stand at the very front, since `done`, `accept` and the test for a quote
    // look only there.
    rest_ = trimmed(rest_.substr(end));
    return taken;
}

int Words::integer(std::string_view what, int least, int most) {
    const std::string text = word(what);
    const std::optional<int> value = parseInteger(text);
    if (!value) line_.fail(fmt::format("expected {}, found '{}'", what, text));
    if (*value < least || *value > most)
        line_.fail(fmt::format("expected {} from {} to {}, found {}", what, least, most, text));
    return *value;
}

double Words::number(std::string_view what, double least, double most) {
    const std::string text = word(what);
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < least || *value > most)
        line_.fail(fmt::format("expected {} from {} to {}, found '{}'", what, least, most, text));
    return *value;
}

bool Words::accept(std::string_view keyword) {
    // Compares the whole next word, so `pulse` does not match the start of `pulses`. Quotes count
    // as part of it here.
    if (rest_.substr(0, rest_.find_first_of(blanks)) != keyword) return false;
    rest_ = trimmed(rest_.substr(keyword.size()));
    return true;
}

void Words::finish() const {
    if (!done()) line_.fail(fmt::format("unexpected '{}'", rest_));
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to reach the end of the text: "12x" gives nothing, and neither does a value
    // too large for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace omb
