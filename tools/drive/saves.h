// Progress written straight into the save files, as a player who has played before would have it.
#pragma once

#include <string>

#include "core/globals.h"
#include "engine/datetime.h"
#include "engine/platform.h"

namespace omb {

/// The progress of a player who has played before, and has had today's bonus.
struct Save {
    Amount coins = 0;
    Amount gems = 5;
    int levels = 1;
    int shield = 0;
    int amulet = 0;
    int hearts = 2;
    std::string language = "EN";
};

/// Writes the main save and the advert save for `now`, local time. Throws when they cannot be written.
void writeSaves(Files& files, const Save& save, DateTime now);

}  // namespace omb
