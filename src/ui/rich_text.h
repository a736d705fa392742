// Text with marks in it:
//
//     #                   a line break
//     \sym{N}             frame N of the icon picture
//     \col{R,G,B,WORD}    a word in that colour; without the word, the next piece of text takes the colour
//
// The first piece of text after colour marks takes the oldest colour not yet used, so marks in a row are
// spent one at a time, on the pieces that follow later marks. A mark that is not closed, or that lacks its
// numbers, is shown as it is written.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace omb {

struct RichTextStyle {
    const Font* font = nullptr;
    int iconWidth = 0;
    /// Only words count towards it, each with its trailing space. A word is never split.
    double maxWidth = 0;
    /// Extra room between lines, which the vertical alignment leaves out of account.
    double lineGap = 0;
    HAlign hAlign = HAlign::left;
    VAlign vAlign = VAlign::top;
};

/// A word or an icon.
struct RichTextPiece {
    /// From the text's position: a word's top-left corner, or an icon's place on the bottom of its line.
    Vec2 offset;
    /// A part of the text that was laid out; empty for an icon.
    std::string_view word;
    std::optional<Color> color;
    std::optional<double> iconFrame;
};

/// The pieces in reading order. Any bytes will do as a text.
std::vector<RichTextPiece> layOutRichText(std::string_view text, const RichTextStyle& style);

}  // namespace omb
