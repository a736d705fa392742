#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/overlays/overlay.h"

namespace omb {

/// The overlays that are open. They are shown one at a time, in the order in which they were asked for.
class OverlayQueue {
public:
    void open(std::unique_ptr<Overlay> overlay) { waiting_.push_back(std::move(overlay)); }

    bool isOpen() const { return !waiting_.empty(); }
    bool pausesGame() const;
    bool takesText() const { return isOpen() && waiting_.front()->takesText(); }

    /// While an overlay is open the player's controls are reported here, and not to the game.
    Input& input() { return input_; }
    void type(std::string_view text) { typed_ += text; }

    /// Runs a frame of the overlay that is showing, if any.
    void update(Size display);
    /// Starts the canvas afresh with the overlay that is showing, if any.
    void draw(Canvas& canvas) const;

private:
    std::deque<std::unique_ptr<Overlay>> waiting_;
    Input input_;
    std::string typed_;
    Vec2 pressedAt_;
};

}  // namespace omb
