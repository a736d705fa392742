/*
 * Drives a `Game` on a `Machine` without a main loop. `start` has to come first, as it creates the
 * game that every other method uses. Frames pass only in `step`, while the `enter` methods change
 * room at once, without waiting for a frame.
 */
#include "drive/harness.h"

#include "app/app.h"
#include "gameplay/level_names.h"
#include "gameplay/scene.h"

namespace omb {

void Harness::start() {
    // Comes first because it may throw, and then the previous game and its dialogs are still
    // untouched.
    machine.holdFolder();
    while (machine.completions.count() > 0) machine.completions.take();
    machine.closeDialogs();
    game_ = std::make_unique<Game>(machine.platform());
    game_->random.seed(seed);
    game_->input.setPadConnected(gamepad);
    startGame(*game_, onStart);
}

// Stops early once the game is no longer running. The clock moves before each frame, so the frame
// sees the new time.
void Harness::step(int frames) {
    for (; frames > 0 && game_->running(); --frames) {
        machine.passFrame();
        game_->runFrame();
    }
}

void Harness::enter(RoomId room) {
    game_->goTo(room);
    // This may be the way out of a level, which the level does not see.
    GAME_atmosfericFx_delete(*game_);
    game_->enterRequestedRoom();
}

void Harness::enterLevel(int level) {
    // Levels count from 1, and the last one is included.
    if (level < 1 || level > globals().game_levelsTotal) throw std::runtime_error("there is no such level");
    clearLevelModes(*game_);
    globals().lvlSel_currentLvl = globals().game_lastPlayed = level;
    enterCurrentMap();
}

void Harness::enterTestPlay(std::string_view map) {
    // Written before any mode changes, so a failed write leaves those as they were.
    if (!game_->platform.files.write(globals().editor_testLevelName, map)) {
        throw std::runtime_error("cannot write the map");
    }
    clearLevelModes(*game_);
    globals().testMode = globals().editor_isTestingLevel = true;
    enterCurrentMap();
}

Vec2 Harness::displayPoint(Vec2 inGui) {
    const Screen& screen = game_->screen;
    return mapPoint(inGui, {0, 0, screen.guiSize.x, screen.guiSize.y},
                    fitInside(screen.size(), machine.display));
}

void Harness::enterCurrentMap() {
    if (!enterGameRoom(*game_, currentMapFile(*game_))) throw std::runtime_error("the map cannot be read");
    game_->enterRequestedRoom();
}

}  // namespace omb
