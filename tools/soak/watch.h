// What the soak watches besides the game's own behaviour: memory, the saves, and frames that stop coming.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace omb {

/// Bytes of the heap in use by the whole process, as the allocator counts them.
std::size_t heapInUse();

struct HeapSample {
    long frame = 0;
    std::size_t bytes = 0;
};

/// The least-squares slope of the heap over the frames, in bytes a frame.
double heapSlope(const std::vector<HeapSample>& samples);

/// What is wrong with the saves in a working directory: one that does not load with the game's own loader,
/// one that the game has set aside as damaged, or a temporary file left over from a write.
std::vector<std::string> saveProblems(const std::filesystem::path& folder);

/// Calls `onHang` from a thread of its own when the thread that made it has not called `beat` for `limit`
/// seconds of its own processor time, or for ten times as long on the clock: a busy machine may hold a thread
/// up, but does not make it work without end.
class Watchdog {
public:
    Watchdog(double limit, std::function<void()> onHang);
    ~Watchdog();

    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<long> beats_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace omb
