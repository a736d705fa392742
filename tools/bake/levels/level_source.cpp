/*
 * Bakes the drawing of a level into the pieces that its map text lists. The source is split into a
 * play grid, a scenery grid and hint lines, and the legend then turns characters into pointers to
 * meanings. The play grid is read and checked first, since its size is the measure for the scenery
 * and the hints. Pieces are gathered once both grids are known to match.
 */
#include "bake/levels/level_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "bake/levels/legend.h"
#include "engine/text.h"

namespace omb {
namespace {

constexpr int cellSize = 16;
constexpr int levelsPerWorld = 20;
constexpr int leastColumns = 15;
constexpr int leastRows = 10;

/// Rows of cells, each with the line that it came from.
struct Grid {
    // Its text is the grid's name, by which splitGrids finds it; its line is where faults of the
    // whole grid are reported.
    SourceLine heading;
    std::vector<SourceLine> lines;
    /// Null for an empty cell.
    std::vector<std::vector<const Meaning*>> cells;

    int rows() const { return static_cast<int>(lines.size()); }
    // Takes the first row's length for all; readCells fails any row that differs.
    int columns() const { return lines.empty() ? 0 : static_cast<int>(lines.front().text.size()); }
    // Does not check its range, and needs readCells to have filled the cells.
    bool holds(int column, int row, PieceKind kind) const {
        return cells[row][column] && cells[row][column]->kind == kind;
    }
};

int numberOf(const std::string& file) {
    // Two characters after the last slash are read, so 01-first-steps.level gives 1. Without a
    // slash, npos + 1 wraps to 0, the start of the name.
    const std::optional<int> number = parseInteger(file.substr(file.find_last_of('/') + 1, 2));
    if (!number || *number < 1) SourceLine{file, 1}.fail("expected a name like 01-first-steps.level");
    return *number;
}

// Inside a row `#` is ground, so rows are picked out before comments are.
std::array<Grid, 2> splitGrids(const std::string& file, std::string_view text,
                               std::vector<SourceLine>& hints) {
    std::array<Grid, 2> grids{Grid{{file, 1, "play"}}, Grid{{file, 1, "scenery"}}};
    Grid* open = nullptr;
    int number = 0;
    for (std::string_view said : splitLines(text)) {
        // On a blank line the search gives npos, which min cuts to the length; in the next
        // statement npos + 1 is 0, so the text comes out empty.
        said.remove_prefix(std::min(said.find_first_not_of(" \t"), said.size()));
        SourceLine line{file, ++number, std::string(said.substr(0, said.find_last_not_of(" \t") + 1))};
        if (line.text.empty() || line.text.starts_with('#')) continue;
        if (line.text.starts_with('|') && open) {
            line.text.erase(0, 1);
            open->lines.push_back(line);
            continue;
        }
        if (line.text.starts_with("via ") || line.text.starts_with("tour ")) {
            hints.push_back(line);
            continue;
        }
        // A repeated heading reopens its grid, and the rows after it join the earlier ones.
        open = std::ranges::find(grids, line.text, [](const Grid& grid) { return grid.heading.text; });
        if (open == grids.end()) line.fail("expected 'play' or 'scenery', and then rows that start with '|'");
        open->heading = line;
    }
    return grids;
}

void readCells(Grid& grid, int columns, const std::map<char, Meaning>& meanings, std::string_view blanks) {
    for (const SourceLine& line : grid.lines) {
        if (std::ssize(line.text) != columns)
            line.fail(fmt::format("this row has {} cells, and the first has {}", line.text.size(), columns));
        std::vector<const Meaning*>& row = grid.cells.emplace_back();
        for (const char sign : line.text) {
            const auto found = meanings.find(sign);
            // The legend has precedence: a blank character that it defines is a piece.
            if (found == meanings.end() && blanks.find(sign) == std::string_view::npos) {
                line.fail(fmt::format("unknown character '{}' in column {} of the {} grid", sign, row.size(),
                                      grid.heading.text));
            }
            row.push_back(found == meanings.end() ? nullptr : &found->second);
        }
    }
}

void requireOne(const Grid& play, std::string_view piece) {
    bool seen = false;
    for (int row = 0; row < play.rows(); ++row) {
        for (const Meaning* cell : play.cells[row]) {
            // exchange returns the old value, so the first match passes and the second fails.
            if (cell && cell->pieces.front() == piece && std::exchange(seen, true))
                play.lines[row].fail(fmt::format("a second {}", piece));
        }
    }
    if (!seen) play.heading.fail(fmt::format("the level has no {}", piece));
}

/// The wall that a backdrop or detail stands before, if more of the four sides around it are wall than sky.
const Meaning* wallBehind(const Grid& play, const Grid& scenery, int column, int row) {
    const Meaning* wall = nullptr;
    int lead = 0;
    for (const auto& [across, down] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        int x = column;
        int y = row;
        const auto open = [&] {
            return x >= 0 && y >= 0 && x < play.columns() && y < play.rows() &&
                   !play.holds(x, y, PieceKind::tile);
        };
        // Steps over neighbouring backdrops and details to the first wall or empty cell. open has
        // to be asked first, as it keeps the indices in range.
        while (open() && scenery.cells[y][x] && !scenery.holds(x, y, PieceKind::wall)) {
            x += across;
            y += down;
        }
        // A tile or the edge of the level gives no vote.
        if (!open()) continue;
        // With walls left and right, sky above and a tile below, lead is 1 + 1 - 1 = 1 and the
        // left wall is taken; one wall against one sky gives 0 and so no wall.
        lead += scenery.cells[y][x] ? 1 : -1;
        if (!wall) wall = scenery.cells[y][x];
    }
    return lead > 0 ? wall : nullptr;
}

std::vector<LevelPiece> piecesOf(const Grid& play, const Grid& scenery) {
    // The map sorts by the order of PieceKind, which becomes the order of the pieces; within a
    // kind, cells run row by row.
    std::map<PieceKind, std::vector<LevelPiece>> byKind;
    for (int row = 0; row < play.rows(); ++row) {
        for (int column = 0; column < play.columns(); ++column) {
            const auto add = [&](const Meaning* cell) {
                if (cell) byKind[cell->kind].push_back({cell->pieceAt(column, row), {column, row}});
            };
            add(play.cells[row][column]);
            if (play.holds(column, row, PieceKind::tile) || !scenery.cells[row][column]) continue;
            add(scenery.cells[row][column]);
            if (!scenery.holds(column, row, PieceKind::wall)) add(wallBehind(play, scenery, column, row));
        }
    }
    std::vector<LevelPiece> pieces;
    for (const auto& [kind, group] : byKind) pieces.insert(pieces.end(), group.begin(), group.end());
    return pieces;
}

void readHint(const SourceLine& line, BakedLevel& level) {
    Words words(line);
    std::vector<GridCell>& cells = words.word("a hint") == "via" ? level.via : level.tour;
    while (!words.done()) {
        const std::string word = words.word("a cell");
        const std::size_t comma = word.find(',');
        // A part that is not a number, or a word without a comma, becomes -1 and so fails the
        // range check below.
        const int column = parseInteger(word.substr(0, comma)).value_or(-1);
        const int row = comma == std::string::npos ? -1 : parseInteger(word.substr(comma + 1)).value_or(-1);
        if (column < 0 || row < 0 || column >= level.columns || row >= level.rows)
            line.fail(fmt::format("expected a cell of the level as COLUMN,ROW, found '{}'", word));
        cells.push_back({column, row});
    }
}

}  // namespace

std::string BakedLevel::mapText() const {
    // A level of 15 by 10 cells gives #ROOM_SIZE,240,160, and a key in cell 3,2 gives #key,48,32,
    // on its own line.
    std::string text = fmt::format("#ROOM_SIZE,{},{},\n", columns * cellSize, rows * cellSize);
    for (const LevelPiece& piece : pieces)
        text +=
            fmt::format("#{},{},{},\n", piece.name, piece.cell.column * cellSize, piece.cell.row * cellSize);
    return text;
}

BakedLevel bakeLevel(const std::string& file, std::string_view text, const std::vector<SourceLine>& legend) {
    const int number = numberOf(file);
    // Levels 1 to 20 are in world 0, and 21 starts world 1. The cells point into meanings, so it
    // must outlive their use in both grids.
    const Legend meanings = readLegend(legend, (number - 1) / levelsPerWorld);
    std::vector<SourceLine> hints;
    auto [play, scenery] = splitGrids(file, text, hints);

    readCells(play, play.columns(), meanings.play, ".");
    if (play.columns() < leastColumns || play.rows() < leastRows) {
        play.heading.fail(fmt::format("the level is {} by {}, and the least is {} by {}", play.columns(),
                                      play.rows(), leastColumns, leastRows));
    }
    for (const std::string_view piece : {"MCstart", "key", "door"}) requireOne(play, piece);

    readCells(scenery, play.columns(), meanings.scenery, ".#");
    // Has to come before piecesOf, which indexes the scenery by the rows of the play grid.
    if (scenery.rows() != play.rows()) {
        scenery.heading.fail(
            fmt::format("the scenery grid has {} rows, and the play grid {}", scenery.rows(), play.rows()));
    }
    BakedLevel level{number, play.columns(), play.rows(), piecesOf(play, scenery)};
    for (const SourceLine& hint : hints) readHint(hint, level);
    return level;
}

}  // namespace omb
