/*
 * Paints the blocks of a library and turns them into one atlas and the C++ text that describes it.
 * Painting comes first and gathers the faults, so packing starts only when there are none. The
 * collected contents are pointers into the library, and corners are found again by looking up a
 * frame in the atlas. The header text carries no sizes or corners; those are in the definitions.
 */
#include "bake/pictures/baking.h"

#include <fmt/format.h>

#include "bake/pictures/atlas.h"
#include "engine/text.h"

namespace omb {
namespace {

// A format string: doubled braces come out single, and the lone pair takes the declarations.
constexpr std::string_view headerPattern = R"(// Baked from assets/pictures; see docs/pictures.md.
#pragma once

#include <span>
#include <string_view>

#include "engine/sprite.h"

namespace omb {{

{}
/// Every picture, those of each language included, sorted by name.
std::span<const Sprite* const> allSprites();

}}  // namespace omb
)";

// The first slot takes the definitions, the second the addresses for allSprites. The include
// matters: the header's extern declarations give the const objects external linkage.
constexpr std::string_view definitionsPattern = R"(// Baked from assets/pictures; see docs/pictures.md.
#include "assets/pictures.h"

namespace omb {{

{}
std::span<const Sprite* const> allSprites() {{
    static constexpr const Sprite* sprites[] = {{
{}    }};
    return sprites;
}}

}}  // namespace omb
)";

/// What goes into the game, by name.
struct Contents {
    // The library must outlive these pointers. The map sorts by name, which gives allSprites its
    // order.
    std::map<std::string, const Picture*> pictures;
    std::map<std::string, const Typeface*> fonts;
};

Contents paintEverything(Library& library) {
    Contents contents;
    // A set, so a fault that several blocks run into with the same message is listed once.
    std::set<std::string> faults(library.faults().begin(), library.faults().end());
    for (const auto& [name, block] : library.blocks()) {
        try {
            if (block.isFont()) {
                const Typeface& face = library.typeface(name, block.lines.front());
                if (block.kind == BlockKind::font) contents.fonts[name] = &face;
            } else {
                const Picture& picture = library.picture(name, block.lines.front());
                // A part is painted above, so its faults are found, but it gets no sprite of its
                // own.
                if (block.kind != BlockKind::part) contents.pictures[name] = &picture;
            }
        } catch (const SourceError& error) {
            faults.insert(error.what());
        }
    }
    if (!faults.empty()) throw SourceError(fmt::format("{}", fmt::join(faults, "\n")));
    return contents;
}

Atlas pack(const Contents& contents) {
    std::vector<const Bitmap*> frames;
    for (const auto& [name, picture] : contents.pictures)
        for (const Bitmap& frame : picture->frames) frames.push_back(&frame);
    for (const auto& [name, face] : contents.fonts)
        for (const auto& [character, letter] : face->letters) frames.push_back(&letter);
    return packAtlas(frames);
}

std::string declarations(const Library& library) {
    std::string text;
    for (const auto& [name, block] : library.blocks()) {
        if (block.kind == BlockKind::font) text += fmt::format("extern const Font {};\n", name);
        if (block.kind == BlockKind::picture || block.kind == BlockKind::ground)
            text += fmt::format("extern const Sprite {};\n", name);
        // The name that the languages share is written for the first of them alone, since defining
        // the constant again would not compile.
        if (block.language == captionLanguages.front())
            text += fmt::format("inline constexpr std::string_view {0} = \"{0}\";\n", block.baseName);
    }
    return text;
}

std::string cornerText(const Atlas& atlas, const Bitmap& frame) {
    // Equal frames find the same corner; at throws for a frame that was not packed.
    const TexturePoint corner = atlas.corners.at(frame);
    return fmt::format("{{{}, {}}}", corner.x, corner.y);
}

std::string definition(const std::string& name, const Picture& picture, const Atlas& atlas) {
    std::string corners;
    for (const Bitmap& frame : picture.frames) corners += cornerText(atlas, frame) + ", ";
    // Without a shape of its own, a picture takes the bounds of its first frame. value_or
    // evaluates its argument either way, so a picture with a shape needs a frame too.
    const Box shape = picture.shape.value_or(picture.frames.front().bounds());
    return fmt::format(
        "constexpr TexturePoint framesOf_{0}[] = {{{1}}};\n"
        "constinit const Sprite {0}{{\"{0}\", {2}, {3}, {{{4}, {5}}}, {{{6}, {7}, {8}, {9}}}, "
        "framesOf_{0}}};\n",
        name, corners, picture.size.width, picture.size.height, picture.originX, picture.originY, shape.left,
        shape.top, shape.right, shape.bottom);
}

// Characters are written as numbers, so quotes and backslashes need no escaping; the advance is
// the letter's width plus the spacing.
std::string definition(const Typeface& face, const Atlas& atlas) {
    std::string glyphs;
    for (const auto& [character, letter] : face.letters)
        glyphs += fmt::format("    {{{}, {}, {}, {}}},\n", static_cast<int>(character),
                              cornerText(atlas, letter), letter.width, letter.width + Typeface::spacing);
    return fmt::format(
        "constexpr Glyph glyphsOf_{0}[] = {{\n{1}}};\n"
        "constinit const Font {0}{{\"{0}\", {2}, glyphsOf_{0}}};\n",
        face.name, glyphs, face.lineHeight);
}

}  // namespace

BakedPictures bakePictures(Library& library) {
    const Contents contents = paintEverything(library);
    Atlas atlas = pack(contents);
    std::string definitions;
    std::string addresses;
    for (const auto& [name, picture] : contents.pictures) {
        definitions += definition(name, *picture, atlas);
        addresses += fmt::format("        &{},\n", name);
    }
    for (const auto& [name, face] : contents.fonts) definitions += definition(*face, atlas);
    return {std::move(atlas.bitmap), fmt::format(headerPattern, declarations(library)),
            fmt::format(definitionsPattern, definitions, addresses)};
}

void requireLetters(Library& library, const std::string& file, std::string_view texts) {
    SourceLine line{file};
    for (const std::string_view text : splitLines(texts)) {
        ++line.number;
        line.text = text;
        // Tabs are dropped before the check, so a font needs no glyph for them.
        std::erase(line.text, '\t');
        // A line is held against all fonts of the game, whichever of them will show it.
        for (const auto& [name, block] : library.blocks())
            if (block.kind == BlockKind::font) library.typeface(name, line).require(line.text, line);
    }
}

}  // namespace omb
