#pragma once

#include <string>
#include <vector>

#include "engine/completion.h"
#include "platform/overlays/overlay.h"

namespace omb {

/// Asks for a line of text while the game runs on, and ends in a DialogEvent. The player types it, or picks
/// it from a grid of letters with the pointer or the gamepad. Enter and Start confirm; Escape and the second
/// face button cancel; the third face button rubs out. The text that the game suggests stands selected: the
/// first letter typed replaces it, and the first rub-out clears it.
class TextDialog : public Overlay {
public:
    TextDialog(const Font& font, Completions& completions, RequestId id, std::string_view prompt,
               std::string_view defaultText);

    bool pausesGame() const override { return false; }
    bool takesText() const override { return true; }
    bool update(const OverlayInput& input) override;
    void draw(Canvas& canvas) const override;

private:
    enum class Action { type, space, switchCase, rubOut, cancel, confirm };

    struct Button {
        Rect area;
        std::string_view caption;
        Action action = Action::type;
    };

    static std::vector<Button> layOutButtons();

    void type(std::string_view typed);
    void moveFocus(const Input& controls);
    /// Returns false when that closes the dialog.
    bool press(const Button& button);
    std::string captionOf(const Button& button) const;
    void drawField(Canvas& canvas) const;

    const Font& font_;
    Completions& completions_;
    RequestId id_;
    std::string prompt_;
    std::string text_;
    bool suggested_ = false;

    std::vector<Button> buttons_ = layOutButtons();
    const Button* held_ = nullptr;
    const Button* focus_ = &buttons_.front();
    bool showsFocus_ = false;
    bool capitals_ = false;
    /// The way that the gamepad is pushed, and for how long it has been.
    Vec2 push_;
    int framesPushed_ = 0;
    int framesSinceTyping_ = 0;
};

}  // namespace omb
