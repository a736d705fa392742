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
    object["h"] = md5Hex(signedText + game.globals.json_secureWord);

    const std::string& server = game.globals.json_server;
    return game.platform.web.post(server.empty() ? server : server + std::string{servlet},
                                  "u=" + object.dump(), mostAnswerBytes);
}

}  // namespace omb
