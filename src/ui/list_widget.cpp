/*
 * Reports the chosen row to the owner once, and formats the texts and numbers of rows.
 */
#include "ui/list_widget.h"

#include <fmt/core.h>

#include "engine/text.h"

namespace omb {

void ListWidget::choose(Game& game, std::size_t row) {
    // Sets the flag and tests its old value, so a second choice is dropped. The callback runs
    // afterwards and may clear the flag.
    if (std::exchange(isLoading, true)) return;
    if (onRowChosen) onRowChosen(game, row);
}

std::string ListWidget::rowText(std::string_view text, std::size_t limit) {
    return abbreviate(text, limit);
}

std::string ListWidget::rowNumber(std::size_t number) {
    return fmt::format("{:02}", number);
}

}  // namespace omb
