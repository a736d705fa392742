/*
 * Takes a share through its steps: a dialog for the name, the request, and the service's answer.
 * Each step ends by storing an id in LevelUpload, and the handlers ignore events that carry
 * another id. A gem is required before the name is asked for but taken only on the answer "OK", so
 * a failed or refused upload costs nothing.
 */
#include "editor/level_upload.h"

#include <algorithm>

#include "core/game.h"
#include "core/save_change.h"
#include "core/save_files.h"
#include "core/signed_request.h"
#include "editor/file_names.h"
#include "editor/level_files.h"
#include "editor/shared/download.h"
#include "engine/text.h"
#include "online/account_link.h"
#include "online/analytics.h"

namespace omb {
namespace {

constexpr Amount sharePrice = 1;
constexpr std::size_t longestName = 15;
constexpr int loginDelay = 15;
/// The service hands the text back as it came, and the game reads it line by line.
constexpr std::string_view lineSeparator = "\n";

void chargeForShare(Game& game) {
    Amount& gems = game.globals.game_MC_gemsAll;
    // The backup may have replaced the gems while the level was on its way.
    gems = std::max(Amount{0}, gems - sharePrice);
    // The object is named so that it lives to the end of the function and both writes fall within
    // its lifetime.
    const SaveChange change{game};
    JSON_ini_write(game);
    JSON_ini_fechaUpdateEnLocal(game);
}

}  // namespace

// Tests the very text that the request would carry, trimmed size included.
bool isShareable(Game& game) {
    return isDownloadableMap(EDITOR_mapShareToUpload(game, lineSeparator));
}

// The copy for sharing is written before the dialog opens. If that fails no name is asked for, and
// share_dialog keeps its value.
void askLevelName(Game& game, LevelUpload& upload) {
    if (game.globals.game_MC_gemsAll < sharePrice) {
        openError(game, "edit1");
    } else if (EDITOR_mapSaveSilentPhone(game, game.globals.editor_toShareLevelName)) {
        upload.share_dialog = game.platform.host.askText("Level name:", "");
        ANALYTICS_send(game, "shareLevel", "");
    }
}

std::string EDITOR_purgeLevelName(std::string_view typed) {
    // Only leading spaces go: "  Cave" becomes "Cave", while an empty name or one of nothing but
    // spaces becomes "No name".
    const std::size_t start = typed.find_first_not_of(' ');
    return start == std::string_view::npos ? "No name" : abbreviate(typed.substr(start), longestName);
}

void EDITOR_shareLevelUploadFile(Game& game, LevelUpload& upload, std::string_view file) {
    // The local copy comes before the account check, so a player who still has to log in keeps the
    // level under its name.
    if (!EDITOR_mapSaveSilentPhone(game, safeLevelFile(game, file))) return;
    const std::string account = accountId(game);
    if (account.empty()) {
        startLogin(game, loginDelay);
        openError(game, "edit17");
        return;
    }
    // Takes the extension off again: "Cave.map" has 8 characters, and 8 - 4 leaves "Cave". It is
    // cut from `file` and not from the safe name, so an underscore added for the local copy does
    // not reach the service.
    const std::string name{file.substr(0, file.size() - mapExtension.size())};
    upload.share_sent = JSON_sendData(
        game, "share", {{"p", account}, {"n", name}, {"r", EDITOR_mapShareToUpload(game, lineSeparator)}});
    upload.waitNotice = openMessage(game, "edit19");
    // The player cannot close the notice by its button; it stays until CON_editorPhone_HTTP
    // destroys it.
    upload.waitNotice->btn_close->visible = false;
}

void CON_editorPhone_DIALOG(Game& game, LevelUpload& upload, const DialogEvent& event) {
    if (event.id != upload.share_dialog || !event.confirmed) return;
    // The text of a network error can arrive in place of a name, and is refused like an empty one.
    if (event.text.empty() || event.text == game.globals.iosNetErrorString) {
        openError(game, "edit13");
    } else {
        EDITOR_shareLevelUploadFile(game, upload, EDITOR_purgeLevelName(event.text).append(mapExtension));
    }
}

void CON_editorPhone_HTTP(Game& game, LevelUpload& upload, const WebEvent& event) {
    if (event.id != upload.share_sent) return;
    game.world.destroy(upload.waitNotice);
    // The answer may be incomplete until then, so it is not compared yet.
    if (event.stillReceiving()) return;
    if (event.failed() || event.body == "KO") {
        openError(game, "edit16");
    } else if (event.body == "WRONGNAME") {
        openError(game, "edit20");
    } else if (event.body == "OK") {
        openMessage(game, "edit15");
        chargeForShare(game);
    }
}

}  // namespace omb
