#pragma once

#include <string_view>

namespace omb {

struct Game;

void ANALYTICS_ini(Game& game);

/// Sends the event text that belongs to the tag, with the value after it. A tag without a text sends nothing.
void ANALYTICS_send(Game& game, std::string_view tag, std::string_view value);
/// A number below 10 gets a leading "0".
void ANALYTICS_send(Game& game, std::string_view tag, int value);

}  // namespace omb
