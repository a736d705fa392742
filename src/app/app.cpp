/*
 * Puts a new game together: first its object types and rooms, then the callbacks, and last the
 * first room.
 */
#include "app/app.h"

#include "app/object_types.h"
#include "app/popup_answers.h"
#include "app/rooms.h"
#include "editor/shared/download.h"

namespace omb {

void startGame(Game& game, const std::function<void(Game&)>& wired) {
    addObjectTypes(game);
    addRooms(game);
    game.callbacks.popupAnswer = GUI_popupYesNo_callbackManager;
    game.callbacks.sharedLevelFinished = SHARED_sharedLevelFinished;
    // The callbacks are already set here, so a tool can replace or wrap them.
    if (wired) wired(game);

    game.goTo(rm_ini);
    game.enterRequestedRoom();
}

}  // namespace omb
