#pragma once

#include <cstddef>

namespace omb {

/// How often this thread has called `new`.
std::size_t allocationCount();

}  // namespace omb
