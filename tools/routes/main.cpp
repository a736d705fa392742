/*
 * Takes level sources one after another, searches each for a finish run and a perfect run, records
 * them and draws a picture. carryOut picks the levels and sends each either to prove or, with
 * --table, to rewriteRow, which measures runs recorded earlier and does no searching. A level that
 * fails is reported and the rest still run, but the exit code then tells of the failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "routes/portrait.h"
#include "routes/table.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view levelFolder = PROJECT_DIR "/assets/levels";
constexpr std::string_view runFolder = PROJECT_DIR "/tests/runs";
constexpr const char* levelsPage = PROJECT_DIR "/docs/levels.md";

struct Wishes {
    std::vector<std::string> levels;
    bool table = false;
    bool look = false;
    bool quick = false;
    int patience = 1;
};

/// A level's number stands for its source.
fs::path sourceOf(const std::string& level) {
    // Anything that is not a whole number is taken as a path, as are the entries that carryOut
    // collects itself.
    const std::optional<int> number = parseInteger(level);
    if (!number) return level;
    for (const fs::directory_entry& entry : fs::directory_iterator(levelFolder)) {
        // The number is padded to two digits, so 7 finds a name that starts with 07- and not one
        // that starts with 17-.
        if (entry.path().extension() == ".level" &&
            entry.path().filename().string().starts_with(fmt::format("{:02}-", *number)))
            return entry.path();
    }
    throw std::runtime_error("there is no source for level " + level);
}

BakedLevel baked(const fs::path& source) {
    return bakeLevel(source, readFile(source.string()), readSource(fs::path(levelFolder) / "legend.txt"));
}

std::string runPath(int level, std::string_view kind) {
    return fs::path(runFolder) / runFileName(level, kind);
}

void report(std::string_view kind, const ProvenRun& run) {
    // A run that was skipped or did not finish has nothing to report.
    if (!run.outcome.finished) return;
    fmt::print("  {}: {:.1f} s, {} presses, coins worth {}", kind, 1.0 * run.outcome.frames / roomSpeed,
               run.run.presses.size(), run.outcome.worth);
    if (!run.stretches.empty()) fmt::print(", narrowest stretch {}", narrowest(run.stretches));
    fmt::print("\n");
}

bool prove(const fs::path& source, const Wishes& wishes, Screenshot& camera) {
    const BakedLevel level = baked(source);
    fmt::print("{} ({} by {})\n", source.filename().string(), level.columns, level.rows);
    // Both stay empty unless a search fills them, and the picture is drawn from them either way,
    // so --look gives the level without routes.
    ProvenRun finish;
    ProvenRun perfect;
    bool passed = true;
    if (!wishes.look) {
        Prover prover(level, wishes.patience);
        finish = prover.finishRun();
        // The perfect run, the other seeds and the first-press check are tried only after a finish
        // has been found, since the first two build on it.
        const bool whole = finish.outcome.finished && !wishes.quick;
        if (whole) {
            perfect = prover.perfectRun(finish);
            prover.finishUnderOtherSeeds(finish);
            prover.tryFirstPressAlone();
        }
        report("finish", finish);
        report("perfect", perfect);
        for (const std::string& remark : prover.remarks) fmt::print("  note: {}\n", remark);
        for (const std::string& fault : prover.faults) fmt::print("  FAULT {}\n", fault);
        // Read after all the searches, since the prover gathers its faults along the way. Remarks
        // are printed but do not fail the level.
        passed = prover.faults.empty();
        // Recorded files are named by level number, so a source outside the level folder could
        // otherwise overwrite the runs of the level that shares its number. The path is made
        // absolute first because a bare file name has no parent folder, and equivalent compares
        // the folders themselves and not their spelling.
        if (passed && whole && fs::equivalent(fs::absolute(source).parent_path(), levelFolder)) {
            writeIfChanged(runPath(level.number, "finish"), finish.run.text());
            writeIfChanged(runPath(level.number, "perfect"), perfect.run.text());
            fmt::print("  both runs are recorded\n");
        }
    }

    // The picture is written for a failed level too, and goes into a routes folder beside the
    // installed one.
    const fs::path picture = installedDirectory().parent_path() / "routes" / source.stem().concat(".png");
    fs::create_directories(picture.parent_path());
    writeIfChanged(picture, portrait(camera, {level.number, level.mapText()}, finish, perfect));
    fmt::print("  {} {}\n",
               !passed                       ? "FAILED"
               : wishes.look || wishes.quick ? "drawn"
                                             : "PASSED",
               picture.string());
    return passed;
}

// Needs both recorded runs of the level, so they have to be proven and recorded before the table
// can be brought up to date.
void rewriteRow(const BakedLevel& level) {
    const Measures measures =
        measure(level, readRun(runPath(level.number, "finish")), readRun(runPath(level.number, "perfect")));
    writeIfChanged(levelsPage, withMeasures(readFile(std::string{levelsPage}), level.number, measures));
}

bool carryOut(Wishes wishes) {
    // The wishes are taken by value, so the list can be filled in here without touching the
    // caller's.
    if (wishes.levels.empty()) {
        for (const fs::directory_entry& entry : fs::directory_iterator(levelFolder)) {
            if (entry.path().extension() == ".level") wishes.levels.push_back(entry.path());
        }
        // A directory is listed in no particular order; sorting by path keeps the reports in the
        // same order each time.
        std::ranges::sort(wishes.levels);
    }
    Screenshot camera{installedDirectory()};
    bool passed = true;
    for (const std::string& level : wishes.levels) {
        // Caught level by level, so a source that is missing or cannot be read does not stop those
        // after it. Errors from the filesystem library are runtime errors too and end up here.
        try {
            // This comes first, so --table wins over --look and --quick.
            if (wishes.table) {
                rewriteRow(baked(sourceOf(level)));
            } else if (!prove(sourceOf(level), wishes, camera)) {
                passed = false;
            }
        } catch (const std::runtime_error& error) {
            fmt::print("{}\n", error.what());
            passed = false;
        }
        // Each level's report as it comes; one that cannot be written fails the run.
        if (std::fflush(stdout) != 0) passed = false;
    }
    return passed;
}

}  // namespace
}  // namespace omb

// The try covers the whole body, so what carryOut does not catch, such as a fault in setting up
// the camera, still ends in a message and a failing exit code.
int main(int argc, char** argv) try {
    omb::Wishes wishes;
    CLI::App app{"Proves levels finishable and fair, records their runs and draws them; see docs/levels.md."};
    app.add_option("levels", wishes.levels, "Numbers or source files; without any, every level");
    app.add_flag("--quick", wishes.quick, "Only the finish run, which is not recorded");
    app.add_flag("--look", wishes.look, "Only the picture, without routes");
    app.add_flag("--table", wishes.table,
                 "Rewrite the measured columns of docs/levels.md from the recorded runs");
    app.add_option("--patience", wishes.patience, "Search this many times as long before giving up")
        ->check(CLI::Range(1, 50));
    // Returns from main by itself after a bad option or a request for help, so no level is touched
    // then.
    CLI11_PARSE(app, argc, argv);
    return omb::carryOut(wishes) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "ombrevale-routes: {}\n", error.what());
    return EXIT_FAILURE;
}
