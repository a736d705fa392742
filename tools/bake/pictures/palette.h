#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "bake/source.h"

namespace omb {

/// The colours by their letters. A dot is the clear pixel; an unknown letter fails the line that it is on.
class Palette {
public:
    explicit Palette(std::span<const SourceLine> lines);

    std::vector<Pixel> colors(std::string_view letters, const SourceLine& line) const;
    /// Reads a word of one letter.
    Pixel color(Words& words) const;

private:
    std::map<char, Pixel> colors_{{'.', {}}};
};

}  // namespace omb
