#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "bake/pictures/bitmap.h"
#include "bake/source.h"

namespace omb {

/// The letters of a font, white and each as high as the line.
struct Typeface {
    static constexpr int spacing = 1;

    std::string name;
    int lineHeight = 0;
    std::map<char32_t, Bitmap> letters;

    /// Fails the line if the text has a letter that is not here.
    void require(std::string_view text, const SourceLine& line) const;
    /// One line of text, leaving out unknown letters. `colors` go to the rows from the top; the last repeats.
    Bitmap write(std::string_view text, std::span<const Pixel> colors) const;
};

/// Reads a `font` or `lettering` block, opening line included.
Typeface readTypeface(std::span<const SourceLine> block);

}  // namespace omb
