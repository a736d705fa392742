// The game's globals and instances as JSON. What cannot be done throws `std::runtime_error`.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/game.h"

namespace omb {

nlohmann::json getGlobal(const Globals& globals, std::string_view name);
void setGlobal(Globals& globals, std::string_view name, const nlohmann::json& value);

/// The instances of the type with that name and of its descendants, or with "all" every instance.
nlohmann::json listInstances(const Game& game, std::string_view typeName);

}  // namespace omb
