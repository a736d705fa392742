/*
 * Turns the command line into the options of one soak, runs it, and prints its report on standard
 * output with the system and the seed added. The exit code tells how it went: 0 for no failures, 1
 * for failures in the report, 2 for an exception, whose message goes to standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "soak/soak.h"

int main(int argc, char** argv) try {
    CLI::App app{
        "Plays Ombrevale at random for a long stretch, and fails at a crash, a hang, a growing heap or "
        "a save that does not load. Prints a report in JSON."};
    omb::SoakOptions options;
    app.add_option("--system", options.system, "The system that the game is told it runs on")
        ->check(CLI::IsMember({"ios", "android", "win8", "steam"}));
    app.add_option("--frames", options.frames, "How many frames to run")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the random player and its world");
    app.add_option("--data", options.data, "The working directory; by default a temporary one");
    // Set before the option is declared, and so kept when --runs is not given.
    options.runs = RECORDED_RUNS;
    app.add_option("--runs", options.runs,
                   "The recorded runs of the built-in levels, to follow now and then");
    app.add_option("--hang-seconds", options.hangSeconds, "Seconds without a frame that count as a hang");
    app.add_option("--heap-growth", options.heapGrowth,
                   "Bytes by which the heap may grow over 100,000 frames; negative for any");
    app.add_flag("--every-room", options.everyRoom, "Fail unless every room with a road to it was reached");
    // Returns from main at once, with CLI11's own code, on --help or arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    const omb::SoakReport report = omb::soak(options);
    nlohmann::json out = report.toJson();
    out["system"] = options.system;
    out["seed"] = options.seed;
    std::cout << out.dump(2) << '\n';
    return report.failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "ombrevale-soak: " << error.what() << '\n';
    return 2;
}
