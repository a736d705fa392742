/*
 * Pins down the order of events within a frame and what a change of room does to it. Probes note
 * every event they get, and the tests compare those notes as one string, so a missing, extra or
 * misplaced event fails alike. Reactions hung on a probe let a test act from inside an event,
 * where most of the rules on alarms, answers and room changes apply.
 */
#include "engine/small_game.h"

namespace omb {
namespace {

using Frames = EngineTest;
using RoomChanges = EngineTest;

// Presses and releases with no frame between, so the next frame has to report both.
void click(Input& input) {
    input.set(Pointer::first, true);
    input.set(Pointer::first, false);
}

// Each kind of event goes to all the instances before the next kind begins. Alarms go by instance
// and not by number, so alarm 1 of the first probe precedes alarm 0 of the second. Drawing goes by
// depth, where 5 lies behind 0.
TEST_F(Frames, EventsComeInTheirOrderByCreationAndDrawingByDepth) {
    game.addProbe("a").setAlarm(1, 1);
    Probe& behind = game.addProbe("b");
    behind.depth = 5;
    behind.setAlarm(0, 1);
    outside.completions.post(WebEvent{});
    click(game.input);
    EXPECT_EQ(game.frame(),
              "a:web b:web a:alarm1 b:alarm0 a:press b:press a:release b:release a:step b:step "
              "b:draw a:draw b:gui a:gui");

    // At equal depth the order of creation decides again.
    behind.depth = 0;
    EXPECT_EQ(game.frame(), "a:step b:step a:draw b:draw a:gui b:gui");
}

// An alarm set to 3 fires in the third frame after the present one. Web events come before the
// alarms of their frame and gui events after them, yet the count must be the same, so an alarm set
// early may not be counted down in that same frame.
TEST_F(Frames, AnAlarmFiresOnceInTheNthFrameAfterWhicheverEventSetIt) {
    for (const char* event : {"web", "step", "gui"}) {
        SCOPED_TRACE(event);
        Probe& probe = game.addProbe("a");
        probe.on[event] = [&] { probe.setAlarm(2, 3); };
        outside.completions.post(WebEvent{});
        EXPECT_EQ(game.frame("alarm"), "");
        // Without this the reaction would set the alarm again in the following frames, and it
        // would not run out.
        probe.on.clear();
        for (const char* expected : {"", "", "a:alarm2", ""}) EXPECT_EQ(game.frame("alarm"), expected);

        probe.setAlarm(2, 1);
        // A negative count calls off an alarm that is already set.
        probe.setAlarm(2, -1);
        EXPECT_EQ(game.frame("alarm"), "");
        world.destroy(probe);
    }
}

// Within its one frame a tap counts as pressed, released and held at once, though the key is up
// again by then. Code that looks only at held keys would otherwise miss it.
TEST_F(Frames, ATapBetweenTwoFramesIsSeenWholeByTheNextOnly) {
    Input& input = game.input;
    input.set(Key::left, true);
    input.set(Key::left, false);
    input.set(Key::right, true);
    game.runFrame();
    EXPECT_TRUE(input.pressed(Key::left) && input.released(Key::left) && input.held(Key::left));

    input.set(Key::right, true);
    game.runFrame();
    EXPECT_FALSE(input.pressed(Key::left) || input.released(Key::left) || input.held(Key::left));
    EXPECT_TRUE(input.held(Key::right));
    EXPECT_FALSE(input.pressed(Key::right)) << "a key that repeats is not pressed again";
}

// The reaction is keyed to the first answer alone, so the second is posted once and the exchange
// ends there.
TEST_F(Frames, AnAnswerPostedDuringAFrameWaitsForTheNext) {
    game.addProbe("a").on["web1"] = [&] { outside.completions.post(WebEvent{.body = "2"}); };
    outside.completions.post(WebEvent{.body = "1"});
    EXPECT_EQ(game.frame("web"), "a:web1");
    EXPECT_EQ(game.frame("web"), "a:web2");
}

// Quitting takes effect between two instances: the second probe is not stepped in that frame, and
// a later frame runs no events.
TEST_F(Frames, NothingStepsAfterTheGameHasQuit) {
    game.addProbe("a").on["step"] = [&] { game.quit(); };
    game.addProbe("b");
    EXPECT_EQ(game.frame("step"), "a:step");
    EXPECT_EQ(game.frame(), "");
}

// Inside the event the room is still the hall. Once the event ends, the change cuts the step short
// for both the second probe and the persistent one, and the frame goes on to draw the new room.
// Leaving runs no destroy events, and the new probe notes its creation as "new" because it gets
// its name afterwards.
TEST_F(RoomChanges, TheLastRequestWinsAtTheEndOfTheEventAndTheFrameThenOnlyDraws) {
    game.room(attic).populate = [](Game& entered) { entered.addProbe("attic"); };
    game.addProbe("a").on["step"] = [&] {
        game.goTo(cellar);
        game.goTo(attic);
        EXPECT_EQ(game.room().id(), hall);
    };
    game.addProbe("b");
    game.addProbe("kept").persistent = true;
    EXPECT_EQ(game.frame(), "a:step new:create kept:draw attic:draw kept:gui attic:gui");
    EXPECT_EQ(world.all().count(), 2);
}

// The request does not stop the cellar from being populated, hence the creation in the notes. The
// cellar is then left before it is drawn, and the attic has nothing to draw.
TEST_F(RoomChanges, ARequestMadeInACreationChainsOnWithNoFrameBetween) {
    game.room(cellar).populate = [](Game& entered) {
        entered.goTo(attic);
        entered.addProbe("cellar");
    };
    game.addProbe("a").on["step"] = [&] { game.goTo(cellar); };
    EXPECT_EQ(game.frame(), "a:step new:create");
    EXPECT_EQ(game.room().id(), attic);
}

// The click holds a release too, which must not reach the new room either. The look is taken at
// three moments: while the room is populated, in the rest of that frame, and in the step of the
// next.
TEST_F(RoomChanges, APressIsSeenByOneRoomOnly) {
    bool seenAgain = false;
    const auto look = [&] {
        seenAgain |= game.input.pressed(Pointer::first) || game.input.released(Pointer::first);
    };
    game.room(cellar).populate = [&](Game& entered) {
        look();
        entered.addProbe("cellar").on = {{"gui", look}, {"step", look}};
    };
    game.addProbe("a").on["press"] = [&] { game.goTo(cellar); };
    click(game.input);
    EXPECT_EQ(game.frame(), "a:press new:create cellar:draw cellar:gui");
    game.runFrame();
    EXPECT_FALSE(seenAgain);
}

// The first answer still reaches the persistent probe after the change, while the second probe is
// gone with its room. The second answer is kept for the next frame and not handed out in the one
// that changed rooms.
TEST_F(RoomChanges, NoAnswerIsLostToAListenerThatOutlivesTheRoom) {
    game.addProbe("a").on["web1"] = [&] { game.goTo(cellar); };
    game.addProbe("b");
    game.addProbe("kept").persistent = true;
    outside.completions.post(WebEvent{.body = "1"});
    outside.completions.post(WebEvent{.body = "2"});
    EXPECT_EQ(game.frame("web"), "a:web1 kept:web1");
    EXPECT_EQ(game.frame("web"), "kept:web2");
}

TEST_F(RoomChanges, SizesAndParticlesOutlastAVisitButViewsDoNot) {
    game.room().size = {320, 480};
    game.screen.views[0].area.x = 50;
    ParticleSystem sparks;
    sparks.type.life = {10};
    sparks.burst(3, game.random);
    const ParticleSystemId id = game.particles.add(sparks);
    // Goes away and back without running a frame, so the sparks do not age and all three must
    // still be there.
    for (const RoomId room : {cellar, hall}) {
        game.goTo(room);
        game.enterRequestedRoom();
    }
    EXPECT_EQ(game.room().size, (Size{320, 480}));
    EXPECT_EQ(game.screen.views[0].area.x, 0);
    EXPECT_EQ(game.particles.find(id)->liveCount(), 3);
}

}  // namespace
}  // namespace omb
