#pragma once

#include <string_view>

namespace omb {

struct Game;

/// Runs what the answer to a question stands for. An unknown identifier, such as the empty one of every no,
/// does nothing.
void GUI_popupYesNo_callbackManager(Game& game, std::string_view identifier);

}  // namespace omb
