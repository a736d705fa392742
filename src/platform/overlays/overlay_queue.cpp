#include "platform/overlays/overlay_queue.h"

#include <algorithm>

namespace omb {

bool OverlayQueue::pausesGame() const {
    return std::ranges::any_of(waiting_, &Overlay::pausesGame);
}

void OverlayQueue::update(Size display) {
    if (!isOpen()) return;
    input_.beginFrame();
    const Vec2 pointer =
        mapPoint(input_.position(Pointer::first), fitInside(overlayArea, display), areaOf(overlayArea));
    if (input_.pressed(Pointer::first)) pressedAt_ = pointer;
    if (!waiting_.front()->update({input_, typed_, pointer, pressedAt_})) {
        waiting_.pop_front();
        // What is still held must not work the next overlay, and its release may never be reported here.
        input_ = {};
    }
    typed_.clear();
}

void OverlayQueue::draw(Canvas& canvas) const {
    canvas.beginFrame(overlayArea, {});
    canvas.beginGui({overlayArea.width, overlayArea.height});
    if (isOpen()) waiting_.front()->draw(canvas);
}

}  // namespace omb
