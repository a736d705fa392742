/*
 * Reads the system's wall clock in seconds since the Unix epoch, and the local offset from UTC in
 * seconds, or 0 if that fails.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "engine/platform.h"

namespace omb {

class SystemClock : public Clock {
public:
    double unixTime() override {
        return std::chrono::duration<double>{std::chrono::system_clock::now().time_since_epoch()}.count();
    }

    double localOffset() override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        return localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
    }
};

}  // namespace omb
