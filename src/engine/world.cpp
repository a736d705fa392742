/*
 * Creates, finds and ends instances and keeps the records about them in step. Slots own the
 * memory, lists serve the walks, and one spatial index for each root type serves the overlap
 * tests. create() fills a slot and passes the instance to enrol(), which enters it everywhere;
 * destroy() and endRoom() use retire(), which takes it out again. What is retired and not kept
 * waits in destroyed_ until collectGarbage() frees it and hands its slot on.
 */
#include "engine/world.h"

namespace omb {

World::~World() = default;

// Entering, removing and compacting must reach the same lists, so an instance's type and events
// have to stay unchanged while it is listed. A type with one ancestor is in all_, in two lists by
// type and in one for each event it takes.
void World::forEachListOf(Instance& instance, auto visit) {
    visit(all_);
    for (const ObjectType* type = instance.type_; type; type = type->parent) visit(byType_[type]);
    for (std::size_t event = 0; event < takers_.size(); ++event) {
        if (instance.takes(static_cast<Event>(event))) visit(takers_[event]);
    }
}

Instance& World::create(const ObjectType& type, Vec2 position) {
    // A type without a maker borrows the maker and the events of its nearest ancestor that has
    // one, but keeps its own speed, sprite and lists.
    const ObjectType* behaviour = &type;
    while (!behaviour->make && behaviour->parent) behaviour = behaviour->parent;

    // A deque does not move its elements when it grows at the end, so pointers to slots stay good.
    if (freeSlots_.empty()) freeSlots_.push_back(&slots_.emplace_back());
    OwningSlot& slot = *freeSlots_.back();
    freeSlots_.pop_back();
    slot.owned = behaviour->make ? behaviour->make() : makeInstance<Instance>();
    slot.instance = slot.owned.get();
    // A reused slot gets a fresh id, which tells the new instance from the slot's former one.
    slot.id = ++lastId_;

    Instance& instance = *slot.instance;
    instance.world_ = this;
    instance.slot_ = &slot;
    instance.id_ = slot.id;
    instance.type_ = &type;
    instance.events_ = behaviour->events;
    instance.indexEntry_.instance = &instance;
    instance.position_ = position;
    instance.frameSpeed_ = type.frameSpeed;
    instance.sprite_ = type.sprite;
    // Enrolled before its creation event, so that the event can already find the instance in walks
    // and tests.
    enrol(instance);

    instance.onCreate(game_);
    return instance;
}

void World::destroy(Instance& instance) {
    if (!instance.exists()) return;
    retire(instance);
    instance.onDestroy(game_);
}

void World::revive(Instance& instance) {
    if (instance.exists()) return;
    // The id has to be back before enrol(), because updateAnimated() asks whether the instance
    // exists.
    instance.slot_->id = instance.id_;
    enrol(instance);
}

void World::enrol(Instance& instance) {
    const ObjectType* root = instance.type_;
    while (root->parent) root = root->parent;
    instance.family_ = &families_[root];
    instance.reshape();
    updateAnimated(instance);
    forEachListOf(instance, [&](InstanceList& list) { list.add(instance.id_, instance); });
}

void World::retire(Instance& instance) {
    // Cleared first, so that updateAnimated() below sees an instance that is gone and takes it off
    // its list. The lists are therefore searched by the instance's own copy of the id.
    instance.slot_->id = 0;
    instance.family_->remove(instance.indexEntry_);
    updateAnimated(instance);
    forEachListOf(instance, [&](InstanceList& list) { list.remove(instance.id_); });
    // A kept instance does not enter this queue, so its slot is not given away and revive() can
    // use it.
    if (!instance.kept_) destroyed_.push_back(static_cast<OwningSlot*>(instance.slot_));
}

Instance* World::overlapping(const Instance& self, Vec2 position, const ObjectType& type) const {
    Instance* first = nullptr;
    // A type and all its descendants share one root, so a single index holds every candidate.
    if (const SpatialIndex* family = familyOf(type)) {
        findIn(
            *family, self.shapeAt(position),
            [&](const Instance& other) { return &other != &self && other.isA(type); }, first);
    }
    return first;
}

Instance* World::atPoint(Vec2 point, const ObjectType& type) const {
    return inArea(pixelAt(point), type);
}

Instance* World::inArea(Box area, const ObjectType& type) const {
    Instance* first = nullptr;
    if (const SpatialIndex* family = familyOf(type)) {
        findIn(
            *family, area, [&](const Instance& other) { return other.isA(type); }, first);
    }
    return first;
}

bool World::takeDueAlarm(Instance& instance, int alarm) const {
    std::uint64_t& due = instance.alarms_.at(alarm);
    // Zero means not set. An alarm due at frame 120 gives false at 119, then true once at 120 or
    // at the first later call.
    if (due == 0 || due > frameNumber_) return false;
    due = 0;
    return true;
}

// Without a sprite the frame number still runs, for instances that choose their picture as they draw.
void World::updateAnimated(Instance& instance) {
    const bool animated = instance.exists() && instance.frameSpeed_ != 0 &&
                          (!instance.sprite_ || instance.sprite_->frameCount() > 1);
    if (std::exchange(instance.animated_, animated) == animated) return;
    if (animated) {
        animated_.add(instance.id_, instance);
    } else {
        animated_.remove(instance.id_);
    }
}

void World::animate() {
    for (Instance& instance : Walk<Instance>{&animated_}) {
        instance.frame += instance.frameSpeed_;
        if (instance.sprite_ && instance.frame >= instance.sprite_->frameCount()) {
            // The remainder keeps the fraction: with 4 frames, 4.25 goes on at 0.25.
            instance.frame = std::fmod(instance.frame, instance.sprite_->frameCount());
        }
    }
}

void World::collectPlain(Box area, std::vector<Instance*>& found) const {
    for (const auto& [root, family] : families_) {
        family.query(area, [&](Instance& instance) {
            if (instance.sprite_ && !instance.takes(Event::draw)) found.push_back(&instance);
        });
    }
}

void World::endRoom() {
    for (Instance& instance : all()) {
        if (!instance.persistent) retire(instance);
    }
    collectGarbage();
}

void World::collectGarbage() {
    // forEachListOf() does not visit this list, so it is compacted apart.
    animated_.compact();
    for (OwningSlot* slot : destroyed_) {
        // The lists are chosen by the instance's type and events, so this must come before the
        // slot is emptied.
        forEachListOf(*slot->instance, [](InstanceList& list) { list.compact(); });
        *slot = {};
        freeSlots_.push_back(slot);
    }
    destroyed_.clear();
}

const SpatialIndex* World::familyOf(const ObjectType& type) const {
    const ObjectType* root = &type;
    while (root->parent) root = root->parent;
    // A plain lookup, since indexing would add an empty family for a type that has no instances.
    const auto found = families_.find(root);
    return found == families_.end() ? nullptr : &found->second;
}

const InstanceList* World::listOf(const ObjectType& type) const {
    const auto found = byType_.find(&type);
    return found == byType_.end() ? nullptr : &found->second;
}

}  // namespace omb
