/*
 * Three separate checks for a long run: the heap's size and its trend, the state of the save
 * folder, and a thread that notices when frames stop. The first two work only when called and keep
 * nothing between calls. The watchdog runs from its construction until it reports a hang or is
 * destroyed, and shares just two atomics with the thread it watches.
 */
#include "soak/watch.h"

#include <fmt/core.h>
#include <malloc.h>

#include <pthread.h>
#include <time.h>

#include <chrono>

#include "core/save_keys.h"
#include "platform/disk_files.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace omb {

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer puts its own allocator in place of malloc, so glibc's figures would not show
    // these allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps directly are counted apart from the arenas, so both figures
    // are needed.
    return info.uordblks + info.hblkhd;
#endif
}

double heapSlope(const std::vector<HeapSample>& samples) {
    if (samples.empty()) return 0;
    double meanFrame = 0;
    double meanBytes = 0;
    for (const HeapSample& sample : samples) {
        meanFrame += static_cast<double>(sample.frame);
        meanBytes += static_cast<double>(sample.bytes);
    }
    meanFrame /= static_cast<double>(samples.size());
    meanBytes /= static_cast<double>(samples.size());
    double covariance = 0;
    double variance = 0;
    for (const HeapSample& sample : samples) {
        const double frame = static_cast<double>(sample.frame) - meanFrame;
        covariance += frame * (static_cast<double>(sample.bytes) - meanBytes);
        variance += frame * frame;
    }
    // Samples (0, 100) and (1000, 300) give 100,000 / 500,000, or 0.2 bytes a frame. One sample,
    // or several at the same frame, has no variance and gives 0.
    return variance > 0 ? covariance / variance : 0;
}

std::vector<std::string> saveProblems(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder, error}) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos)
            problems.push_back(name + " was set aside as damaged");
        if (name.starts_with(".writing-") || name.starts_with(".commit"))
            problems.push_back("a write left " + name + " behind");
    }

    const Globals defaults;
    const std::pair<std::string, const SaveLayout*> saves[] = {{defaults.json_iniFile, &mainSave},
                                                               {defaults.json_videoAds, &advertSave},
                                                               {defaults.json_flagFile, nullptr},
                                                               {defaults.json_maps, nullptr}};
    for (const auto& [file, layout] : saves) {
        const std::filesystem::path path = folder / file;
        // A save that does not exist is no problem; only files that are there get decoded.
        if (!std::filesystem::exists(path, error)) continue;
        const auto map = decodeSaveMap(readFile(path).value_or(""));
        if (!map) {
            problems.push_back(file + " does not load");
        } else if (layout) {
            // Restoring goes into a throwaway object, so the check leaves no loaded state behind.
            // Saves without a layout are only decoded.
            Globals loaded;
            layout->restore(*map, loaded);
        }
    }
    return problems;
}

Watchdog::Watchdog(double limit, std::function<void()> onHang) {
    clockid_t watched{};
    // Must run here, in the constructor: inside the lambda, pthread_self would name the watchdog's
    // own thread.
    pthread_getcpuclockid(pthread_self(), &watched);
    thread_ = std::thread{[this, limit, watched, hang = std::move(onHang)] {
        constexpr double wallFactor = 10;
        const auto seconds = [](clockid_t clock) {
            timespec now{};
            clock_gettime(clock, &now);
            return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        };
        // Beats start at 0, so -1 makes the first pass count as a change and set both starting
        // times.
        long last = -1;
        double busySince = 0;
        double wallSince = 0;
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds{200});
            const double busy = seconds(watched);
            const double wall = seconds(CLOCK_MONOTONIC);
            if (const long now = beats_.load(std::memory_order_relaxed); now != last) {
                last = now;
                busySince = busy;
                wallSince = wall;
            } else if (busy - busySince > limit || wall - wallSince > limit * wallFactor) {
                // With a limit of 60 this comes after 60 seconds of processor time or 600 on the
                // clock without a beat. The thread then ends, so a hang is reported once at most.
                hang();
                return;
            }
        }
    }};
}

Watchdog::~Watchdog() {
    // The flag must be set before the join, which may wait out the current 200 ms sleep or a
    // running callback.
    stopping_ = true;
    thread_.join();
}

}  // namespace omb
