#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "bake/pictures/palette.h"
#include "bake/pictures/typeface.h"
#include "bake/source.h"

namespace omb {

inline constexpr std::array<std::string_view, 4> captionLanguages{"EN", "FR", "DE", "ES"};

struct Picture {
    Size size;
    std::vector<Bitmap> frames;
    int originX = 0;
    int originY = 0;
    /// None for the whole picture.
    std::optional<Box> shape;
};

enum class BlockKind { picture, part, localised, ground, font, lettering };

/// The source of one picture or font. A localised block is there once for each language.
struct Block {
    BlockKind kind = BlockKind::picture;
    /// As the opening line has it, so without a language.
    std::string baseName;
    std::string language;
    /// The opening line first.
    std::vector<SourceLine> lines;

    bool isFont() const { return kind == BlockKind::font || kind == BlockKind::lettering; }
};

/// Every block by its name. Each is painted when it is first asked for, so a fault stops only what needs it.
class Library {
public:
    explicit Library(Palette palette) : palette_(std::move(palette)) {}

    /// Takes in the blocks of one file. Those with a faulty opening line are left out and noted in `faults`.
    void add(const std::vector<SourceLine>& lines);

    const Palette& palette() const { return palette_; }
    const std::map<std::string, Block>& blocks() const { return blocks_; }
    const std::vector<std::string>& faults() const { return faults_; }

    /// `user` is the line that fails if there is no such thing.
    const Picture& picture(const std::string& name, const SourceLine& user);
    const Typeface& typeface(const std::string& name, const SourceLine& user);

private:
    void addBlock(const std::vector<SourceLine>& lines);

    Palette palette_;
    std::map<std::string, Block> blocks_;
    std::vector<std::string> faults_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, Typeface> typefaces_;
    std::set<std::string> beingPainted_;
};

}  // namespace omb
