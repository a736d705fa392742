/*
 * Draws one frame in two passes, the room through its views and then the GUI. Both gather
 * instances into the shared drawOrder_ and sort it from back to front, so neither pass may run
 * inside the other. In the room, particle systems are merged into the sorted instances by depth.
 * Instances with a draw handler are called, and the others have their sprite drawn for them.
 */
#include <algorithm>

#include "engine/engine.h"

namespace omb {
namespace {

/// With a margin for sprites that are drawn at a fractional position.
Box pixelsAround(Rect area) {
    constexpr int margin = 2;
    return {roundPixel(area.x) - margin, roundPixel(area.y) - margin, roundPixel(area.right()) + margin,
            roundPixel(area.bottom()) + margin};
}

}  // namespace

void Engine::draw() {
    std::array<Projection, std::tuple_size_v<decltype(screen.views)>> shown;
    std::size_t count = 0;
    for (View& view : screen.views) {
        // Views must move before the canvas receives them, since their areas decide what is
        // collected and kept.
        view.follow(current_->size);
        if (view.visible && view.port.width > 0 && view.port.height > 0)
            shown[count++] = {view.area, view.port};
    }
    canvas.beginFrame(screen.size(), std::span{shown}.first(count));
    drawRoom();
    canvas.beginGui(screen.guiSize);
    drawGui();
}

void Engine::sortBackToFront() {
    drawKeys_.clear();
    for (Instance* instance : drawOrder_) drawKeys_.push_back({instance->depth, instance->id(), instance});
    std::ranges::sort(drawKeys_, [](const DrawKey& a, const DrawKey& b) {
        // The greatest depth comes first, and at equal depth the lower id, which keeps the order
        // the same from frame to frame. It also puts repeated entries side by side, as the
        // duplicate test below requires.
        return a.depth != b.depth ? a.depth > b.depth : a.id < b.id;
    });
    drawOrder_.clear();
    for (const DrawKey& key : drawKeys_) {
        // Two views may show the same instance.
        if (drawOrder_.empty() || drawOrder_.back() != key.instance) drawOrder_.push_back(key.instance);
    }
}

void Engine::collectTakers(Event event) {
    drawOrder_.clear();
    for (Instance& instance : world.takersOf(event)) drawOrder_.push_back(&instance);
}

void Engine::drawRoom() {
    canvas.tiled(current_->background, {});

    // Instances with their own handler are taken wherever they are, as they may draw far from
    // their position; plain ones are added only around each view.
    collectTakers(Event::draw);
    for (const Projection& view : canvas.list().views)
        world.collectPlain(pixelsAround(view.area), drawOrder_);
    sortBackToFront();

    particleOrder_.clear();
    for (const auto& [id, system] : particles.systems()) {
        // Ids are stored, not pointers, because a draw handler may remove a system before its
        // turn; it is looked up again when drawn.
        if (system.drawsItself && system.liveCount() > 0) particleOrder_.push_back({system.depth, id});
    }
    std::ranges::sort(particleOrder_, {}, [](SystemToDraw system) {
        return std::pair{-system.depth, system.id};
    });

    auto nextSystem = particleOrder_.begin();
    const auto drawParticlesBehind = [&](const Instance* instance) {
        // The comparison is strict, so a system at depth 5 is drawn after all instances at depth 5
        // and before those at 4. A null instance lets all remaining systems through.
        for (; nextSystem != particleOrder_.end() && (!instance || nextSystem->depth > instance->depth);
             ++nextSystem) {
            if (const ParticleSystem* system = particles.find(nextSystem->id)) system->draw(canvas);
        }
    };
    for (Instance* instance : drawOrder_) {
        drawParticlesBehind(instance);
        // An earlier handler in this loop may have destroyed or hidden the instance.
        if (!instance->exists() || !instance->visible) continue;
        if (instance->takes(Event::draw)) {
            instance->onDraw(game_);
        } else {
            instance->drawSprite(canvas);
        }
    }
    // Draws the systems that lie in front of the last instance, or all of them when there are no
    // instances.
    drawParticlesBehind(nullptr);
}

void Engine::drawGui() {
    collectTakers(Event::drawGui);
    sortBackToFront();
    for (Instance* instance : drawOrder_) {
        if (instance->exists() && instance->visible) instance->onDrawGui(game_);
    }
}

}  // namespace omb
