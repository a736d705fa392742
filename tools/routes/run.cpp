/*
 * Writes recorded runs as text, reads them back, and shifts single presses. text() gives one line
 * for the seed and one for each press, in the form that readRun() accepts.
 */
#include "routes/run.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "bake/source.h"

namespace omb {

std::string RecordedRun::text() const {
    std::string lines = fmt::format("seed {}\n", seed);
    for (const Press& press : presses)
        lines += fmt::format("{} {}\n", press.frame, press.key == Key::left ? "left" : "right");
    return lines;
}

RecordedRun readRun(const std::string& path) {
    const std::vector<SourceLine> lines = readSource(path);
    if (lines.empty()) throw SourceError(path + ": the run is empty");
    Words first(lines.front());
    if (!first.accept("seed")) lines.front().fail("expected 'seed'");

    RecordedRun run{first.integer("a seed", 0)};
    for (const SourceLine& line : std::span(lines).subspan(1)) {
        Words words(line);
        // The previous press sets the least frame allowed, so frames may repeat but not go back,
        // and the presses come out in order.
        const int frame = words.integer("a frame", run.presses.empty() ? 1 : run.presses.back().frame);
        const bool left = words.accept("left");
        if (!left && !words.accept("right")) line.fail("expected 'left' or 'right'");
        words.finish();
        run.presses.push_back({frame, left ? Key::left : Key::right});
    }
    return run;
}

std::string runFileName(int level, std::string_view kind) {
    return fmt::format("{:02}-{}.txt", level, kind);
}

Presses withMoved(Presses presses, std::size_t index, int shift) {
    // The sort restores the order when a press passes its neighbour: with presses at 10 and 14,
    // moving the first by 6 gives 14 and 16, and it now has index 1.
    presses[index].frame += shift;
    std::ranges::sort(presses);
    return presses;
}

}  // namespace omb
