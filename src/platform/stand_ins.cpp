/*
 * Fills in for a banner, a player identity and Facebook without any outside service. The banner
 * merely remembers a position, which doubles as its enabled flag. The others answer by posting
 * events to the shared completions rather than by returning a result, and a request's event
 * carries the id that its caller was given.
 */
#include "platform/stand_ins.h"

#include <fmt/core.h>

#include <random>

namespace omb {
namespace {

constexpr Vec2 designArea{240, 160};
constexpr Vec2 stripSize{120, 15};

constexpr std::string_view identityFile = "player.id";
constexpr std::size_t idLength = 32;
constexpr std::size_t idDigitsInName = 6;

constexpr const char* notAvailable = R"({"error":{"message":"Facebook is not available on this system."}})";

bool isPlayerId(std::string_view text) {
    return text.size() == idLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string newPlayerId() {
    std::random_device random;
    // Each draw gives 32 bits, padded to eight digits, so four rounds make exactly 32; unpadded, a
    // small number would upset the length that isPlayerId checks.
    std::string id;
    while (id.size() < idLength) id += fmt::format("{:08x}", random());
    return id;
}

}  // namespace

void StripBanner::move(Vec2 position) {
    // Moving a disabled banner must not enable it.
    if (position_) position_ = position;
}

Size StripBanner::displayedSize() {
    const Size display = host_.displaySize();
    // Half the width and 15/160 of the height: 480 by 60 on a display of 960 by 640.
    return {roundPixel(display.width * stripSize.x / designArea.x),
            roundPixel(display.height * stripSize.y / designArea.y)};
}

std::optional<Rect> StripBanner::area() const {
    if (!position_) return std::nullopt;
    return Rect{position_->x, position_->y, stripSize.x, stripSize.y};
}

void LocalIdentity::login() {
    FileReading kept = files_.examine(identityFile, FileBound::playerId);
    // One that the system will not read may still be the player's, and a new one would take its place.
    if (kept.found == FileReading::Found::fault) return completions_.post(IdentityEvent{"", "-1"});
    std::string id = std::move(kept.content);
    if (!isPlayerId(id)) {
        id = newPlayerId();
        // Stored before it is announced, so that no id is handed out that the next run could not
        // find.
        if (!files_.write(identityFile, id)) return completions_.post(IdentityEvent{"", "-1"});
    }
    completions_.post(IdentityEvent{"player_" + id.substr(0, idDigitsInName), id});
}

RequestId AbsentFacebook::requestPublishPermissions(std::span<const std::string>) {
    return answer("error");
}

RequestId AbsentFacebook::graphGet(std::string_view, const Parameters&) {
    return answer(notAvailable);
}

RequestId AbsentFacebook::openFeedDialog(const Parameters&) {
    return answer(notAvailable);
}

RequestId AbsentFacebook::answer(std::string result) {
    const RequestId id = completions_.newId();
    completions_.post(SocialEvent{id, std::move(result)});
    return id;
}

}  // namespace omb
