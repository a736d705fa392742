/*
 * Bakes one score into one WAV file, and answers a wrong call or an exception with a message and a
 * failing exit status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bake/sounds/score_reader.h"
#include "bake/sounds/synth.h"
#include "bake/sounds/wav.h"
#include "bake/source.h"

int main(int argc, char** argv) {
    using namespace omb;
    if (argc != 3) {
        fmt::print(stderr, "usage: ombrevale-bake-sounds SCORE WAV\n");
        return EXIT_FAILURE;
    }
    try {
        // Writing comes last, so a fault in the score leaves the output as it was.
        writeIfChanged(argv[2], wavFile(synthesise(readScore(argv[1], readFile(argv[1])))));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
