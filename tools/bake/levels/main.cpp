/*
 * Bakes one level and writes its map to each output named, building the whole map before the first
 * write so that a fault in the legend or source leaves the outputs untouched.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <span>

#include "bake/levels/level_source.h"

int main(int argc, char** argv) {
    using namespace omb;
    if (argc < 4) {
        fmt::print(stderr, "usage: ombrevale-bake-levels LEGEND SOURCE OUTPUT...\n");
        return EXIT_FAILURE;
    }
    try {
        const std::string map = bakeLevel(argv[2], readFile(argv[2]), readSource(argv[1])).mapText();
        for (const char* output : std::span(argv + 3, argv + argc)) writeIfChanged(output, map);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
