#pragma once

#include <memory>

namespace omb {

template <auto release>
struct ReleaseWith {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something from a C library, and gives it back through that library's own function.
template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, ReleaseWith<release>>;

}  // namespace omb
