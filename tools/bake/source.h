// The text files that the bakers read: lines of words, with `#` starting a comment.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace omb {

/// A fault in a source, worded "FILE:LINE: what is wrong".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;

    /// Throws a SourceError that points at this line.
    [[noreturn]] void fail(std::string_view message) const;
};

/// The whole of a file. Throws if it cannot be read.
std::string readFile(const std::string& path);
/// Leaves a file alone that holds this already, so that nothing made from it is built again.
void writeIfChanged(const std::string& path, std::string_view contents);

/// The lines of a text that say something, without their comments and the blanks around them.
std::vector<SourceLine> sourceLines(const std::string& file, std::string_view text);
std::vector<SourceLine> readSource(const std::string& path);

/// Reads a line word by word. Double quotes make one word of several; inside them a backslash protects the
/// next character. Whatever is missing or malformed fails the line, where `what` names the thing expected.
class Words {
public:
    explicit Words(const SourceLine& line) : line_(line), rest_(line.text) {}

    const SourceLine& line() const { return line_; }
    bool done() const { return rest_.empty(); }

    std::string word(std::string_view what);
    int integer(std::string_view what, int least = -largest, int most = largest);
    double number(std::string_view what, double least, double most);
    /// Takes the next word only if it is this one.
    bool accept(std::string_view keyword);
    /// Fails if any word is left.
    void finish() const;

private:
    static constexpr int largest = 1'000'000;

    const SourceLine& line_;
    std::string_view rest_;
};

/// The whole number that is all of the text.
std::optional<int> parseInteger(std::string_view text);

}  // namespace omb
