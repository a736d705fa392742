#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/room.h"

namespace omb {

/// Says when frames are due, on a fixed step that does not drift. After a hold-up it catches up by a few
/// frames at most, and lets the rest go.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr auto step = std::chrono::nanoseconds{std::chrono::seconds{1}} / roomSpeed;
    static constexpr int mostAtOnce = 3;

    explicit FramePacer(Time start) : next_(start) {}

    /// How many frames to run now. They then count as run.
    int takeDueFrames(Time now) {
        if (now < next_) return 0;
        const auto due = 1 + (now - next_) / step;
        next_ += due * step;
        return static_cast<int>(std::min<std::int64_t>(due, mostAtOnce));
    }

    Time nextFrame() const { return next_; }

private:
    Time next_;
};

}  // namespace omb
