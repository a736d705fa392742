#pragma once

#include <string>

#include "platform/overlays/overlay.h"

namespace omb {

/// A message for the developer, wrapped to fit, with one button. Enter, Escape and the gamepad close it too.
class MessageBox : public Overlay {
public:
    MessageBox(const Font& font, std::string_view text);

    bool pausesGame() const override { return true; }
    bool update(const OverlayInput& input) override;
    void draw(Canvas& canvas) const override;

private:
    const Font& font_;
    std::string text_;
    Rect panel_;
    Rect button_;
    bool buttonHeld_ = false;
};

/// The text with "#" put in wherever a line would grow wider than `width`: at a space, or failing that inside
/// the word. What does not fit in `mostLines` is left out.
std::string wrapToWidth(const Font& font, std::string_view text, int width, int mostLines);

}  // namespace omb
