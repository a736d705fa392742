/*
 * Small helpers for placing things on the GUI layer, re-entering a room, cutting up text and
 * rounding times. They keep no state of their own.
 */
#include "core/util.h"

#include "engine/text.h"

namespace omb {

int UTIL_instanceMoveGui(Game& game, Vec2 designPosition, Instance& instance) {
    instance.moveTo(designPosition + guiMargins(game));
    return 1;
}

bool UTIL_checkVisibility(Game& game, const Instance& instance) {
    const Size room = game.room().size;
    // Doubled because the margin lies on both sides: with a margin of 120, positions up to the
    // room's width plus 240 pass.
    const Vec2 bands = guiMargins(game) * 2;
    return instance.visible && instance.x() >= 0 && instance.y() >= 0 &&
           instance.x() <= room.width + bands.x && instance.y() <= room.height + bands.y;
}

bool UTIL_isPadConnected(const Game& game) {
    return game.globals.OS_Type == "steam" && game.input.padConnected();
}

void UTIL_resizeRoom(Game& game, Size size) {
    game.room().size = size;
    game.goTo(game.room().id());
}

std::string UTIL_stringExtract(std::string_view text, char separator, int n) {
    const std::vector<std::string_view> fields = split(text, separator);
    // For "7|1", `n` = 5 is clamped to 1 and gives "1"; a negative `n` gives the first field. The
    // clamp needs `split` to return at least one field.
    return std::string{fields[std::clamp(n, 0, static_cast<int>(fields.size()) - 1)]};
}

std::string UTIL_stringMultilineFormat(std::string_view text, int maxChars) {
    std::string wrapped;
    int lineLength = 0;
    for (bool more = !text.empty(); more;) {
        const std::size_t end = text.find_first_of(" #");
        more = end != std::string_view::npos;
        const std::string_view word = text.substr(0, more && text[end] == '#' ? end + 1 : end);
        if (more) text.remove_prefix(end + 1);

        const auto length = static_cast<int>(textLength(word));
        // The break goes before the word that would reach the limit. With `maxChars` 5, "ab cd"
        // counts 3 after "ab " and 3 + 2 reaches 5, so the result is "ab #cd ", trailing space
        // included.
        if (lineLength + length >= maxChars) {
            wrapped += '#';
            lineLength = 0;
        }
        wrapped.append(word).append(" ");
        lineLength += length + 1;
    }
    return wrapped;
}

double UTIL_getTimeStamp(DateTime dateTime) {
    return std::round(dateTime.seconds());
}

}  // namespace omb
