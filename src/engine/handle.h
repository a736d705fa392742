#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace omb {

class Instance;

/// Instances are numbered from 1 in the order of their creation.
using InstanceId = std::uint64_t;

/// Where a handle looks for its target. The world reuses slots, and never moves or frees one.
struct Slot {
    InstanceId id = 0;
    Instance* instance = nullptr;
};

/// Refers to an instance, and reads as empty once that instance is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    template <class U>
    requires std::derived_from<U, T> Handle(U& target) : slot_(&target.slot()), id_(target.id()) {}
    template <class U>
    requires std::derived_from<U, T> Handle(U* target) : Handle(target ? Handle(*target) : Handle()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    explicit operator bool() const { return slot_ && slot_->id == id_; }
    T* get() const { return *this ? static_cast<T*>(slot_->instance) : nullptr; }

    T& operator*() const {
        if (!*this) throw std::logic_error("an empty handle was followed");
        return *get();
    }
    T* operator->() const { return &**this; }

private:
    const Slot* slot_ = nullptr;
    InstanceId id_ = 0;
};

}  // namespace omb
