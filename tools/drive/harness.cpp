#include "drive/harness.h"

#include "app/app.h"

namespace omb {

void Harness::start() {
    while (machine.completions.count() > 0) machine.completions.take();
    game_ = std::make_unique<Game>(machine.platform());
    game_->random.seed(seed);
    game_->input.setPadConnected(gamepad);
    startGame(*game_);
}

void Harness::step(int frames) {
    for (; frames > 0 && game_->running(); --frames) {
        machine.passFrame();
        game_->runFrame();
    }
}

void Harness::enter(RoomId room) {
    game_->goTo(room);
    game_->enterRequestedRoom();
}

}  // namespace omb
