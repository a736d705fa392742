/*
 * Replays a level's two recorded runs to get its figures, and writes them into the level's row of
 * a Markdown table.
 */
#include "routes/table.h"

#include <fmt/core.h>

#include <stdexcept>

#include "routes/timing.h"

namespace omb {
namespace {

// Has to match the number of columns that withMeasures() writes.
constexpr int measuredColumns = 4;

}  // namespace

Measures measure(const BakedLevel& level, const RecordedRun& finish, const RecordedRun& perfect) {
    const LevelMap map{level.number, level.mapText()};
    const Outcome finished = replay(map, finish);
    const Outcome perfected = replay(map, perfect);
    // The finishing run may not lose a heart, and the perfect one may not leave a coin.
    if (!finished.finished || finished.heartsLost > 0 || !perfected.finished || perfected.coinsLeft > 0)
        throw std::runtime_error(fmt::format("the recorded runs of level {} are out of date", level.number));

    const Goals goals(level);
    Rehearsal rehearsal(map, goals, finish.seed);
    return {1.0 * finished.frames / roomSpeed, static_cast<int>(finish.presses.size()),
            narrowest(stretchesOf(rehearsal, finish.presses)), perfected.worth};
}

std::string withMeasures(std::string page, int level, const Measures& measures) {
    const std::size_t row = page.find(fmt::format("\n| {} | ", level));
    if (row == std::string::npos)
        throw std::runtime_error(fmt::format("the table has no row for level {}", level));
    // The row's closing bar stays in place. Four steps back from it lead to the bar before the
    // first measured column, so the new text begins with a bar and ends with a space.
    const std::size_t end = page.rfind('|', page.find('\n', row + 1));
    std::size_t start = end;
    for (int column = 0; column < measuredColumns; ++column) start = page.rfind('|', start - 1);
    return page.replace(start, end - start,
                        fmt::format("| {:.0f} | {} | {} | {} ", measures.seconds, measures.presses,
                                    measures.stretch, measures.worth));
}

}  // namespace omb
