#pragma once

#include <array>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/instance.h"
#include "engine/instance_list.h"
#include "engine/spatial_index.h"

namespace omb {

/// The pixel on which a point lies, as an area to test.
inline Box pixelAt(Vec2 point) {
    const int x = roundPixel(point.x);
    const int y = roundPixel(point.y);
    return {x, y, x + 1, y + 1};
}

/// Every instance that exists. A type always stands for itself and its descendants, walks go in creation
/// order, and a test finds invisible instances too, and of several the first created.
class World {
public:
    explicit World(Game& game) : game_(game) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs the creation event before it returns.
    Instance& create(const ObjectType& type, Vec2 position = {});
    template <class T>
    T& create(Vec2 position = {}) {
        return static_cast<T&>(create(T::type, position));
    }

    /// Runs the destroy event. The memory lasts to the end of the frame, and a second call does nothing.
    void destroy(Instance& instance);
    template <class T>
    void destroy(const Handle<T>& handle) {
        if (handle) destroy(*handle);
    }

    /// For a tool that winds a game back: the instance's memory will outlast its destruction.
    void keep(Instance& instance) { instance.kept_ = true; }
    /// Undoes the destruction of a kept instance, without any event. It has its old place in the creation
    /// order, and its old handles lead to it again. Never during a walk.
    void revive(Instance& instance);

    Walk<Instance> all() const { return Walk<Instance>{&all_}; }
    Walk<Instance> each(const ObjectType& type) const { return Walk<Instance>{listOf(type)}; }
    template <class T>
    Walk<T> each() const {
        return Walk<T>{listOf(T::type)};
    }

    /// The first instance whose shape overlaps the area and that `accept` takes.
    Instance* find(Box area, auto&& accept) const {
        Instance* first = nullptr;
        for (const auto& [root, family] : families_) findIn(family, area, accept, first);
        return first;
    }
    /// What `self` would overlap if it stood at `position`; never `self`.
    Instance* overlapping(const Instance& self, Vec2 position, const ObjectType& type) const;
    Instance* atPoint(Vec2 point, const ObjectType& type) const;
    /// The first instance of the type whose shape overlaps the area.
    Instance* inArea(Box area, const ObjectType& type) const;

    std::uint64_t frameNumber() const { return frameNumber_; }

    // What follows is for the frame loop.

    void beginFrame() { ++frameNumber_; }
    Walk<Instance> takersOf(Event event) const {
        return Walk<Instance>{&takers_[static_cast<std::size_t>(event)]};
    }
    /// Whether the alarm is due, in which case it is no longer set.
    bool takeDueAlarm(Instance& instance, int alarm) const;
    void animate();
    /// Adds the instances that show a part of their sprite in the area and have no draw event.
    void collectPlain(Box area, std::vector<Instance*>& found) const;
    /// Ends every instance that is not persistent, without destroy events.
    void endRoom();
    /// Frees what was destroyed. Never during an event or a walk.
    void collectGarbage();

private:
    friend class Instance;

    const InstanceList* listOf(const ObjectType& type) const;
    /// Where the instances of the type and of all its kin are filed; null while there are none.
    const SpatialIndex* familyOf(const ObjectType& type) const;
    static void findIn(const SpatialIndex& family, Box area, auto&& accept, Instance*& first) {
        const SpatialIndex::Entry* found = family.first(
            area, [&](Instance& other) { return accept(other) && other.shape().overlaps(area); },
            first ? &first->indexEntry_ : nullptr);
        first = found ? found->instance : nullptr;
    }
    void forEachListOf(Instance& instance, auto visit);
    void enrol(Instance& instance);
    void retire(Instance& instance);
    void updateAnimated(Instance& instance);

    struct OwningSlot : Slot {
        std::unique_ptr<Instance> owned;
    };

    Game& game_;
    std::deque<OwningSlot> slots_;
    std::vector<OwningSlot*> freeSlots_;
    std::vector<OwningSlot*> destroyed_;
    InstanceId lastId_ = 0;
    std::uint64_t frameNumber_ = 0;

    InstanceList all_;
    InstanceList animated_;
    std::array<InstanceList, static_cast<std::size_t>(Event::count)> takers_;
    std::unordered_map<const ObjectType*, InstanceList> byType_;
    /// One index for each type without a parent, holding the instances of it and of its descendants, so that
    /// a test for walls does not look through a crowd of enemies, nor one for enemies through their shadows.
    std::unordered_map<const ObjectType*, SpatialIndex> families_;
};

}  // namespace omb
