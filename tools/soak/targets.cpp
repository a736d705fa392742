/*
 * Walks the room's widgets of the moment and keeps those that take the pointer, can be interacted
 * with and have a shape with some area. Each gets a name built to stay the same between calls, and
 * a rectangle in display pixels.
 */
#include "soak/targets.h"

#include <fmt/core.h>

#include <map>

#include "ui/widget.h"

namespace omb {

std::vector<Target> pressableTargets(Harness& harness) {
    Game& game = harness.game();
    std::vector<Target> targets;
    std::map<std::string_view, int> seen;
    for (par_gui& widget : game.world.each<par_gui>()) {
        if (!widget.takes(Event::pointer) || !isInteractable(game, widget)) continue;
        const Box shape = widget.shape();
        if (shape.width() <= 0 || shape.height() <= 0) continue;
        // Both corners are converted and the size taken from their difference, so width and height
        // come out in display pixels too.
        const Vec2 corner = harness.displayPoint({1.0 * shape.left, 1.0 * shape.top});
        const Vec2 far = harness.displayPoint({1.0 * shape.right, 1.0 * shape.bottom});
        const std::string_view tag = widget.class_.empty() ? widget.objectType().name : widget.class_;
        Description description;
        widget.describe(description);
        const auto text =
            std::ranges::find(description.fields, "text", [](const auto& field) { return field.first; });
        const std::string* caption =
            text == description.fields.end() ? nullptr : std::get_if<std::string>(&text->second);
        // A number, as on a level's button, tells buttons apart; other texts may change, as a clock's do.
        const bool numbered =
            caption && !caption->empty() && caption->find_first_not_of("0123456789") == std::string::npos;
        // The counter moves only for widgets without a number: captions "Play", "12" and "Quit"
        // under one tag give 0, 12 and 1.
        const std::string which = numbered ? *caption : std::to_string(seen[tag]++);
        targets.push_back({fmt::format("{} {} {}", game.room().name, tag, which),
                           {corner.x, corner.y, far.x - corner.x, far.y - corner.y}});
    }
    return targets;
}

}  // namespace omb
