#pragma once

#include "ui/widget.h"

namespace omb {

/// Appends the panel of an item that might have saved the knight from his last death, at the offer's
/// discount. False, with the list unchanged, when chance chose a shield or an amulet and he wears the best.
bool GUI_createSuggestedPurchasePannel(Game& game, WidgetList& list);

}  // namespace omb
