/*
 * Edits one line of text from two sources, the keyboard and a grid of buttons, which both end in
 * type(), the one place that changes the text. Each frame update() takes the typed text first, so
 * that a confirmation in the same frame includes it, then moves the focus, then acts on at most
 * one button or key. Confirming or cancelling posts a DialogEvent and returns false, after which
 * the dialog must not be updated again. The focused and held buttons are pointers into the button
 * list, so that list has to stay as it was built.
 */
#include "platform/overlays/text_dialog.h"

#include <cctype>
#include <limits>
#include <utility>

#include "engine/text.h"
#include "platform/overlays/look.h"
#include "platform/overlays/message_box.h"

namespace omb {
namespace {

constexpr std::size_t longestText = 100;
constexpr int caretBlinkFrames = 15;
constexpr int framesBeforeRepeat = 10;
constexpr int framesBetweenRepeats = 3;
constexpr double stickThreshold = 0.6;

constexpr Rect panel{13, 4, 214, 152};
constexpr Rect field{23, 33, 194, 16};
constexpr int fieldPadding = 4;
constexpr int mostPromptLines = 2;

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789-_.";
constexpr int columns = 13;
constexpr Vec2 gridCorner{23, 55};
constexpr Vec2 gridPitch{15, 17};
constexpr double answersGap = 7;

// The gap of one unit between cells comes off the size: Space, 7 columns wide from column 3 of row
// 3, gets x = 68, y = 106 and a width of 104. All 13 columns come to 194, the width of the field.
constexpr Rect cells(int column, int row, int count = 1, double drop = 0) {
    return {gridCorner.x + column * gridPitch.x, gridCorner.y + row * gridPitch.y + drop,
            count * gridPitch.x - 1, gridPitch.y - 1};
}

// Gives one direction at a time: left wins over right, up over down, and sideways over both, so a
// diagonal push moves along the row.
Vec2 pushOf(const Input& controls) {
    const auto along = [&](PadButton less, PadButton more, PadAxis axis) {
        if (controls.held(less) || controls.axis(axis) < -stickThreshold) return -1.0;
        return controls.held(more) || controls.axis(axis) > stickThreshold ? 1.0 : 0.0;
    };
    const double across = along(PadButton::left, PadButton::right, PadAxis::leftX);
    return {across, across != 0 ? 0 : along(PadButton::up, PadButton::down, PadAxis::leftY)};
}

/// How far it is from one button to another that lies in that direction; infinite for one that does not.
double wayTo(Rect from, Rect to, Vec2 direction) {
    const double down = (to.y - from.y) * direction.y;
    const double aside = to.x + to.width / 2 - (from.x + from.width / 2);
    const bool liesThatWay = direction.x != 0 ? to.y == from.y && aside * direction.x > 0 : down > 0;
    // Multiplying the height by the panel's width makes a nearer row win, however far aside the
    // button is. Down from Space, Cancel and Ok both come to 24 * 214 + 37.5 = 5173.5.
    return liesThatWay ? down * panel.width + std::abs(aside) : std::numeric_limits<double>::infinity();
}

}  // namespace

TextDialog::TextDialog(const Font& font, Completions& completions, RequestId id, std::string_view prompt,
                       std::string_view defaultText)
    : font_(font),
      completions_(completions),
      id_(id),
      prompt_(wrapToWidth(font, prompt, static_cast<int>(field.width), mostPromptLines)) {
    // The default passes the same filter as typed text. The flag is set only afterwards, because
    // type() takes it down at the first character.
    type(defaultText);
    suggested_ = !text_.empty();
}

std::vector<TextDialog::Button> TextDialog::layOutButtons() {
    constexpr std::size_t wordButtons = 5;
    std::vector<Button> buttons;
    buttons.reserve(letters.size() + wordButtons);
    for (int i = 0; i < std::ssize(letters); ++i) {
        buttons.push_back({cells(i % columns, i / columns), letters.substr(static_cast<std::size_t>(i), 1)});
    }
    buttons.push_back({cells(0, 3, 3), "Caps", Action::switchCase});
    buttons.push_back({cells(3, 3, 7), "Space", Action::space});
    buttons.push_back({cells(10, 3, 3), "Erase", Action::rubOut});
    buttons.push_back({cells(2, 4, 4, answersGap), "Cancel", Action::cancel});
    buttons.push_back({cells(7, 4, 4, answersGap), "Ok", Action::confirm});
    return buttons;
}

bool TextDialog::update(const OverlayInput& input) {
    const Input& controls = input.controls;
    ++framesSinceTyping_;
    type(input.typed);
    showsFocus_ = controls.padConnected();
    moveFocus(controls);

    // The pointer, checked below, overrides the gamepad's choice of held button, and a click ends
    // the frame's work before any key is looked at.
    held_ = controls.held(PadButton::face1) ? focus_ : nullptr;
    for (const Button& button : buttons_) {
        if (input.clicked(button.area)) return press(button);
        if (input.holds(button.area)) held_ = &button;
    }
    if (controls.pressed(Key::enter) || controls.pressed(PadButton::start)) {
        return press({.action = Action::confirm});
    }
    if (controls.pressed(Key::escape) || controls.pressed(PadButton::face2)) {
        return press({.action = Action::cancel});
    }
    if (controls.pressed(PadButton::face3)) return press({.action = Action::rubOut});
    return !controls.pressed(PadButton::face1) || press(*focus_);
}

void TextDialog::type(std::string_view typed) {
    while (!typed.empty()) {
        framesSinceTyping_ = 0;
        const std::string_view bytes = firstCharacters(typed, 1);
        const char32_t character = takeCharacter(typed);
        // Any first character ends the suggestion, even one that is refused below.
        if (std::exchange(suggested_, false)) {
            text_.clear();
            if (character == U'\b') continue;
        }
        // "#" breaks the line wherever the game shows a text, so a single line cannot hold one.
        if (character == U'\b' && !text_.empty()) {
            // Cuts a whole character, which may be several bytes of UTF-8. On an empty text a
            // backspace reaches the next test instead, which refuses it as a control character.
            text_.resize(firstCharacters(text_, textLength(text_) - 1).size());
        } else if (character >= U' ' && character != U'#' && textLength(text_) < longestText) {
            text_ += bytes;
        }
    }
}

void TextDialog::moveFocus(const Input& controls) {
    const Vec2 push = pushOf(controls);
    framesPushed_ = push == push_ ? framesPushed_ + 1 : 0;
    push_ = push;
    // A new push moves the focus at once, at count 0. Holding it moves again at 12, 15, 18 and so
    // on, since 12 is the first multiple of 3 from 10 up.
    const bool repeats = framesPushed_ >= framesBeforeRepeat && framesPushed_ % framesBetweenRepeats == 0;
    if (framesPushed_ > 0 && !repeats) return;

    const auto way = [&](const Button& button) { return wayTo(focus_->area, button.area, push); };
    // A tie goes to the button laid out first, so Down from Space reaches Cancel. With no push, or
    // no button that way, the least distance is infinite and the focus stays.
    const Button& nearest = *std::ranges::min_element(buttons_, {}, way);
    if (std::isfinite(way(nearest))) focus_ = &nearest;
}

bool TextDialog::press(const Button& button) {
    switch (button.action) {
        case Action::type: type(captionOf(button)); break;
        case Action::space: type(" "); break;
        case Action::switchCase: capitals_ = !capitals_; break;
        case Action::rubOut: type("\b"); break;
        case Action::cancel: completions_.post(DialogEvent{id_, false, ""}); return false;
        case Action::confirm: completions_.post(DialogEvent{id_, true, text_}); return false;
    }
    return true;
}

std::string TextDialog::captionOf(const Button& button) const {
    std::string caption{button.caption};
    if (capitals_ && button.action == Action::type) caption[0] = static_cast<char>(std::toupper(caption[0]));
    return caption;
}

void TextDialog::draw(Canvas& canvas) const {
    drawPanel(canvas, panel);
    // The prompt is centred between the panel's top at 4 and the field's at 33: two lines of
    // height 10 start at 9.
    const int promptHeight = font_.lineHeight * (1 + static_cast<int>(std::ranges::count(prompt_, '#')));
    drawCaption(canvas, font_, prompt_,
                {panel.x + panel.width / 2, (panel.y + field.y + 1 - promptHeight) / 2}, dusk::gold);
    drawField(canvas);
    for (const Button& button : buttons_) {
        drawButton(canvas, font_, button.area, captionOf(button),
                   {.primary = button.action == Action::confirm,
                    .pressed = &button == held_ || (capitals_ && button.action == Action::switchCase),
                    .focused = showsFocus_ && &button == focus_});
    }
}

void TextDialog::drawField(Canvas& canvas) const {
    drawWell(canvas, field);
    // Characters drop off the front until the rest fits in 194 - 8 = 186, so the end, where the
    // caret stands, stays in view.
    std::string_view shown = text_;
    while (textWidth(font_, shown) > field.width - 2 * fieldPadding) takeCharacter(shown);

    const Vec2 start{field.x + fieldPadding, field.y + std::floor((field.height - font_.lineHeight) / 2)};
    const double width = textWidth(font_, shown);
    if (suggested_) canvas.rectangle({start.x - 1, start.y, width + 2, 1.0 * font_.lineHeight}, dusk::slate);
    drawCaption(canvas, font_, shown, start, dusk::silver, HAlign::left);
    // Typing resets the count, so the caret shows for the first 15 frames or so after it, then
    // hides for 15.
    if (!suggested_ && framesSinceTyping_ / caretBlinkFrames % 2 == 0) {
        canvas.rectangle({start.x + width, start.y, 1, 1.0 * font_.lineHeight}, dusk::gold);
    }
}

}  // namespace omb
