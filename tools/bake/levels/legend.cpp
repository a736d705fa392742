/*
 * Turns the lines of a legend into two tables from a character to its pieces, and picks the piece
 * for a cell. Section lines switch whether the lines after them apply to the wanted world, and the
 * kind of a meaning decides which table it joins. Lines for other worlds are parsed too, so a
 * fault in them still fails the legend.
 */
#include "bake/levels/legend.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/random.h"

namespace omb {
namespace {

constexpr double variantShare = 0.15;
// The index of a name is cast to PieceKind, so the order must match the enum.
constexpr std::array<std::string_view, 6> kindNames{"tile", "block", "wall", "backdrop", "detail", "piece"};

Meaning readMeaning(Words& words) {
    const std::string kind = words.word("a kind");
    const auto found = std::ranges::find(kindNames, kind);
    if (found == kindNames.end()) words.line().fail(fmt::format("unknown kind '{}'", kind));

    Meaning meaning{static_cast<PieceKind>(found - kindNames.begin()), {words.word("a piece")}};
    while (!words.done()) meaning.pieces.push_back(words.word("a variant"));
    return meaning;
}

bool isScenery(PieceKind kind) {
    return kind == PieceKind::wall || kind == PieceKind::backdrop || kind == PieceKind::detail;
}

}  // namespace

const std::string& Meaning::pieceAt(int column, int row) const {
    Random hash;
    // Row and column fill separate halves of the seed, so cells 3,2 and 2,3 differ; both must be
    // at least 0.
    hash.seed(static_cast<std::uint64_t>(row) << 32U | static_cast<std::uint64_t>(column));
    if (pieces.size() == 1 || hash.real(0, 1) >= variantShare) return pieces.front();
    // Starts at 1 to leave out the plain piece; with three variants each gets about 5% of the
    // cells.
    return pieces[hash.whole(1, static_cast<int>(pieces.size()) - 1)];
}

Legend readLegend(const std::vector<SourceLine>& lines, int world) {
    Legend legend;
    bool applies = true;
    for (const SourceLine& line : lines) {
        Words words(line);
        if (words.accept("everywhere")) {
            applies = true;
        } else if (words.accept("world")) {
            applies = words.integer("a world", 0) == world;
        } else {
            const std::string sign = words.word("a character");
            if (sign.size() != 1) line.fail(fmt::format("expected one character, found '{}'", sign));
            const Meaning meaning = readMeaning(words);
            auto& grid = isScenery(meaning.kind) ? legend.scenery : legend.play;
            // Testing applies first keeps characters of other worlds out. A world cannot redefine
            // a character from an everywhere section, since the second emplace fails.
            if (applies && !grid.emplace(sign.front(), meaning).second)
                line.fail(fmt::format("'{}' has a meaning already", sign));
        }
        words.finish();
    }
    return legend;
}

}  // namespace omb
