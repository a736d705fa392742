/*
 * Turns the command line into options, builds the desktop and the game on top of it, and runs the
 * game until it ends. Failures become a message and an exit code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>
#include <optional>
#include <random>

#include "app/app.h"
#include "assets/pictures.h"
#include "core/refusal_box.h"
#include "platform/desktop.h"
#include "platform/disk_files.h"
#include "platform/folder_lock.h"

// The function's own try block also catches what the inner handlers throw, for example while the
// refusal is being shown.
int main(int argc, char** argv) try {
    using namespace omb;

    CLI::App commandLine{"Ombrevale: a small knight runs through a valley at dusk.", "ombrevale"};
    // Declared outside the try block because the handler for a refused folder still needs the data
    // directory.
    std::optional<Options> options;
    try {
        options = parseOptions(commandLine, argc, argv);
        // The game is built on the desktop's platform, so the desktop comes first and is destroyed
        // last.
        Desktop desktop{*options, installedDirectory(), font_default};
        Game game{desktop.platform()};
        game.random.seed(std::random_device{}());
        desktop.reportGamepad(game.input);
        startGame(game);
        desktop.run(game);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as a parse error too. CLI11 prints the fitting text and
        // returns the exit code, which is 0 for help.
        return commandLine.exit(error);
    } catch (const FolderRefused& refusal) {
        // Said only once the window has closed, and read with files that write nothing.
        std::cerr << "ombrevale: " << describe(refusal, options->dataDirectory) << '\n';
        DiskFiles files{options->dataDirectory, installedDirectory()};
        showStartFailure(refusalBox(files, refusal, options->dataDirectory, systemLanguage()));
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    std::cerr << "ombrevale: " << error.what() << '\n';
    return EXIT_FAILURE;
}
