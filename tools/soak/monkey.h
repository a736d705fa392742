// A player who presses anything at all, at random: touches and drags, keys, the gamepad and its cable, and
// answers to text dialogs. It favours what it has pressed least, and presses that have led to rooms that
// have been seen least.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <unordered_map>

#include "drive/harness.h"
#include "soak/targets.h"

namespace omb {

/// The latest things that happened, for the report of a fault.
class Trail {
public:
    void add(long frame, std::string what);
    std::string text() const;

private:
    static constexpr std::size_t kept = 60;
    std::deque<std::string> lines_;
};

class Monkey {
public:
    Monkey(Harness& harness, Trail& trail, std::uint64_t seed);

    /// Presses and lets go before the given frame runs.
    void beforeFrame(long frame);
    /// Sees a room entered in the frame that ran, and what left the game in it.
    void roomEntered(const std::string& room);
    void noteDialog() { ++dialogs_; }
    /// The game was started again: what was held is gone.
    void restarted();
    /// Presses the arrow keys as a player who knows the way would, from frame `first` on, and nothing else
    /// meanwhile. The first press is in frame `first` + the press's frame - 1.
    void follow(long first, const std::vector<std::pair<int, Key>>& presses);

    /// How often each room has been entered, which makes the buttons that lead there more or less tempting.
    std::unordered_map<std::string, long> entries;
    /// How many of each kind of thing it has done.
    std::map<std::string, long> counts;

private:
    using Action = std::function<void()>;

    void later(long frame, std::string what, Action action);
    double chance() { return std::uniform_real_distribution<>{0, 1}(random_); }
    int whole(int low, int high) { return std::uniform_int_distribution<>{low, high}(random_); }
    Vec2 anywhere();
    Vec2 inside(const Rect& area);

    void tapTarget(long frame);
    /// Lets go where `end` says, or where it pressed.
    void tapAt(long frame, Pointer pointer, Vec2 point, int holdFrames, std::string what,
               std::optional<Vec2> end = std::nullopt);
    void drag(long frame);
    void pressKey(long frame);
    void usePad(long frame);
    void answerDialog(long frame);

    Harness& harness_;
    Trail& trail_;
    std::mt19937_64 random_;
    std::multimap<long, std::pair<std::string, Action>> planned_;
    long pointerFreeAt_ = 0;
    long guidedUntil_ = 0;
    int dialogs_ = 0;
    std::unordered_map<std::string, int> pressed_;
    /// Where a press led last time.
    std::unordered_map<std::string, std::string> leadsTo_;
    std::string lastTarget_;
    long lastTargetFrame_ = 0;
    long frame_ = 0;
};

}  // namespace omb
