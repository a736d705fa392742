/*
 * Sets up a game from the command line, then answers standard input line by line until it ends.
 * The clock, network, seed and gamepad are all set on the harness before it starts. A refused
 * folder or another exception gives a message on standard error and exit code 1, while the option
 * parser picks its own code.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/commands.h"

namespace omb {
namespace {

void setClock(Machine& machine, const std::string& localTime) {
    std::time_t moment = std::time(nullptr);
    std::tm calendar{};
    if (!localTime.empty()) {
        std::istringstream text{localTime};
        if (!(text >> std::get_time(&calendar, "%Y-%m-%dT%H:%M:%S"))) {
            throw CLI::ValidationError("--clock", "expected a time like 2026-03-01T10:00:00");
        }
        // Lets mktime work out from the zone's rules whether summer time holds; the zero left by
        // the blank calendar would claim that it does not.
        calendar.tm_isdst = -1;
        moment = std::mktime(&calendar);
    }
    // Fills the calendar again from the moment, because without a given time it is still blank,
    // and its tm_gmtoff is needed below.
    localtime_r(&moment, &calendar);
    machine.startTime = static_cast<double>(moment);
    machine.zoneOffset = static_cast<double>(calendar.tm_gmtoff);
}

int drive(int argc, const char* const* argv) {
    CLI::App app{
        "Ombrevale a frame at a time: reads one command a line, and answers each with a line of JSON."};
    std::uint64_t seed = 0;
    std::string clock;
    bool offline = false;
    bool gamepad = false;
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--clock", clock, "Local time at the start, like 2026-03-01T10:00:00");
    app.add_flag("--offline", offline, "The network is not connected");
    app.add_flag("--gamepad", gamepad, "A gamepad is connected");

    // Declared outside the try block so that the handler for a refused folder can still name it.
    std::filesystem::path folder;
    try {
        Harness harness{parseOptions(app, argc, argv)};
        folder = harness.machine.options.dataDirectory;
        setClock(harness.machine, clock);
        harness.machine.network.connected = !offline;
        harness.seed = seed;
        harness.gamepad = gamepad;
        harness.start();

        Commands commands{harness};
        for (std::string line; std::getline(std::cin, line);)
            std::cout << commands.answer(line) << '\n' << std::flush;
        return 0;
    } catch (const CLI::ParseError& error) {
        // A bad --clock arrives here too, as a ValidationError is a ParseError, and so does a
        // request for help.
        return app.exit(error);
    } catch (const FolderRefused& refusal) {
        std::cerr << "ombrevale-drive: " << describe(refusal, folder) << '\n';
        return 1;
    }
}

}  // namespace
}  // namespace omb

int main(int argc, char** argv) {
    try {
        return omb::drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "ombrevale-drive: " << error.what() << '\n';
        return 1;
    }
}
