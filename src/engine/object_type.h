#pragma once

#include <memory>
#include <string_view>

namespace omb {

class Instance;
struct Sprite;

/// The events for which the world keeps a list of takers, so that a frame visits nobody else.
enum class Event { completion, alarm, pointer, step, draw, drawGui, count };
using Events = unsigned;

constexpr Events eventBit(Event event) {
    return 1U << static_cast<unsigned>(event);
}

/// A kind of instance, known by its address. One with behaviour comes from `defineType`; one that differs
/// from its parent only in name and picture is written out: `ObjectType{"coin", &par_collectable::type,
/// &spr_coin}`.
struct ObjectType {
    std::string_view name;
    const ObjectType* parent = nullptr;
    const Sprite* sprite = nullptr;
    double frameSpeed = 1;
    /// Null for the behaviour of the parent, or for none.
    std::unique_ptr<Instance> (*make)() = nullptr;
    Events events = 0;

    /// True for the type itself too.
    constexpr bool isA(const ObjectType& ancestor) const {
        for (const ObjectType* type = this; type; type = type->parent) {
            if (type == &ancestor) return true;
        }
        return false;
    }
};

}  // namespace omb
