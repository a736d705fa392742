#pragma once

#include <cstddef>
#include <vector>

#include "engine/handle.h"

namespace omb {

/// Instances in creation order. Removing one leaves a gap until the next `compact`, so that a walk under way
/// keeps its place and a removal does not cost the length of the list.
class InstanceList {
public:
    void add(InstanceId id, Instance& instance);
    void remove(InstanceId id);
    /// Closes the gaps once they are the greater part. Never during a walk.
    void compact();

    std::size_t count() const { return entries_.size() - gaps_; }
    std::size_t length() const { return entries_.size(); }
    /// Null for a gap.
    Instance* at(std::size_t index) const { return entries_[index].instance; }

private:
    std::vector<Slot> entries_;
    std::size_t gaps_ = 0;
};

/// For a range-for over the instances of a list. One that is destroyed on the way is not met, and neither is
/// one that is created on the way.
template <class T>
class Walk {
public:
    struct End {};

    explicit Walk(const InstanceList* list) : list_(list), end_(list ? list->length() : 0) {}

    Walk begin() const { return Walk{*this}.skipGaps(); }
    End end() const { return {}; }
    bool operator==(End /*end*/) const { return index_ == end_; }
    T& operator*() const { return static_cast<T&>(*list_->at(index_)); }
    Walk& operator++() {
        ++index_;
        return skipGaps();
    }

    std::size_t count() const { return list_ ? list_->count() : 0; }
    T* first() const { return count() > 0 ? &*begin() : nullptr; }

private:
    Walk& skipGaps() {
        while (index_ < end_ && !list_->at(index_)) ++index_;
        return *this;
    }

    const InstanceList* list_;
    std::size_t index_ = 0;
    std::size_t end_;
};

}  // namespace omb
