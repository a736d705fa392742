/*
 * Takes a shared level from its request to the game room: the download is limited in size, checked
 * for what a game needs, written to a file and entered after a short alarm. That file is the link
 * between the last two steps, as the room's size is read back from it.
 */
#include "editor/shared/download.h"

#include <fmt/core.h>

#include "core/debug_log.h"
#include "core/shared_records.h"
#include "core/signed_request.h"
#include "editor/level_files.h"
#include "gameplay/piece_parents.h"
#include "online/account_link.h"
#include "ui/controller.h"

namespace omb {
namespace {

// With 64 bytes a line, a download may have (20,000 + 1) * 64 = 1,280,064 bytes.
constexpr std::size_t mostPieces = 20'000;
/// The editors write "#", a piece's name and two positions of at most five digits, in some 35 bytes.
constexpr std::size_t longestMapLine = 64;
/// The size line, and a line for each piece.
constexpr std::size_t mostMapBytes = (mostPieces + 1) * longestMapLine;
constexpr int framesBeforePlay = 10;

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool plain = unreserved.find(byte) != std::string_view::npos;
        // Encodes byte by byte, so "a b" becomes "a%20b". Without the cast, a byte above 127 could
        // be formatted as a negative number.
        encoded += plain ? std::string{byte} : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

void report(Game& game, std::string_view servlet) {
    JSON_sendData(game, servlet, {{"p", accountId(game)}, {"m", game.globals.sharedLevel_levelHarlID}});
}

}  // namespace

RequestId requestSharedLevel(Game& game) {
    const Globals& g = game.globals;
    return game.platform.web.get(g.sharedLevelServerUrl + "?map=" + percentEncoded(g.sharedLevel_levelHarlID),
                                 mostMapBytes);
}

bool isPlayableMap(std::string_view text) {
    // `parseMapSize` would also take a piece's position for a size.
    if (!text.substr(0, text.find(',')).ends_with("ROOM_SIZE") || !parseMapSize(text)) return false;
    const std::vector<MapPiece> pieces = parseMapPieces(text).pieces;
    return pieces.size() <= mostPieces && std::ranges::any_of(pieces, [](const MapPiece& piece) {
               return piece.type->isA(par_start::type);
           });
}

bool isDownloadableMap(std::string_view text) {
    // The size counts because `requestSharedLevel` asks for no more than this many bytes.
    return text.size() <= mostMapBytes && isPlayableMap(text);
}

bool SHARED_runSharedLevel(Game& game, std::string_view map) {
    const Globals& g = game.globals;
    // Saved before anything is recorded, so that a failed write does not count as a play.
    if (!EDITOR_mapSaveSilentFromHTTP(game, g.editor_toShareLevelName, map)) return false;

    const std::string& level = g.sharedLevel_levelHarlID;
    // Only the first play is recorded and reported; later ones just go to the log.
    if (JSON_maps_getPlayed(game, level) == "0") {
        JSON_maps_add(game, level, "-1", "0");
        report(game, "played");
        debugLog(game, "SHARED: first play of this level");
    } else {
        debugLog(game, fmt::format("SHARED: played before, best {}, voted {}",
                                   JSON_maps_getScore(game, level), JSON_maps_getVoted(game, level)));
    }
    // Until the alarm runs out, the browser ignores further presses on rows.
    g.CONTROLLER->setAlarm(playLevelAlarm, framesBeforePlay);
    return true;
}

void SHARED_playLevel(Game& game) {
    setSharedLevelMode(game, true);
    if (const auto size = MAP_getSize(game, game.globals.editor_toShareLevelName)) {
        // The room takes its size before it is entered; a file that gives no size leaves the
        // player on the present screen.
        game.room(rm_mainGame).size = *size;
        game.goTo(rm_mainGame);
    }
}

void SHARED_sharedLevelFinished(Game& game) {
    report(game, "finished");
}

void setSharedLevelMode(Game& game, bool shared) {
    Globals& g = game.globals;
    g.sharedLevelMode = shared;
    // Cleared for either value of `shared`, so these modes never overlap with a shared level
    // started here.
    g.saveMode = g.testMode = g.editor_isTestingLevel = false;
}

}  // namespace omb
