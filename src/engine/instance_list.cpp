/*
 * Keeps entries sorted by id, so that finding one is a binary search, and tracks the gaps so that
 * count needs no scan.
 */
#include "engine/instance_list.h"

#include <algorithm>

namespace omb {

void InstanceList::add(InstanceId id, Instance& instance) {
    if (entries_.empty() || entries_.back().id < id) {
        entries_.push_back({id, &instance});
        return;
    }
    const auto place = std::ranges::lower_bound(entries_, id, {}, &Slot::id);
    // A returning id takes its own gap again. Ids past the last were appended above, so place is
    // never the end.
    if (place->id == id) {
        place->instance = &instance;
        --gaps_;
    } else {
        entries_.insert(place, {id, &instance});
    }
}

void InstanceList::remove(InstanceId id) {
    std::ranges::lower_bound(entries_, id, {}, &Slot::id)->instance = nullptr;
    ++gaps_;
}

void InstanceList::compact() {
    if (gaps_ * 2 <= entries_.size()) return;
    std::erase_if(entries_, [](const Slot& entry) { return !entry.instance; });
    gaps_ = 0;
}

}  // namespace omb
