/*
 * Runs the picture tool from the command line, in one of two modes. Both load the palette and
 * every `.pic` file under the source folder into a library; `bake` then writes the generated
 * sources, the icon and the atlas, while `sheet` writes one PNG made from its patterns and
 * options. Failures arrive in `main` as exceptions and end in exit code 1.
 */
#include <SDL_image.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include "bake/pictures/baking.h"
#include "bake/pictures/sheet.h"

namespace omb {
namespace {

constexpr int iconScale = 4;
constexpr int largestSheetScale = 32;
constexpr std::string_view usage =
    "usage: ombrevale-bake-pictures bake INSTALLED_DIR GENERATED_DIR [TEXTS.hrl...]\n"
    "       ombrevale-bake-pictures sheet OUT.png [--scale N] [--background LETTER] PATTERN...\n";

Library readLibrary(const std::string& folder) {
    // Sorting the paths fixes the order of loading, which the directory walk leaves open; of two
    // blocks with one name, the first loaded stays.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".pic") files.insert(entry.path().string());
    Library library{Palette(readSource(folder + "/palette.txt"))};
    for (const std::string& file : files) library.add(readSource(file));
    return library;
}

void writePng(const std::string& path, Bitmap bitmap) {
    constexpr int bytesPerPixel = sizeof(Pixel);
    // The surface borrows the pixels of `bitmap` instead of copying them, so it must go first, as
    // the order of destruction ensures. RGBA32 names the byte order in memory, which matches the
    // order of the fields in `Pixel`.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                           8 * bytesPerPixel, bitmap.width * bytesPerPixel,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("{}: {}", path, SDL_GetError()));
}

void bake(const std::string& installed, const std::string& generated,
          std::span<const std::string> textFiles) {
    Library library = readLibrary(PICTURE_SOURCES);
    BakedPictures baked = bakePictures(library);
    // The letters are checked before the first write, so an exception here reaches none of the
    // writes below.
    for (const std::string& file : textFiles) requireLetters(library, file, readFile(file));
    writeIfChanged(generated + "/pictures.h", baked.header);
    writeIfChanged(generated + "/pictures.cpp", baked.definitions);
    writePng(installed + "/icon.png",
             enlarged(library.picture("spr_icon", {PICTURE_SOURCES}).frames[0], iconScale));
    writePng(installed + "/atlas.png", std::move(baked.atlas));
}

void sheet(const std::string& output, std::span<const std::string> arguments) {
    Library library = readLibrary(PICTURE_SOURCES);
    for (const std::string& fault : library.faults()) fmt::print(stderr, "{}\n", fault);
    SheetRequest request;
    SourceLine background{"--background", 1, "H"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An option that comes last has no value and is taken as a pattern.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--scale" && hasValue) {
            // As a source line, the value can go through the same parsing and range check as a
            // line of a file.
            const SourceLine scale{"--scale", 1, arguments[++i]};
            request.scale = Words(scale).integer("a scale", 1, largestSheetScale);
        } else if (arguments[i] == "--background" && hasValue) {
            background.text = arguments[++i];
        } else {
            request.patterns.push_back(arguments[i]);
        }
    }
    Words letter(background);
    request.background = library.palette().color(letter);
    writePng(output, contactSheet(library, request));
}

}  // namespace
}  // namespace omb

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // With exactly three arguments `subspan(3)` is empty, so the text files are optional.
        if (arguments.size() >= 3 && arguments[0] == "bake") {
            omb::bake(arguments[1], arguments[2], std::span(arguments).subspan(3));
            return 0;
        }
        if (arguments.size() >= 3 && arguments[0] == "sheet") {
            omb::sheet(arguments[1], std::span(arguments).subspan(2));
            return 0;
        }
        fmt::print(stderr, "{}", omb::usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
