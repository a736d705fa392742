/*
 * Reads letters from grids drawn in text, and writes text with them. In a block, a `letters` line
 * creates empty bitmaps and the rows below it fill them through pointers, one column for each
 * letter. The finished Typeface can then check a text with require or draw it with write, which
 * skips what require would refuse.
 */
#include "bake/pictures/typeface.h"

#include <fmt/core.h>

#include "engine/text.h"

namespace omb {
namespace {

constexpr int tallestLine = 64;

/// Adds one row of a `letters` grid, whose columns are parted by blanks, to the letters that it shows.
void addRow(const SourceLine& line, int y, int lineHeight, std::span<Bitmap* const> letters) {
    if (y >= lineHeight) line.fail("the letters are higher than the line");
    // The bar at the front is dropped, so "|W.W .W." gives the columns "W.W" and ".W.".
    const std::vector<std::string_view> columns = split(std::string_view(line.text).substr(1), ' ');
    if (columns.size() != letters.size())
        line.fail(fmt::format("expected {} letters in this row, found {}", letters.size(), columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int width = static_cast<int>(columns[i].size());
        Bitmap& letter = *letters[i];
        // The first row of a letter fixes its width and gives it the full line height, so rows
        // that are not drawn need no filling in. Later rows must keep that width.
        if (letter.height == 0) letter = Bitmap(width, lineHeight);
        if (width != letter.width) line.fail(fmt::format("letter {} of this row changes its width", i + 1));
        if (columns[i].find_first_not_of("W.") != std::string_view::npos) line.fail("letters are drawn in W");
        for (int x = 0; x < width; ++x)
            if (columns[i][x] == 'W') letter.set(x, y, whitePixel);
    }
}

}  // namespace

void Typeface::require(std::string_view text, const SourceLine& line) const {
    while (!text.empty()) {
        // The view is taken before takeCharacter shortens the text, so that the message can still
        // show the letter.
        const std::string_view letter = firstCharacters(text, 1);
        if (!letters.contains(takeCharacter(text)))
            line.fail(fmt::format("{} has no letter '{}'", name, letter));
    }
}

Bitmap Typeface::write(std::string_view text, std::span<const Pixel> colors) const {
    std::vector<const Bitmap*> row;
    int width = 0;
    while (!text.empty()) {
        const auto letter = letters.find(takeCharacter(text));
        // An unknown letter adds neither its width nor a gap.
        if (letter == letters.end()) continue;
        row.push_back(&letter->second);
        width += letter->second.width + spacing;
    }
    // Each letter brought a gap with it, and the last one is taken off: widths 5 and 3 give 6 + 4
    // - 1 = 9. Empty text would give -1, hence the lower limit of 0.
    Bitmap white(std::max(width - spacing, 0), lineHeight);
    int pen = 0;
    for (const Bitmap* letter : row) {
        white.paint(pen, 0, *letter);
        pen += letter->width + spacing;
    }
    return makeBitmap(white.width, white.height, [&](int x, int y) {
        // There must be at least one colour, or the last index would wrap round. With two colours,
        // row 0 takes the first and all rows below take the second.
        return white.at(x, y).alpha > 0 ? colors[std::min<std::size_t>(y, colors.size() - 1)] : Pixel{};
    });
}

Typeface readTypeface(std::span<const SourceLine> block) {
    Words opening(block.front());
    opening.word("a kind of block");
    Typeface face{opening.word("a name"), opening.integer("a line height", 1, tallestLine)};
    opening.finish();

    // Points into the map of letters. Elements of a std::map stay where they are when others are
    // added, so the pointers hold while the block is read.
    std::vector<Bitmap*> current;
    int y = 0;
    for (const SourceLine& line : block.subspan(1)) {
        if (line.text.front() == '|') {
            addRow(line, y++, face.lineHeight, current);
            continue;
        }
        Words words(line);
        if (!words.accept("letters")) line.fail("expected 'letters' or a row");
        // The test for the last line must come first, since it keeps the look at the next line
        // inside the block. That look also relies on the span being contiguous and on `line` being
        // a reference into it.
        if (&line == &block.back() || (&line + 1)->text.front() != '|')
            line.fail("these letters have no grid");
        const std::string characters = words.word("the letters");
        // With "top 3" the first row drawn lands on row 3, for letters that begin lower in the
        // line.
        y = words.accept("top") ? words.integer("a row", 0, face.lineHeight - 1) : 0;
        words.finish();
        current.clear();
        for (std::string_view rest = characters; !rest.empty();) {
            const std::string_view letter = firstCharacters(rest, 1);
            const auto [entry, isNew] = face.letters.try_emplace(takeCharacter(rest));
            if (!isNew) line.fail(fmt::format("'{}' is drawn twice", letter));
            current.push_back(&entry->second);
        }
    }
    return face;
}

}  // namespace omb
