/*
 * Turns SDL's keyboard, mouse and touch events into the state held by Input. Mouse and finger
 * positions arrive in different units, and both are mapped to window pixels before they are
 * stored. The mouse and the first finger share one pointer, while another finger drives the
 * second. Fingers are followed by their ids from landing to lifting, so handle must see their
 * events in order.
 */
#include "platform/controls.h"

#include <algorithm>
#include <utility>

namespace omb {
namespace {

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_LEFT, Key::left},     {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},         {SDLK_DOWN, Key::down},
    {SDLK_RETURN, Key::enter},  {SDLK_KP_ENTER, Key::enter},
    {SDLK_ESCAPE, Key::escape}, {SDLK_BACKSPACE, Key::backspace},
    {SDLK_LSHIFT, Key::shift},  {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::ctrl},    {SDLK_RCTRL, Key::ctrl},
    {SDLK_END, Key::end},       {SDLK_F3, Key::f3},
    {SDLK_F4, Key::f4},         {SDLK_F5, Key::f5},
    {SDLK_F6, Key::f6},         {SDLK_F7, Key::f7},
};

void handleKey(const SDL_KeyboardEvent& event, Input& input) {
    // A held key sends repeated key-downs; only the first is a press.
    if (event.repeat) return;
    for (const auto& [theirs, ours] : keys) {
        if (theirs == event.keysym.sym) input.set(ours, event.state == SDL_PRESSED);
    }
}

template <class Control>
void releaseEvery(Input& input) {
    // Relies on the enumerators running from 0 without gaps, with `count` last.
    for (int i = 0; i < static_cast<int>(Control::count); ++i) input.set(static_cast<Control>(i), false);
}

}  // namespace

// Mouse events come in points and Input works in pixels, so both sizes must be kept up to date. In
// a window of 400 by 300 points and 800 by 600 pixels, the mouse at (100, 50) maps to (200, 100).
void Controls::setWindowSize(Size points, Size pixels) {
    points_ = points;
    pixels_ = pixels;
}

void Controls::handle(const SDL_Event& event, Input& input) {
    // SDL reports the first finger a second time, as a mouse of its own; that one is left out.
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key, input); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) moveMouse(event.motion.x, event.motion.y, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // The position goes first, so that the press or release counts at the place where it
            // happened.
            moveMouse(event.button.x, event.button.y, input);
            if (event.button.button == SDL_BUTTON_LEFT) input.set(Pointer::first, event.button.state != 0);
            if (event.button.button == SDL_BUTTON_RIGHT)
                input.set(Pointer::rightButton, event.button.state != 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger, input); break;
        default: break;
    }
}

void Controls::moveMouse(int x, int y, Input& input) const {
    input.move(Pointer::first, mapPoint({1.0 * x, 1.0 * y}, areaOf(points_), areaOf(pixels_)));
}

void Controls::handleFinger(const SDL_TouchFingerEvent& finger, Input& input) {
    const bool lands = finger.type == SDL_FINGERDOWN;
    // A landing finger looks for an empty slot, any other event for the slot that holds its id. A
    // finger that found no free slot is never stored, so its later movements and its lifting are
    // ignored too.
    const auto slot = std::ranges::find(fingers_, lands ? std::nullopt : std::optional{finger.fingerId});
    if (slot == fingers_.end()) return;

    const Pointer pointer = slot == fingers_.begin() ? Pointer::first : Pointer::second;
    // SDL gives finger positions as fractions of the window, hence the area of 1 by 1.
    input.move(pointer, mapPoint({finger.x, finger.y}, areaOf({1, 1}), areaOf(pixels_)));
    if (finger.type == SDL_FINGERMOTION) return;
    input.set(pointer, lands);
    *slot = lands ? std::optional{finger.fingerId} : std::nullopt;
}

// Typed text is a view into the event, so it must be used before the event is overwritten. Key
// repeats are not filtered here, so holding Backspace yields a "\b" each time.
std::string_view typedText(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) return event.text.text;
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE ? "\b" : "";
}

// The finger slots in Controls are not touched: a finger that is still down goes on moving its
// pointer, but presses again only after lifting and landing anew.
void releaseAll(Input& input) {
    releaseEvery<Key>(input);
    releaseEvery<Pointer>(input);
    releaseEvery<PadButton>(input);
    for (int i = 0; i < static_cast<int>(PadAxis::count); ++i) input.setAxis(static_cast<PadAxis>(i), 0);
}

}  // namespace omb
