// Which global is kept under which key: one table for each file, for reading and for writing.
#pragma once

#include <span>

#include "core/globals.h"
#include "core/save_map.h"

namespace omb {

struct SaveKey {
    std::string_view name;
    std::variant<bool Globals::*, int Globals::*, double Globals::*, DateTime Globals::*,
                 std::string Globals::*>
        global;
    /// What a number may be.
    Range range;
    /// What a text may be; null for anything.
    bool (*isValid)(std::string_view) = nullptr;
};

struct SaveLayout {
    std::string Globals::*fileName;
    std::span<const SaveKey> keys;
    /// Whether a text may stand for a number, and a number for a text.
    bool converts;

    SaveMap store(const Globals& globals) const;
    void restore(const SaveMap& map, Globals& globals) const;
};

extern const SaveLayout mainSave;
extern const SaveLayout advertSave;

}  // namespace omb
