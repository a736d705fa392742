/*
 * Converts between days, seconds and calendar dates, rounding to milliseconds wherever seconds go
 * in or come out.
 */
#include "engine/datetime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace omb {
namespace {

constexpr double secondsPerDay = 24 * 60 * 60;
// About 8,200 years either way, which keeps dayOfYear within the years that std::chrono can
// represent.
constexpr double mostDays = 3e6;

// A fraction of a day is never exact, and two ways to the same moment must compare equal.
double toMillisecond(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

}  // namespace

DateTime DateTime::fromSeconds(double seconds) {
    return {toMillisecond(seconds) / secondsPerDay};
}

DateTime DateTime::fromCalendar(int year, int month, int day, double secondOfDay) {
    // The month must be 1 to 12; a day past the month's end rolls over, so 31 April becomes 1 May.
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return fromSeconds(static_cast<double>(date.time_since_epoch().count()) * secondsPerDay + secondOfDay);
}

double DateTime::seconds() const {
    return toMillisecond(days * secondsPerDay);
}

DateTime DateTime::plusMinutes(double minutes) const {
    return fromSeconds(seconds() + minutes * 60);
}

int DateTime::dayOfYear() const {
    using namespace std::chrono;
    // Floor matters before 1970: -0.25 days is the evening of 31 December 1969 and must become -1,
    // where truncation would give 1 January.
    const auto wholeDays = static_cast<int>(std::floor(std::clamp(days, -mostDays, mostDays)));
    const sys_days date{std::chrono::days{wholeDays}};
    return static_cast<int>((date - sys_days{year_month_day{date}.year() / January / 1}).count()) + 1;
}

double secondsBetween(DateTime a, DateTime b) {
    return toMillisecond(std::abs(a.seconds() - b.seconds()));
}

}  // namespace omb
