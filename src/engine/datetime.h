#pragma once

#include <compare>

namespace omb {

/// A reading of a wall clock, in days and fractions of a day since the start of 1970.
struct DateTime {
    double days = 0;

    static DateTime fromSeconds(double seconds);
    static DateTime fromCalendar(int year, int month, int day, double secondOfDay = 0);

    double seconds() const;
    DateTime plusMinutes(double minutes) const;
    DateTime plusDays(double count) const { return {days + count}; }
    /// From 1 to 366.
    int dayOfYear() const;

    friend auto operator<=>(DateTime, DateTime) = default;
};

/// The span between two datetimes, whichever is the earlier, to the millisecond.
double secondsBetween(DateTime a, DateTime b);

}  // namespace omb
