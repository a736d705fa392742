/*
 * Wraps a message to the width of a fixed panel and shows it above one button. The constructor
 * settles the layout: the wrapped text gives the number of lines, that gives the panel's height,
 * and the panel's bottom gives the button's place. After that, updates change only whether the
 * button looks pressed.
 */
#include "platform/overlays/message_box.h"

#include <algorithm>

#include "engine/text.h"
#include "platform/overlays/look.h"

namespace omb {
namespace {

constexpr int panelWidth = 220;
constexpr int padding = 9;
constexpr int titleHeight = 15;
constexpr Size buttonSize{56, 16};
// This comes to 27 + 15 + 16 = 58, which leaves 102 of the area's 160 for text: ten lines if each
// is 10 high.
constexpr int heightWithoutText = 3 * padding + titleHeight + buttonSize.height;

/// Removes from the text as much as fits on a line, and at least one character.
std::string_view takeLine(const Font& font, std::string_view& text, int width) {
    std::string_view line = text.substr(0, text.find('#'));
    std::size_t fitting = 1;
    while (fitting < textLength(line) && textWidth(font, firstCharacters(line, fitting + 1)) <= width)
        ++fitting;

    const std::size_t end = firstCharacters(line, fitting).size();
    // Looks back for a space from the first character that does not fit, so a word that just fits
    // stays whole. If five characters of "one two" fit, the line is "one"; with no space to find,
    // the cut is at `end`.
    if (end < line.size()) line = line.substr(0, std::min(line.rfind(' ', end), end));
    text.remove_prefix(line.size());
    // The break takes the place of one space or "#". A second "#" stays and gives an empty line.
    if (text.starts_with('#') || text.starts_with(' ')) text.remove_prefix(1);
    return line;
}

}  // namespace

std::string wrapToWidth(const Font& font, std::string_view text, int width, int mostLines) {
    std::string wrapped{takeLine(font, text, width)};
    for (int lines = 1; lines < mostLines && !text.empty(); ++lines) {
        wrapped += '#';
        wrapped += takeLine(font, text, width);
    }
    return wrapped;
}

MessageBox::MessageBox(const Font& font, std::string_view text)
    : font_(font),
      text_(wrapToWidth(font, text, panelWidth - 2 * padding,
                        (overlayArea.height - heightWithoutText) / font.lineHeight)) {
    const int lines = 1 + static_cast<int>(std::ranges::count(text_, '#'));
    const double height = heightWithoutText + lines * font.lineHeight;
    panel_ = {(overlayArea.width - panelWidth) / 2.0, std::floor((overlayArea.height - height) / 2),
              panelWidth, height};
    button_ = {(overlayArea.width - buttonSize.width) / 2.0, panel_.bottom() - padding - buttonSize.height,
               buttonSize.width, buttonSize.height};
}

bool MessageBox::update(const OverlayInput& input) {
    const Input& controls = input.controls;
    buttonHeld_ = input.holds(button_);
    // Keys and gamepad buttons close the box when they go down, the pointer only when it is let
    // go.
    return !(input.clicked(button_) || controls.pressed(Key::enter) || controls.pressed(Key::escape) ||
             controls.pressed(PadButton::face1) || controls.pressed(PadButton::face2) ||
             controls.pressed(PadButton::start));
}

void MessageBox::draw(Canvas& canvas) const {
    drawPanel(canvas, panel_);
    const Vec2 top{panel_.x + panel_.width / 2, panel_.y + padding};
    drawCaption(canvas, font_, "Developer message", top - Vec2{0, 2}, dusk::gold);
    drawCaption(canvas, font_, text_, top + Vec2{0, titleHeight}, dusk::silver);
    drawButton(canvas, font_, button_, "Ok", {.primary = true, .pressed = buttonHeld_});
}

}  // namespace omb
