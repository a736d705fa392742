// Sharing the canvas: a name, a local copy, the request "share", and a gem when the service accepts it.
#pragma once

#include <string>
#include <string_view>

#include "ui/popup.h"

namespace omb {

struct LevelUpload {
    RequestId share_dialog = 0;
    RequestId share_sent = 0;
    Handle<gui_popup> waitNotice;
};

/// Whether every player could download and play the canvas, once shared.
bool isShareable(Game& game);
/// Asks a player who has a gem for the level's name.
void askLevelName(Game& game, LevelUpload& upload);
/// Without leading spaces, cut short when it is long, and never empty.
std::string EDITOR_purgeLevelName(std::string_view typed);
/// `file` is the level's name and ".map". Without an account the login is started again instead, and
/// nothing is sent unless the local copy could be written.
void EDITOR_shareLevelUploadFile(Game& game, LevelUpload& upload, std::string_view file);

void CON_editorPhone_DIALOG(Game& game, LevelUpload& upload, const DialogEvent& event);
void CON_editorPhone_HTTP(Game& game, LevelUpload& upload, const WebEvent& event);

}  // namespace omb
