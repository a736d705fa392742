#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "server/sample_levels.h"
#include "server/stand_in_server.h"

namespace {

[[noreturn]] void serve(int port, bool adverts, int crowd) {
    omb::StandInServer server{port};
    omb::addSampleLevels(server->service);
    // A copy and not a reference, since the vector of levels may move its elements while the crowd
    // is added.
    const std::string map = server->service.levels.front().map;
    for (int level = 1; level <= crowd; ++level)
        server->service.addLevel(fmt::format("Crowd {}", level), map);
    server->site.interstitialSwitch = adverts ? "true" : "false";
    server->site.cornerSwitch = adverts ? "true" : "false";

    fmt::print("{}\n", nlohmann::json(server.settings()).dump(4));
    // Without its settings nobody can find the server, so it must not go on as if they had been written.
    if (std::fflush(stdout) != 0) throw std::runtime_error("cannot write the settings");
    fmt::print(stderr, "Serving at {} until Ctrl-C. Hand the settings to the game with --settings FILE.\n",
               server.address());
    while (true) std::this_thread::sleep_for(std::chrono::hours{1});
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Stands in for Ombrevale's web services, and prints the settings that lead the game to it."};
    int port = 0;
    bool noAdverts = false;
    int crowd = 0;
    app.add_option("--port", port, "The port on loopback; by default any free one")
        ->check(CLI::Range(0, 65535));
    app.add_flag("--no-adverts", noAdverts, "Switch the house adverts off");
    app.add_option("--levels", crowd, "Shares this many more levels, all alike, for a long list")
        ->check(CLI::Range(0, 1'000'000));
    // Returns from main at once for --help or a bad option, so serve gets only numbers within the
    // ranges above.
    CLI11_PARSE(app, argc, argv);
    serve(port, !noAdverts, crowd);
} catch (const std::exception& error) {
    fmt::print(stderr, "ombrevale-server: {}\n", error.what());
    return 1;
}
