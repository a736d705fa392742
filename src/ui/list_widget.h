#pragma once

#include <functional>

#include "assets/pictures.h"
#include "ui/widget.h"

namespace omb {

/// What the drag list and the paged list have in common: rows of text, of which the player chooses one.
struct ListWidget : par_gui {
    /// Is given the row's index in the whole list.
    std::function<void(Game&, std::size_t)> onRowChosen;
    /// Set by a choice, and cleared only by the owner. Until then no row can be chosen.
    bool isLoading = false;

protected:
    void choose(Game& game, std::size_t row);

    /// The text cut short with "..." when it has more than `limit` characters. A "#" in it breaks the line,
    /// as in every text.
    static std::string rowText(std::string_view text, std::size_t limit);
    /// At least two digits.
    static std::string rowNumber(std::size_t number);
};

}  // namespace omb
