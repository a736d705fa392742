#include "core/signed_request.h"

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "core/md5.h"
#include "engine/text.h"

namespace omb {
namespace {

/// The longest answer that the service gives is that to "play": an object of nine short members.
constexpr std::size_t mostAnswerBytes = 16 << 10;

}  // namespace

RequestId JSON_sendData(Game& game, std::string_view servlet, const Message& message) {
    std::string signedText;
    auto object = nlohmann::json::object();
    for (const auto& [key, rawValue] : message) {
        const std::string value = validUtf8(rawValue);
        signedText += key + value;
        object.emplace(key, value);
    }
    const Globals& g = game.globals;
    object["h"] = md5Hex(signedText + g.json_secureWord);

    // Without the salt anyone could make the signature, so the service counts as not set.
    const bool isSet = !g.json_server.empty() && !g.json_secureWord.empty();
    return game.platform.web.post(isSet ? g.json_server + std::string{servlet} : "", "u=" + object.dump(),
                                  mostAnswerBytes);
}

}  // namespace omb
