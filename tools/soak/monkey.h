// A player who presses anything at all, at random: touches and drags, keys, the gamepad and its cable, and
// answers to text dialogs. It favours what it has pressed least, and presses that have led to rooms that
// have been seen least.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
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

/// Room for tables that grow as more of the game is seen, up to what the game holds: its rooms and the
/// buttons on them. They would live on the heap that the soak measures, so the room is taken at the start,
/// before the first measure. Past it they go on the heap, where their growth shows.
class TableRoom {
public:
    explicit TableRoom(std::size_t bytes)
        : buffer_(std::make_unique_for_overwrite<std::byte[]>(bytes)), room_(buffer_.get(), bytes) {}

    std::pmr::memory_resource* get() { return &room_; }

private:
    std::unique_ptr<std::byte[]> buffer_;
    std::pmr::monotonic_buffer_resource room_;
};

/// Hashes and compares any kind of string by its characters.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    bool operator()(std::string_view name, std::string_view other) const { return name == other; }
};

template <class T>
using NameTable = std::pmr::unordered_map<std::pmr::string, T, NameHash, NameHash>;

class Monkey {
    /// A soak of 800,000 frames fills less than a quarter of it.
    static constexpr std::size_t tableBytes = 1 << 20;
    TableRoom tableRoom_{tableBytes};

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
    NameTable<long> entries{tableRoom_.get()};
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
    NameTable<int> pressed_{tableRoom_.get()};
    /// Where a press led last time.
    NameTable<std::pmr::string> leadsTo_{tableRoom_.get()};
    std::string lastTarget_;
    long lastTargetFrame_ = 0;
    long frame_ = 0;
};

}  // namespace omb
