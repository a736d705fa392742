/*
 * Takes the game into a level's designed room and hands that room over to a fresh con_mainGame.
 * GAME_changeLevel creates a persistent waiter and asks for the room; the waiter's step does
 * nothing until that room is current and no popup is open. Meanwhile populateDesignedRoom has
 * loaded the pieces beside a plain controller, which the waiter then destroys.
 */
#include "gameplay/save_mode.h"

#include "core/game.h"
#include "core/lookup.h"
#include "gameplay/map_file.h"
#include "gameplay/piece_parents.h"
#include "ui/controller.h"
#include "ui/pad_focus.h"

namespace omb {
namespace {

/// Runs a designed room until its game controller comes. A popup may open at any time, and needs a
/// controller.
struct con_designedRoom : Controller {
    static const ObjectType type;

    void create(Game& /*game*/) override {}
    void step(Game& game) override { GUI_padGUI_update(game, padList); }
};

const ObjectType con_designedRoom::type = defineType<con_designedRoom>("con_designedRoom");

}  // namespace

const ObjectType uti_levelController::type = defineType<uti_levelController>("uti_levelController");

void uti_levelController::onStep(Game& game) {
    if (game.room().id() != destinyRoom || game.globals.game_popupOn) return;
    game.world.destroy(*this);
    const ObjectType* controller = UTIL_getObjectByName(game, "con_mainGame");
    if (!controller) return;

    // One con_mainGame that came with the room is replaced silently. The message is for a second
    // one that is still there afterwards.
    if (Instance* placed = game.world.each(*controller).first()) game.world.destroy(*placed);
    if (game.world.each(*controller).count() > 0) {
        game.platform.host.showMessage("ERROR: There is more than one active CON controller.");
    }
    game.world.destroy(game.globals.CONTROLLER);
    MAP_updateDepths(game);
    // One cell up and left of the room's origin, so outside the playing area.
    game.world.create(*controller, {-cellSize, -cellSize});
}

void GAME_changeLevel(Game& game, RoomId room) {
    auto& changer = game.world.create<uti_levelController>();
    changer.persistent = true;
    // The room's own name lasts, which the caller's may not.
    changer.destinyRoom = game.room(room).id();
    game.globals.LVL_CONTROLLER = changer;
    game.goTo(room);
}

void populateDesignedRoom(Game& game) {
    const std::string file = "rooms/" + game.room().name + ".room";
    // The size is set before the pieces are loaded. If the map gives none, the room keeps the size
    // it had.
    if (const auto size = MAP_getSize(game, file)) game.room().size = *size;
    game.world.create<con_designedRoom>();
    MAP_loadMap(game, file);
}

}  // namespace omb
