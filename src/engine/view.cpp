/*
 * Moves views after the instance they follow, and maps points of the display back to the room or
 * the GUI. Both mappings start from the same fitted rectangle, which depends on the ports of the
 * visible views.
 */
#include "engine/view.h"

#include "engine/instance.h"

namespace omb {
namespace {

double followAlong(double start, double extent, double target, double border, double roomExtent) {
    // At half the extent both limits below coincide, which centres the target.
    border = std::min(border, extent / 2);
    // With extent 100, border 20 and start 0, a target at 90 moves the start to 10.
    start = std::min(std::max(start, target + border - extent), target - border);
    // In a room smaller than the view, 0 wins.
    return std::max(0.0, std::min(start, roomExtent - extent));
}

}  // namespace

void View::follow(Size room) {
    if (!follows) return;
    area.x = followAlong(area.x, area.width, follows->x(), border.x, room.width);
    area.y = followAlong(area.y, area.height, follows->y(), border.y, room.height);
}

Size Screen::size() const {
    Size size{1, 1};
    for (const View& view : views) {
        if (!view.visible) continue;
        size.width = std::max(size.width, roundPixel(view.port.right()));
        size.height = std::max(size.height, roundPixel(view.port.bottom()));
    }
    return size;
}

Vec2 Screen::displayToRoom(Vec2 point, Size display) const {
    const Vec2 onScreen = mapPoint(point, fitInside(size(), display), areaOf(size()));
    // Where ports overlap, the last visible view wins.
    const View* under = views.data();
    for (const View& view : views) {
        if (view.visible && view.port.contains(onScreen)) under = &view;
    }
    return mapPoint(onScreen, under->port, under->area);
}

Vec2 Screen::displayToGui(Vec2 point, Size display) const {
    return mapPoint(point, fitInside(size(), display), {0, 0, guiSize.x, guiSize.y});
}

}  // namespace omb
